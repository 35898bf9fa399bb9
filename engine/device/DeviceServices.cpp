#include "engine/device/DeviceServices.h"

#include "engine/device/DeviceQueue.h"
#include "engine/device/ServiceSlot.h"

namespace engine {

std::vector<std::function<void()>>& DeviceServiceResets()
{
    static std::vector<std::function<void()>> resets;
    return resets;
}

void ResetDeviceServices()
{
    DeviceQueue::Clear();
    for (const auto& reset : DeviceServiceResets()) {
        reset();
    }
}

} // namespace engine
