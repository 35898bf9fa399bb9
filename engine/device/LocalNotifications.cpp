#include "engine/device/LocalNotifications.h"

#include <algorithm>

#include "engine/device/ServiceSlot.h"

namespace engine {
namespace {

ServiceSlot<LocalNotifications>& Slot()
{
    static ServiceSlot<LocalNotifications> slot(
        [] { return std::unique_ptr<LocalNotifications>(std::make_unique<DesktopLocalNotifications>()); });
    return slot;
}

} // namespace

LocalNotifications& LocalNotifications::Instance()
{
    return Slot().Get();
}

void LocalNotifications::Install(std::unique_ptr<LocalNotifications> service)
{
    Slot().Set(std::move(service));
}

void DesktopLocalNotifications::Schedule(const LocalNotification& notification)
{
    Cancel(notification.id);
    const auto due = DateTime::Now() + TimeSpan::FromSeconds(static_cast<double>(notification.delaySeconds));
    m_scheduled.push_back(Scheduled{notification, due});
}

void DesktopLocalNotifications::Cancel(int id)
{
    std::erase_if(m_scheduled, [id](const Scheduled& entry) { return entry.notification.id == id; });
}

} // namespace engine
