/*
 * Carries out the actions of a stage script inside the play scene. OnACTION lets the base class
 * decide first, then casts the action to the class for its type and passes it to one handler; unit
 * actions branch once more by their own sub-type. Handlers that work on spawn groups read a flat
 * list of integers: settings come first, and the group ids follow from an index the action class
 * gives. A delayed spawn waits under its instance id in m_dicSpawnDATA, and removing that entry
 * cancels it.
 */
#include "game/stage/JQ_PlayUI.h"

#include "engine/scene/World.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_SpawnGroupData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/charts/JQ_UnitData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_SkillSLOT.h"
#include "game/data/model/JQ_UnitDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_Util.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/net/JQ_Netstick.h"
#include "game/net/packets/CC_UNIT_DATA.h"
#include "game/stage/JQ_ActionCutscene.h"
#include "game/stage/JQ_ActionDamageRate.h"
#include "game/stage/JQ_ActionData.h"
#include "game/stage/JQ_ActionExit.h"
#include "game/stage/JQ_ActionTutorial.h"
#include "game/stage/JQ_ActionUI.h"
#include "game/stage/JQ_ActionUnit.h"
#include "game/stage/JQ_CutsceneCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_MessageCtrl.h"
#include "game/units/JQ_AnimatableUnit.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_UnitBase.h"

namespace {

// Plunder start props, placed by the plunder rules and never by a cutscene action.
constexpr int kPlunderStartGroupA = 12;
constexpr int kPlunderStartGroupB = 13;
constexpr std::uint8_t kTeamBlue = 0;
constexpr std::uint8_t kTeamRed = 1;

// Yields null without a game manager, so callers skip the group just as they do for an id the
// chart does not know.
Shared<JQ_SpawnGroupData> SpawnGroup(int iGroupID)
{
    auto vGameMGR = JQ_GameMGR::a_inst();
    return vGameMGR ? vGameMGR->GetData<JQ_SpawnGroupData>(JQ_ChartType::SpawnGroup, iGroupID) : nullptr;
}

// A host that is already gone counts as standing at the world origin, so its spawns are still
// placed, around (0, 0, 0).
glm::vec3 WorldPosition(const Ref<JQ_OBJBase>& vHost)
{
    auto vHostLive = vHost.TryLock();
    return vHostLive ? vHostLive->GetObject()->Position() : glm::vec3(0.0f);
}

// An action that sends listed groups to the unit its parameters name: that unit's
// position goes to fMainSide for group 0 (the player's side) and to fUnit for each live
// unit of every other listed group; a negative group is skipped. Without that unit, or
// with fewer than three parameters, nothing moves.
template <class FMainSide, class FUnit>
void ForEachListedGroup(JQ_PlayUI& vPlayUI, const std::vector<int> vParam, std::size_t iTargetIndex,
                        std::size_t iFirstGroup, FMainSide&& fMainSide, FUnit&& fUnit)
{
    if (vParam.size() < 3) {
        return;
    }
    auto vTarget = vPlayUI.FindUnit<JQ_UnitBase>(vParam[iTargetIndex]).TryLock();
    if (!vTarget) {
        return;
    }
    // Copied once before the loop, so every listed group is sent to the same point even if the
    // target unit is itself in one of the groups and gets moved. With groups 0, -1 and 5 listed,
    // the player's side goes first, -1 is skipped, and then each live unit of group 5 follows.
    const glm::vec3 vTargetPOS = vTarget->GetObject()->Position();
    for (std::size_t i = iFirstGroup; i < vParam.size(); ++i) {
        const int iGroupID = vParam[i];
        if (iGroupID == 0) {
            fMainSide(vTargetPOS);
            continue;
        }
        if (iGroupID < 0) {
            continue;
        }
        auto vUnits = vPlayUI.GetAliveUnit<JQ_AnimatableUnit>(iGroupID);
        if (!vUnits) {
            continue;
        }
        for (const auto& vUnit : *vUnits) {
            if (auto vUnitLive = vUnit.TryLock()) {
                fUnit(*vUnitLive, vTargetPOS);
            }
        }
    }
}

} // namespace

