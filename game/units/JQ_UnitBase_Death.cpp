// The end of a unit's life: dying, leaving, revival, spawn-group traps, shared
// destiny, warps, falls and walls.
#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_SpawnGroupData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_AfterEffectDebuffParamType.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/hud/JQ_BuffState.h"
#include "game/hud/JQ_BuffType.h"
#include "game/hud/JQ_NotifyType.h"
#include "game/net/JQ_UIBaseMMO.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/stage/JQ_TriggerCtrl.h"
#include "game/stage/JQ_TriggerType.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_ColliderObjCtrl.h"
#include "game/units/JQ_UnitBase.h"

namespace {

constexpr std::uint8_t kActionRevival = 2;
// Revival wait, in seconds, used when the stage's own value cannot be read.
constexpr float kRevivalSecondsWithoutStage = 10.0f;

Shared<JQ_StageData> CurrentStageData()
{
    auto vCharts = JQ_GlobalChartMGR::a_inst();
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vCharts || !vResMGR) {
        return nullptr;
    }
    return vCharts->GetData<JQ_StageData>(JQ_ChartType::Stage, vResMGR->a_iCurrentStageID());
}

// Stages where one character's death settles the match: NoteCharacterDeath then sets the win flag
// and fires endpvp.
bool IsPvpStage(JQ_StageType eType)
{
    return eType == JQ_StageType::arena || eType == JQ_StageType::duel || eType == JQ_StageType::realtimeduel;
}

} // namespace

// ---- Dying and leaving ----

engine::Routine JQ_UnitBase::OnDIE()
{
    // Set before anything else, so every step below, and any check made while the routine waits,
    // sees the dead value.
    m_iHP = m_iDeadHP;
    // Read now: the second half runs after the unit may have changed its row.
    auto vStage = CurrentStageData();
    auto vGroup = a_vSpawnGroup();
    const int iGroupID = a_iGroupID();
    // DoDIE has already queued the leave routine when it returns. A false result would end the
    // death here, with no notice, packet or trigger.
    if (!DoDIE()) {
        co_return;
    }
    if (m_eUnitTYPE == JQ_UnitType::Char) {
        NoteCharacterDeath(vStage);
    }
    SendCC_UNIT(false, true);
    ResetWarped();
    ClearAI();
    if (m_bHideUnitUIOnDIE) {
        EnableUnitUI(false, true);
        DetachMoveToBossBTN();
    }
    // The triggers wait for the end of the frame, which is why the group and its ID were read
    // beforehand.
    co_await engine::EndOfFrame{};

    if (!vGroup) {
        co_return;
    }
    auto vMGR = JQ_GameMGR::a_inst();
    if (!vMGR) {
        co_return;
    }
    auto vSelf = SelfAs<JQ_OBJBase>();
    // The spawn group's own triggers run first, with the group ID, then the general ones for the
    // same event.
    vMGR->DoTRIGGER(vGroup->GetTriggers(JQ_TriggerType::die), vSelf, iGroupID);
    vMGR->DoTRIGGER(JQ_TriggerType::die, vSelf);
    auto vHostUI = vMGR->a_vHostUI();
    if (vHostUI && JQ_UIBase::a_bCannotBeTeamWithMonster()) {
        // The two wiped events are nested: the general one is considered only once this group has
        // nobody alive, and then depends on the same question asked with 0 instead of a group ID.
        if (!vHostUI->ExistsAliveUnit(iGroupID)) {
            vMGR->DoTRIGGER(vGroup->GetTriggers(JQ_TriggerType::wiped), vSelf, iGroupID);
            if (!vHostUI->ExistsAliveUnit(0)) {
                vMGR->DoTRIGGER(JQ_TriggerType::wiped, vSelf);
            }
        }
    }
}

void JQ_UnitBase::NoteCharacterDeath(Shared<JQ_StageData> vStage)
{
    // Set ahead of the UI check, so the wait also applies where the current UI is not a
    // JQ_UIBaseMMO.
    m_fRemainRevivalTime = vStage ? vStage->a_fRevivalRemainSec() : kRevivalSecondsWithoutStage;
    auto vMMO = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseMMO>();
    if (!vMMO) {
        return;
    }
    vMMO->NotifyList(JQ_NotifyType::Update, m_lUnitID);
    if (!vStage) {
        return;
    }
    auto vSelf = SelfAs<JQ_UnitBase>();
    auto vMain = vMMO->a_vMainChar();
    const auto eType = vStage->a_eType();
    if (eType == JQ_StageType::subjugate) {
        auto vCharts = JQ_GlobalChartMGR::a_inst();
        auto vAccount = vCharts ? vCharts->a_vAccountCtrl() : nullptr;
        // Every client may see this death, but only the one whose main character died saves the
        // debuff, so it is stored for the right account.
        if (vMain && vMain == vSelf && vAccount) {
            // The duration is cut to whole seconds: 90.8 becomes 90.
            const int iSeconds = engine::TruncToInt(
                JQ_FormulaData::GetAfterEffectDebuffValue(JQ_AfterEffectDebuffParamType::AED_Time));
            vAccount->StartRoutine(vAccount->DoAPI_SAVE_BUFF(
                JQ_BuffState::Entry, JQ_BuffType::SubjugateGoldDown, iSeconds, nullptr));
        }
    } else if (IsPvpStage(eType) && vMain) {
        if (auto vPlayUI = vMMO.As<JQ_PlayUI>()) {
            // The flag is seen from this client's side: false when its own main character died,
            // true when another character did.
            vPlayUI->a_bPvpWinFlag(!(vMain == vSelf));
        }
        if (auto vMGR = JQ_GameMGR::a_inst()) {
            vMGR->DoTRIGGER(JQ_TriggerType::endpvp, SelfAs<JQ_OBJBase>());
        }
    }
}

