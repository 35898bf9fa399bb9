// The success, pause, fail and death views of the result window and their helpers.
#include <string>

#include "engine/core/NumberText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/hud/JQ_BuffType.h"
#include "game/hud/JQ_ResultCtrl.h"
#include "game/hud/JQ_RewardPopupCtrl.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_AutoUpdateMsgType.h"
#include "game/ui/JQ_MBType.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

using eSuccessGroups = JQ_ResultCtrl::eSuccessGroups;
using eDeathGroups = JQ_ResultCtrl::eDeathGroups;
using eFailGroups = JQ_ResultCtrl::eFailGroups;
using ePauseGroups = JQ_ResultCtrl::ePauseGroups;
using eLabelGroups = JQ_ResultCtrl::eLabelGroups;

// A revival limit of this value means the stage sets none.
constexpr std::uint8_t kNoRevivalLimit = 255;
// The shop row that the subjugate pause view's buff icon explains.
constexpr int kSubjugateBuffGroupID = 6001;
constexpr const char* kRewardInfoPopup = "Prefabs/UI/Common/popup_reward_info";

// A missing object, or one without a Localize component, is passed over, so callers can hand in a
// group lookup unchecked.
void SetLocalizeKey(const Ref<engine::Object>& vObject, const std::string& strKey)
{
    if (auto vLocalize = vObject ? vObject->GetComponent<engine::Localize>() : nullptr) {
        vLocalize->SetKey(strKey);
    }
}

} // namespace

