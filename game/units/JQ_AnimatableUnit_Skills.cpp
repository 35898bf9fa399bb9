/*
 * Takes a skill from request to end: a button, an AI choice or a network message fills the plan,
 * the start plays its animation, and the end may lead into the next skill of a series. With
 * networking on, ResetNetSKILL turns the plan into an announcement and empties it, and OnNetSKILL
 * fills it again on reception; offline the plan stays and is started locally. Seeds are applied
 * before blends are drawn, so clients agree on the variant. For the button methods, a true result
 * from InvokeSkill means that the press is spent.
 */
#include "game/units/JQ_AnimatableUnit.h"

#include "engine/core/Random.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/data/model/JQ_SkillSLOT.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/foundation/JQ_Util.h"
#include "game/hud/JQ_DynamicSpeechBubbleCtrl.h"
#include "game/net/JQ_JoyCMD.h"
#include "game/net/JQ_Netstick.h"
#include "game/net/JQ_UIBaseMMO.h"
#include "game/net/packets/CC_UNIT_DATA.h"
#include "game/skills/JQ_AncientElementalCtrl.h"
#include "game/skills/JQ_AncientSkillGroupData.h"
#include "game/stage/JQ_TriggerType.h"
#include "game/units/JQ_GrabCtrl.h"

namespace {

// Lines said by units are a local choice; the shared generator stays untouched.
engine::Random& SpeechRandom()
{
    static engine::Random vRandom;
    return vRandom;
}

Ref<JQ_UIBaseEx> CurrentUIEx()
{
    return JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseEx>();
}

} // namespace

// ---- Starting a skill ----

bool JQ_AnimatableUnit::InvokeSkill(Ref<JQ_UIBaseEx> vHostUI)
{
    // Ready also guarantees that a skill is planned, so m_vAISkill is used below without another
    // test.
    if (CanUseSkill(m_vAISkill, m_vTarget, m_eAISkill) != JQ_SkillStatus::Ready) {
        return false;
    }
    const int iAnimState = m_vAISkill->GetAnimState();
    if (iAnimState == m_iAnimNone) {
        return false;
    }
    // An idle skill counts as started although nothing is played or invoked. UpdateAI then sets
    // the delay and clears the plan, which makes the unit pause.
    if (iAnimState == m_iAnimIdle) {
        return true;
    }
    LookAt(m_vTarget);
    if (m_vAISkill->GetGrabCount() > 0) {
        return InvokeGrab(vHostUI, m_vAISkill, m_vTarget);
    }
    // The animation may refuse. Until it accepts, the skill is not invoked and the weapons stay as
    // they are, so a failed start costs nothing and can be tried again.
    if (!ResetAnimation(iAnimState, m_vAISkill->GetBlend())) {
        return false;
    }
    m_bWeaponCollider = false;
    EnableAllWeapon(false);
    m_vAISkill->Invoke();
    AncinetGroupTime();
    DoSpawnTRAP(JQ_TriggerType::usingskill);
    return true;
}

// The order of the tests sets which answer wins: a blocked unit waits even if its target is gone,
// and an unbreakable performed skill also comes before the target check.
JQ_SkillStatus JQ_AnimatableUnit::CanUseSkill(Shared<JQ_SkillBase> vSkill, Ref<JQ_AnimatableUnit> vTarget,
                                              JQ_SkillStatus eStatus)
{
    if (!vSkill) {
        return JQ_SkillStatus::None;
    }
    if (IsBlocked() || !JQ_UIBase::a_bCanPlay()) {
        return JQ_SkillStatus::Waiting;
    }
    if (m_vActiveSkill && !m_vActiveSkill->CanBreak()) {
        return JQ_SkillStatus::Waiting;
    }
    // CheckTarget stands first because vTarget is dereferenced right after it. Movement skills may
    // go to units that cannot be hit by a skill.
    if (!CheckTarget(vSkill, vTarget) || (!vSkill->IsMoveSKILL() && !vTarget->CanBeSkillTarget())) {
        return JQ_SkillStatus::NoTarget;
    }
    // UpdateAI has already asked for the status in this step, so it is reused; None means that it
    // is still to be found out.
    if (eStatus != JQ_SkillStatus::None) {
        return eStatus;
    }
    return vSkill->GetStatus(SelfAs<JQ_AnimatableUnit>(), vTarget, ApplyRevise());
}