bool JQ_UnitBase::DoDIE()
{
    // Only queues the leaving, which starts at the end of the frame; OnDIE can therefore go on
    // using the unit after this returns.
    StartRoutine(DoLEAVE(false));
    return true;
}

engine::Routine JQ_UnitBase::DoLEAVE(bool bEnableUI)
{
    co_await engine::EndOfFrame{};
    // The order matters: the unit's own triggers are cleared, the leave triggers run while it is
    // still registered, then the others are told, and only after that is it unregistered and
    // destroyed.
    if (m_vTriggerCtrl) {
        m_vTriggerCtrl->ClearALL();
    }
    OnSpawnTRAP(JQ_TriggerType::leave);
    SendCC_UNIT(true, true);
    UnRegUNIT(bEnableUI);
    // Destroyed once the frame's other end-of-frame work has run: a unit that
    // leaves as it dies still runs the rest of its dying routine this frame.
    engine::Object::Destroy(m_vROOT ? m_vROOT : GetObject(), 0.0f);
}

// Same route as a death but without the dying steps; here the caller chooses the UI flag that
// DoLEAVE(false) fixes for a death.
void JQ_UnitBase::OnLEAVE(bool bEnableUI)
{
    StartRoutine(DoLEAVE(bEnableUI));
}

// Immediate removal. Unlike DoLEAVE it does not wait for the end of the frame, fires no leave
// trigger and sends no packet.
void JQ_UnitBase::Remove()
{
    if (m_vTriggerCtrl) {
        m_vTriggerCtrl->Remove();
    }
    UnRegUNIT(false);
    // The root goes when there is one, taking its children with it; otherwise just the unit's own
    // object.
    engine::Object::Destroy(m_vROOT ? m_vROOT : GetObject());
}

void JQ_UnitBase::OnFirstEnter()
{
    if (m_vEnterFX) {
        InvokeFX(m_vEnterFX);
    }
}

// ---- Traps ----

void JQ_UnitBase::OnSpawnTRAP(JQ_TriggerType eType)
{
    auto vGroup = a_vSpawnGroup();
    auto vMGR = JQ_GameMGR::a_inst();
    // A unit without a spawn group fires nothing, not even the general triggers of this type.
    if (!vGroup || !vMGR) {
        return;
    }
    // Leave triggers run without a host: the unit is on its way out.
    Ref<JQ_OBJBase> vHost = eType == JQ_TriggerType::leave ? nullptr : SelfAs<JQ_OBJBase>();
    vMGR->DoTRIGGER(vGroup->GetTriggers(eType), vHost, a_iGroupID());
    vMGR->DoTRIGGER(eType, vHost);
}

// Deferred counterpart of OnSpawnTRAP: the triggers run at the end of the frame, after the HP
// change that called for them.
void JQ_UnitBase::DoSpawnTRAP(JQ_TriggerType eType)
{
    StartRoutine(CoroutineSpawnTRAP(eType));
}

engine::Routine JQ_UnitBase::CoroutineSpawnTRAP(JQ_TriggerType eType)
{
    auto vGroup = a_vSpawnGroup();
    if (!vGroup) {
        co_return;
    }
    // Read before the wait, because the unit may have changed its row by the time the routine
    // resumes.
    const int iGroupID = a_iGroupID();
    co_await engine::EndOfFrame{};
    if (auto vMGR = JQ_GameMGR::a_inst()) {
        auto vSelf = SelfAs<JQ_OBJBase>();
        vMGR->DoTRIGGER(vGroup->GetTriggers(eType), vSelf, iGroupID);
        vMGR->DoTRIGGER(eType, vSelf);
    }
}

// ---- Revival ----

