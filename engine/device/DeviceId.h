#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// The device's unique id, which keys a guest account.
class DeviceId {
public:
    // The id this device last signed a guest in with, as the game keeps it elsewhere;
    // empty when it keeps none.
    using Recovery = std::function<std::string()>;

    virtual ~DeviceId() = default;

    // The same text on every call and in every run that uses the same data folder.
    virtual std::string Get() = 0;

    static DeviceId& Instance();
    // Replaces the service; none puts the desktop form back.
    static void Install(std::unique_ptr<DeviceId> service);
    // Asked only when a stored id is lost, before a new one is made.
    static void SetRecovery(Recovery recovery);
    static std::string Recover();
};

// Made once from random bytes (32 lower-case hex digits) and kept in the file
// "DeviceId" of the data folder, with a second copy and its check value in
// "DeviceId.bak". A lost id comes back from the copy or from the recovery; a damaged
// file is kept under a ".damaged" name before anything replaces it.
class DesktopDeviceId : public DeviceId {
public:
    explicit DesktopDeviceId(std::filesystem::path folder);
    std::string Get() override;

private:
    std::string Load();
    bool KeepAside(const std::filesystem::path& path);
    bool Store();

    std::filesystem::path m_folder;
    std::string m_id;
    // Both files hold the id, or a damaged file that could not be kept stays in place.
    bool m_bSettled = false;
    bool m_bStoreFailed = false;
};

} // namespace engine
