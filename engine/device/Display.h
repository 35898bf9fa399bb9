#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Whether the screen may go dark while the game runs.
enum class ScreenSleep : std::uint8_t { Never, SystemSetting };

// The device's screen: its sleep time-out and the graphics quality tier.
class Display {
public:
    virtual ~Display() = default;

    virtual void SetScreenSleep(ScreenSleep sleep) = 0;
    virtual ScreenSleep GetScreenSleep() const = 0;
    // Tiers count from 0 (lowest); expensive changes (such as anti-aliasing) may
    // rebuild the render targets.
    virtual void SetQualityLevel(int level, bool applyExpensiveChanges) = 0;
    virtual int QualityLevel() const = 0;

    static Display& Instance();
    static void Install(std::unique_ptr<Display> service);
};

// Remembers what it is told: a desktop screen does not sleep on its own and draws at
// one quality.
class DesktopDisplay : public Display {
public:
    void SetScreenSleep(ScreenSleep sleep) override { m_sleep = sleep; }
    ScreenSleep GetScreenSleep() const override { return m_sleep; }
    void SetQualityLevel(int level, bool applyExpensiveChanges) override { m_qualityLevel = level; }
    int QualityLevel() const override { return m_qualityLevel; }

private:
    ScreenSleep m_sleep = ScreenSleep::SystemSetting;
    int m_qualityLevel = 0;
};

} // namespace engine
