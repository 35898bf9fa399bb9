/*
 * Drives the play screen from frame to frame and routes the back key, application pauses and unit
 * events to the right window. OnFrame refreshes the panel, runs the base frame, then lets CanPlay
 * decide whether the game's screens show, and finally advances the bots, the mission timer and the
 * idle check. CanPlay also acts: through CheckMainCharDeath it can open the death window, and it
 * can remove a result window that blocks it. m_vResultUI and m_bPaused are the shared state that
 * tells play, pause and end views apart.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/device/Input.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_BattleFieldData.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildInfoPopupCtrl.h"
#include "game/guild/JQ_GuildPlunderPopupCtrl.h"
#include "game/guild/JQ_GuildTeamInfoPopupCtrl.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/guild/JQ_GuildWarStatePopupCtrl.h"
#include "game/hub/JQ_ChannelWaitingCtrl.h"
#include "game/hud/JQ_BuffMGR.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_ResultCtrl.h"
#include "game/inventory/JQ_ReinforceGainListCtrl.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/shop/JQ_ShopResultItemCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/stage/JQ_TriggerType.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

// The whole minutes a war-time report needs before it counts.
constexpr double kWartimeMinutes = 5.0;

// A missing resource manager or network controller counts as not ready, so net play waits instead
// of running without a connection.
bool NetworkReady()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNet = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    return vNet && vNet->IsReady();
}

bool IsKickedOut()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    return vResMGR && vResMGR->a_bKickState();
}

} // namespace

void JQ_PlayUI::OnFrame()
{
    // This comes before the network test below, so buff times are still corrected under a result
    // window while the connection is not ready.
    if (m_vResultUI) {
        if (auto vBuffMGR = JQ_BuffMGR::a_inst()) {
            vBuffMGR->OnPauseTimeCorrection();
        }
    }
    // Net play skips the whole frame, timers and idle check included, until its objects and the
    // connection are ready. Offline play passes, and so does a screen with m_bArenaWaitRetry set.
    if (!m_bArenaWaitRetry && a_bUseNET() && (!m_bOBJReady || !NetworkReady())) {
        return;
    }
    if (m_vGamePanel) {
        m_vGamePanel->UpdateUI();
    }
    if (m_bRealTimePlunderFlag) {
        if (auto vGameMGR = JQ_GameMGR::a_inst()) {
            vGameMGR->DoTRIGGER(JQ_TriggerType::none, SelfAs<JQ_PlayUI>());
        }
    }
    JQ_UIBaseMMO::OnFrame();
    // CanPlay is evaluated after the base frame and has side effects, so calling it a second time
    // for a mere query could open or destroy a window.
    ShowGameUIs(CanPlay());
    UpdateBots();
    UpdateMissionTimer();
    UpdateAbusingCheck();
}

// An overlay is a result window or a disabled UI camera; a missing camera is not one. Without an
// overlay, play goes on if the main character is not dead and the base class agrees.
bool JQ_PlayUI::CanPlay()
{
    const bool bOverlay = m_vResultUI || (m_vUICamera && !m_vUICamera->IsEnabled());
    if (!bOverlay) {
        // The death check stands first on purpose of order: its side effect, opening the death
        // window, happens even when the base class would refuse play.
        return CheckMainCharDeath() && JQ_UIBase::a_bCanPlay();
    }
    switch (a_eStageType()) {
    case JQ_StageType::realtimeraid:
        // A real-time raid keeps running behind a disabled camera, unlike the other stage types. A
        // pause or a result window still stops it.
        if (m_bPaused || m_vResultUI) {
            return false;
        }
        return CheckMainCharDeath() && JQ_UIBase::a_bCanPlay();
    case JQ_StageType::subjugate:
    case JQ_StageType::battlefield:
        // A stale success window over a dead character goes, so that the death check
        // can bring up the death window on a later frame; a player voted out of the room
        // keeps the way out, since there is no room left to revive in, and so does a
        // player whose battle ended with its boss.
        if (m_vResultUI && !m_vResultUI->a_bDieUI() && !m_vResultUI->a_bDoSaveRES() && m_vMainChar &&
            m_vMainChar->IsDie() && m_vMainChar->IsDead() && !m_vChannelWaitingCTRL && !IsKickedOut() &&
            !m_btBattleFieldBossTeam) {
            engine::Object::Destroy(m_vResultUI->GetObject());
            m_vResultUI = nullptr;
        }
        // Even after the window is destroyed this frame reports no play. The next frame finds no
        // result window and, with the camera enabled, reaches the death check.
        return false;
    default:
        return false;
    }
}

void JQ_PlayUI::ShowGameUIs(bool bShow)
{
    // Acting on a change alone keeps the panel timer from being paused or resumed again on frames
    // where nothing switched.
    if (!m_vGameUIs || m_vGameUIs->IsActiveSelf() == bShow) {
        return;
    }
    // Offline, the stage timer stands still while the screens are hidden; in net play it runs on,
    // as hiding one player's screens does not stop the match.
    if (!a_bUseNET() && m_vGamePanel) {
        m_vGamePanel->PauseTimer(!bShow);
    }
    JQ_UIBaseMMO::ShowGameUIs(bShow);
}

// Time gathers in seconds for subjugate and battlefield stages and is spent by AddMissionWartime.
void JQ_PlayUI::UpdateMissionTimer()
{
    if (!StageRow()) {
        return;
    }
    const JQ_StageType eType = a_eStageType();
    if (eType == JQ_StageType::subjugate || eType == JQ_StageType::battlefield) {
        m_fMissionTimer += engine::Time::Delta();
    }
}

// Turns gathered play time into whole mission minutes. At 299 seconds it returns false and the
// time keeps growing; at 450 seconds the span is 7.5 minutes, 7 are reported, and the remaining
// half minute is dropped by the reset.
bool JQ_PlayUI::AddMissionWartime()
{
    const auto vSpan = engine::TimeSpan::FromSeconds(m_fMissionTimer);
    if (vSpan.TotalMinutes() < kWartimeMinutes) {
        return false;
    }
    // The reset is harmless to the report because vSpan already holds the time. It also happens
    // when no mission manager exists, and the result is still true.
    m_fMissionTimer = 0.0f;
    const int iMinutes = static_cast<int>(vSpan.TotalMinutes());
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    if (vMissionMGR) {
        switch (a_eStageType()) {
        case JQ_StageType::subjugate:
            vMissionMGR->AddMissionValue(JQ_MissionConditionType::suppresion_try, iMinutes);
            break;
        case JQ_StageType::battlefield:
            vMissionMGR->AddMissionValue(JQ_MissionConditionType::warzone_try, iMinutes);
            break;
        default:
            break;
        }
    }
    return true;
}

// Counts down the idle time of characters. In plunder it watches the player's own character and
// ends in a message box; in a battlefield it updates the player's whole team and takes no action
// itself.
void JQ_PlayUI::UpdateAbusingCheck()
{
    auto vRow = StageRow();
    if (!m_vMainChar || !vRow) {
        return;
    }
    const float fDelta = engine::Time::Delta();
    switch (a_eStageType()) {
    case JQ_StageType::plunder: {
        const auto& dicBasic = JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA;
        auto itKickout = dicBasic.find(JQ_GuildTerritoryBasicType::PlunderCampingKickoutTime);
        if (itKickout == dicBasic.end()) {
            return;
        }
        const float fKickout = itKickout->second;
        // A running skill or any key or touch refills the full time, so the countdown measures
        // unbroken idleness.
        if (m_vMainChar->a_vActiveSkill() || UserInputCheck()) {
            m_vMainChar->a_fNOTATTACKTIME(fKickout);
            return;
        }
        m_vMainChar->a_fNOTATTACKTIME(m_vMainChar->a_fNOTATTACKTIME() - fDelta);
        if (m_vMainChar->a_fNOTATTACKTIME() < 0.0f) {
            auto vSelf = SelfAs<JQ_PlayUI>();
            MessageBox(
                JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_ban_txt"), {"text_key_ui_ok"},
                {{ENGINE_CALLBACK(vSelf, JQ_UIBase, OpenGuildTerritory, JQ_StageType::plunder)}}, true);
            // Refilling here stops the box from being opened again on each following frame: the
            // value is back at fKickout instead of below zero.
            m_vMainChar->a_fNOTATTACKTIME(fKickout);
        }
        return;
    }
    case JQ_StageType::battlefield: {
        auto vField = vRow->a_vStageBattleFieldData();
        if (!vField) {
            return;
        }
        const auto btTeam = m_vMainChar->a_vTeam();
        // The loop walks a copy of the map, so changes to m_dicCHARs during the walk cannot upset
        // it.
        const auto dicCHARs = m_dicCHARs;
        for (const auto& [lUnitID, vCHAR] : dicCHARs) {
            if (!vCHAR || vCHAR->a_vTeam() != btTeam) {
                continue;
            }
            if (vCHAR->a_vActiveSkill()) {
                vCHAR->a_fNOTATTACKTIME(vField->a_fNoActionTime());
            } else {
                // Key presses and touches do not count here, a skill does. The value has no floor
                // and may fall below zero.
                vCHAR->a_fNOTATTACKTIME(vCHAR->a_fNOTATTACKTIME() - fDelta);
            }
        }
        return;
    }
    default:
        return;
    }
}

bool JQ_PlayUI::UserInputCheck()
{
    return engine::Input::AnyKeyDown() || engine::Input::TouchCount() > 0;
}

// One press closes one layer. The branches run in a fixed order and the first open layer takes the
// press; the pause popup, or the arena's own handler, is reached when nothing else is open. A new
// popup has to be placed by its priority in this chain.
void JQ_PlayUI::OnTouchBackButton()
{
    if (!m_vUICamera || !m_vUICamera->IsEnabled() || !m_vGamePanel || !StageRow() ||
        !m_bRealTimePlunderFlag || !engine::Input::BackPressed()) {
        return;
    }
    auto vTutorialMGR = JQ_TutorialMGR::a_inst();
    if ((vTutorialMGR && vTutorialMGR->a_vTutorialCTRL()) || m_isTutorialPreceeding) {
        // A tutorial in progress swallows the key, even when there is no manager left to show the
        // refusal.
        if (vTutorialMGR) {
            vTutorialMGR->DenyBackButton(nullptr);
        }
    } else if (m_vChannelWaitingCTRL) {
        engine::Object::Destroy(m_vChannelWaitingCTRL->GetObject());
    } else if (m_vChannelCTRL) {
        CloseChannelPopup();
    } else if (m_vShopResultCtrl) {
        m_vShopResultCtrl->CheckShowPopup();
    } else if (CloseFirstGuildPopup()) {
    } else if (m_vIsYetReadyMSG) {
        engine::Object::Destroy(m_vIsYetReadyMSG);
        CloseIsYetReady();
    } else if (m_vReinforceGainListCtrl) {
        engine::Object::Destroy(m_vReinforceGainListCtrl->GetObject());
    } else if (CloseFirstMessageBox()) {
    } else if (m_vRewardInfoCTRL) {
        OnCloseRewardInfoCTRL();
    } else if (m_vResultUI) {
        BackOnResultWindow();
    } else if (a_eStageType() == JQ_StageType::arena) {
        m_vGamePanel->OnClickArenaBackButton();
    } else {
        m_vGamePanel->OpenPopupPause();
    }
}

// Closes one popup at most and tells whether it did. The back-key chain calls it as a condition
// with an empty body, so true means the press is used up.
bool JQ_PlayUI::CloseFirstGuildPopup()
{
    if (m_vGuildInfoCTRL) {
        CloseFeaturePopup(m_vGuildInfoCTRL);
    } else if (m_vGuildTeamInfoPopupCtrl) {
        CloseFeaturePopup(m_vGuildTeamInfoPopupCtrl);
    } else if (m_vGuildWarStatePopupCtrl) {
        CloseFeaturePopup(m_vGuildWarStatePopupCtrl);
    } else if (m_vPlunderMgrCTRL) {
        CloseFeaturePopup(m_vPlunderMgrCTRL);
    } else {
        return false;
    }
    return true;
}

bool JQ_PlayUI::CloseFirstMessageBox()
{
    if (!m_vPopupUIs) {
        return false;
    }
    for (const auto& vChild : m_vPopupUIs->Children()) {
        if (vChild && vChild->GetComponent<JQ_MessageBoxCtrl>()) {
            // Returning straight after the destroy matters: the loop does not go on over a child
            // list that may have changed.
            engine::Object::Destroy(vChild);
            return true;
        }
    }
    return false;
}

void JQ_PlayUI::BackOnResultWindow()
{
    // Only a pause window answers the back key; success, failure and death windows wait
    // for their own buttons.
    if (!m_bPaused) {
        return;
    }
    // The caller has already checked m_vResultUI, which is used here without a test. Layers above
    // the pause window go first, and the game resumes when none is left.
    if (auto vPopup = m_vResultUI->a_vPopupMSG()) {
        engine::Object::Destroy(vPopup);
        m_vResultUI->ClosePopupMSG();
    } else if (m_vSettingMenuCTRL) {
        OnCloseOptionSettingMenu();
    } else if (m_vSettingCTRL) {
        OnCloseOptionSetting();
    } else {
        m_vResultUI->Resume();
    }
}

void JQ_PlayUI::OnPause(bool bPauseStatus)
{
    JQ_UIBaseMMO::OnPause(bPauseStatus);
    // Returning to the application does nothing here. A result window that is already up, pause
    // windows included, prevents a second one from opening over it.
    if (!bPauseStatus || m_vResultUI || !m_vUICamera || !m_vUICamera->IsEnabled() || !m_vGamePanel ||
        !StageRow()) {
        return;
    }
    if (a_eStageType() == JQ_StageType::arena) {
        m_vGamePanel->OnClickArenaBackButton();
    } else {
        m_vGamePanel->OpenPopupPause();
    }
}

void JQ_PlayUI::OnAddDropITEM(Shared<JQ_UnitBaseDB> vHostDB, Shared<JQ_ItemBase> vITEM)
{
    // Drops of other units are ignored. The null test on the host matters, since two null pointers
    // would otherwise compare equal.
    if (m_vGamePanel && m_vMainChar && vHostDB && vHostDB == m_vMainChar->a_vUnitBaseDB()) {
        m_vGamePanel->AddItem();
    }
}

// A single gain does nothing here; UpdateGoldLabel refreshes the panel on its own clock.
void JQ_PlayUI::OnAddGold(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lGold) {}

void JQ_PlayUI::AddMissionValue(Shared<JQ_UnitBaseDB> vHostDB, JQ_MissionConditionType eType, int iValue)
{
    // Events of units other than the player's own character do not reach the missions.
    if (!m_vMainChar || !vHostDB || vHostDB != m_vMainChar->a_vUnitBaseDB()) {
        return;
    }
    if (auto vMissionMGR = JQ_MissionMGR::a_inst()) {
        vMissionMGR->AddMissionValue(JQ_MissionConditionType::mon_kill, 1);
    }
}

engine::Routine JQ_PlayUI::UpdateGoldLabel()
{
    float fTimer = 0.0f;
    while (true) {
        if (fTimer >= 1.0f) {
            fTimer = 0.0f;
            if (m_vGamePanel) {
                m_vGamePanel->AddGold(false);
            }
        }
        fTimer += engine::Time::Delta();
        co_await engine::NextFrame();
    }
}