// Builds the view in two passes. The first switch sets labels and grade by stage type, then colour
// and rate are drawn. The second pass shows the usual buttons and lets each type take back what it
// does not offer. A later step overrides an earlier one, so the order of the calls is part of the
// result.
void JQ_ResultCtrl::ActiveSuccessUI(JQ_StageResult eResult)
{
    if (!m_vStageData) {
        return;
    }
    // Starts as the reported result. A real-time raid and a lost battlefield replace it, and
    // everything drawn after the switch uses this value, not eResult.
    auto eGrade = eResult;
    const auto eType = GetStageType();
    switch (eType) {
    case JQ_StageType::daily:
    case JQ_StageType::kaya:
        // These stages show no gains and no grade: experience, gold, level and rate go, and the
        // first title object takes the grade's place.
        ShowGainLabels(false);
        ShowLevelLabels(false);
        ShowObject(GetSuccessUI(eSuccessGroups::perfect), false);
        ShowObject(GetSuccessUI(eSuccessGroups::magnification), false);
        ShowExpBar(false);
        ShowObject(m_vSuccessFailTitle.empty() ? nullptr : m_vSuccessFailTitle.front(), true);
        ShowDecorations(false);
        if (eType == JQ_StageType::kaya) {
            ShowObject(GetSuccessUI(eSuccessGroups::btt_retry_kaya), true);
        }
        break;
    case JQ_StageType::raid:
        ShowLevelLabels(false);
        // Hides the experience alone. ShowGainLabels would take the gold labels with it.
        ShowLabel(GetLabels(eLabelGroups::exp), false);
        ShowObject(GetSuccessUI(eSuccessGroups::btt_retry_raid), true);
        ShowExpBar(false);
        ShowDecorations(false);
        ShowObject(m_vRankDecoBack, false);
        break;
    case JQ_StageType::territory:
        // No grade either: the clear fills the grade's box, as in a plunder.
        ShowObject(m_vSuccessFailTitle.empty() ? nullptr : m_vSuccessFailTitle.front(), true);
        ShowLevelLabels(false);
        ShowExpBar(false);
        break;
    case JQ_StageType::plunder:
        ShowObject(m_vSuccessFailTitle.empty() ? nullptr : m_vSuccessFailTitle.front(), true);
        ShowLevelLabels(false);
        ShowLabel(GetLabels(eLabelGroups::plunder_score_title), true);
        ShowLabel(GetLabels(eLabelGroups::personal_terri_point_title), true);
        ShowExpBar(false);
        break;
    case JQ_StageType::realtimeraid:
        ResetRealTimeRaidReward();
        ShowLevelLabels(false);
        ShowLabel(GetLabels(eLabelGroups::exp), true);
        ShowObject(GetSuccessUI(eSuccessGroups::btt_retry_stage), false);
        ShowExpBar(false);
        ShowDecorations(false);
        ShowObject(m_vRankDecoBack, false);
        ShowContributionRTRaid();
        // A real-time raid that was won always counts as the best grade.
        eGrade = JQ_StageResult::Perfect;
        break;
    case JQ_StageType::battlefield:
        // The team whose boss fell to the other team earns no grade.
        if (m_bBattleFieldLost) {
            // This break skips the grading below. A team that did not lose falls through and is
            // graded like an ordinary stage.
            ShowObject(m_vBattleFieldLoseMark, true);
            eGrade = JQ_StageResult::Failed;
            break;
        }
        [[fallthrough]];
    default:
        if (eGrade == JQ_StageResult::Perfect) {
            ShowObject(GetSuccessUI(eSuccessGroups::perfect), true);
        } else if (eGrade == JQ_StageResult::Good) {
            ShowObject(GetSuccessUI(eSuccessGroups::good), true);
        } else if (eGrade == JQ_StageResult::NotBad) {
            ShowObject(GetSuccessUI(eSuccessGroups::notbad), true);
        }
        break;
    }
    // A real-time raid reported as Good is coloured as Perfect here. A lost battlefield arrives as
    // Failed, for which ResetMagnification writes no rate.
    ResetResultLineColor(GetResultColor(eGrade));
    ResetMagnification(eGrade);
    ShowObject(GetSuccessUI(eSuccessGroups::btt_go_lobby), true);

    // The first tutorial stage leads only back to the lobby.
    auto vPlay = GetPlayUI();
    // A missing play UI also ends here, with the lobby button as the one way out shown so far.
    if (!vPlay || !vPlay->a_AlreadyTutorialStageClear()) {
        return;
    }
    const bool bHasNext = static_cast<bool>(m_vStageData->a_vNext());
    // Shown for every type first; the switch below hides it again where it does not fit. A new
    // stage type without a case therefore gets Retry, and Next if it has a next stage.
    ShowObject(GetSuccessUI(eSuccessGroups::btt_retry_stage), true);
    if (bHasNext) {
        ShowObject(GetSuccessUI(eSuccessGroups::btt_next_stage_enable), true);
    }
    switch (eType) {
    case JQ_StageType::kaya:
        ShowObject(GetSuccessUI(eSuccessGroups::btt_retry_stage), false);
        // The tower climbs by its own button, which pays a key and starts the floor; the
        // stage list's next stage would only lead back to town.
        ShowObject(GetSuccessUI(eSuccessGroups::btt_next_stage_enable), false);
        ShowObject(GetSuccessUI(eSuccessGroups::btt_next_stage), bHasNext);
        break;
    case JQ_StageType::raid:
        // Has to come after ResetMagnification above, which has already written the rate for a
        // Perfect or Good result. The real-time raid case does the same.
        EmptyMagnification();
        ShowObject(GetSuccessUI(eSuccessGroups::btt_retry_stage), false);
        break;
    case JQ_StageType::daily:
        ShowObject(GetSuccessUI(eSuccessGroups::btt_retry_stage), false);
        break;
    case JQ_StageType::territory:
    case JQ_StageType::plunder: {
        if (eType == JQ_StageType::territory) {
            if (auto vLobby = GetFailUI(eFailGroups::btt_go_lobby)) {
                if (auto vLocalize = vLobby->GetComponentInChildren<engine::Localize>(true)) {
                    vLocalize->SetKey("text_key_ui_guild_lobby");
                }
            }
        }
        auto vRetry = GetSuccessUI(eSuccessGroups::btt_retry_stage);
        ShowObject(vRetry, false);
        ShowObject(GetSuccessUI(eSuccessGroups::btt_next_stage), false);
        // The hidden retry button now ends the guild battle, for the back key.
        if (auto vButton = vRetry ? vRetry->GetComponent<engine::Button>() : nullptr) {
            // The old action must be cleared before the new one is added, or the ordinary stage
            // retry would run together with the guild report. The click trigger is tried when the
            // object has no button component.
            vButton->Clear();
            vButton->Append(CreateEventDelegate(Self(), "OnFinishGuildTerritory"));
        } else if (auto vTrigger = vRetry ? vRetry->GetComponent<engine::ClickTrigger>() : nullptr) {
            vTrigger->Clear();
            vTrigger->Append(CreateEventDelegate(Self(), "OnFinishGuildTerritory"));
        }
        break;
    }
    case JQ_StageType::realtimeraid:
        // The lobby button shown above is taken back, and the pause view's exit button stands in
        // for it.
        ShowObject(GetSuccessUI(eSuccessGroups::btt_go_lobby), false);
        ShowObject(GetPauseUI(ePauseGroups::btt_exit), true);
        EmptyMagnification();
        ShowObject(GetSuccessUI(eSuccessGroups::btt_retry_stage), false);
        ShowContributionRTRaid();
        break;
    default:
        break;
    }
}

