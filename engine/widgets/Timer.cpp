/*
 * Counts m_remaining down each frame and runs the callbacks once it reaches zero.
 */
#include "engine/widgets/Timer.h"

#include "engine/scene/Callback.h"
#include "engine/scene/World.h"

ENGINE_DESCRIBE(engine::Timer, FIELD(m_period), FIELD(m_repeat), FIELD(m_ignoreTimeScale), FIELD(m_onElapsed),
                METHOD(Restart))

namespace engine {

void Timer::Restart()
{
    m_remaining = m_period;
    SetEnabled(true);
}

void Timer::AppendOnElapsed(Shared<Callback> callback)
{
    if (callback) {
        m_onElapsed.push_back(std::move(callback));
    }
}

void Timer::OnEnable()
{
    m_remaining = m_period;
}

void Timer::OnFrame()
{
    m_remaining -= m_ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    if (m_remaining > 0.0f) {
        return;
    }
    if (m_repeat && m_period > 0.0f) {
        // Adding rather than assigning keeps the overshoot: with a period of 1 and -0.2 left, the
        // next run is due after 0.8 seconds.
        m_remaining += m_period;
    } else {
        m_remaining = 0.0f;
        SetEnabled(false);
    }
    // Runs last, so a callback that calls Restart() is not overwritten by the code above.
    Callback::InvokeAll(m_onElapsed);
}

} // namespace engine
