#pragma once

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "game/foundation/JQ_Components.h"
#include "game/ui/JQ_AutoExitType.h"

namespace engine {
class Label;
}

// The maintenance countdown: a banner that counts down and then takes the player back
// to the start scene, sending a running stage's result first.
class JQ_AutoUpdateMsgCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_AutoUpdateMsgCtrl, JQ_Component)
public:
    // Countdown lengths: until the stage ends, and five seconds.
    static constexpr int m_iUntilTheEndOfStage = 0;
    static constexpr int m_iUntilTheEndOf5Sec = 5;

    JQ_AutoUpdateMsgCtrl();

    // Starts the banner as the current screen's mode asks.
    void ResetAutoUpdateMsg(JQ_AutoExitType eTYPE);
    // Shows message iIndex of the type with the time; a time of 0 runs no countdown.
    void InitMsg(int iIndex, float fTime);
    void UpdateTimer();
    // In a stage, its result goes to the server before the player leaves.
    void TimeOffSafeUpdate();
    void GotoStartUI();
    void NetworkSessionShutdown();
    void CafeWidgetClose();

    float a_fTimer() const { return m_fTimer; }

protected:
    void OnFrame() override;

private:
    void ShowMessage(const engine::FormatArg& vTime);

    Ref<engine::Label> m_vMsg;
    float m_fTimer = 0.0f;
    int m_iIndex = 0;
    int m_iType = 0;
    bool m_bUseTimer = false;
    std::vector<std::vector<std::string>> m_strMsgKEYs;
};
