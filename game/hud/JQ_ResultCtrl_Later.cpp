// The report of the stage result, the gain labels, revival, retries, floors and exits,
// the guide and the menu of the result window.
#include "game/hud/JQ_ResultCtrl.h"

#include "engine/core/Log.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

// Passes control straight to NotBuilt() from each of these result window methods, without reading
// an argument or changing a field of the window first. CheckStageClearHistory is the one method
// here with a result, and it returns false after that call. Several of the methods are not called
// directly but bound by name through CreateEventDelegate as follow-ups to server calls, so their
// names and parameter lists are part of a contract that the compiler does not check.
void JQ_ResultCtrl::ResetExpRate(std::int64_t lExp, std::int64_t lTotal)
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetLevel(int iLevel)
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetExp(std::int64_t lExp, std::int64_t lBoostExp)
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetGold(std::int64_t lGold, std::int64_t lBoostGold)
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetPlayerPoint(bool bSuccess, std::int64_t lPoint, std::int64_t lPlunderPoint,
                                     std::int64_t lBattlePoint, Ref<JQ_CharacterCtrl> vCharCtrl)
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetPlayerPoint()
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetTimeExp(std::int64_t lExp)
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetTimeGold(std::int64_t lGold)
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetMerit(std::int64_t lMerit)
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetDefaultGainLabel(bool bActive)
{
    NotBuilt();
}

void JQ_ResultCtrl::DisableResourceLabel(bool bActive)
{
    NotBuilt();
}

void JQ_ResultCtrl::UpdateGoldExpEffect(std::int64_t lGold, std::int64_t lExp)
{
    NotBuilt();
}

void JQ_ResultCtrl::UpdateExpGoldLabelColor(Ref<JQ_IndexCtrl> vCtrl)
{
    NotBuilt();
}

void JQ_ResultCtrl::MMORevival()
{
    NotBuilt();
}

void JQ_ResultCtrl::DeathToFail()
{
    NotBuilt();
}

// SaveCheckResource binds this method by its name as the one event of the waiting popup in a
// plunder stage, with no arguments. Renaming it means changing that string as well.
void JQ_ResultCtrl::TerritoryOrPlunderExit()
{
    NotBuilt();
}

void JQ_ResultCtrl::NotMissionStageExit()
{
    NotBuilt();
}

void JQ_ResultCtrl::MissionStageExit()
{
    NotBuilt();
}

void JQ_ResultCtrl::OnRevival()
{
    NotBuilt();
}

void JQ_ResultCtrl::OnFreeRevival()
{
    NotBuilt();
}

void JQ_ResultCtrl::OnResurrection(bool isPay)
{
    NotBuilt();
}

void JQ_ResultCtrl::OnGiveUp(Ref<engine::Object> vObj)
{
    NotBuilt();
}

void JQ_ResultCtrl::DoNext(Ref<JQ_SceneLoader> vSceneLoader)
{
    NotBuilt();
}

void JQ_ResultCtrl::DoPrev(Ref<JQ_SceneLoader> vSceneLoader)
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetSceneLoader(Ref<JQ_SceneLoader> vSceneLoader)
{
    NotBuilt();
}

void JQ_ResultCtrl::OnTryKayaNextFloor()
{
    NotBuilt();
}

void JQ_ResultCtrl::OnReTryKayaCurrentFloor()
{
    NotBuilt();
}

void JQ_ResultCtrl::OnReTryRaidCurrentFloor()
{
    NotBuilt();
}

void JQ_ResultCtrl::DoTryKayaNextFloor(Ref<JQ_SceneLoader> vLoader)
{
    NotBuilt();
}

void JQ_ResultCtrl::DoTryKayaCurrentFloor(Ref<JQ_SceneLoader> vLoader)
{
    NotBuilt();
}

void JQ_ResultCtrl::DoTryRaidCurrentFloor(Ref<JQ_SceneLoader> vLoader)
{
    NotBuilt();
}

void JQ_ResultCtrl::DoSelectFloor(Ref<JQ_StageCtrl> vStageCtrl, bool bNext)
{
    NotBuilt();
}

