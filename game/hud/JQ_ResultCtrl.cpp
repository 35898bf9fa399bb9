#include "game/hud/JQ_ResultCtrl.h"

#include "engine/core/Log.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/PlayTween.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/Tweens.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/hud/JQ_ResultGuideCtrl.h"
#include "game/hud/JQ_ResultMenuCtrl.h"
#include "game/missions/JQ_HottimeCtrl.h"
#include "game/stage/JQ_CutsceneCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_ResultCtrl, FIELD(m_vCutsceneCtrl), FIELD(m_vSuccessGroups), FIELD(m_vDeathGroups),
                FIELD(m_vFailGroups), FIELD(m_vPauseGroups), FIELD(m_vDuelPauseGroups), FIELD(m_vArenaGroups),
                FIELD(m_vArenaInActiveGroups), FIELD(m_vLabels), FIELD(m_vItemGrid), FIELD(m_vGetItemView),
                FIELD(m_vCurrentExp), FIELD(m_vMMOModeDeathTrigger), FIELD(m_vExitSceneLoader),
                FIELD(m_vNotMissionExitSceneLoader), FIELD(m_vResultPerfectColors),
                FIELD(m_vResultGoodColors), FIELD(m_vResultNotbadColors), FIELD(m_vTweenPlayerMagnification),
                FIELD(m_vTweenPlayerResultLine), FIELD(m_vRankPerTweenPlayer), FIELD(m_vFixedTweenPlayer),
                FIELD(m_vRetryArenaEventTrigger), FIELD(m_vRetryArenaStageCtrl),
                FIELD(m_vRealTimeRaidContributions), FIELD(m_vRaidContributionObject),
                FIELD(m_vRaidCharClassIcon), FIELD(m_vRaidCharLevelLabel), FIELD(m_vRaidCharNickNameLabel),
                FIELD(m_vRaidContributionLabel), FIELD(m_vRaidSlider), FIELD(m_vConsecutivelyObject),
                FIELD(m_vConsecutivelyTimeLabel), FIELD(m_vRetryStageLocalize), FIELD(m_vBottomLine),
                FIELD(m_vSuccessFailTitle), FIELD(m_vTopDecoBack), FIELD(m_vDecoBack), FIELD(m_vRankDecoBack),
                FIELD(m_vBattleFieldCountLabel), FIELD(m_vSubjugateCountLabel), FIELD(m_vBuffIcon),
                FIELD(m_vHottimeCtrl), FIELD(m_vGoldExpTweenScale), FIELD(m_vGoldExpLabelFinishColor),
                FIELD(m_vArenaMatchWait), FIELD(m_vResultGuideCtrl), FIELD(m_vResultMenuCtrl),
                FIELD(m_vRetryItemSprite), FIELD(m_vParentWidget), FIELD(m_vRealTimeRaidRewardICON),
                FIELD(m_vRealTimeRaidRewardVALUE), FIELD(m_vRealTimeRaidResource),
                FIELD(m_vRealTimeRaidResourceVALUE), METHOD(OnExit), METHOD(MissionStageExit),
                METHOD(NotMissionStageExit), METHOD(TerritoryOrPlunderExit), METHOD(ArenaResult),
                METHOD(OnWinMaintainOK), METHOD(OnSuccessiveWinMaintain), METHOD(ShowBuffExplain),
                METHOD(OnFinishGuildTerritory), METHOD(OnFinishStage), METHOD(OnFinishStageComplete),
                METHOD(DoTryKayaNextFloor), METHOD(DoTryKayaCurrentFloor), METHOD(DoTryRaidCurrentFloor),
                METHOD(DoSelectFloor), METHOD(OnMissionStageExitComplete), METHOD(OnRetryGuildTerritory),
                METHOD(OnTerritoryToScene), METHOD(OnTerritoryOrPlunderExit),
                METHOD(CancelConsecutivelyExplore), METHOD(AskCancelConsecutivelyExplore),
                METHOD(UpdateExpGoldLabelColor), METHOD(OnRevival), METHOD(OnFreeRevival), METHOD(OnGiveUp),
                METHOD(DoNext), METHOD(DoPrev), METHOD(OnTryKayaNextFloor), METHOD(OnReTryKayaCurrentFloor),
                METHOD(OnReTryRaidCurrentFloor), METHOD(RetryArena), METHOD(CancelArenaMatch),
                METHOD(OnMatchingCancel), METHOD(ReturnTown), METHOD(CloseReslutWindow), METHOD(Resume),
                METHOD(PopupDeviceSetup), METHOD(ClosePopupMSG), METHOD(DoAPI_SaveCheck_Result),
                METHOD(ResetSaveState), METHOD(ShowWaiting), METHOD(DestroyWaitUI), METHOD(MMORevival),
                METHOD(DeathToFail))

void JQ_ResultCtrl::ClearITEMs(bool bReposition)
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetITEMs(const std::optional<std::vector<Shared<JQ_ItemBase>>>& vITEMs)
{
    NotBuilt();
}

void JQ_ResultCtrl::AddITEM(Shared<JQ_ItemBase> vITEM, bool bReposition, int iIndex)
{
    NotBuilt();
}

void JQ_ResultCtrl::AddMeterialITEM()
{
    NotBuilt();
}