// False means the base class refused the action and no handler ran. Once the base accepts it the
// result is true, even for a type that has nothing to do here or a handler that returned early.
bool JQ_PlayUI::OnACTION(Shared<JQ_ActionBase> vAction, Ref<JQ_OBJBase> vHost)
{
    if (!JQ_UIBaseMMO::OnACTION(vAction, vHost)) {
        return false;
    }
    switch (vAction->a_vActionData()->a_eType()) {
    case JQ_ActionType::damagerate:
        OnACTION_DAMAGE_RATE(vAction.As<JQ_ActionDamageRate>(), vHost);
        break;
    case JQ_ActionType::exit:
        OnACTION_EXIT(vAction.As<JQ_ActionExit>(), vHost);
        break;
    case JQ_ActionType::unit:
        OnACTION_UNIT(vAction.As<JQ_ActionUnit>(), vHost);
        break;
    case JQ_ActionType::ui:
        OnACTION_UI(vAction.As<JQ_ActionUI>(), vHost);
        break;
    case JQ_ActionType::tutorial:
        OnACTION_TUTORIAL(vAction.As<JQ_ActionTutorial>(), vHost);
        break;
    case JQ_ActionType::cutscene:
        OnACTION_CUTSCENE(vAction.As<JQ_ActionCutscene>(), vHost);
        break;
    default:
        // reset, timer, step, camera and sound have nothing to do here.
        break;
    }
    return true;
}

void JQ_PlayUI::OnACTION_DAMAGE_RATE(Shared<JQ_ActionDamageRate> vAction, Ref<JQ_OBJBase> vHost)
{
    // The rate stays in m_fDR, which a_fDR() hands out, until it is written again; nothing here
    // resets it when the action is over.
    if (vAction) {
        m_fDR = vAction->a_fDamageRate();
    }
}

void JQ_PlayUI::OnACTION_UI(Shared<JQ_ActionUI> vAction, Ref<JQ_OBJBase> vHost)
{
    // A negative UI number means there is nothing to open. Otherwise the new UI is handed back to
    // the action, which keeps the reference to it.
    if (!vAction || vAction->a_iUI() < 0) {
        return;
    }
    vAction->a_vUI(AddDynamicUI(vAction->a_iUI(), PopupParent()));
}

void JQ_PlayUI::OnACTION_EXIT(Shared<JQ_ActionExit> vAction, Ref<JQ_OBJBase> vHost)
{
    // The boss's fall may already have ended the battle here: one end, one window.
    if (a_eStageType() == JQ_StageType::battlefield && m_bLockAction) {
        return;
    }
    // ExitMission takes its arguments by value, so the routine's own copies keep the action alive
    // while it waits over several frames.
    StartRoutine(ExitMission(std::move(vAction), std::move(vHost)));
}

void JQ_PlayUI::OnACTION_TUTORIAL(Shared<JQ_ActionTutorial> vAction, Ref<JQ_OBJBase> vHost)
{
    if (!vAction || vAction->a_vActionData()->a_vParam().size() < 2) {
        return;
    }
    // Replaying the intro stage after its clear was recorded shows no guide steps; other stages,
    // where the first flag is off, still do.
    if (m_isTutorialPreceeding && m_AlreadyTutorialStageClear) {
        return;
    }
    ResetTutorialStage(vAction->a_iMessageGroupID(), vAction->a_eTutorialStageType());
}

void JQ_PlayUI::ResetTutorialStage(int iMessageGroupID, JQ_TutorialStageType eType)
{
    // Type and stick are set before InitMessage because that call already shows the first page,
    // and it removes the panel when the group cannot be shown. The pads below are reset in either
    // case.
    if (auto vMsgCtrl = CheckMsgCtrl().TryLock()) {
        vMsgCtrl->a_eTYPE(eType);
        vMsgCtrl->a_vJoyStickCtrl(m_vNetstick ? m_vNetstick->a_vJoystickCtrl() : nullptr);
        vMsgCtrl->InitMessage(iMessageGroupID);
    }
    auto vMainChar = m_vMainChar.TryLock();
    ResetTutorialPad(eType, vMainChar ? vMainChar->a_vCharacterDB() : nullptr);
}

