#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/api/core/JQ_ContinuityReward.h"
#include "game/data/charts/JQ_BoostData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_ResultCtrl.h"
#include "game/inventory/JQ_ReinforceMaterialData.h"
#include "game/pvp/JQ_BattlefieldPrepareCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_AutoUpdateMsgCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

constexpr const char* kResultWindow = "Prefabs/UI/Stage/result_window";
constexpr const char* kAutoUpdateMsg = "Prefabs/Base/UI/Common/popup_autoupdate_msg";
constexpr int kBoostGoldRow = 1;
constexpr int kBoostExpRow = 2;

// Rewards are single-precision products, truncated toward zero.
std::int64_t Scaled(std::int64_t lValue, float fRate)
{
    const float fProduct = static_cast<float>(lValue) * fRate;
    if (!std::isfinite(fProduct)) {
        return 0;
    }
    return static_cast<std::int64_t>(std::trunc(static_cast<double>(fProduct)));
}

// Open fields keep their gains on the server while they are played; the fights against
// other players report no result at all, so whatever a clear granted there would show
// and then be lost.
bool GrantsClearRewards(JQ_StageType eType)
{
    switch (eType) {
    // A raid's reward is the piece its start promised, and a day dungeon's, a tower
    // floor's, a territory battle's or a plunder's what its start named; their results
    // report no gold or experience that the stage row's figures could add to.
    case JQ_StageType::daily:
    case JQ_StageType::territory:
    case JQ_StageType::plunder:
    case JQ_StageType::kaya:
    case JQ_StageType::raid:
    case JQ_StageType::subjugate:
    case JQ_StageType::battlefield:
    case JQ_StageType::arena:
    case JQ_StageType::duel:
    case JQ_StageType::realtimeduel:
    case JQ_StageType::melee:
        return false;
    default:
        return true;
    }
}

float BoostRate(int iRow)
{
    auto vCharts = JQ_GlobalChartMGR::a_inst();
    auto vBoost = vCharts ? vCharts->GetData<JQ_BoostData>(JQ_ChartType::Boost, iRow) : nullptr;
    return vBoost ? vBoost->a_fRate() : 0.0f;
}

} // namespace

