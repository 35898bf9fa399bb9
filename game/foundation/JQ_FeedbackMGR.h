#pragma once

#include "engine/core/DateTime.h"
#include "game/foundation/JQ_Managers.h"
#include "game/foundation/JQ_SingletonOBJ.h"

// Asks once, after the stage of the review prompt is cleared, whether the player wants
// to rate the game in the store: now, later (asked again after a while) or never.
class JQ_FeedbackMGR : public JQ_Manager {
    ENGINE_CLASS(JQ_FeedbackMGR, JQ_Manager)
public:
    static Ref<JQ_FeedbackMGR> a_inst() { return m_vInstance.a_inst(); }

    // A player who cleared the stage in any slot before the prompt existed is never asked.
    void CheckAlreadyClearUser();
    void DoAskFeedback();
    void DoFeedbackNow();
    void DoAfterWordsFeedback();
    void DoNotFeedback();

    // Whether a "later" answer given at dtAnswered is old enough to ask again.
    static bool IsTimeToAskAgain(engine::DateTime dtNow, engine::DateTime dtAnswered);

protected:
    void OnFrame() override;

private:
    static inline JQ_SingletonOBJ<JQ_FeedbackMGR> m_vInstance;

    bool m_bAskFlag = true;
};