void JQ_ResultCtrl::ActivePauseUI()
{
    // The three buttons are shown before the stage data is tested, so a pause can be left even
    // when that data is missing.
    ShowObject(GetPauseUI(ePauseGroups::btt_exit), true);
    ShowObject(GetPauseUI(ePauseGroups::btt_device_setup), true);
    ShowObject(GetPauseUI(ePauseGroups::btt_resume), true);
    // Only time played alone stops; a field shared through the game room goes on.
    ShowObject(m_vLiveFightNote, JQ_UIBase::a_bCanUseNET());
    EnableGoldExpTweens();
    if (!m_vStageData) {
        return;
    }
    const auto eType = GetStageType();
    switch (eType) {
    case JQ_StageType::subjugate: {
        ShowObject(m_vRankDecoBack, false);
        // Subjugation shows the count of monsters killed, while battlefield and melee show
        // a_iKILL. Without a main character the count is 0.
        ResetCountLabel(m_vSubjugateCountLabel, m_vMainChar ? m_vMainChar->a_iMonsterKILL() : 0, true);
        auto vShop = JQ_ShopMGR::a_inst();
        // The icon appears when the monthly package gives more than 0 percent; a missing shop
        // hides it.
        ShowObject(m_vBuffIcon, vShop && vShop->GetMonthlyPackagePercent() > 0.0f);
        break;
    }
    case JQ_StageType::melee:
        // A melee shows no rewards, so these labels go first. It then falls into the battlefield
        // case for the kill count both share, which is why these lines must stay above it.
        ShowLabel(GetLabels(eLabelGroups::reward_label), false);
        ShowLevelLabels(false);
        ShowLabel(GetLabels(eLabelGroups::exp_title), false);
        ShowLabel(GetLabels(eLabelGroups::gold_title), false);
        ShowExpBar(false);
        [[fallthrough]];
    case JQ_StageType::battlefield:
        ShowObject(m_vRankDecoBack, false);
        ResetCountLabel(m_vBattleFieldCountLabel, m_vMainChar ? m_vMainChar->a_iKILL() : 0, true);
        break;
    case JQ_StageType::daily:
    case JQ_StageType::kaya:
        // Daily and kaya hide the same gains here as in the success view, so a pause promises
        // nothing the result will not show.
        ShowGainLabels(false);
        ShowLevelLabels(false);
        ShowExpBar(false);
        ShowDecorations(false);
        break;
    case JQ_StageType::raid:
        ShowLevelLabels(false);
        ShowExpBar(false);
        ShowObject(m_vRankDecoBack, false);
        ShowContribution();
        break;
    case JQ_StageType::territory:
        ShowLevelLabels(false);
        ShowExpBar(false);
        break;
    case JQ_StageType::plunder:
        ShowLevelLabels(false);
        ShowExpBar(false);
        ShowLabel(GetLabels(eLabelGroups::plunder_notice), true);
        break;
    case JQ_StageType::realtimeraid:
        // Filled again at each pause, along with the contribution below, so the view does not keep
        // the figures of an earlier opening.
        ResetRealTimeRaidReward();
        ShowLevelLabels(false);
        ShowExpBar(false);
        ShowObject(m_vRankDecoBack, false);
        ShowContributionRTRaid();
        break;
    default:
        break;
    }
}