void JQ_ResultCtrl::RetryArena(Ref<JQ_StageCtrl> vStageCtrl, Ref<engine::TouchCollider> vCollider)
{
    NotBuilt();
}

void JQ_ResultCtrl::CancelArenaMatch(Ref<engine::Object> vArenaRetryButton)
{
    NotBuilt();
}

void JQ_ResultCtrl::OnMatchingCancel(Ref<engine::Object> vArenaRetryButton)
{
    NotBuilt();
}

void JQ_ResultCtrl::ShowWaiting()
{
    NotBuilt();
}

void JQ_ResultCtrl::DestroyWaitUI()
{
    NotBuilt();
}

void JQ_ResultCtrl::OnFinishGuildTerritory()
{
    NotBuilt();
}

// Bound by name, without arguments, as the follow-up of the territory and plunder reports when the
// scene loader does not lead out of the field. The string in OnAPIStageResult must match this
// name.
void JQ_ResultCtrl::OnRetryGuildTerritory()
{
    NotBuilt();
}

// The counterpart of OnRetryGuildTerritory for leaving: the territory report binds it by name when
// the target is the shop, the plunder report when it is the shop or the town. The loader is passed
// along as the bound argument, so the parameter list has to stay in step with those bindings.
void JQ_ResultCtrl::OnTerritoryToScene(Ref<JQ_SceneLoader> vSceneLoader)
{
    NotBuilt();
}

void JQ_ResultCtrl::OnTerritoryOrPlunderExit(Ref<JQ_SceneLoader> vSceneLoader)
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetPlunderEnd()
{
    NotBuilt();
}

// DoAPI_SaveCheck_Result binds this by name with its scene loader, and the realtimeraid report
// binds it without arguments.
void JQ_ResultCtrl::OnMissionStageExitComplete(Ref<JQ_SceneLoader> vSceneLoader)
{
    NotBuilt();
}

void JQ_ResultCtrl::ReturnTown()
{
    NotBuilt();
}

// OnFinishStageComplete calls this in place of loading the next scene when a forced update is
// pending, after it has cleared the consecutive-explore flag.
void JQ_ResultCtrl::GotoStartUI()
{
    NotBuilt();
}

void JQ_ResultCtrl::CloseReslutWindow()
{
    NotBuilt();
}

void JQ_ResultCtrl::Resume()
{
    NotBuilt();
}

void JQ_ResultCtrl::ClosePopupMSG()
{
    NotBuilt();
}

void JQ_ResultCtrl::PopupDeviceSetup()
{
    NotBuilt();
}

void JQ_ResultCtrl::UnconnectState()
{
    NotBuilt();
}

void JQ_ResultCtrl::AskCancelConsecutivelyExplore()
{
    NotBuilt();
}

void JQ_ResultCtrl::CancelConsecutivelyExplore()
{
    NotBuilt();
}

void JQ_ResultCtrl::OnAPIStageResult(bool bExit, std::string strFunc, Ref<JQ_SceneLoader> vSceneLoader)
{
    NotBuilt();
}

void JQ_ResultCtrl::OnFinishStageComplete(Ref<JQ_SceneLoader> vSceneLoader)
{
    NotBuilt();
}

void JQ_ResultCtrl::SaveCheckResource(Ref<JQ_SceneLoader> vSceneLoader)
{
    NotBuilt();
}

void JQ_ResultCtrl::DoAPI_SaveCheck_Result(Ref<JQ_SceneLoader> vSceneLoader)
{
    NotBuilt();
}

void JQ_ResultCtrl::ResetSaveState(bool bEnable)
{
    NotBuilt();
}

bool JQ_ResultCtrl::CheckStageClearHistory()
{
    NotBuilt();
    // A method that returns bool needs a value on the path after NotBuilt(), and callers then read
    // false as no clear history.
    return false;
}

void JQ_ResultCtrl::ResetEvent(JQ_StageType eType)
{
    NotBuilt();
}

void JQ_ResultCtrl::ShowGuideCtrl(bool bPause)
{
    NotBuilt();
}

void JQ_ResultCtrl::ShowResultMenuCtrl(bool bPause)
{
    NotBuilt();
}