// Resolves the record's active slot skills for the overload below. Without a record or a usable
// stick the pads keep their present state.
void JQ_PlayUI::ResetTutorialPad(JQ_TutorialStageType type, Shared<JQ_CharacterDB> vCharDB)
{
    if (!vCharDB || !m_vNetstick || !m_vNetstick->CanUSE()) {
        return;
    }
    ResetTutorialPad(type, vCharDB->GetActiveCharSLOTSKILLs());
}

void JQ_PlayUI::ResetTutorialPad(JQ_TutorialStageType type,
                                 const std::vector<Shared<JQ_CharSkillBase>>& vSKILLs)
{
    if (!m_vNetstick) {
        return;
    }
    // Walks every skill slot rather than the skill list, so slots beyond the list are reset with
    // no skill. With two skills, slots 0 and 1 get them and each later slot gets null.
    for (int i = 0; i < static_cast<int>(JQ_SkillSLOT::count); ++i) {
        const auto iIndex = static_cast<std::size_t>(i);
        m_vNetstick->ResetTutorialPad(type, static_cast<JQ_SkillSLOT>(i),
                                      iIndex < vSKILLs.size() ? vSKILLs[iIndex] : nullptr);
    }
}

// Cutscenes.

void JQ_PlayUI::OnACTION_CUTSCENE(Shared<JQ_ActionCutscene> vAction, Ref<JQ_OBJBase> vHost)
{
    if (vAction && vAction->a_eActionCutSceneType() == JQ_ActionCutSceneType::play) {
        ExecCutscene(vAction, vHost);
    }
}

void JQ_PlayUI::ExecCutscene(Shared<JQ_ActionCutscene> vAction, Ref<JQ_OBJBase> vHost)
{
    if (!vAction) {
        return;
    }
    const glm::vec3 vHostPOS = WorldPosition(vHost);
    // Keep the path from here to UnlockMainCharCutscene free of early returns: leaving in between
    // would keep the main character's animation events switched off.
    LockMainCharCutscene();
    const auto vParam = vAction->a_vActionData()->a_vParam();
    const bool bPlunder = a_eStageType() == JQ_StageType::plunder;
    auto vMainChar = m_vMainChar.TryLock();
    // Without a main character the blue side is assumed, which in a plunder hides the enemy props.
    const std::uint8_t btTeam = vMainChar ? vMainChar->a_vTeam() : kTeamBlue;
    for (std::size_t i = JQ_ActionCutscene::m_iCutSceneParamIndex; i < vParam.size(); ++i) {
        const int iGroupID = vParam[i];
        auto vGroup = SpawnGroup(iGroupID);
        if (!vGroup) {
            continue;
        }
        for (const auto& vSpawn : vGroup->Pick()) {
            if (bPlunder && vSpawn) {
                // Each side sees only its own props; the start props belong to the plunder rules.
                const auto eRelation = vSpawn->a_eRelationType();
                if ((btTeam == kTeamBlue && eRelation == JQ_RelationType::enemy) ||
                    (btTeam == kTeamRed && eRelation == JQ_RelationType::alliance) ||
                    iGroupID == kPlunderStartGroupA || iGroupID == kPlunderStartGroupB) {
                    // In a plunder, a red player skips alliance rows and places the enemy ones,
                    // while blue does the reverse. Groups 12 and 13 are skipped for both sides,
                    // whatever the relation of their rows.
                    continue;
                }
            }
            ExecCutscene(vSpawn, vHostPOS);
        }
    }
    UnlockMainCharCutscene();
}

void JQ_PlayUI::ExecCutscene(Shared<JQ_SpawnData> vSpawn, glm::vec3 vHostPOS)
{
    if (!vSpawn) {
        return;
    }
    auto vGameMGR = JQ_GameMGR::a_inst();
    auto vUnitData =
        vGameMGR ? vGameMGR->GetData<JQ_UnitData>(JQ_ChartType::Unit, vSpawn->a_iUnitID()) : nullptr;
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vUnitData || !vResMGR) {
        return;
    }
    // Only the unit's model is created, under the 3D root. No unit is made from it, so the prop
    // gets no instance id, HP or spawn entry here.
    auto vProp = CreateOBJ(vResMGR->Load(vUnitData->a_strModel()), m_vRoot3D).TryLock();
    if (!vProp) {
        return;
    }
    const float fScale = vUnitData->a_fScale();
    vProp->SetLocalScale(glm::vec3(fScale));
    vProp->SetPosition(vSpawn->PickPOS(vHostPOS));
    vProp->SetEulerAngles(vSpawn->a_vSpawnROT());
    // The same factor is passed on for the particles, separately from the transform scale set
    // above.
    ResetParticleSCALEs(vProp, fScale);
}