// Works with two switches around a shared block. The first decides on the title and the reward
// rows, the second on the buttons. Retry is shown for all at the start and hidden later by the
// types that do not offer it, so the second switch must stay last.
void JQ_ResultCtrl::ActiveFailUI()
{
    if (!m_vStageData) {
        return;
    }
    const auto eType = GetStageType();
    ShowObject(GetFailUI(eFailGroups::btt_go_lobby), true);
    ShowObject(GetFailUI(eFailGroups::btt_retry_stage), true);
    // Draws a price for daily and mission stages; for other types the call leaves icon and label
    // as they are.
    ShowRetryNeedItem(true);
    switch (eType) {
    case JQ_StageType::raid:
        DestroyRewardRows();
        break;
    case JQ_StageType::territory: {
        auto vFail = GetFailUI(eFailGroups::fail);
        ShowObject(vFail, true);
        if (auto vPlay = GetPlayUI()) {
            // The step picks the text: step 2 gives text_key_ui_territory_stage2. Step 0 has no
            // text of its own and falls back to the general failure line.
            const int iStep = vPlay->a_iTerritoryStage();
            SetLocalizeKey(vFail, iStep != 0 ? "text_key_ui_territory_stage" + std::to_string(iStep)
                                             : std::string("text_key_ui_explore_fail"));
        }
        break;
    }
    case JQ_StageType::realtimeraid:
        // Keeps its reward rows and gets no common title; its own notice is set up in the second
        // switch.
        break;
    case JQ_StageType::melee:
        ShowObject(GetFailUI(eFailGroups::btt_retry_stage), false);
        break;
    default:
        // The types without a case above, such as mission, kaya and plunder, show the common title
        // and lose their reward rows, since a failed play hands out nothing from that list.
        ShowObject(GetFailUI(eFailGroups::fail), true);
        DestroyRewardRows();
        break;
    }

    ShowObject(GetFailUI(eFailGroups::btt_go_skill), true);
    ShowObject(GetFailUI(eFailGroups::btt_go_shop), true);
    ShowObject(GetFailUI(eFailGroups::btt_go_inven), true);
    EmptyMagnification();
    EnableGoldExpTweens();
    if (m_vGetItemView) {
        m_vGetItemView->ResetPosition();
    }
    // An update that waits for the end of the stage finishes it; the view may be built
    // again while the character stays dead, but the stage is reported once.
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (vUI && vUI->a_eAutoUpdate() == JQ_AutoUpdateMsgType::After_Completion_Progress &&
        !m_bFailFinishDone) {
        // Set before the call, so a rebuild of the view started from inside OnFinishStage already
        // finds it raised.
        m_bFailFinishDone = true;
        OnFinishStage(m_vExitSceneLoader);
    }

    switch (eType) {
    case JQ_StageType::mission: {
        auto vPrev = m_vStageData->a_vPrev();
        auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
        // The price itself is enough: if the previous stage costs 5, a balance of 5 enables the
        // button and 4 does not. Without a previous stage or an account the disabled button is
        // shown.
        const bool bCanPrev =
            vPrev && vAccount && vAccount->a_lAdventurePoint() >= vPrev->a_lUseAdventurePoint();
        ShowObject(
            GetFailUI(bCanPrev ? eFailGroups::btt_prev_stage_enable : eFailGroups::btt_prev_stage_disable),
            true);
        break;
    }
    case JQ_StageType::daily:
        ShowObject(GetFailUI(eFailGroups::btt_retry_stage), false);
        break;
    case JQ_StageType::kaya:
        ShowObject(GetFailUI(eFailGroups::btt_retry_stage), false);
        // The general retry gives way to the tower's own, which is paid with a key. Raid makes the
        // same exchange.
        ShowObject(GetFailUI(eFailGroups::btt_retry_kaya), true);
        break;
    case JQ_StageType::raid:
        ShowObject(GetFailUI(eFailGroups::btt_retry_stage), false);
        ShowObject(GetFailUI(eFailGroups::btt_retry_raid), true);
        ShowLabel(GetLabels(eLabelGroups::current_timer), false);
        break;
    case JQ_StageType::territory:
    case JQ_StageType::plunder:
        ShowObject(GetFailUI(eFailGroups::btt_retry_stage), false);
        ShowObject(GetFailUI(eFailGroups::btt_prev_stage_enable), false);
        ShowObject(GetFailUI(eFailGroups::btt_prev_stage_disable), false);
        break;
    case JQ_StageType::realtimeraid:
        ShowObject(GetFailUI(eFailGroups::btt_go_skill), false);
        ShowObject(GetFailUI(eFailGroups::btt_go_shop), false);
        ShowObject(GetFailUI(eFailGroups::btt_go_inven), false);
        ResetRealTimeRaidReward();
        ShowObject(GetFailUI(eFailGroups::rtr_cant_revival), true);
        ShowObject(GetFailUI(eFailGroups::rtr_cant_revival_label), true);
        // The time to the return to town comes from the formula data here, while the death view
        // fills the same field with the stage's revival seconds. Whichever view was built last
        // sets the countdown.
        m_fGotoSquareRemainTime = JQ_FormulaData::GetRealTimeRaidReturnTownTime();
        // The label shows whole seconds with the fraction cut off, so 9.8 reads as 9.
        ShowFailRtrLabel("text_key_ui_rtr_cant_revival", engine::TruncToInt(m_fGotoSquareRemainTime));
        ShowLevelLabels(false);
        ShowExpBar(false);
        ShowObject(m_vRankDecoBack, false);
        ShowObject(GetFailUI(eFailGroups::btt_retry_stage), false);
        ShowLabel(GetLabels(eLabelGroups::current_timer), false);
        ShowContributionRTRaid();
        break;
    default:
        break;
    }
}