void JQ_UnitBase::OnRevival(bool isPay, glm::vec3 vPOS, glm::vec3 vROT, Ref<JQ_CharacterCtrl> vCharCtrl)
{
    // Only a dead unit in a networked game can ask for a revival; any other call does nothing.
    if (!JQ_UIBase::a_bCanUseNET() || !IsDie()) {
        return;
    }
    // Only the number asked for is raised. m_iRevival stays at, say, 2 until Revival(3) arrives,
    // and that call is accepted because 2 is below 3.
    m_iNextRevival = m_iRevival + 1;
    m_fRemainRevivalTime = 0.0f;
    if (vCharCtrl) {
        vCharCtrl->EnableImmotal();
    }
    // A paid revival revives on the spot.
    if (!isPay) {
        ResetPOS(vPOS);
        ResetROT(vROT);
    }
    SendCC_UNIT(false, true);
    if (m_eUnitTYPE == JQ_UnitType::Char) {
        // The request reuses the hit fields: the attack host carries the revival number and the
        // damage carries the HP to revive with.
        SendCS_DEFEND_REQ(kActionRevival, 0, m_iNextRevival, m_iMaxHP, false, std::nullopt, std::nullopt,
                          false);
    }
}

void JQ_UnitBase::Revival(int iRevival, Ref<JQ_CharacterCtrl> vCharCtrl)
{
    // Revival numbers only go up, so a repeated or late message is dropped: a second Revival(3)
    // finds 3 already stored and returns.
    if (m_iRevival >= iRevival) {
        return;
    }
    m_iNextRevival = iRevival;
    m_iRevival = iRevival;
    if (vCharCtrl) {
        vCharCtrl->EnableImmotal();
    }
    // Asked before the HP and the dead flag are reset below.
    if (IsDead()) {
        // Off and on again restarts the model's animation from its start.
        GetObject()->SetActive(false);
        GetObject()->SetActive(true);
    }
    m_iHP = m_iMaxHP;
    m_bIsDead = false;
    m_fRemainRevivalTime = 0.0f;
    UpdateGaugeEXP();
    UpdateGaugeHP();
    ResetLevelUI();
}

void JQ_UnitBase::EnableImmotal()
{
    if (!m_vImmotalFX) {
        return;
    }
    auto vTimer = m_vImmotalFX->GetComponent<JQ_TimerCtrl>();
    if (!vTimer) {
        return;
    }
    m_vImmotalFX->SetActive(true);
    // The length is set before the restart so that the new run uses it. Another call while the
    // effect is showing starts the time afresh.
    vTimer->a_vTimer().a_fTime(JQ_FormulaData::GetImmotalTime());
    vTimer->ResetTimer();
}

void JQ_UnitBase::DisableImmotal()
{
    if (m_vImmotalFX) {
        m_vImmotalFX->SetActive(false);
    }
}

// ---- Shared destiny ----

void JQ_UnitBase::UpdateSharingDestiny()
{
    // An ID of 0 means that no partner is bound. The IsDie test keeps a unit that is already dead
    // from starting OnDIE again.
    if (m_iSharingDestinyUnitID == 0 || IsDie()) {
        return;
    }
    auto vUI = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseEx>();
    if (!vUI) {
        return;
    }
    auto vPartner = vUI->FindUnit<JQ_UnitBase>(m_iSharingDestinyUnitID);
    // A partner that can no longer be found counts as dead, so this unit dies with it.
    if (!vPartner || vPartner->IsDie()) {
        StartRoutine(OnDIE());
    }
}

// ---- Warps, falls and walls ----

void JQ_UnitBase::ResetWarped()
{
    // The flag lasts for the rest of this frame: the routine clears it only after its wait, so
    // setting it on the next line is not undone early.
    StartRoutine(RestoreWarped());
    m_bIsWarped = true;
}

engine::Routine JQ_UnitBase::RestoreWarped()
{
    co_await engine::EndOfFrame{};
    m_bIsWarped = false;
}

void JQ_UnitBase::EnableFall(Ref<JQ_ColliderObjCtrl> vFall, bool bEnable)
{
    if (bEnable) {
        // Entering a zone replaces the previous one at once. If the unit goes from zone A into B
        // and the exit from A comes later, that exit does not match m_vFall and B stays.
        m_vFall = vFall;
        return;
    }
    // A unit already falling keeps the zone it falls from.
    if (!m_vFall || (m_vFall == vFall && !CheckFall())) {
        m_vFall = nullptr;
    }
}

void JQ_UnitBase::EnterWall(bool bEnter)
{
    m_bInWall = bEnter;
}

// A wall overrides the fall zone, and a unit without a data row counts as pushable. CalcDAMAGE
// relies on this to skip the hit animation check.
bool JQ_UnitBase::CanFall()
{
    return m_vFall && !m_bInWall && (!m_vUnitBaseDB || m_vUnitBaseDB->CanPushed());
}
