#pragma once

#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Localize;
}

class JQ_TimerCtrl;

// The ready popup of a real-time raid stage: it holds the stage paused while members
// are still arriving, then counts down to the start. Its template binds the end of the
// wait timer to OnChangeMode and the end of the start timer to OnRealTimeRaidStart.
class JQ_RealTimeRaidReadyCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RealTimeRaidReadyCtrl, JQ_SimpleComp)
public:
    // Waits fWaitTime for the missing members; 0 or less goes straight to the start.
    void ResetCTRL(float fWaitTime);
    void OnChangeMode();
    void OnRealTimeRaidStart();

private:
    void ShowTitle(std::size_t iKEY);

    Ref<JQ_TimerCtrl> m_vWaitTimer;
    Ref<JQ_TimerCtrl> m_vStartTimer;
    Ref<engine::Localize> m_vTITLE;
    std::vector<std::string> m_vTITLEKEYs;
};