void JQ_PlayUI::LockMainCharCutscene()
{
    auto vMainChar = m_vMainChar.TryLock();
    auto vCutscene = vMainChar ? vMainChar->a_vCutsceneCtrl().TryLock() : nullptr;
    // Stops the animation events first and then releases the running cutscene. Unlocking only
    // turns the events back on; it does not bring the released cutscene back.
    if (vCutscene) {
        vCutscene->ResetUseAnimEvent(false);
        vCutscene->ReleaseCutscene();
    }
}

void JQ_PlayUI::UnlockMainCharCutscene()
{
    auto vMainChar = m_vMainChar.TryLock();
    auto vCutscene = vMainChar ? vMainChar->a_vCutsceneCtrl().TryLock() : nullptr;
    if (vCutscene) {
        vCutscene->ResetUseAnimEvent(true);
    }
}

// Units.

void JQ_PlayUI::OnACTION_UNIT(Shared<JQ_ActionUnit> vAction, Ref<JQ_OBJBase> vHost)
{
    // This is the null check for all the handlers below; they use the action without testing it,
    // so a direct caller must pass a valid one.
    if (!vAction) {
        return;
    }
    switch (vAction->a_eActionUnitType()) {
    case JQ_ActionUnitType::spawn:
        SpawnUnit(vAction, vHost);
        break;
    case JQ_ActionUnitType::remove:
        RemoveUNITs(vAction, vHost);
        break;
    case JQ_ActionUnitType::changeAI:
        ChangeAI(vAction, vHost);
        break;
    case JQ_ActionUnitType::execSkill:
        ExecSkill(vAction, vHost);
        break;
    case JQ_ActionUnitType::autohunt:
        AutoHunt(vAction, vHost);
        break;
    case JQ_ActionUnitType::targetmove:
        TargetMove(vAction, vHost);
        break;
    default:
        break;
    }
}

void JQ_PlayUI::SpawnUnit(Shared<JQ_ActionUnit> vAction, Ref<JQ_OBJBase> vHost)
{
    const glm::vec3 vHostPOS = WorldPosition(vHost);
    if (a_bUseNET()) {
        // Every peer then picks the same rows and places.
        JQ_Util::RandomSeed(vAction->a_iSEED());
    }
    // Keep the order of groups and rows fixed: in networked play the peers share only the seed, so
    // an extra random draw on one of them would shift the picks that come after it.
    const auto vParam = vAction->a_vActionData()->a_vParam();
    for (std::size_t i = JQ_ActionUnit::m_iSpawnParamIndex; i < vParam.size(); ++i) {
        auto vGroup = SpawnGroup(vParam[i]);
        if (!vGroup) {
            continue;
        }
        for (const auto& vSpawn : vGroup->Pick()) {
            SpawnUnit(vSpawn, vHostPOS);
        }
    }
}

void JQ_PlayUI::RemoveUNITs(Shared<JQ_ActionUnit> vAction, Ref<JQ_OBJBase> vHost)
{
    const auto vParam = vAction->a_vActionData()->a_vParam();
    // With no group listed, one sweep covers all groups and spares units of relation none. Listed
    // groups are removed without that exception.
    if (vParam.size() < 2) {
        RemoveUNITs(JQ_RelationType::all, nullptr, nullptr, 0, 0, true);
        return;
    }
    for (std::size_t i = JQ_ActionUnit::m_iRemoveParamIndex; i < vParam.size(); ++i) {
        RemoveUNITs(JQ_RelationType::all, nullptr, nullptr, vParam[i], 0, false);
    }
}

