/*
 * Restarts its timer on enabling if auto start is set, and ticks it every frame.
 */
#include "game/foundation/JQ_TimerCtrl.h"

void JQ_TimerCtrl::ResetTimer()
{
    m_vTimer.ResetTimer();
}

bool JQ_TimerCtrl::HasDestroyMethod()
{
    for (const auto& vDelegate : m_vTimer.a_vDelegates()) {
        if (IsDestroyMethod(vDelegate, GetObject())) {
            return true;
        }
    }
    return false;
}

void JQ_TimerCtrl::OnEnable()
{
    JQ_Component::OnEnable();
    if (m_bAutoStart) {
        m_vTimer.ResetTimer();
    }
}

void JQ_TimerCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    // Ticks without auto start too: a one-shot timer never started has 0 remaining, so UpdateTimer
    // returns at once.
    m_vTimer.UpdateTimer();
}

ENGINE_DESCRIBE(JQ_TimerCtrl, FIELD(m_vTimer), FIELD(m_bAutoStart), METHOD(ResetTimer))
