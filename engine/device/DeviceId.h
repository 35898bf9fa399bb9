#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// The device's unique id, which keys a guest account.
class DeviceId {
public:
    virtual ~DeviceId() = default;

    // The same text on every call and in every run that uses the same data folder.
    virtual std::string Get() = 0;

    static DeviceId& Instance();
    // Replaces the service; none puts the desktop form back.
    static void Install(std::unique_ptr<DeviceId> service);
};

// Made once from random bytes (32 lower-case hex digits) and kept in the file
// "DeviceId" of the data folder.
class DesktopDeviceId : public DeviceId {
public:
    explicit DesktopDeviceId(std::filesystem::path folder);
    std::string Get() override;

private:
    std::filesystem::path m_folder;
    std::string m_id;
};

} // namespace engine