void JQ_PlayUI::RemoveUNITs(JQ_RelationType eType, Shared<JQ_UnitExcept> dicEXCEPT,
                            Shared<JQ_GrabBlends> dicGrabBlends, int iGroupID, int iCountMAX,
                            bool bExceptRelationNone)
{
    auto vUnits = GetUnitList<JQ_UnitBase>(m_vMainChar, eType, dicEXCEPT, dicGrabBlends, iGroupID, iCountMAX,
                                           false, true, true, bExceptRelationNone, false, false, false, 0.0f);
    if (!vUnits) {
        return;
    }
    // Units leave through their own OnDIE routine, started on the unit itself, so they may still
    // exist when this method returns.
    for (const auto& vUnit : *vUnits) {
        if (auto vUnitLive = vUnit.TryLock()) {
            vUnitLive->StartRoutine(vUnitLive->OnDIE());
        }
    }
}

void JQ_PlayUI::ChangeAI(Shared<JQ_ActionUnit> vAction, Ref<JQ_OBJBase> vHost)
{
    const auto vParam = vAction->a_vActionData()->a_vParam();
    // Needs three entries at least, since entry 1 holds the new AI and the groups come after it. A
    // shorter list changes nothing.
    if (vParam.size() < 3) {
        return;
    }
    const int iAI = vParam[1];
    const bool bUseNET = a_bUseNET();
    for (std::size_t i = JQ_ActionUnit::m_iChangeAIParamIndex; i < vParam.size(); ++i) {
        auto vUnits = GetAliveUnit<JQ_UnitBase>(vParam[i]);
        if (!vUnits) {
            continue;
        }
        for (const auto& vUnit : *vUnits) {
            auto vUnitLive = vUnit.TryLock();
            auto vDB = vUnitLive ? vUnitLive->a_vUnitBaseDB() : nullptr;
            // A unit already on the wanted AI is left alone, so repeating the action neither
            // resets its skills nor sends another message.
            if (!vDB || vDB->a_iAI() == iAI) {
                continue;
            }
            if (bUseNET) {
                // The unit switches through its own state, on every peer alike.
                vUnitLive->a_iNextAI(iAI);
                vUnitLive->SendCC_UNIT(false, true);
            } else {
                vDB->ResetSKILLs(iAI);
            }
        }
    }
}

void JQ_PlayUI::ExecSkill(Shared<JQ_ActionUnit> vAction, Ref<JQ_OBJBase> vHost)
{
    const auto vParam = vAction->a_vActionData()->a_vParam();
    // The size check also covers vParam[1], the skill that each live unit of the listed groups is
    // told to use. One unit listed through two groups entries would be told twice.
    if (vParam.size() < 3) {
        return;
    }
    for (std::size_t i = JQ_ActionUnit::m_iExecSkillParamIndex; i < vParam.size(); ++i) {
        auto vUnits = GetAliveUnit<JQ_AnimatableUnit>(vParam[i]);
        if (!vUnits) {
            continue;
        }
        for (const auto& vUnit : *vUnits) {
            if (auto vUnitLive = vUnit.TryLock()) {
                vUnitLive->InvokeSkill(vParam[1]);
            }
        }
    }
}

void JQ_PlayUI::AutoHunt(Shared<JQ_ActionUnit> vAction, Ref<JQ_OBJBase> vHost)
{
    ForEachListedGroup(
        *this, vAction->a_vActionData()->a_vParam(), JQ_ActionUnit::m_iAutoHuntTargetIndex,
        JQ_ActionUnit::m_iAutoHuntParamIndex,
        [this](glm::vec3 vTargetPOS) {
            if (auto vMainChar = m_vMainChar.TryLock()) {
                vMainChar->PickAutoTarget(vTargetPOS);
            }
            // Outside the check above on purpose of order: the bots get their target even when
            // there is no main character.
            BotPickAutoTarget(vTargetPOS);
        },
        [](JQ_AnimatableUnit& vUnit, glm::vec3 vTargetPOS) { vUnit.PickAutoTarget(vTargetPOS); });
}

