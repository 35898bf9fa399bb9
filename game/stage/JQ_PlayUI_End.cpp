#include "game/stage/JQ_PlayUI.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_SpawnGroupData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_SkillSLOT.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/hud/JQ_FieldPlayerListTypes.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_ResultCtrl.h"
#include "game/net/JQ_Netstick.h"
#include "game/stage/JQ_ActionData.h"
#include "game/stage/JQ_ActionExit.h"
#include "game/stage/JQ_CutsceneCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/units/JQ_BGObjectCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

constexpr std::uint8_t kNoRevivalLimit = 255;

bool IsPvpDuel(JQ_StageType eType)
{
    return eType == JQ_StageType::arena || eType == JQ_StageType::duel || eType == JQ_StageType::realtimeduel;
}

} // namespace

engine::Routine JQ_PlayUI::ExitMission(Shared<JQ_ActionExit> vAction, Ref<JQ_OBJBase> vHost)
{
    const glm::vec3 vHostPOS = vHost ? vHost->GetObject()->Position() : glm::vec3(0.0f);
    bool bSuccess = true;
    RemoveUNITs(JQ_RelationType::enemy, nullptr, nullptr, 0, 0, true);

    EnableINPUT(false);
    if (m_vMainChar) {
        m_vMainChar->a_isAutoPlay(false);
    }
    m_bLockAction = true;
    JQ_BGObjectCtrl::OnFinishScene();
    LockMainCharCutscene();
    // Delayed spawns still waiting would otherwise appear over the result window.
    m_dicSpawnDATA.clear();

    const auto eType = a_eStageType();
    const bool bBlue = m_vMainChar && m_vMainChar->a_vTeam() == static_cast<std::uint8_t>(JQ_TeamType::Blue);
    auto vGameMGR = JQ_GameMGR::a_inst();
    if (vAction && vAction->a_vActionData() && vGameMGR && !(eType == JQ_StageType::plunder && bBlue)) {
        const auto vParam = vAction->a_vActionData()->a_vParam();
        for (std::size_t i = 1; i < vParam.size(); ++i) {
            auto vGroup = vGameMGR->GetData<JQ_SpawnGroupData>(JQ_ChartType::SpawnGroup, vParam[i]);
            if (!vGroup) {
                continue;
            }
            for (const auto& vSpawn : vGroup->Pick()) {
                ExecCutscene(vSpawn, vHostPOS);
            }
        }
    }

    if (IsPvpDuel(eType)) {
        bSuccess = m_bPvpWinFlag;
    } else if (eType == JQ_StageType::raid || eType == JQ_StageType::territory) {
        for (const auto& vBot : m_vCharacterBOTs) {
            if (auto vBotDB = vBot ? vBot->a_vCharacterDB() : nullptr) {
                vBotDB->a_eAutoType(JQ_AutoPlayType::none);
            }
        }
    } else if (eType == JQ_StageType::plunder) {
        bSuccess = !bBlue && m_vMainChar && !m_vMainChar->IsDie();
    }

    while (!JQ_UIBase::a_bCanPlay()) {
        co_await engine::NextFrame{};
    }
    // Dying enemies still count: the window waits until the last one has left the scene.
    while (m_vMainChar && GetUnitList<JQ_UnitBase>(m_vMainChar, JQ_RelationType::enemy, nullptr, nullptr, 0,
                                                   1, false, false, true, true, false, false, false, -1.0f)) {
        co_await engine::NextFrame{};
    }
    if (m_vResultUI) {
        DestroyUI(m_vResultUI->GetObject());
        m_vResultUI = nullptr;
        co_await engine::NextFrame{};
    }
    if (eType == JQ_StageType::plunder) {
        m_bEndPlunder = true;
    }
    ResetResultWindow(false, bSuccess, false, false);
    EnableINPUT(true);
}

bool JQ_PlayUI::CheckMainCharDeath()
{
    if (!m_vMainChar || !m_vMainChar->IsDie() || !m_vMainChar->IsDead()) {
        return true;
    }
    if (m_vMainChar->a_iRevival() < m_vMainChar->a_iNextRevival() || m_vResultUI) {
        return false;
    }
    // A battle that is over gets its end view, not a death view that sells a revival.
    if (a_eStageType() == JQ_StageType::battlefield && m_btBattleFieldBossTeam) {
        return false;
    }
    ResetResultWindow(false, false, false, true);
    if (!m_vCutScene && m_vGamePanel) {
        m_vCutScene = m_vGamePanel->a_vCutsceneCtrl();
    }
    LockMainCharCutscene();
    if (m_vCutScene) {
        m_vCutScene->Execute();
    }
    return false;
}