// Offers the ways back after a death, or passes straight to the fail view when no revival is left.
// The common price and buttons are set first, then the labels by stage type, and last the choice
// between the game room's exit and the countdown of a stage played alone.
void JQ_ResultCtrl::ActiveDeathUI()
{
    const bool bNet = JQ_UIBase::a_bCanUseNET();
    if (!bNet) {
        ResetResultLineColor(GetResultColor(JQ_StageResult::Failed));
        ResetMagnification(JQ_StageResult::Failed);
    }
    if (!m_vStageData) {
        return;
    }
    const auto eType = GetStageType();
    auto vPlay = GetPlayUI();
    // Both parts must hold. With a limit of 3 and 1 revival left the view is built; with 0 left
    // the player is told and fails. A limit of 255 passes even at 0 left, and without a play UI
    // the limit is not tested.
    if (m_vStageData->a_btRevivalLimitCount() != kNoRevivalLimit && vPlay &&
        vPlay->a_iRevivalLimitCount() == 0) {
        vPlay->MessageBox(JQ_MBType::OneButton,
                          engine::Localization::Get("text_key_ui_revival_limit_warning"), {"text_key_ui_ok"},
                          {{}}, true);
        DeathToFail();
        // Without this return the death buttons would be drawn over the fail view that DeathToFail
        // has just built.
        return;
    }

    const int iCost = m_vStageData->a_iRevivalCost();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // A balance equal to the price is enough: at a cost of 30, a balance of 30 can pay and 29
    // cannot. The price label and the two revival buttons follow this one value, so they cannot
    // disagree. Without an account the disabled pair is used.
    const bool bCanPay = vAccount && vAccount->a_lZiro() >= iCost;
    ResetFormatKEY(
        GetLabels(bCanPay ? eLabelGroups::revival_cost_enable : eLabelGroups::revival_cost_disable),
        "text_key_ui_format_val", {iCost});
    // Kept for OnRevival, which sends this amount when the player pays.
    m_iRevivalCostZiro = iCost;
    EnableGoldExpTweens();
    ShowObject(GetDeathUI(eDeathGroups::btt_revival_enable), bCanPay);
    // Shown for everyone at first; the game room branch at the end hides it again.
    ShowObject(GetDeathUI(eDeathGroups::btt_give_up), true);
    ShowObject(GetDeathUI(eDeathGroups::btt_revival_disable), !bCanPay);

    switch (eType) {
    case JQ_StageType::subjugate:
        // The fallen title, the counter and the kill count hang under this label.
        ShowObject(GetDeathUI(eDeathGroups::death_label), true);
        ShowObject(GetDeathUI(eDeathGroups::death_msg_label), true);
        ShowLabel(GetLabels(eLabelGroups::death_pve), true);
        ResetCountLabel(m_vSubjugateCountLabel, m_vMainChar ? m_vMainChar->a_iMonsterKILL() : 0, true);
        ShowObject(m_vRankDecoBack, false);
        break;
    case JQ_StageType::battlefield:
        ResetCountLabel(m_vBattleFieldCountLabel, m_vMainChar ? m_vMainChar->a_iKILL() : 0, true);
        ShowObject(GetDeathUI(eDeathGroups::death_label), true);
        ShowObject(m_vRankDecoBack, false);
        ShowObject(GetDeathUI(eDeathGroups::btt_give_up), true);
        break;
    case JQ_StageType::daily:
    case JQ_StageType::kaya:
        // Gains and level go as in the pause and success views of these types; the title and the
        // revival buttons remain.
        ShowGainLabels(false);
        ShowLevelLabels(false);
        ShowObject(GetDeathUI(eDeathGroups::death_label), true);
        ShowExpBar(false);
        break;
    case JQ_StageType::raid:
        // Changes the text of the message before it is shown, so the raid's own wording is the one
        // that appears.
        SetLocalizeKey(GetDeathUI(eDeathGroups::death_msg_label), "text_key_ui_auto_cancel_msg");
        ShowObject(GetDeathUI(eDeathGroups::death_label), true);
        ShowLevelLabels(false);
        ShowLabel(GetLabels(eLabelGroups::exp), false);
        ShowLabel(GetLabels(eLabelGroups::death_pve), true);
        ShowObject(GetDeathUI(eDeathGroups::death_msg_label), true);
        ShowExpBar(false);
        ShowObject(m_vRankDecoBack, false);
        ShowContribution();
        break;
    case JQ_StageType::plunder:
        ShowObject(GetDeathUI(eDeathGroups::death_label), true);
        // A plunder drops the warning about giving up and hides gold, both title and amount.
        ShowLabel(GetLabels(eLabelGroups::death_caution), false);
        ShowGoldLabels(false);
        break;
    case JQ_StageType::territory:
        ShowObject(GetDeathUI(eDeathGroups::death_label), true);
        // In the game room the count ends in a free revival: the price beside Revive is
        // only for not waiting.
        ShowObject(GetDeathUI(eDeathGroups::death_msg_label), bNet);
        ShowGoldLabels(false);
        break;
    case JQ_StageType::melee:
        ShowObject(GetDeathUI(eDeathGroups::death_label), true);
        ShowObject(GetDeathUI(eDeathGroups::death_msg_label), true);
        ShowLabel(GetLabels(eLabelGroups::death_pve), true);
        ShowLabel(GetLabels(eLabelGroups::reward_label), false);
        ShowLevelLabels(false);
        ShowLabel(GetLabels(eLabelGroups::exp_title), false);
        ShowLabel(GetLabels(eLabelGroups::gold_title), false);
        ShowExpBar(false);
        ShowObject(m_vRankDecoBack, false);
        ResetCountLabel(m_vBattleFieldCountLabel, m_vMainChar ? m_vMainChar->a_iKILL() : 0, true);
        break;
    case JQ_StageType::realtimeraid:
        // The stage's own revival time runs here, in the field that the fail view fills from the
        // formula data.
        m_fGotoSquareRemainTime = m_vStageData->a_fRevivalRemainSec();
        ResetRealTimeRaidReward();
        // The usual title and message give way to the two labels from the fail group, whose text
        // RtrDeathKey chooses.
        ShowObject(GetDeathUI(eDeathGroups::death_label), false);
        ShowObject(GetFailUI(eFailGroups::rtr_cant_revival), true);
        ShowObject(GetFailUI(eFailGroups::rtr_cant_revival_label), true);
        ShowFailRtrLabel(RtrDeathKey(), engine::TruncToInt(m_fGotoSquareRemainTime));
        SetLocalizeKey(GetDeathUI(eDeathGroups::death_msg_label), "text_key_ui_auto_cancel_msg");
        ShowLevelLabels(false);
        ShowLabel(GetLabels(eLabelGroups::death_pve), false);
        ShowObject(GetDeathUI(eDeathGroups::death_msg_label), false);
        ShowLabel(GetLabels(eLabelGroups::playtime), true);
        ShowLabel(GetLabels(eLabelGroups::exp), true);
        ShowExpBar(false);
        ShowObject(m_vRankDecoBack, false);
        ShowContributionRTRaid();
        break;
    default:
        // Types without a case, such as mission, add just the title to the buttons set above.
        ShowObject(GetDeathUI(eDeathGroups::death_label), true);
        break;
    }

    // A death ends a run of consecutive explorations.
    JQ_GameMGR::a_bConsecutivelyFlag(false);
    if (bNet) {
        // Team 1 in a plunder is the one case in the game room that gets no exit button from here.
        // The other team, other stage types and a missing main character all get it.
        const bool bRedTeamPlunder =
            eType == JQ_StageType::plunder && m_vMainChar && m_vMainChar->a_vTeam() == 1;
        if (!bRedTeamPlunder) {
            ShowObject(GetDeathUI(eDeathGroups::exit), true);
        }
        // Has to follow the switch, because the button was shown for all above and once more in
        // the battlefield case.
        ShowObject(GetDeathUI(eDeathGroups::btt_give_up), false);
        // Giving up is not offered here, so neither is its warning.
        ShowLabel(GetLabels(eLabelGroups::death_caution), false);
    } else {
        // Starts the countdown for a stage played alone; OnGiveUp cuts it short by setting it to
        // 0. In the game room the field is left as it was.
        m_fRemain = m_vStageData->a_fRevivalRemainSec();
    }
}