bool JQ_AnimatableUnit::InvokeGrab(Ref<JQ_UIBaseEx> vHostUI, Shared<JQ_SkillBase> vSkill,
                                   Ref<JQ_AnimatableUnit> vTarget)
{
    if (!vHostUI || !vSkill || !vTarget || !vTarget->CanBeSkillTarget()) {
        return false;
    }
    ApplyNetSEED();
    // The blend is settled before GetBlend is read for the animation, and the result tells whether
    // the target is really caught. If not, the animation still plays but no grab receives a
    // target.
    const bool bGrabbed = vSkill->ResetGrabBlend(vTarget);
    if (!ResetAnimation(vSkill->GetAnimState(), vSkill->GetBlend())) {
        return false;
    }
    // Old holds are released before the new target is assigned below; the other way round, the new
    // hold would be undone.
    ReleaseAllGrab();
    vSkill->Invoke();
    if (bGrabbed) {
        for (const auto& vGrab : m_vGrabs) {
            if (vGrab) {
                vGrab->a_vTarget(vTarget);
            }
        }
    }
    DoSpawnTRAP(JQ_TriggerType::usingskill);
    return true;
}

// Starts the plan where the unit stands and leaves the plan empty on each way out. True means the
// press is spent; a breakable skill returns false, so its button stays touched and the combination
// can go on.
bool JQ_AnimatableUnit::InvokeSkillWithoutTarget()
{
    if (!m_vAISkill) {
        return true;
    }
    const int iAnimState = m_vAISkill->GetAnimState();
    if (iAnimState == m_iAnimIdle) {
        m_vAISkill = nullptr;
        return true;
    }
    if (iAnimState == m_iAnimNone) {
        m_vAISkill = nullptr;
        return false;
    }
    if (m_vAISkill->GetGrabCount() > 0) {
        // The blend is chosen for a null target before GetBlend reads it.
        m_vAISkill->ResetGrabBlend(nullptr);
    }
    if (!IsBlocked() && ResetAnimation(iAnimState, m_vAISkill->GetBlend())) {
        m_bWeaponCollider = false;
        ReleaseAllGrab();
        m_vAISkill->Invoke();
        AncinetGroupTime();
        DoSpawnTRAP(JQ_TriggerType::usingskill);
        // The performed target stays as it was.
        m_fActiveOverforceRate = m_fAIOverforceRate;
        // The skill is made active and the delay set here, because UpdateAI does this only for
        // skills it starts through its own InvokeSkill call.
        m_vActiveSkill = m_vAISkill;
        m_fAITime = GetAIDelay() + m_vActiveSkill->GetDelay();
        m_vAISkill = nullptr;
        return !m_vActiveSkill->CanBreak();
    }
    m_vAISkill = nullptr;
    return false;
}

// Starts the skill of a slot for a button press. False keeps the button touched for another try,
// as when the unit is blocked or an unbreakable skill is running; true gives the press up.
bool JQ_AnimatableUnit::InvokeSkill(JQ_SkillSLOT eSlot)
{
    if (!m_vUnitBaseDB) {
        return true;
    }
    auto vSkill = m_vUnitBaseDB->GetSKILL(eSlot);
    // A press for nothing that can start is spent.
    if (!vSkill || !vSkill->IsReady() || vSkill->GetAnimState() == m_iAnimNone) {
        return true;
    }
    if (IsBlocked()) {
        return false;
    }
    // The same skill, or another one with the animation state now playing, has to wait until the
    // present one is over.
    if (vSkill == m_vActiveSkill || vSkill->GetAnimState() == m_iActiveAnimState ||
        (m_vActiveSkill && !m_vActiveSkill->CanBreak())) {
        return false;
    }
    PickSkill(CurrentUIEx(), vSkill, ApplyRevise(), false);
    // A target that cannot be controlled is dropped, and the skill goes on as one without a
    // target.
    if (m_vTarget && !m_vTarget->CanControl()) {
        m_vAISkill = nullptr;
        m_vTarget = nullptr;
    }
    if (m_vAISkill) {
        // Seed, blend, announcement: the blend is drawn from the seed, and ResetNetSKILL may empty
        // the plan, so InitBlend cannot come after it.
        ApplyNetSEED();
        m_vAISkill->InitBlend();
        ResetNetSKILL();
        return !vSkill->CanBreak();
    }
    // No target: the skill starts where the unit stands.
    m_vAISkill = vSkill;
    m_vTarget = nullptr;
    ApplyNetSEED();
    m_vAISkill->InitBlend();
    ResetNetSKILL();
    // ResetNetSKILL clears the plan when it announces it. Offline the plan is still here and
    // starts at once.
    if (m_vAISkill) {
        return InvokeSkillWithoutTarget();
    }
    return !vSkill->CanBreak();
}

