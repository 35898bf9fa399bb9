#include "engine/device/Permission.h"

#include "engine/device/DeviceQueue.h"
#include "engine/device/NamedAnswer.h"
#include "engine/device/ServiceSlot.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

ServiceSlot<Permission>& Slot()
{
    static ServiceSlot<Permission> slot(
        [] { return std::unique_ptr<Permission>(std::make_unique<DesktopPermission>()); });
    return slot;
}

void AnswerGranted(PermissionQuery query)
{
    DeviceQueue::Post("Permission", [query = std::move(query)] {
        SendNamedAnswer("Permission", World::FindObject(query.objectName), query.grantedMethod);
    });
}

} // namespace

Permission& Permission::Instance()
{
    return Slot().Get();
}

void Permission::Install(std::unique_ptr<Permission> service)
{
    Slot().Set(std::move(service));
}

void DesktopPermission::Check(PermissionQuery query)
{
    AnswerGranted(std::move(query));
}

void DesktopPermission::Request(PermissionQuery query)
{
    AnswerGranted(std::move(query));
}

} // namespace engine
