// The client's own small files as a damaged disk leaves them: the first byte picks the
// device id file, its checked copy, both (the rest cut in two), or the desktop store's
// pending purchases.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/device/DeviceId.h"
#include "engine/device/DeviceQueue.h"
#include "engine/device/Store.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

bool IsDeviceId(const std::string& id)
{
    if (id.size() != 32) {
        return false;
    }
    for (const char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

void ReadDeviceId(const std::filesystem::path& folder)
{
    engine::DesktopDeviceId first(folder);
    const std::string id = first.Get();
    // Whatever the files held, the device has a well-formed id, and keeps it.
    engine::DesktopDeviceId next(folder);
    if (!IsDeviceId(id) || next.Get() != id) {
        __builtin_trap();
    }
}

void ReadPendingPurchases(const std::filesystem::path& folder, std::span<const std::uint8_t> bytes)
{
    fuzz::PutFile(folder / "DesktopStorePending", bytes);
    engine::DesktopStore store(engine::DesktopPurchaseAnswer::Complete);
    store.Initialize(nullptr, {});
    const auto pending = store.PendingPurchases();
    if (!pending.empty()) {
        store.ConfirmPendingPurchase(pending.front().id);
    }
    // What the store wrote back is what the next start reads.
    engine::DesktopStore next(engine::DesktopPurchaseAnswer::Complete);
    next.Initialize(nullptr, {});
    const auto kept = store.PendingPurchases();
    const auto read = next.PendingPurchases();
    bool same = kept.size() == read.size();
    for (std::size_t i = 0; same && i < kept.size(); ++i) {
        same = kept[i].id == read[i].id && kept[i].receipt == read[i].receipt &&
               kept[i].transactionId == read[i].transactionId;
    }
    if (!same) {
        __builtin_trap();
    }
    engine::DeviceQueue::Clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const auto& folder = fuzz::FreshDataFolder();
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    switch (data[0] % 4) {
    case 0:
        fuzz::PutFile(folder / "DeviceId", rest);
        ReadDeviceId(folder);
        break;
    case 1:
        fuzz::PutFile(folder / "DeviceId.bak", rest);
        ReadDeviceId(folder);
        break;
    case 2:
        fuzz::PutFile(folder / "DeviceId", rest.first(rest.size() / 2));
        fuzz::PutFile(folder / "DeviceId.bak", rest.subspan(rest.size() / 2));
        ReadDeviceId(folder);
        break;
    default:
        ReadPendingPurchases(folder, rest);
        break;
    }
    return 0;
}
