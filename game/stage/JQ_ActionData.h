#pragma once

#include <vector>

#include "game/data/charts/JQ_ChartData.h"
#include "game/stage/JQ_ActionType.h"

// An action row of the stage file: one step of the stage script, run when the
// trigger it names completes.
class JQ_ActionData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    JQ_ActionType a_eType() const { return m_eType; }
    const std::vector<int>& a_vParam() const { return m_vParam; }
    // Seconds of game time.
    float a_fResetDelay() const { return m_fResetDelay; }
    float a_fLoopDelay() const { return m_fLoopDelay; }
    // Carried out by the object the event happened on rather than by the play scene.
    bool a_bIsLocalAction() const { return m_bIsLocalAction; }
    bool a_bAutoReset() const { return m_bAutoReset; }
    bool a_bAutoLoop() const { return m_bAutoLoop; }
    int a_iParamCount() const { return m_iParamCount; }
    int a_iTriggerID() const { return m_iTriggerID; }

private:
    JQ_ActionType m_eType = JQ_ActionType::none;
    std::vector<int> m_vParam;
    float m_fResetDelay = 0.0f;
    float m_fLoopDelay = 0.0f;
    bool m_bIsLocalAction = false;
    bool m_bAutoReset = false;
    bool m_bAutoLoop = false;
    int m_iParamCount = 0;
    int m_iTriggerID = 0;
};