void JQ_AnimatableUnit::InvokeSkill(int iAIIndex)
{
    if (!m_vUnitBaseDB) {
        return;
    }
    auto vSkill = m_vUnitBaseDB->FindSKILL(iAIIndex);
    if (!vSkill || IsBlocked() || vSkill->GetAnimState() == m_iAnimNone) {
        return;
    }
    PickSkill(CurrentUIEx(), vSkill, ApplyRevise(), false);
    // Unlike a button press, a skill requested by index does not start without a target.
    if (!m_vAISkill) {
        return;
    }
    ApplyNetSEED();
    m_vAISkill->InitBlend();
    ResetNetSKILL();
    if (m_vAISkill) {
        // The AI step starts it in the next frame.
        m_fAITime = 0.0f;
    }
}

// Passes the use of an ancient skill on to the three slots listed below. It reads m_vAISkill, so
// it has to be called before the plan is cleared.
void JQ_AnimatableUnit::AncinetGroupTime()
{
    auto vCharSkill = m_vAISkill.As<JQ_CharSkillBase>();
    if (!vCharSkill || vCharSkill->GetSkillGROUP() != JQ_SkillGroup::Active_Ancient || !m_vUnitBaseDB) {
        return;
    }
    for (const auto eSlot :
         {JQ_SkillSLOT::skill_start, JQ_SkillSLOT::skill_AirBorne, JQ_SkillSLOT::skill_Stun}) {
        if (auto vSkill = m_vUnitBaseDB->GetSKILL(eSlot)) {
            vSkill->AncientGroupTime();
        }
    }
}

void JQ_AnimatableUnit::UpdateSKILLs()
{
    if (m_vUnitBaseDB) {
        m_vUnitBaseDB->UpdateSKILLs();
    }
}

// ---- Announcement and reception ----

void JQ_AnimatableUnit::ResetNetSKILL()
{
    // Offline the plan is left untouched, and callers rely on that to start it themselves.
    if (!JQ_UIBase::a_bCanUseNET() || !m_vAISkill) {
        return;
    }
    if (m_vTarget) {
        m_vTarget->SendCC_UNIT(false, true);
    }
    if (m_vNetstick && m_vNetstick->CanUSE()) {
        // While this id is set, CanUseNetstick refuses the stick and a unit with a usable stick
        // does not choose another skill.
        m_iNetSKILL = m_vAISkill->a_iID();
    }
    if (CanREV()) {
        // Only the driving client announces.
        m_vAISkill = nullptr;
        m_vTarget = nullptr;
        m_fAIOverforceRate = 1.0f;
    } else {
        if (m_vTarget) {
            ResetNextTarget(m_vTarget->a_eUnitTYPE(), m_vTarget->a_lUnitID());
        } else {
            ResetNextTarget(JQ_UnitType::None, 0);
        }
        // The next-skill fields are filled from the plan before it is cleared, and emptied again
        // after the send, so that they describe this skill for this announcement alone.
        m_fNextOverforceRate = m_fAIOverforceRate;
        m_iNextSKILL = m_vAISkill->a_iID();
        m_iNextSEED = JQ_Util::Random();
        m_vAISkill = nullptr;
        m_vTarget = nullptr;
        SendCC_UNIT(false, true);
    }
    ResetNextTarget(JQ_UnitType::None, 0);
    m_iNextSKILL = 0;
    m_fNextOverforceRate = 1.0f;
    // For this kind of host a second message goes out after the fields have been emptied.
    if (m_eNetHostTYPE == JQ_NetOBJType::Unit) {
        SendCC_UNIT(false, true);
    }
}