void JQ_PlayUI::Revival(bool isPay)
{
    auto vRow = StageRow();
    if (!m_vStageDB || !vRow || !m_vMainChar) {
        return;
    }
    if (a_bUseNET()) {
        glm::vec3 vPOS = vRow->a_vStartPOS();
        glm::vec3 vROT = vRow->a_vStartROT();
        const int iTeam = m_vMainChar->a_vTeam();
        const auto eType = a_eStageType();
        // A team without its own bot row stands up at the stage's start place.
        if (eType == JQ_StageType::battlefield || eType == JQ_StageType::plunder) {
            StartPlace(iTeam, vPOS, vROT);
        } else if (eType == JQ_StageType::melee) {
            StartPlace(iTeam & 1, vPOS, vROT);
        }
        m_vMainChar->OnRevival(isPay, vPOS, vROT, m_vMainChar);
    } else {
        m_vMainChar->Revival(m_vMainChar->a_iRevival() + 1, m_vMainChar);
    }
    if (vRow->a_btRevivalLimitCount() != kNoRevivalLimit) {
        m_iRevivalLimitCount = std::max(0, m_iRevivalLimitCount - 1);
    }
    ResetSkillButton(MainCharDB(), IsTutorialGate(), true);
    // The death's sequence ends with the death: it is the panel's pause sequence, which
    // waits while the game's screens are hidden and would open the pause window as soon
    // as play shows again.
    if (m_vCutScene) {
        m_vCutScene->ReleaseCutscene();
    }
    UnlockMainCharCutscene();
}

void JQ_PlayUI::ResetSkillCooltime(Shared<JQ_CharacterDB> vCharDB)
{
    if (!vCharDB) {
        return;
    }
    ResetSkillButton(vCharDB->GetActiveCharSLOTSKILLs(), false, false);
}

void JQ_PlayUI::ResetSkillButton(const std::vector<Shared<JQ_CharSkillBase>>& vSKILLs, bool bCheckTutorial,
                                 bool bRevival)
{
    if (!m_vNetstick || !m_vNetstick->CanUSE()) {
        return;
    }
    // A revival leaves the ancient-force pad and its cool time running.
    const int iLast = bRevival ? static_cast<int>(JQ_SkillSLOT::skill_Stun)
                               : static_cast<int>(JQ_SkillSLOT::ancient_Active);
    for (int i = 0; i <= iLast && i < static_cast<int>(vSKILLs.size()); ++i) {
        m_vNetstick->ResetSKILL(static_cast<JQ_SkillSLOT>(i), vSKILLs[i], bCheckTutorial);
    }
}

void JQ_PlayUI::RemoveResultWindow()
{
    if (!m_vResultUI) {
        return;
    }
    DestroyUI(m_vResultUI->GetObject());
    m_vResultUI = nullptr;
    m_bPaused = false;
    SetPause(false);
}

void JQ_PlayUI::ReShowDisableResultWindow()
{
    if (m_vResultUI) {
        DestroyUI(m_vResultUI->GetObject());
        m_vResultUI = nullptr;
    }
    ResetResultWindow(true, true, false, false);
}

engine::Routine JQ_PlayUI::Unconnect()
{
    while (true) {
        if (m_vResultUI) {
            m_vResultUI->UnconnectState();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void JQ_PlayUI::HideMenu(bool bActive)
{
    // The day dungeon's cards as well: behind them the result window would list what the
    // cards are about to reveal, under the cards themselves.
    const auto eType = a_eStageType();
    if (eType != JQ_StageType::kaya && eType != JQ_StageType::raid && eType != JQ_StageType::daily) {
        return;
    }
    HideMenus(bActive, m_vResultUI ? m_vResultUI->GetObject() : nullptr);
}

void JQ_PlayUI::SetGamePause(bool bPause, bool bRTRReadyOperation)
{
    // The ready phase of a real-time raid holds time without calling the scene paused.
    m_bPaused = bPause && !bRTRReadyOperation;
    SetPause(bPause);
    EnableINPUT(!bPause);
    if (m_vGamePanel) {
        m_vGamePanel->PauseTimer(bPause);
    }
    if (m_vNetstick) {
        m_vNetstick->a_bPaused(bPause);
    }
}

void JQ_PlayUI::OnNetworkClose()
{
    m_bCannotUseNetOnExitMission = true;
}