void JQ_PlayUI::TargetMove(Shared<JQ_ActionUnit> vAction, Ref<JQ_OBJBase> vHost)
{
    ForEachListedGroup(
        *this, vAction->a_vActionData()->a_vParam(), JQ_ActionUnit::m_iTargetMoveTargetIndex,
        JQ_ActionUnit::m_iTargetMoveParamIndex,
        [this](glm::vec3 vTargetPOS) {
            if (auto vMainChar = m_vMainChar.TryLock()) {
                // The main character moves first and the bots are then placed by the position it
                // really ended up at, not by the raw target position. Without a main character the
                // bots stay where they are.
                vMainChar->ResetPOS(vTargetPOS);
                BotResetPOS(vMainChar->GetObject()->Position());
            }
        },
        [](JQ_AnimatableUnit& vUnit, glm::vec3 vTargetPOS) { vUnit.ResetPOS(vTargetPOS); });
}

// Creating monsters.

Ref<JQ_UnitBase> JQ_PlayUI::SpawnUNIT(Shared<JQ_SpawnData> vSpawn, Shared<JQ_UnitDB> vUnitDB,
                                      glm::vec3 vBasePOS, glm::vec3 vPOS, int iInstID,
                                      Shared<CC_UNIT_DATA> vMSG)
{
    const glm::vec3 vROT = vSpawn ? vSpawn->a_vSpawnROT() : glm::vec3(0.0f);
    // A late joiner's copies appear without their entrance.
    const bool bDoSpawnANI = !a_bUseNET() || m_bOBJReady;
    auto vUnit =
        CreateUnit(vUnitDB, vSpawn, JQ_UnitType::None, vBasePOS, vPOS, vROT, bDoSpawnANI, iInstID).TryLock();
    if (!vUnit) {
        return nullptr;
    }
    // The id the scene gave the new unit also becomes its network-side unit id, before any
    // snapshot is applied.
    vUnit->a_lUnitID(static_cast<std::int64_t>(vUnit->a_iID()));
    // A snapshot brings an existing unit's state over the fresh one, and its HP is then set
    // explicitly. A null snapshot leaves the unit as it was created.
    if (vMSG) {
        vUnit->OnCC_UNIT_DATA(vMSG, false);
        vUnit->SetHP(vMSG->m_iHP);
    }
    // Comes after the snapshot, so the gauge is set up on a unit that already has its restored HP.
    if (auto vPanel = m_vGamePanel.TryLock(); vPanel && vUnitDB && vSpawn) {
        vPanel->ResetUnitGaugeHP(vUnit, vUnitDB->a_strNameKey(), vSpawn->a_iGaugeHP());
    }
    return vUnit;
}

engine::Routine JQ_PlayUI::SpawnUNIT(Shared<JQ_SpawnData> vSpawn, Shared<JQ_UnitDB> vUnitDB,
                                     glm::vec3 vBasePOS, glm::vec3 vPOS, int iInstID, float fSpawnDELAY)
{
    // The first frame only waits; a paused scene holds the spawn.
    bool bFirst = true;
    // Counts down in play time only. With a delay of 0.25 and frames of 0.125, the first pass just
    // waits and the next two subtract, so the unit appears after three frames; each paused frame
    // adds one more. A delay of 0 or less skips the wait.
    while (fSpawnDELAY > 0.0f) {
        if (!bFirst && JQ_UIBase::a_bCanPlay()) {
            fSpawnDELAY -= engine::Time::Delta();
        }
        bFirst = false;
        co_await engine::NextFrame{};
    }
    // Looked up only after the wait, because the entry can be replaced meanwhile; the unit then
    // starts from the newest snapshot.
    auto at = m_dicSpawnDATA.find(iInstID);
    // Cleared by the stage end, or taken back by the game room, while it waited.
    if (at == m_dicSpawnDATA.end()) {
        co_return;
    }
    // This copy keeps the snapshot alive on its own, so the spawn does not depend on the map entry
    // staying in place.
    auto vMSG = at->second;
    if (auto vUnit = SpawnUNIT(vSpawn, vUnitDB, vBasePOS, vPOS, iInstID, vMSG).TryLock()) {
        vUnit->SendCC_UNIT(false, false);
    }
    // Removed only after the unit exists, so its group never looks wiped out in between, and
    // removed also when the spawn failed, so a unit that never came does not count as alive.
    UnRegSpawnDATA(iInstID);
}