void JQ_ResultCtrl::FailNetWorkUI(JQ_StageType eType)
{
    // Acts on a plunder alone. It removes the titles and sets the gold to 0, so the view claims
    // neither an outcome nor a gain.
    if (eType != JQ_StageType::plunder) {
        return;
    }
    TurnOffUIs(m_vSuccessFailTitle);
    ResetWealth(GetLabels(eLabelGroups::gold), 0);
}

void JQ_ResultCtrl::ResetResultLineColor(glm::vec4 clr)
{
    // The colour marks the result on the experience, gold and merit labels. Level, play time and
    // the other labels keep theirs, and a label the window lacks is skipped.
    for (auto eLabel : {eLabelGroups::exp, eLabelGroups::exp_title, eLabelGroups::gold,
                        eLabelGroups::gold_title, eLabelGroups::merit_title}) {
        if (auto vLabel = GetLabels(eLabel)) {
            vLabel->SetColor(clr);
        }
    }
}

void JQ_ResultCtrl::ResetMagnification(JQ_StageResult eResult)
{
    // Emptied first, so a rate from an earlier view cannot remain. If Perfect is followed by
    // NotBad, the label ends up blank, since Perfect and Good are the two grades that write a
    // rate.
    EmptyMagnification();
    if (eResult == JQ_StageResult::Perfect || eResult == JQ_StageResult::Good) {
        ResetFormatKEY(GetLabels(eLabelGroups::magnification), "text_key_ui_format_magnification_val",
                       {JQ_FormulaData::GetRewardRATE(eResult)});
    }
}

