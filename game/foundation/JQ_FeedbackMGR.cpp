/*
 * Watches each frame for the moment to show the store-review box and records the player's answer.
 * The stage-clear mark and the answer flag are held by JQ_ResMGR and saved through
 * SaveFeedbackRelation, while m_bAskFlag lives in memory and stops the polling once a box is up or
 * the matter is settled. OnFrame decides when to ask, DoAskFeedback opens the box, and its buttons
 * lead to DoFeedbackNow, DoAfterWordsFeedback and DoNotFeedback. CheckAlreadyClearUser can settle
 * the matter beforehand.
 */
#include "game/foundation/JQ_FeedbackMGR.h"

#include <cstdlib>

#include "engine/device/UrlOpener.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_FeedbackFlag.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hub/JQ_StagePrepareCtrl.h"
#include "game/hub/JQ_StageUI.h"
#include "game/hub/JQ_SuppressResultCtrl.h"
#include "game/ui/JQ_MBType.h"

ENGINE_DESCRIBE(JQ_FeedbackMGR, METHOD(DoFeedbackNow), METHOD(DoAfterWordsFeedback), METHOD(DoNotFeedback))

namespace {

bool IsPromptScreen(const Ref<JQ_UIBase>& vCurrent)
{
    return vCurrent.As<JQ_SquareUI>() || vCurrent.As<JQ_StageUI>();
}

void SaveState(JQ_FeedbackFlag eFlag)
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->a_eFeedbackFlag(eFlag);
        vResMGR->SaveFeedbackRelation();
    }
}

} // namespace

void JQ_FeedbackMGR::CheckAlreadyClearUser()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // A flag other than DontTry is an answer already on record, which must not be overwritten.
    if (!vResMGR || !vAccount || vResMGR->a_eFeedbackFlag() != JQ_FeedbackFlag::DontTry) {
        return;
    }
    for (std::uint8_t btSlot = 0; btSlot < JQ_AccountCtrl::m_btSlotCount; ++btSlot) {
        auto vCharacter = vAccount->GetCharacterDB(btSlot);
        auto vStage = vCharacter ? vCharacter->GetStageDB(JQ_Constant::m_iFeedbackShowStage) : nullptr;
        // Perfect, Good and NotBad are the clears.
        if (vStage && static_cast<int>(vStage->a_eResult()) < 3) {
            // The two values work together: the mark lets OnFrame get past its first test, and
            // Complete then sends it to the default case, which switches m_bAskFlag off.
            vResMGR->a_eFeedbackFlag(JQ_FeedbackFlag::Complete);
            vResMGR->a_iFeedbackStageClear3_7(1);
            vResMGR->SaveFeedbackRelation();
            return;
        }
    }
}

bool JQ_FeedbackMGR::IsTimeToAskAgain(engine::DateTime dtNow, engine::DateTime dtAnswered)
{
    // Whole hours in total, so a return a day or more later is asked too.
    const auto lHours = (dtNow - dtAnswered).Ticks() / engine::TimeSpan::TicksPerHour;
    // The division drops the partial hour: 1 h 59 min gives 1 and does not ask, 2 h gives 2 and
    // asks. The absolute value makes a current time two hours or more before the answer count too.
    return std::llabs(lHours) > 1;
}

void JQ_FeedbackMGR::OnFrame()
{
    JQ_Manager::OnFrame();
    auto vCurrent = JQ_UIBase::a_vCurrentUI();
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vCurrent || !IsPromptScreen(vCurrent) || !vResMGR || vResMGR->a_iFeedbackStageClear3_7() != 1 ||
        !m_bAskFlag) {
        return;
    }
    switch (vResMGR->a_eFeedbackFlag()) {
    case JQ_FeedbackFlag::DontTry:
        DoAskFeedback();
        break;
    case JQ_FeedbackFlag::AfterWards:
        // GetServerDateNow supplies both ends of the comparison, here and when the answer is
        // stored. Without an account the question waits for a later frame.
        if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
            vAccount &&
            IsTimeToAskAgain(vAccount->GetServerDateNow(), vResMGR->a_dtFeedbackAfterWardsSec())) {
            DoAskFeedback();
        }
        break;
    default:
        m_bAskFlag = false;
        break;
    }
}

void JQ_FeedbackMGR::DoAskFeedback()
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI();
    if (!vCurrent || !IsPromptScreen(vCurrent)) {
        return;
    }
    // On the stage screen it waits while the suppression result is up.
    if (auto vStageUI = vCurrent.As<JQ_StageUI>()) {
        auto vPrepare = vStageUI->a_vPrepareWindow();
        auto vResult = vPrepare ? vPrepare->a_vSuppressResult() : nullptr;
        // A missing prepare window or result object holds the prompt back too. m_bAskFlag is not
        // touched on this path, so OnFrame tries again.
        if (!vResult || vResult->GetObject()->IsActiveSelf()) {
            return;
        }
    }
    // Cleared before the box opens; otherwise OnFrame would ask again on the next frame.
    m_bAskFlag = false;
    auto vSelf = SelfAs<JQ_FeedbackMGR>();
    vCurrent->MessageBox(JQ_MBType::ThreeButton, engine::Localization::Get("text_key_ui_feedback_msg"),
                         {"text_key_ui_ok", "text_key_ui_feedback_afterwards", "text_key_ui_feedback_donot"},
                         {{ENGINE_CALLBACK(vSelf, JQ_FeedbackMGR, DoFeedbackNow)},
                          {ENGINE_CALLBACK(vSelf, JQ_FeedbackMGR, DoAfterWordsFeedback)},
                          {ENGINE_CALLBACK(vSelf, JQ_FeedbackMGR, DoNotFeedback)}},
                         false);
}

void JQ_FeedbackMGR::DoFeedbackNow()
{
    // Saved before the store opens, so the answer is recorded whatever comes of opening the
    // address.
    SaveState(JQ_FeedbackFlag::Complete);
    (void)engine::UrlOpener::Instance().Open(JQ_ResMGR::a_strStoreURL());
}

void JQ_FeedbackMGR::DoAfterWordsFeedback()
{
    // DoAskFeedback switched this off. Switching it on again lets OnFrame ask a second time in the
    // same session once the wait is over.
    m_bAskFlag = true;
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vResMGR) {
        return;
    }
    vResMGR->a_eFeedbackFlag(JQ_FeedbackFlag::AfterWards);
    if (vAccount) {
        vResMGR->a_dtFeedbackAfterWardsSec(vAccount->GetServerDateNow());
    }
    vResMGR->SaveFeedbackRelation();
}

void JQ_FeedbackMGR::DoNotFeedback()
{
    SaveState(JQ_FeedbackFlag::Complete);
}