bool JQ_AnimatableUnit::OnNetSKILL(Shared<CC_UNIT_DATA> vMSG)
{
    if (!JQ_UnitBase::OnNetSKILL(vMSG)) {
        return false;
    }
    auto vHostUI = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseMMO>();
    if (!m_vUnitBaseDB || !vHostUI) {
        return false;
    }
    m_vTarget = nullptr;
    // A target id of 0 stands for no target, matching what ResetNetSKILL enters when it has none.
    if (vMSG->m_lTargetID != 0) {
        m_vTarget = vHostUI->FindUNIT<JQ_AnimatableUnit>(static_cast<JQ_UnitType>(vMSG->m_btTargetTYPE),
                                                         vMSG->m_lTargetID);
    }
    m_vAISkill = m_vUnitBaseDB->FindSKILL(vMSG->m_iSKILL);
    m_fAIOverforceRate = vMSG->m_fOverforceRate;
    // An id without a skill in the unit's data leaves the plan empty, but the message still counts
    // as handled.
    if (!m_vAISkill) {
        return true;
    }
    // Every client draws the same blend from the announced seed.
    ApplyNetSEED();
    m_vAISkill->InitBlend();
    // With a target the plan waits for UpdateAI. Without one UpdateAI would discard it, so it is
    // started here.
    if (!m_vTarget) {
        InvokeSkillWithoutTarget();
    }
    return true;
}

// ---- End of a skill and series ----

bool JQ_AnimatableUnit::OnEndSKILL()
{
    // The driving client continues.
    if (CanREV()) {
        return false;
    }
    // True from DoSERIES means that a next skill was planned or that no skill was active. The
    // end-of-skill trigger fires only if a performed skill has no successor.
    if (DoSERIES()) {
        return false;
    }
    DoSpawnTRAP(JQ_TriggerType::endskill);
    return true;
}

bool JQ_AnimatableUnit::DoSERIES()
{
    if (!m_vActiveSkill) {
        return true;
    }
    // Applied before GetNextSKILL, so that a random choice of successor follows the announced
    // seed.
    ApplyNetSEED();
    auto vNext = m_vActiveSkill->GetNextSKILL();
    if (!vNext) {
        return false;
    }
    // A breakable series (the basic combination) goes on only while its button is touched.
    if (vNext->CanBreak() && m_vNetstick && m_vNetstick->CanUSE()) {
        const JQ_JoyCMD eCMD = GetSkillJoyCMD(vNext);
        if (eCMD == JQ_JoyCMD::None || !m_vNetstick->GetTouched(eCMD)) {
            return false;
        }
    }
    Ref<JQ_AnimatableUnit> vTarget = m_vActiveTarget;
    // The performed target is kept unless the next skill wants a new one or the old one no longer
    // serves.
    if (vNext->IsReTARGET() || NeedReTARGET(vNext)) {
        Shared<engine::OrderedMap<int, Ref<JQ_UnitBase>>> dicEXCEPT;
        // A dead target is shut out of the search, or it could be picked again.
        if (m_vActiveTarget && m_vActiveTarget->IsDie()) {
            dicEXCEPT = Shared<engine::OrderedMap<int, Ref<JQ_UnitBase>>>::Make();
            dicEXCEPT->insert_or_assign(m_vActiveTarget->a_iID(), m_vActiveTarget);
        }
        const auto vTargets = vNext->PickTargets<JQ_AnimatableUnit>(
            CurrentUIEx(), SelfAs<JQ_AnimatableUnit>(), GetObject()->Position(), glm::vec3(0.0f), 0.0f,
            GetSeekRange(), false, dicEXCEPT);
        if (vTargets.empty()) {
            return false;
        }
        // A skill that asks for a new target takes the last of the list, a forced replacement the
        // first. Of A, B, C the former gets C and the latter A.
        vTarget = vNext->IsReTARGET() ? vTargets.back() : vTargets.front();
    }
    m_vTarget = vTarget;
    m_vAISkill = vNext;
    ResetNetSKILL();
    return true;
}