void JQ_ResultCtrl::ShowRetryNeedItem(bool bClear)
{
    // With bClear false the method does nothing at all; it does not take away a price already
    // drawn.
    auto vLabel = GetLabels(eLabelGroups::retry_item);
    if (!bClear || !m_vRetryItemSprite || !vLabel || !m_vStageData) {
        return;
    }
    // Each price stands beside the icon of what it is paid in.
    switch (GetStageType()) {
    case JQ_StageType::daily:
        m_vRetryItemSprite->SetSpriteName("icon_key");
        // A daily stage costs one key at a fixed price, while a mission reads its cost from the
        // stage: a cost of 8 shows the heart icon and 8.
        ResetFormatKEY(vLabel, "text_key_ui_format_val", {1});
        break;
    case JQ_StageType::mission:
        m_vRetryItemSprite->SetSpriteName("icon_heart");
        ResetFormatKEY(vLabel, "text_key_ui_format_val", {m_vStageData->a_lUseAdventurePoint()});
        break;
    default:
        break;
    }
}

void JQ_ResultCtrl::ShowBuffExplain()
{
    auto vShop = JQ_ShopMGR::a_inst();
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vShop || !vUI) {
        return;
    }
    const auto& dicShop = vShop->a_dicShop();
    // Searched with find and not by index, so a shop without this tab ends the method and gains no
    // empty entry.
    const auto it = dicShop.find(JQ_ShopTabType::package);
    if (it == dicShop.end()) {
        return;
    }
    for (const auto& vRow : it->second) {
        auto vData = vRow ? vRow->a_vShopData() : nullptr;
        // Both the group and the goods type must match. Rows without data and rows that miss
        // either one are passed over, and the first match ends the search.
        if (!vData || vData->a_iGroupID() != kSubjugateBuffGroupID ||
            vData->a_eGoodsType() != JQ_ShopGoodsType::subjugate_boost_gold) {
            continue;
        }
        auto vPopup = vUI->AddDynamicUI(kRewardInfoPopup, vUI->a_vPopupUIs());
        if (!vPopup) {
            return;
        }
        if (auto vCtrl = vPopup->GetComponent<JQ_RewardPopupCtrl>()) {
            vCtrl->ResetBuffIconReward(JQ_BuffType::SubjugateGoldUp, vData, 0.0f);
        } else {
            // A popup without its controller could not be filled, so it is removed again and not
            // left blank on the screen.
            vUI->DestroyUI(vPopup);
        }
        return;
    }
}

