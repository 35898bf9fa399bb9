#pragma once

#include <string>

#include "game/foundation/JQ_Managers.h"
#include "game/foundation/JQ_SingletonOBJ.h"

// Now and then on the hub, suggests the first story stage the current character has
// not cleared, when the character meets at least one of its recommended stats.
class JQ_TryNextStageMGR : public JQ_Manager {
    ENGINE_CLASS(JQ_TryNextStageMGR, JQ_Manager)
public:
    // Which of the character's stats meet the stage's values.
    enum eStatFlag : int { none = 0, ap = 1, dp = 2, hp = 4 };

    static constexpr int kStageIDInterval = 100;
    static constexpr int kFirstStageID = 10100;
    static constexpr int kLastStageID = 241200;

    static Ref<JQ_TryNextStageMGR> a_inst() { return m_vInstance.a_inst(); }

    // Finds the stage and, when the character is strong enough, asks to go there.
    void CheckStage();
    // The question for that many stats met; empty for none.
    std::string MakeMsg(int eFlag, const std::string& strStageNameKey);
    // Shows the question on the hub.
    void PushMsg(std::string strMSG);
    // OK: the stage screen opens at the suggested stage.
    void DoApply();

    int a_iTryStageID() const { return m_iTryStageID; }

private:
    static inline JQ_SingletonOBJ<JQ_TryNextStageMGR> m_vInstance;

    int m_iTryStageID = 0;
};
