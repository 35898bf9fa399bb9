#pragma once

#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_Timer.h"

// Drives a timer each frame; every effect template carries one that destroys it.
class JQ_TimerCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_TimerCtrl, JQ_Component)
public:
    void ResetTimer();
    // Whether one of the timer's callbacks destroys this component's own object.
    bool HasDestroyMethod();

    JQ_Timer& a_vTimer() { return m_vTimer; }
    bool a_bAutoStart() const { return m_bAutoStart; }
    void a_bAutoStart(bool bAutoStart) { m_bAutoStart = bAutoStart; }

protected:
    // With auto start, every showing restarts the full period.
    void OnEnable() override;
    void OnFrame() override;

private:
    JQ_Timer m_vTimer{1.0f};
    bool m_bAutoStart = true;
};