// True if the performed target cannot be carried over into vSKILL; a missing skill or a missing or
// dead target also gives true.
bool JQ_AnimatableUnit::NeedReTARGET(Shared<JQ_SkillBase> vSKILL)
{
    if (!vSKILL || !m_vActiveSkill || !m_vActiveTarget || m_vActiveTarget->IsDie()) {
        return true;
    }
    // Such a skill may stay on the target only if the last hit came from this very unit and from
    // the performed skill. A later hit by someone else forces a new search.
    if (vSKILL->NeedLastHIT()) {
        const bool bHitByThis = m_vActiveTarget->a_iLastHitSKILL() == m_vActiveSkill->GetHostSkillID() &&
                                m_vActiveTarget->a_iLastHitUNIT() == m_iID;
        return !bHitByThis;
    }
    // A unit held with the present grab blend stays the target, even if it could not be chosen as
    // a skill target now.
    if (m_vActiveSkill->GetGrabCount() > 0 && m_vActiveSkill->CheckGrabBlend(m_vActiveTarget)) {
        return false;
    }
    return !m_vActiveTarget->CanBeSkillTarget();
}

// ---- Cutting a skill short ----

void JQ_AnimatableUnit::CheckSkillBreak()
{
    StartRoutine(DoCheckSkillBreak());
}

engine::Routine JQ_AnimatableUnit::DoCheckSkillBreak()
{
    const Ref<JQ_AnimatableUnit> vSelf = SelfAs<JQ_AnimatableUnit>();
    co_await engine::EndOfFrame{};
    // The tests run after the wait, so input and target changes from the rest of the frame count.
    // vSelf is tested too, as the unit may be gone by then.
    if (!vSelf || !vSelf->CanSkillBreak()) {
        co_return;
    }
    if (vSelf->m_vNetstick) {
        vSelf->m_vNetstick->ResetTouched(vSelf->GetSkillJoyCMD(vSelf->m_vActiveSkill));
    }
    vSelf->ResetAnimation(m_iAnimCancel, m_iBlendNone);
}

bool JQ_AnimatableUnit::CanSkillBreak()
{
    if (!JQ_UIBase::a_bCanPlay() || !m_vActiveSkill || !m_vActiveSkill->CanBreak()) {
        return false;
    }
    const JQ_JoyCMD eCMD = GetSkillJoyCMD(m_vActiveSkill);
    // A touched button keeps its skill going, whatever has happened to the target.
    if (m_vNetstick && eCMD != JQ_JoyCMD::None && m_vNetstick->GetTouched(eCMD)) {
        return false;
    }
    if (!m_vActiveTarget || m_vActiveTarget->IsDead() || CheckRunTO()) {
        return true;
    }
    if (m_vNetstick && m_vNetstick->a_bEnableCMD()) {
        // With a living target and commands enabled, the skill is cut short, except for an
        // automatic unit driven from elsewhere whose stick gives no direction.
        const bool bRemoteAutoIdle =
            JQ_UIBase::a_bCanUseNET() && m_bIsAutoUNIT && CanREV() && m_vNetstick->GetMoveDIR() == -1;
        return !bRemoteAutoIdle;
    }
    return false;
}

// ---- Commands ----

JQ_JoyCMD JQ_AnimatableUnit::GetJoyCMD()
{
    // A remote-driven unit's commands arrive as stick messages.
    if ((JQ_UIBase::a_bCanUseNET() && CanREV()) || !m_vNetstick) {
        return JQ_JoyCMD::None;
    }
    // The order is the priority: if Attack and Skill2 are both touched, Skill2 is returned.
    for (const auto eCMD : {JQ_JoyCMD::Craze, JQ_JoyCMD::Skill1, JQ_JoyCMD::Skill2, JQ_JoyCMD::Skill3,
                            JQ_JoyCMD::Skill4, JQ_JoyCMD::Attack}) {
        if (m_vNetstick->GetTouched(eCMD)) {
            return eCMD;
        }
    }
    return JQ_JoyCMD::None;
}

// Leads from a skill's group back to its button, while DoJoyCMD leads from the button to a slot.
// The two must agree, or CanSkillBreak and DoSERIES would watch the wrong button.
JQ_JoyCMD JQ_AnimatableUnit::GetSkillJoyCMD(Shared<JQ_SkillBase> vSkill)
{
    if (!vSkill) {
        return JQ_JoyCMD::None;
    }
    switch (vSkill->GetSkillGROUP()) {
    case JQ_SkillGroup::Basic:
        return JQ_JoyCMD::Attack;
    case JQ_SkillGroup::TakeDown:
        return JQ_JoyCMD::Skill1;
    case JQ_SkillGroup::AirBorne:
        return JQ_JoyCMD::Skill2;
    case JQ_SkillGroup::Stun:
        return JQ_JoyCMD::Skill3;
    case JQ_SkillGroup::Active_Ancient:
        return JQ_JoyCMD::Skill4;
    default:
        return JQ_JoyCMD::None;
    }
}

