#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace engine {

enum class NotificationDelivery : std::uint8_t { Inexact, Exact };

// One notification to show after a delay, even while the client is away.
struct LocalNotification {
    int id = 0;
    std::int64_t delaySeconds = 0;
    std::string title;
    std::string message;
    // Background colour, 8 bits a channel.
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
    bool sound = false;
    bool vibrate = false;
    bool lights = false;
    std::string smallIcon;
    NotificationDelivery delivery = NotificationDelivery::Inexact;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void Initialize() = 0;
    // Schedules a notification; one already scheduled with the same id is replaced.
    virtual void Schedule(const LocalNotification& notification) = 0;
    // Nothing when no notification of that id is scheduled.
    virtual void Cancel(int id) = 0;
    virtual void Release() = 0;

    static LocalNotifications& Instance();
    static void Install(std::unique_ptr<LocalNotifications> service);
};

// Keeps the scheduled notifications in a list, in the order they were scheduled, and
// shows none.
class DesktopLocalNotifications : public LocalNotifications {
public:
    struct Scheduled {
        LocalNotification notification;
        // Local time at which it would show.
        DateTime due;
    };

    void Initialize() override { m_initialized = true; }
    void Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void Release() override { m_initialized = false; }

    const std::vector<Scheduled>& List() const { return m_scheduled; }
    bool IsInitialized() const { return m_initialized; }

private:
    std::vector<Scheduled> m_scheduled;
    bool m_initialized = false;
};

} // namespace engine