Shared<JQ_CharacterDB> JQ_PlayUI::PlayerDB() const
{
    if (auto vDB = MainCharDB()) {
        return vDB;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    return vAccount ? vAccount->GetCharacterDB() : nullptr;
}

void JQ_PlayUI::ResetResultWindow(bool bNetworkFail, bool bSuccess, bool bPause, bool bDieUI)
{
    if (bSuccess && bPause && m_vResultUI) {
        return;
    }
    auto vWindowObj = AddDynamicUI(kResultWindow, m_vPopupUIs);
    if (!vWindowObj) {
        return;
    }
    m_vResultUI = vWindowObj->GetComponent<JQ_ResultCtrl>();
    m_bPaused = bPause;
    if (bPause) {
        SetPause(true);
    }
    auto vRow = StageRow();
    if (!vRow) {
        return;
    }
    const JQ_StageType eType = vRow->a_eType();
    auto vDB = PlayerDB();

    JQ_StageResult eGrade = JQ_StageResult::Failed;
    if (bSuccess && bPause) {
        eGrade = JQ_StageResult::Pause;
    } else if (bSuccess) {
        const float fTimer = m_vGamePanel ? m_vGamePanel->a_fTimer() : 0.0f;
        eGrade = vRow->CalcResult(static_cast<std::int64_t>(fTimer));
    }
    const float fRate = JQ_FormulaData::GetRewardRATE(eGrade);
    std::int64_t lGold = Scaled(vRow->a_lGold(), fRate);
    std::int64_t lEXP = Scaled(vRow->a_lEXP(), fRate);

    // A failed connection keeps the success form but grants nothing: the result may
    // already have been shown and rewarded once.
    if (bSuccess && !bPause && !bNetworkFail) {
        CheckTutorialConfig(vRow->a_iID());
        if (GrantsClearRewards(eType)) {
            GrantClearRewards(eGrade, fRate, lGold, lEXP);
        }
        // The team that downs the boss wins what the battlefield window promised, by the
        // same reckoning; the other team wins nothing. A window built again pays nothing more.
        if (eType == JQ_StageType::battlefield && m_btBattleFieldBossTeam && m_vMainChar &&
            !IsBattleFieldLost() && vDB && vDB->a_lRewardGold() == 0) {
            vDB->RewardGold(JQ_BattlefieldPrepareCtrl::RewardGoldOf(*vRow));
        }
    }
    if (!bSuccess && !bPause && m_vMainChar) {
        m_vMainChar->InActive_WeaponCollider();
    }
    if (m_vResultUI && vDB) {
        FillResultWindow(eType, eGrade, bSuccess, bPause, bDieUI);
    }
    if (eType == JQ_StageType::mission && !bPause && !bNetworkFail) {
        CountMissionRun(bSuccess);
    }
    if (bNetworkFail && m_vResultUI) {
        m_vResultUI->FailNetWorkUI(eType);
    }
    if (m_vResultUI) {
        m_vResultUI->RefreshLiveLabels();
    }
}

void JQ_PlayUI::GrantClearRewards(JQ_StageResult eGrade, float fRate, std::int64_t lGold, std::int64_t lEXP)
{
    auto vRow = StageRow();
    auto vDB = PlayerDB();
    if (!vRow || !vDB) {
        return;
    }
    if (eGrade == JQ_StageResult::Perfect || eGrade == JQ_StageResult::Good) {
        const float fBonus = fRate - JQ_FormulaData::GetRewardRATE(JQ_StageResult::NotBad);
        lGold += Scaled(vDB->a_lStageGold(), fBonus);
        lEXP += Scaled(vDB->a_lStageEXP(), fBonus);
    }
    if (m_vMainChar) {
        m_vMainChar->RewardGold(lGold);
        m_vMainChar->RewardEXP(lEXP);
    }
    // A boost adds what the preparation window promised for it and a sweep pays: its rate
    // times half the stage's listed gold or experience, whatever the run picked up.
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (vAccount && vAccount->a_iUsedBoostGold() >= 1) {
        vDB->BoostGold(Scaled(vRow->a_lGoldinfo() / 2, BoostRate(kBoostGoldRow)));
    }
    if (vAccount && vAccount->a_iUsedBoostEXP() >= 1) {
        vDB->BoostEXP(Scaled(vRow->a_lEXPinfo() / 2, BoostRate(kBoostExpRow)));
    }
}

void JQ_PlayUI::FillResultWindow(JQ_StageType eType, JQ_StageResult eGrade, bool bSuccess, bool bPause,
                                 bool bDieUI)
{
    auto vDB = PlayerDB();
    auto& vWindow = m_vResultUI;
    const std::int64_t lExp = vDB->a_lStageEXP() + vDB->a_lRewardEXP();
    const std::int64_t lExtraExp = vDB->a_lBoostEXP() + vDB->a_lEventEXP();
    vWindow->ResetExp(lExp, lExtraExp);
    vWindow->ResetMerit(0);
    vWindow->ResetExpRate(vDB->a_lLevelEXP(), vDB->a_lMaxEXP());
    vWindow->ResetLevel(vDB->a_iLevel());
    vWindow->ResetEvent(eType);
    vWindow->a_bDieUI(bDieUI);

    switch (eType) {
    case JQ_StageType::duel:
    case JQ_StageType::realtimeduel:
        vWindow->ResetDuelResult(bSuccess, bPause);
        break;
    case JQ_StageType::arena:
        vWindow->ResetArenaResult(m_vMainChar, bSuccess);
        break;
    default: {
        vWindow->a_bBattleFieldLost(IsBattleFieldLost());
        vWindow->a_bBattleOver(eType == JQ_StageType::battlefield && m_btBattleFieldBossTeam.has_value());
        vWindow->ResetStageResult(eGrade, bSuccess, m_vMainChar);
        const auto& dicItems = vDB->a_vStageITEMs();
        auto itDrops = dicItems.find(static_cast<std::uint8_t>(0));
        vWindow->ResetITEMs(itDrops != dicItems.end()
                                ? std::optional<std::vector<Shared<JQ_ItemBase>>>(itDrops->second)
                                : std::nullopt);
        break;
    }
    }

    switch (eType) {
    case JQ_StageType::mission:
        vWindow->UpdateGoldExpEffect(vDB->a_lStageGold() + vDB->a_lRewardGold() + vDB->a_lEventGold(),
                                     vDB->a_lStageEXP() + vDB->a_lRewardEXP() + vDB->a_lEventEXP());
        break;
    case JQ_StageType::subjugate:
    case JQ_StageType::battlefield:
        vWindow->ResetTimeExp(vDB->a_lStageEXP() + vDB->a_lEventEXP());
        vWindow->ResetTimeGold(vDB->a_lStageGold() + vDB->a_lEventGold());
        // A won battlefield shows its reward beside the gold picked up in the fight.
        if (eType == JQ_StageType::battlefield && vDB->a_lRewardGold() > 0) {
            vWindow->ResetGold(vDB->a_lStageGold() + vDB->a_lEventGold(), vDB->a_lRewardGold());
        }
        if (m_vReinforceMaterialData && !m_vReinforceMaterialData->a_DicLog().empty()) {
            vWindow->AddResourceItem(m_vReinforceMaterialData->a_DicLog());
        }
        break;
    case JQ_StageType::daily:
        vWindow->AddMeterialITEM();
        break;
    case JQ_StageType::kaya:
        vWindow->AddPveRewardITEM();
        break;
    case JQ_StageType::raid:
        vWindow->DisableResourceLabel(false);
        vWindow->AddPveRewardITEM();
        break;
    case JQ_StageType::territory:
        vWindow->ResetPlayerPoint(bSuccess && !bPause, vDB->a_lTerritoryPoint(), vDB->a_lPlunderPoint(),
                                  vDB->a_lBattlePoint(), m_vMainChar);
        vWindow->AddMeterialITEM();
        break;
    case JQ_StageType::plunder:
        vWindow->ResetPlayerPoint();
        vWindow->AddMeterialITEM();
        break;
    case JQ_StageType::realtimeraid:
        vWindow->ResetExp(lExp, lExtraExp);
        break;
    default:
        break;
    }
    switch (eType) {
    case JQ_StageType::arena:
    case JQ_StageType::duel:
    case JQ_StageType::realtimeduel:
    case JQ_StageType::melee:
    case JQ_StageType::realtimeraid:
        vWindow->ResetGold(vDB->a_lStageGold() + vDB->a_lRewardGold(),
                           vDB->a_lBoostGold() + vDB->a_lEventGold());
        break;
    default:
        break;
    }
    vWindow->ShowGuideCtrl(bPause);
    vWindow->ShowResultMenuCtrl(bPause);
    vWindow->ShowRetryNeedItem(bSuccess && !bPause);
}

void JQ_PlayUI::CountMissionRun(bool bSuccess)
{
    // A death window before the end of the run has counted the try already: a later
    // failure counts nothing more, a later clear only its clear.
    if (bSuccess || !m_bMissionTryCounted) {
        ProgressMission(bSuccess);
        m_bMissionTryCounted = true;
    }
    if (!JQ_GameMGR::a_bConsecutivelyFlag()) {
        return;
    }
    auto vAccountMGR = JQ_AccountMGR::a_inst();
    auto vReward = vAccountMGR ? vAccountMGR->a_vContinuityReward() : nullptr;
    auto vDB = PlayerDB();
    if (!vReward || !vDB) {
        return;
    }
    vReward->m_lGold +=
        vDB->a_lStageGold() + vDB->a_lRewardGold() + vDB->a_lBoostGold() + vDB->a_lEventGold();
    vReward->m_lExp += vDB->a_lStageEXP() + vDB->a_lRewardEXP() + vDB->a_lBoostEXP() + vDB->a_lEventEXP();
}

void JQ_PlayUI::ShowExitResultWindow(bool bKick)
{
    ShowGameUIs(false);
    if (!bKick && a_eStageType() == JQ_StageType::plunder) {
        auto vSelf = SelfAs<JQ_PlayUI>();
        MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_error_connect_instability"),
                   {"text_key_ui_ok"},
                   {{ENGINE_CALLBACK(vSelf, JQ_PlayUI, ReShowDisableResultWindow)},
                    {ENGINE_CALLBACK(vSelf, JQ_PlayUI, ReShowDisableResultWindow)}},
                   false);
    } else {
        // A kicked player has no room left to play in: the exit form of the window is
        // the way out, or the next frame would bring the controls back.
        ReShowDisableResultWindow();
    }
    StartRoutine(Unconnect());
}

void JQ_PlayUI::BeginAutoUpdate(JQ_AutoExitType eTYPE)
{
    if (!StageRow() || m_vAutoUpdateMsgCTRL) {
        return;
    }
    auto vUI = AddDynamicUI(kAutoUpdateMsg, m_vPopupUIs);
    if (!vUI) {
        return;
    }
    auto vCtrl = vUI->GetComponent<JQ_AutoUpdateMsgCtrl>();
    if (!vCtrl) {
        engine::Object::Destroy(vUI);
        return;
    }
    m_vAutoUpdateMsgCTRL = vCtrl;
    const JQ_StageType eType = a_eStageType();
    const bool bForced = eType == JQ_StageType::subjugate || eType == JQ_StageType::battlefield;
    m_eAutoUpdate = bForced ? JQ_AutoUpdateMsgType::After_5Sec_ForcedProgress
                            : JQ_AutoUpdateMsgType::After_Completion_Progress;
    // Unlike other screens, play goes on under the notice.
    vCtrl->ResetAutoUpdateMsg(eTYPE);
}