void JQ_AnimatableUnit::DoJoyCMD(JQ_JoyCMD eJoyCMD)
{
    switch (eJoyCMD) {
    case JQ_JoyCMD::Attack:
        DoATTACK();
        break;
    case JQ_JoyCMD::Skill1:
        DoSKILL1();
        break;
    case JQ_JoyCMD::Skill2:
        DoSKILL2();
        break;
    case JQ_JoyCMD::Skill3:
        DoSKILL3();
        break;
    case JQ_JoyCMD::Skill4:
        DoSKILL4();
        break;
    case JQ_JoyCMD::Craze:
        DoCRAZE();
        break;
    default:
        break;
    }
}

// A press that cannot start now stays touched and is tried again next frame.
void JQ_AnimatableUnit::DoATTACK()
{
    // InvokeSkill stands first in the condition, so the attack is tried even without a stick to
    // reset.
    if (InvokeSkill(JQ_SkillSLOT::basic_attack) && m_vNetstick) {
        m_vNetstick->ResetTouched(JQ_JoyCMD::Attack);
    }
}

void JQ_AnimatableUnit::DoSKILL1()
{
    if (InvokeSkill(JQ_SkillSLOT::skill_start) && m_vNetstick) {
        m_vNetstick->ResetTouched(JQ_JoyCMD::Skill1);
    }
}

void JQ_AnimatableUnit::DoSKILL2()
{
    if (InvokeSkill(JQ_SkillSLOT::skill_AirBorne) && m_vNetstick) {
        m_vNetstick->ResetTouched(JQ_JoyCMD::Skill2);
    }
}

void JQ_AnimatableUnit::DoSKILL3()
{
    if (InvokeSkill(JQ_SkillSLOT::skill_Stun) && m_vNetstick) {
        m_vNetstick->ResetTouched(JQ_JoyCMD::Skill3);
    }
}

void JQ_AnimatableUnit::DoSKILL4()
{
    if (InvokeSkill(JQ_SkillSLOT::skill_end) && m_vNetstick) {
        m_vNetstick->ResetTouched(JQ_JoyCMD::Skill4);
    }
}

void JQ_AnimatableUnit::DoCRAZE()
{
    if (m_vNetstick) {
        m_vNetstick->ResetTouched(JQ_JoyCMD::Craze);
    }
}

// ---- Animation event hooks ----

void JQ_AnimatableUnit::ExecFX(Ref<engine::Object> vDATA)
{
    InvokeFX(vDATA);
}

void JQ_AnimatableUnit::AncientExecFX(Ref<engine::Object> vDATA)
{
    auto vCharacterDB = a_vCharacterDB();
    if (!vCharacterDB || !vDATA) {
        return;
    }
    // The element is looked up for the skill in this slot, and its type serves as an index into
    // the effect list on the event's object.
    auto vSkill = vCharacterDB->GetSKILL(JQ_SkillSLOT::skill_end);
    auto vElemental = vDATA->GetComponent<JQ_AncientElementalCtrl>();
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vSkill || !vElemental || !vSkill->a_vSkillBaseData() || !vChartMGR) {
        return;
    }
    auto vGroup =
        vChartMGR->GetData<JQ_AncientSkillGroupData>(JQ_ChartType::Ancient_skillgroup, vSkill->a_iID());
    if (!vGroup) {
        return;
    }
    const auto& vFXs = vElemental->a_vAncinetFXs();
    const auto iElement = static_cast<std::size_t>(vGroup->a_eElementType());
    // The cast to an unsigned type lets this one test reject a negative element type as well as
    // one beyond the list.
    if (iElement < vFXs.size()) {
        InvokeFX(vFXs[iElement]);
    }
}

void JQ_AnimatableUnit::Speech()
{
    if (!m_vSpeechBubbleCtrl || m_vSpeechList.empty()) {
        return;
    }
    // The draw is used directly as an index, which is why an empty list has to be turned away
    // above.
    const int iLine = SpeechRandom().Next(static_cast<int>(m_vSpeechList.size()));
    m_vSpeechBubbleCtrl->SetSpeechNPC(m_vSpeechList[static_cast<std::size_t>(iLine)]);
}
