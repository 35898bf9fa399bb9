#include "engine/device/DeviceId.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/device/ServiceSlot.h"
#include "engine/device/Settings.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr const char* kFileName = "DeviceId";
constexpr const char* kCopyName = "DeviceId.bak";
constexpr std::size_t kLength = 32;

ServiceSlot<DeviceId>& Slot()
{
    static ServiceSlot<DeviceId> slot(
        [] { return std::unique_ptr<DeviceId>(std::make_unique<DesktopDeviceId>(Settings::DataFolder())); });
    return slot;
}

DeviceId::Recovery& RecoverySlot()
{
    static DeviceId::Recovery recovery;
    return recovery;
}

std::string MakeId()
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device source;
    std::string id;
    for (std::size_t i = 0; i < kLength; ++i) {
        id.push_back(kDigits[source() % 16]);
    }
    return id;
}

// Only the form this device makes: a shortened or altered id must not pass for it.
bool IsWellFormed(std::string_view id)
{
    return id.size() == kLength && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string CheckValue(std::string_view id)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : id) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return fmt::format("{:016x}", hash);
}

// Both files hold a line or two; a larger one, or what is no file, is not read.
constexpr std::uint64_t kMaxStoredBytes = 4096;

std::optional<std::string> ReadText(const std::filesystem::path& path)
{
    auto stored = ReadRegularFile(path, kMaxStoredBytes);
    if (!stored) {
        return std::nullopt;
    }
    return std::string(stored.Value().begin(), stored.Value().end());
}

std::optional<std::string> ReadMain(const std::filesystem::path& path)
{
    auto text = ReadText(path);
    if (!text) {
        return std::nullopt;
    }
    const auto id = Trim(*text);
    return IsWellFormed(id) ? std::optional<std::string>(id) : std::nullopt;
}

// The copy is the id and its check value, a line each.
std::optional<std::string> ReadCopy(const std::filesystem::path& path)
{
    auto text = ReadText(path);
    if (!text) {
        return std::nullopt;
    }
    const auto lines = Split(Trim(*text), '\n');
    if (lines.size() != 2) {
        return std::nullopt;
    }
    const auto id = Trim(lines[0]);
    if (!IsWellFormed(id) || Trim(lines[1]) != CheckValue(id)) {
        return std::nullopt;
    }
    return std::string(id);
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

void DeviceId::SetRecovery(Recovery recovery)
{
    RecoverySlot() = std::move(recovery);
}

std::string DeviceId::Recover()
{
    const auto& recovery = RecoverySlot();
    return recovery ? recovery() : std::string();
}

DesktopDeviceId::DesktopDeviceId(std::filesystem::path folder) : m_folder(std::move(folder)) {}

std::string DesktopDeviceId::Get()
{
    if (m_id.empty()) {
        m_id = Load();
    }
    // A full disk may refuse the first write; the next calls try again.
    if (!m_bSettled) {
        m_bSettled = Store();
    }
    return m_id;
}

std::string DesktopDeviceId::Load()
{
    const auto mainPath = m_folder / kFileName;
    const auto copyPath = m_folder / kCopyName;
    const auto main = ReadMain(mainPath);
    const auto copy = ReadCopy(copyPath);
    if (main && copy && *main == *copy) {
        m_bSettled = true;
        return *main;
    }
    if (copy) {
        // The checked copy outranks a main file that is missing, unreadable or altered.
        if (FileExists(mainPath)) {
            Log::Warning("DeviceId", "the device id file is damaged; its second copy restores it");
            m_bSettled = !KeepAside(mainPath);
        }
        return *copy;
    }
    if (main) {
        return *main;
    }
    // Neither file holds the id. What is left of them is kept before anything replaces
    // it; when that fails, nothing is written over them.
    const bool hadFiles = FileExists(mainPath) || FileExists(copyPath);
    const bool kept = KeepAside(mainPath) && KeepAside(copyPath);
    m_bSettled = !kept;
    const auto recovered = Recover();
    if (IsWellFormed(recovered)) {
        Log::Warning("DeviceId",
                     "the device id files are lost; the id of the last guest sign-in restores it");
        return recovered;
    }
    if (hadFiles) {
        Log::Warning("DeviceId", "the stored device id is unreadable; a new one replaces it and the old "
                                 "files are kept beside it");
    }
    return MakeId();
}

// Moves a damaged file to a name of its own ("DeviceId.damaged", then "-2" and up, so
// no earlier one is lost); false when it stays where it was.
bool DesktopDeviceId::KeepAside(const std::filesystem::path& path)
{
    if (!FileExists(path)) {
        return true;
    }
    const std::string base = path.filename().string() + ".damaged";
    std::filesystem::path target = m_folder / base;
    for (int i = 2; FileExists(target) || DirectoryExists(target); ++i) {
        target = m_folder / fmt::format("{}-{}", base, i);
    }
    std::error_code error;
    std::filesystem::rename(path, target, error);
    if (error) {
        Log::Warning("DeviceId", "cannot keep the damaged device id file: " + error.message());
        return false;
    }
    return true;
}

bool DesktopDeviceId::Store()
{
    auto written = WriteFileAtomic(m_folder / kFileName, m_id);
    if (written) {
        written = WriteFileAtomic(m_folder / kCopyName, m_id + "\n" + CheckValue(m_id) + "\n");
    }
    if (!written && !m_bStoreFailed) {
        m_bStoreFailed = true;
        Log::Warning("DeviceId", "cannot keep the device id: " + written.Error());
    }
    return written.Ok();
}

} // namespace engine
