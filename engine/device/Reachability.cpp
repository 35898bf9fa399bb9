#include "engine/device/Reachability.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/ServiceSlot.h"

namespace engine {
namespace {

ServiceSlot<Reachability>& Slot()
{
    static ServiceSlot<Reachability> slot(
        [] { return std::unique_ptr<Reachability>(std::make_unique<DesktopReachability>()); });
    return slot;
}

NetworkReach FromEnvironment()
{
    const char* setting = std::getenv("SOLVANE_NETWORK");
    const std::string value = setting ? setting : "";
    if (value.empty() || value == "local") {
        return NetworkReach::LocalNetwork;
    }
    if (value == "none") {
        return NetworkReach::None;
    }
    if (value == "carrier") {
        return NetworkReach::CarrierData;
    }
    Log::Warning("Reachability", "SOLVANE_NETWORK is none, carrier or local, not " + value);
    return NetworkReach::LocalNetwork;
}

} // namespace

Reachability& Reachability::Instance()
{
    return Slot().Get();
}

void Reachability::Install(std::unique_ptr<Reachability> service)
{
    Slot().Set(std::move(service));
}

DesktopReachability::DesktopReachability() : m_reach(FromEnvironment()) {}

} // namespace engine