void JQ_ResultCtrl::AddPveRewardITEM()
{
    NotBuilt();
}

void JQ_ResultCtrl::SortResultItemList()
{
    NotBuilt();
}

int JQ_ResultCtrl::CompareItemGrade(const Ref<engine::Object>& vTr1, const Ref<engine::Object>& vTr2)
{
    NotBuilt();
    return 0;
}

void JQ_ResultCtrl::AddResourceItem(const engine::OrderedMap<JQ_ResourceType, int>& vDic)
{
    NotBuilt();
}

void JQ_ResultCtrl::ShowRewardCard(const std::vector<Shared<JQ_ItemBase>>& vITEMs)
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetArenaResult(Ref<JQ_CharacterCtrl> vMainChar, bool bSuccess)
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetDuelResult(bool bWin, bool bPause)
{
    NotBuilt();
}

void JQ_ResultCtrl::ArenaRequestReset(std::uint8_t bWin)
{
    NotBuilt();
}

void JQ_ResultCtrl::ArenaResult(JQ_ArenaLeagueType eLeagueType, int iWinCount, int iGainPoint,
                                int iGainTotalPoint, int iPoint, bool bArenaResultWin)
{
    NotBuilt();
}

void JQ_ResultCtrl::ActiveArenaUI(bool bSuccess, JQ_ArenaLeagueType eLeagueType, int iWinCount,
                                  int iGainPoint, int iGainTotalPoint, int iPoint)
{
    NotBuilt();
}

void JQ_ResultCtrl::OnSuccessiveWinMaintain()
{
    NotBuilt();
}

void JQ_ResultCtrl::OnWinMaintainOK()
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetStageResult(JQ_StageResult eResult, bool bSuccess, Ref<JQ_CharacterCtrl> vMainChar)
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetAllGroups()
{
    NotBuilt();
}

void JQ_ResultCtrl::TurnOffUIs(const std::vector<Ref<engine::Object>>& vUI)
{
    NotBuilt();
}

void JQ_ResultCtrl::PlayTween(JQ_StageResult eRealResult)
{
    NotBuilt();
}

void JQ_ResultCtrl::OnFinishStage(Ref<JQ_SceneLoader> vSceneLoader)
{
    NotBuilt();
}

void JQ_ResultCtrl::OnExit()
{
    NotBuilt();
}

void JQ_ResultCtrl::ActiveSuccessUI(JQ_StageResult eResult)
{
    NotBuilt();
}

void JQ_ResultCtrl::ActivePauseUI()
{
    NotBuilt();
}

void JQ_ResultCtrl::ActiveFailUI()
{
    NotBuilt();
}

void JQ_ResultCtrl::ActiveDeathUI()
{
    NotBuilt();
}

void JQ_ResultCtrl::FailNetWorkUI(JQ_StageType eType)
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetResultLineColor(glm::vec4 clr)
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetMagnification(JQ_StageResult eResult)
{
    NotBuilt();
}

void JQ_ResultCtrl::ShowRetryNeedItem(bool bClear)
{
    NotBuilt();
}

void JQ_ResultCtrl::ShowBuffExplain()
{
    NotBuilt();
}

void JQ_ResultCtrl::ShowContribution()
{
    NotBuilt();
}

void JQ_ResultCtrl::ShowContributionRTRaid()
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetRealTimeRaidResource(bool isPause)
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetRealTimeRaidReward()
{
    NotBuilt();
}

void JQ_ResultCtrl::ConsecutivelyExplore()
{
    NotBuilt();
}

void JQ_ResultCtrl::CalcRevivalCounter()
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetPlayTime()
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetGoldExp()
{
    NotBuilt();
}

Ref<engine::Object> JQ_ResultCtrl::GetSuccessUI(eSuccessGroups eType)
{
    NotBuilt();
    return nullptr;
}

Ref<engine::Object> JQ_ResultCtrl::GetDeathUI(eDeathGroups eType)
{
    NotBuilt();
    return nullptr;
}

Ref<engine::Object> JQ_ResultCtrl::GetFailUI(eFailGroups eType)
{
    NotBuilt();
    return nullptr;
}

Ref<engine::Object> JQ_ResultCtrl::GetPauseUI(ePauseGroups eType)
{
    NotBuilt();
    return nullptr;
}

Ref<engine::Label> JQ_ResultCtrl::GetLabels(eLabelGroups eType)
{
    NotBuilt();
    return nullptr;
}

Ref<engine::Object> JQ_ResultCtrl::GetArenaUI(eArenaGroups eType)
{
    NotBuilt();
    return nullptr;
}

Ref<engine::Object> JQ_ResultCtrl::GetArenaInActiveUI(eArenaInActiveGroup eType)
{
    NotBuilt();
    return nullptr;
}

glm::vec4 JQ_ResultCtrl::GetResultColor(JQ_StageResult eResult)
{
    NotBuilt();
    return glm::vec4(1.0f);
}

void JQ_ResultCtrl::OnCreate()
{
    JQ_Component::OnCreate();
}

void JQ_ResultCtrl::OnFrame()
{
    JQ_Component::OnFrame();
}

void JQ_ResultCtrl::UpdateDeathTimers() {}