void JQ_ResultCtrl::ShowLevelLabels(bool bShow)
{
    ShowLabel(GetLabels(eLabelGroups::level), bShow);
    ShowLabel(GetLabels(eLabelGroups::currentexp), bShow);
}

void JQ_ResultCtrl::ShowGoldLabels(bool bShow)
{
    ShowLabel(GetLabels(eLabelGroups::gold), bShow);
    ShowLabel(GetLabels(eLabelGroups::gold_title), bShow);
}

void JQ_ResultCtrl::ShowGainLabels(bool bShow)
{
    ShowLabel(GetLabels(eLabelGroups::exp), bShow);
    ShowLabel(GetLabels(eLabelGroups::exp_title), bShow);
    // Gold goes through its own helper, so these two groups switch together here while plunder and
    // territory can hide gold alone.
    ShowGoldLabels(bShow);
}

void JQ_ResultCtrl::ShowExpBar(bool bShow)
{
    // Switches the object that holds the bar, not the component, so the bar's value is kept while
    // it is hidden.
    ShowObject(m_vCurrentExp ? m_vCurrentExp->GetObject() : nullptr, bShow);
}

void JQ_ResultCtrl::ShowDecorations(bool bShow)
{
    ShowObject(m_vBottomLine, bShow);
    ShowObject(m_vDecoBack, bShow);
}

void JQ_ResultCtrl::EnableGoldExpTweens()
{
    // Starts the scale movement of the gold and experience labels. It is called by the pause, fail
    // and death views, and empty entries in the list are skipped.
    for (const auto& vTween : m_vGoldExpTweenScale) {
        if (vTween) {
            vTween->SetEnabled(true);
        }
    }
}

void JQ_ResultCtrl::EmptyMagnification()
{
    // Blanks the text without hiding the label, so ResetMagnification can later write a rate
    // without having to show the label again.
    ResetFormatKEY(GetLabels(eLabelGroups::magnification), "text_key_ui_format_val", {std::string()});
}

void JQ_ResultCtrl::DestroyRewardRows()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!m_vItemGrid || !vUI) {
        return;
    }
    // Removes the rows and keeps the grid, which can take new ones. Without a current UI the rows
    // stay, since that is what destroys them.
    for (const auto& vChild : m_vItemGrid->GetObject()->Children()) {
        vUI->DestroyUI(vChild);
    }
}
