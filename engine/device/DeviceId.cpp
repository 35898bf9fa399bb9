#include "engine/device/DeviceId.h"

#include <algorithm>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/device/ServiceSlot.h"
#include "engine/device/Settings.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr const char* kFileName = "DeviceId";
constexpr std::size_t kMaxLength = 64;

ServiceSlot<DeviceId>& Slot()
{
    static ServiceSlot<DeviceId> slot(
        [] { return std::unique_ptr<DeviceId>(std::make_unique<DesktopDeviceId>(Settings::DataFolder())); });
    return slot;
}

std::string MakeId()
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device source;
    std::string id;
    for (int i = 0; i < 32; ++i) {
        id.push_back(kDigits[source() % 16]);
    }
    return id;
}

// Ids go into request headers and account files: keep them short and printable.
bool IsUsable(std::string_view id)
{
    return !id.empty() && id.size() <= kMaxLength && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
               c == '_' || c == '.';
    });
}

} // namespace

DeviceId& DeviceId::Instance()
{
    return Slot().Get();
}

void DeviceId::Install(std::unique_ptr<DeviceId> service)
{
    Slot().Set(std::move(service));
}

DesktopDeviceId::DesktopDeviceId(std::filesystem::path folder) : m_folder(std::move(folder)) {}

std::string DesktopDeviceId::Get()
{
    if (!m_id.empty()) {
        return m_id;
    }
    const auto path = m_folder / kFileName;
    if (auto stored = ReadFile(path)) {
        const std::string text(stored.Value().begin(), stored.Value().end());
        const auto id = Trim(text);
        if (IsUsable(id)) {
            m_id = std::string(id);
            return m_id;
        }
        Log::Warning("DeviceId", "the stored device id is unreadable; a new one replaces it");
    }
    m_id = MakeId();
    if (auto written = WriteFileAtomic(path, m_id); !written) {
        Log::Warning("DeviceId", "cannot keep the device id: " + written.Error());
    }
    return m_id;
}

} // namespace engine
