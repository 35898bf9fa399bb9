#include "game/foundation/JQ_Timer.h"

#include "engine/scene/World.h"
#include "game/foundation/JQ_TimeMGR.h"

void JQ_Timer::ExecDelegates()
{
    // By index, reading the list again each time: a callback may change it.
    for (std::size_t i = 0; i < m_vDelegates.size(); ++i) {
        if (auto vDelegate = m_vDelegates[i]) {
            vDelegate->Invoke();
        }
    }
}

void JQ_Timer::UpdateTimer()
{
    if (!m_bAutoReset && m_fRemain <= 0.0f) {
        return;
    }
    float fDelta = engine::Time::Delta();
    if (m_bUseGameTime) {
        // The clock's delta is the frame's, or 0 while it is paused or not started.
        auto vTimeMGR = JQ_TimeMGR::a_inst();
        fDelta = vTimeMGR ? vTimeMGR->a_fDelta() : 0.0f;
    }
    m_fRemain -= fDelta;
    if (m_fRemain <= 0.0f) {
        ExecDelegates();
        if (m_bAutoReset) {
            m_fRemain += m_fTime;
        }
    }
}

void JQ_Timer::ResetTimer()
{
    if (m_fTime <= 0.0f) {
        ExecDelegates();
    }
    m_fRemain = m_fTime;
}

ENGINE_DESCRIBE(JQ_Timer, FIELD(m_vDelegates), FIELD(m_bUseGameTime), FIELD(m_bAutoReset), FIELD(m_fTime))
