#include "engine/device/Display.h"

#include "engine/device/ServiceSlot.h"

namespace engine {
namespace {

ServiceSlot<Display>& Slot()
{
    static ServiceSlot<Display> slot(
        [] { return std::unique_ptr<Display>(std::make_unique<DesktopDisplay>()); });
    return slot;
}

} // namespace

Display& Display::Instance()
{
    return Slot().Get();
}

void Display::Install(std::unique_ptr<Display> service)
{
    Slot().Set(std::move(service));
}

} // namespace engine
