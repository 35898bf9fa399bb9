#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Callback;

// Runs its callbacks when `period` seconds have passed since it was enabled, then
// stops, or starts over when it repeats. Enabling it again restarts it; a template can
// leave it disabled for code to enable later.
class Timer : public Component {
    ENGINE_CLASS(Timer, Component)
public:
    float Period() const { return m_period; }
    void SetPeriod(float seconds) { m_period = seconds; }
    // Seconds until the callbacks run; 0 once it has stopped.
    float Remaining() const { return m_remaining; }
    bool Repeat() const { return m_repeat; }
    void SetRepeat(bool repeat) { m_repeat = repeat; }
    bool IgnoreTimeScale() const { return m_ignoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { m_ignoreTimeScale = ignore; }

    // Starts the period again (and enables the timer).
    void Restart();

    const std::vector<Shared<Callback>>& OnElapsedList() const { return m_onElapsed; }
    void AppendOnElapsed(Shared<Callback> callback);
    void ClearOnElapsed() { m_onElapsed.clear(); }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    float m_period = 1.0f;
    bool m_repeat = false;
    bool m_ignoreTimeScale = false;
    float m_remaining = 0.0f;
    std::vector<Shared<Callback>> m_onElapsed;
};

} // namespace engine
