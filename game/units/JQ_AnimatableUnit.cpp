/*
 * Turns requests for animation states into animator parameters and reacts to the states the model
 * really reaches. ResetAnimation records a request in m_iCurAnimState if its priority allows,
 * OnPostUPDATE sends it to the animator, and OnLateUPDATE reads the animator's tags back into
 * m_iActiveAnimState and m_iLazeAnimState. The change handlers run there, ending skills, releasing
 * grabs and starting the leave routine on death. Afterwards m_iCurAnimState is set to the state
 * reached, so a request not taken up by then is gone. The predicates for control, attack, defence
 * and gauges build on these states and the spawn flag.
 */
#include "game/units/JQ_AnimatableUnit.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/hud/JQ_DynamicGaugeCtrl.h"
#include "game/net/JQ_Netstick.h"
#include "game/stage/JQ_CutsceneCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/units/JQ_ColliderCtrl.h"
#include "game/units/JQ_ColliderHostCtrl.h"
#include "game/units/JQ_GrabCtrl.h"

// Fields the unit's template sets, and the hooks its animation clips call.
ENGINE_DESCRIBE(JQ_AnimatableUnit, FIELD(m_vGrabs), FIELD(m_vRootBone), FIELD(m_vGrabHit),
                FIELD(m_vSpeechList), FIELD(m_vFixLocation), FIELD(m_bCanBeDieOnGrabHit),
                FIELD(m_bUsingResetTarget), FIELD(m_fResetTargetTime), FIELD(m_fResetTargetRate),
                METHOD(CheckSkillBreak), METHOD(ExecFX), METHOD(AncientExecFX), METHOD(Speech),
                METHOD(OnGrab), METHOD(OnGrabPull), METHOD(ReleaseGrab), METHOD(ReleasePull),
                METHOD(CheckGrabFall), METHOD(ApplyJoyDIR), METHOD(EnableNAV), METHOD(DisableNAV))

const std::vector<JQ_AnimatableUnit::AnimPair> JQ_AnimatableUnit::m_vCommonAnimState = {
    {m_iAnimNone, 0},        {m_iAnimIdle, 0},         {m_iAnimEmote, 10},   {m_iAnimSpawn, 70},
    {m_iAnimUI, 70},         {m_iAnimUISit, 70},       {m_iAnimUIEnter, 70}, {m_iAnimUIExit, 70},
    {m_iAnimUIAction, 70},   {m_iAnimUISitAction, 70}, {m_iAnimAttack, 20},  {m_iAnimGrab, 50},
    {m_iAnimSkill, 30},      {m_iAnimHit, 15},         {m_iAnimDoHit, 15},   {m_iAnimPowerHit, 25},
    {m_iAnimDoPowerHit, 25}, {m_iAnimGrabHit, 50},     {m_iAnimDie, 90},     {m_iAnimDead, 100},
    {m_iAnimCancel, 80},
};

namespace {

// Attack and grab count as skills too, so leaving one of them also ends the active skill.
bool IsSkillState(int iAnimState)
{
    return iAnimState == JQ_AnimatableUnit::m_iAnimAttack || iAnimState == JQ_AnimatableUnit::m_iAnimGrab ||
           iAnimState == JQ_AnimatableUnit::m_iAnimSkill;
}

bool IsHitState(int iAnimState)
{
    return iAnimState == JQ_AnimatableUnit::m_iAnimHit || iAnimState == JQ_AnimatableUnit::m_iAnimDoHit ||
           iAnimState == JQ_AnimatableUnit::m_iAnimPowerHit ||
           iAnimState == JQ_AnimatableUnit::m_iAnimDoPowerHit;
}

bool IsPowerHitState(int iAnimState)
{
    return iAnimState == JQ_AnimatableUnit::m_iAnimPowerHit ||
           iAnimState == JQ_AnimatableUnit::m_iAnimDoPowerHit;
}

} // namespace

// ---- Class-wide state tables ----

void JQ_AnimatableUnit::InitAnimState(AnimPair vPair)
{
    const auto [iAnimState, iPriority] = vPair;
    // The model's states are looked up by the hash of their decimal code, so attack is found under
    // the hash of "200".
    const int iTag = engine::NameHash(std::to_string(iAnimState));
    if (!m_dicAnimPriority.contains(iAnimState)) {
        m_dicAnimPriority.insert_or_assign(iAnimState, iPriority);
    }
    if (!m_dicAnimTag.contains(iAnimState)) {
        m_dicAnimTag.insert_or_assign(iAnimState, iTag);
    }
    if (!m_dicAnimState.contains(iTag)) {
        m_dicAnimState.insert_or_assign(iTag, iAnimState);
    }
}

// The flag belongs to the caller's list. The tables are static, so the first unit created fills
// them and later ones return at once.
void JQ_AnimatableUnit::InitAnimState(bool& bReady, const std::vector<AnimPair>& vPairs)
{
    if (bReady) {
        return;
    }
    for (const auto& vPair : vPairs) {
        InitAnimState(vPair);
    }
    bReady = true;
}

// ---- Life ----

JQ_AnimatableUnit::JQ_AnimatableUnit() : m_vNetstick(Shared<JQ_Netstick>::Make()) {}

void JQ_AnimatableUnit::OnCreate()
{
    JQ_UnitBase::OnCreate();
    InitAnimState(m_bCommonAnimStateReady, m_vCommonAnimState);
    m_vAnimator = GetObject()->GetComponent<engine::Animator>();
    if (!m_vCutsceneCtrl) {
        m_vCutsceneCtrl = InitCtrl<JQ_CutsceneCtrl>();
    }
    InitBones();
    InitGrabs();
    if (m_bUsingResetTarget) {
        m_fResetTargetTimeleft = m_fResetTargetTime;
        m_fResetTargetRate = std::clamp(m_fResetTargetRate, 0, 100);
    }
}

void JQ_AnimatableUnit::ResetDB(Shared<JQ_UnitBaseDB> vDB, Shared<JQ_SpawnData> vSpawn, glm::vec3 vBasePOS,
                                glm::vec3 vPOS, glm::vec3 vROT, int iSpawnAnimID, int iSpawnBlend)
{
    JQ_UnitBase::ResetDB(vDB, vSpawn, vBasePOS, vPOS, vROT, iSpawnAnimID, iSpawnBlend);
    if (m_vUnitBaseDB) {
        m_vUnitBaseDB->ResetSKILLs(0);
    }
    ResetAnimation(iSpawnAnimID, iSpawnBlend);
    // The spawn state reaches the model in this very frame.
    OnPostUPDATE();
}

// ---- Passes ----

void JQ_AnimatableUnit::OnPreUPDATE()
{
    JQ_UnitBase::OnPreUPDATE();
    UpdateSKILLs();
    UpdateAnimation();
}

void JQ_AnimatableUnit::OnUPDATE()
{
    JQ_UnitBase::OnUPDATE();
    UpdateGrabTarget();
}

void JQ_AnimatableUnit::OnPostUPDATE()
{
    JQ_UnitBase::OnPostUPDATE();
    if (m_iCurAnimState != m_iActiveAnimState) {
        // SetAnimState goes first: it rereads m_iBlend from the animator, and SetBlend skips its
        // write when the value matches m_iBlend.
        SetAnimState(m_iCurAnimState);
        SetBlend(m_iCurBlend);
    }
    // SetBlock leaves m_bBlock alone while the animator is off, so the difference remains and is
    // tried again in the next pass.
    if (m_bCurBlock != m_bBlock) {
        SetBlock(m_bCurBlock);
    }
}

void JQ_AnimatableUnit::OnLateUPDATE()
{
    JQ_UnitBase::OnLateUPDATE();
    // Runs before the grab update and the gauges so that they see the state reached this frame.
    UpdateActiveAnimState();
    LateUpdateGrab();
    UpdateLastHIT();
    if (auto vGauge = m_vDynamicGaugeCtrl) {
        const bool bAlive = !IsDie();
        const bool bShow = CanRenderDynamicCtrl() && bAlive;
        vGauge->a_vActiveGauge(bShow);
        vGauge->a_vActiveSymbol(bShow);
        vGauge->a_vActiveGuildInfo(CanRenderDynamicGuildInfo() && bAlive);
    }
}

void JQ_AnimatableUnit::UpdateAnimation()
{
    if (!CanControl()) {
        return;
    }
    const int iMoveDIR = m_vNetstick ? m_vNetstick->GetMoveDIR() : -1;
    const JQ_JoyCMD eJoyCMD = GetJoyCMD();
    const bool bUseNetstick = CanUseNetstick(eJoyCMD, iMoveDIR);
    if (m_vNetstick) {
        m_vNetstick->a_bEnableCMD(bUseNetstick);
    }
    // A unit running to a target is left alone by the AI, yet a usable stick still takes over.
    if (bUseNetstick) {
        UpdateNetstick(eJoyCMD, iMoveDIR);
    } else if (!m_bRunTO) {
        UpdateAI();
    }
}

// ---- Requests and reads of the animation state ----

bool JQ_AnimatableUnit::ResetAnimation(int iAnimState, int iBlend)
{
    if (iAnimState == m_iActiveAnimState) {
        return false;
    }
    // Equal priority is enough to replace a request or a running state.
    if (GetAnimPriority(iAnimState) < GetAnimPriority(m_iCurAnimState)) {
        return false;
    }
    // With an attack (20) running, a hit (15) has been turned away above, while a power hit (25)
    // gets here; a skill (30) asked for later in the same frame would then replace it.
    m_iCurAnimState = iAnimState;
    if (iBlend != m_iBlendNone) {
        m_iCurBlend = iBlend;
    }
    return true;
}

int JQ_AnimatableUnit::GetAnimPriority(int iAnimState)
{
    // Over a fall zone a hit outranks dying, and being grabbed outranks both.
    if (IsHitState(iAnimState) && CanFall()) {
        // Die is 90 in the table, so this gives 91 and the grab hit below gets 92, both still
        // under Dead at 100.
        return GetAnimPriority(m_iAnimDie) + 1;
    }
    if (iAnimState == m_iAnimGrabHit && CanFall()) {
        return GetAnimPriority(m_iAnimDie) + 2;
    }
    const auto vFound = m_dicAnimPriority.find(iAnimState);
    return vFound != m_dicAnimPriority.end() ? vFound->second : 0;
}

int JQ_AnimatableUnit::GetCurrentAnimState()
{
    // With no working animator the unit counts as idle, so UpdateActiveAnimState settles on Idle
    // and drops a pending request.
    if (!m_vAnimator || !m_vAnimator->IsEnabled()) {
        return m_iAnimIdle;
    }
    return GetAnimStateFromTag(m_vAnimator->CurrentTag());
}

int JQ_AnimatableUnit::GetNextAnimState()
{
    if (!m_vAnimator || !m_vAnimator->IsEnabled()) {
        return m_iAnimIdle;
    }
    return GetAnimStateFromTag(m_vAnimator->NextTag());
}

int JQ_AnimatableUnit::GetAnimStateFromTag(int iTag)
{
    const auto vFound = m_dicAnimState.find(iTag);
    return vFound != m_dicAnimState.end() ? vFound->second : m_iAnimNone;
}

void JQ_AnimatableUnit::SetAnimState(int iAnimState)
{
    if (iAnimState == m_iAnimState || !m_vAnimator || !m_vAnimator->IsEnabled()) {
        return;
    }
    m_vAnimator->SetInteger(m_iParamAnimState, iAnimState);
    m_iAnimState = iAnimState;
    m_iBlend = static_cast<int>(m_vAnimator->GetFloat(m_iParamBlend));
}

void JQ_AnimatableUnit::SetBlend(int iBlend)
{
    if (iBlend == m_iBlend || !m_vAnimator || !m_vAnimator->IsEnabled()) {
        return;
    }
    m_vAnimator->SetFloat(m_iParamBlend, static_cast<float>(iBlend));
    m_iBlend = iBlend;
}

void JQ_AnimatableUnit::SetBlock(bool bBlock)
{
    if (bBlock == m_bBlock || !m_vAnimator || !m_vAnimator->IsEnabled()) {
        return;
    }
    m_vAnimator->SetBool(m_iParamBlock, bBlock);
    m_bBlock = bBlock;
}

engine::Routine JQ_AnimatableUnit::CancelAnimation()
{
    // The unit may be gone once the frame has ended.
    const Ref<JQ_AnimatableUnit> vSelf = SelfAs<JQ_AnimatableUnit>();
    // By the frame's end the late pass has already overwritten m_iCurAnimState, so a request made
    // now survives until the next post pass.
    co_await engine::EndOfFrame{};
    if (vSelf) {
        vSelf->ResetAnimation(m_iAnimCancel, m_iBlendNone);
    }
}

// ---- Reading back the model ----

void JQ_AnimatableUnit::UpdateActiveAnimState()
{
    // In a blend from attack to hit the current tag gives 200 and the next tag 300: the lazy state
    // is the one being left, the active state the one being entered. With no known next state both
    // are the current one.
    const int iLaze = GetCurrentAnimState();
    int iActive = GetNextAnimState();
    if (iActive == m_iAnimNone) {
        iActive = iLaze;
    }
    if (iActive != m_iActiveAnimState) {
        // The handler runs before the field is overwritten because it reads the old state from it.
        // The active change also comes before the lazy one, so OnEndSKILL is called before
        // m_vActiveSkill is cleared.
        OnChangeActiveAnimState(iActive);
        m_iActiveAnimState = iActive;
    }
    if (iLaze != m_iLazeAnimState) {
        OnChangeLazeAnimState(iLaze);
        m_iLazeAnimState = iLaze;
    }
    // Replaces whatever was requested, including requests made inside the two handlers above.
    m_iCurAnimState = iActive;
}

void JQ_AnimatableUnit::OnChangeActiveAnimState(int iActiveAnimState)
{
    const int iOld = m_iActiveAnimState;
    // Attack at 200 and the codes above it end the spawn phase. The old state decides about
    // OnEndSKILL, so going from one skill state to another calls it too.
    if (iOld > 199) {
        m_bIsSpawnANI = false;
        if (IsSkillState(iOld)) {
            OnEndSKILL();
        }
    } else if (iOld == m_iAnimNone) {
        // A unit that starts in its spawn state keeps the flag until it leaves it.
        if (iActiveAnimState == m_iAnimIdle) {
            // Going from -1 to 0 ends the spawn phase at once; from -1 to 100 the flag stays until
            // the next change, such as 100 to 0.
            m_bIsSpawnANI = false;
        }
    } else {
        m_bIsSpawnANI = false;
    }
    if (iActiveAnimState == m_iAnimDead) {
        OnDEAD();
    }
    // Clears the parameter now that the model has moved. SetAnimState skips a code equal to the
    // last one written, so without this a second hit (300 after 300) would not be sent.
    SetAnimState(m_iAnimNone);
}

void JQ_AnimatableUnit::OnChangeLazeAnimState(int iLazeAnimState)
{
    // Tied to the lazy state, so the skill and its target last through the blend out of the skill
    // clip. Passing from attack to skill keeps them.
    if (!IsSkillState(iLazeAnimState) && m_vActiveSkill) {
        ReleaseAllGrab();
        m_vActiveTarget = nullptr;
        m_vActiveSkill = nullptr;
    }
    m_bWeaponCollider = true;
    if (m_vCutsceneCtrl) {
        m_vCutsceneCtrl->ReleaseCutscene();
    }
}

// ---- State predicates ----

bool JQ_AnimatableUnit::CanControl(int iAnimState)
{
    if (iAnimState == m_iAnimGrab || iAnimState == m_iAnimGrabHit || m_bIsSpawnANI) {
        return false;
    }
    return JQ_UnitBase::CanControl();
}

bool JQ_AnimatableUnit::CanControl()
{
    return CanControl(m_iActiveAnimState) && CanControl(m_iLazeAnimState);
}

bool JQ_AnimatableUnit::CanDefend(bool bAncient)
{
    // Only an ancient attack reaches a grabbing unit.
    if (m_iActiveAnimState == m_iAnimGrab) {
        return bAncient;
    }
    if (m_bIsSpawnANI) {
        return false;
    }
    return JQ_UnitBase::CanDefend(bAncient);
}

bool JQ_AnimatableUnit::CanAttack()
{
    if (m_iActiveAnimState == m_iAnimGrab || m_bIsSpawnANI) {
        return false;
    }
    return JQ_UnitBase::CanAttack();
}

bool JQ_AnimatableUnit::IsDead()
{
    // Counts from the start of dying, before the model reaches Dead.
    if (m_iActiveAnimState == m_iAnimDie || m_iActiveAnimState == m_iAnimDead) {
        return true;
    }
    return JQ_UnitBase::IsDead();
}

bool JQ_AnimatableUnit::CanRevPOS()
{
    // A held or holding unit is not moved by received positions.
    if (m_iActiveAnimState == m_iAnimGrab || m_iActiveAnimState == m_iAnimGrabHit) {
        return false;
    }
    return JQ_UnitBase::CanRevPOS();
}

bool JQ_AnimatableUnit::CanAttachDamageCtrl()
{
    return m_iActiveAnimState != m_iAnimGrabHit;
}

bool JQ_AnimatableUnit::CanRenderDynamicCtrl()
{
    if (m_iActiveAnimState == m_iAnimGrabHit || m_iActiveAnimState == m_iAnimDie ||
        m_iActiveAnimState == m_iAnimDead || m_bIsSpawnANI) {
        return false;
    }
    if (m_eUnitTYPE == JQ_UnitType::Char) {
        // Only the play scene itself shows characters' gauges, not its subclasses.
        auto vCurrentUI = JQ_UIBase::a_vCurrentUI();
        if (!vCurrentUI || &vCurrentUI->GetClass() != &JQ_PlayUI::StaticClass()) {
            return false;
        }
    }
    return JQ_UnitBase::CanRenderDynamicCtrl();
}

bool JQ_AnimatableUnit::CanRenderDynamicGuildInfo()
{
    if (m_iActiveAnimState == m_iAnimGrabHit || m_iActiveAnimState == m_iAnimDie ||
        m_iActiveAnimState == m_iAnimDead || m_bIsSpawnANI) {
        return false;
    }
    // A looser test than for the gauges: for a character, some current UI is enough.
    if (m_eUnitTYPE == JQ_UnitType::Char && !JQ_UIBase::a_vCurrentUI()) {
        return false;
    }
    return JQ_UnitBase::CanRenderDynamicGuildInfo();
}

bool JQ_AnimatableUnit::IsBlocked(int iAnimState)
{
    // Reads the wanted flag, not m_bBlock, so the answer changes before the animator has been
    // told.
    return IsPowerHitState(iAnimState) && m_bCurBlock;
}

bool JQ_AnimatableUnit::IsBlocked()
{
    // True only after the blend into the power hit has finished, when both states are power hits.
    return IsBlocked(m_iActiveAnimState) && IsBlocked(m_iLazeAnimState);
}

void JQ_AnimatableUnit::BlockByPowerHIT()
{
    JQ_UnitBase::BlockByPowerHIT();
    m_bCurBlock = true;
}

void JQ_AnimatableUnit::ReleaseBLOCK()
{
    JQ_UnitBase::ReleaseBLOCK();
    m_bCurBlock = false;
    // A model held in a power hit gets a Cancel request as well; Cancel at 80 outranks the power
    // hit's table value of 25.
    if (IsPowerHitState(m_iActiveAnimState)) {
        StartRoutine(CancelAnimation());
    }
}

// ---- Hits and death ----

JQ_UnitBase::DamageResult JQ_AnimatableUnit::CheckAnimHit(int iAnimHit, DamageResult eDefault)
{
    // A power hit always plays its reaction, even for a miss.
    if (iAnimHit == m_iAnimPowerHit) {
        return DamageResult::Success;
    }
    // A plain hit does not interrupt an attack but still does its damage; a miss stays a miss.
    if (iAnimHit == m_iAnimHit && m_iActiveAnimState == m_iAnimAttack && eDefault != DamageResult::Miss) {
        return DamageResult::DamageOnly;
    }
    return eDefault;
}

JQ_HitResult JQ_AnimatableUnit::OnHIT(Ref<JQ_ColliderCtrl> vAttack)
{
    const JQ_HitResult eResult = JQ_UnitBase::OnHIT(vAttack);
    if (eResult != JQ_HitResult::Hit) {
        return eResult;
    }
    // The result is a hit even when ResetAnimation refuses the reaction; DamageOnly reaches the
    // default branch and asks for none.
    switch (CalcDAMAGE(vAttack)) {
    case DamageResult::Miss:
        return JQ_HitResult::Miss;
    case DamageResult::Success:
        ResetAnimation(vAttack->a_iHitAnimState(), vAttack->a_iHitBlend());
        break;
    default:
        break;
    }
    auto vHost = vAttack->a_vColliderHost();
    auto vSkill = vHost ? vHost->a_vActiveSkill() : nullptr;
    // A hit without an active skill leaves the previous record and its time as they were.
    if (vSkill) {
        auto vHostUnit = vHost->a_vHostUnit();
        m_iLastHitSKILL = vSkill->GetHostSkillID();
        m_iLastHitUNIT = vHostUnit ? vHostUnit->a_iID() : 0;
        m_fLastHitTIME = m_fLastHitDelay;
    }
    return JQ_HitResult::Hit;
}

void JQ_AnimatableUnit::UpdateLastHIT()
{
    if (m_iLastHitSKILL < 1) {
        return;
    }
    // The pass that takes the time below zero still returns: with 0.01 left and a step of 0.016
    // the record stays set until the next pass.
    if (m_fLastHitTIME > 0.0f) {
        m_fLastHitTIME -= engine::Time::Delta();
        return;
    }
    m_iLastHitSKILL = 0;
    m_iLastHitUNIT = 0;
    m_fLastHitTIME = 0.0f;
}

bool JQ_AnimatableUnit::DoDIE()
{
    // False while Die is already active or a stronger state is current, such as Dead or a hit over
    // a fall zone.
    return ResetAnimation(m_iAnimDie, m_iBlendNone);
}

void JQ_AnimatableUnit::OnDEAD()
{
    StartRoutine(DoLEAVE(false));
}

// ---- Properties ----

Shared<JQ_SkillBase> JQ_AnimatableUnit::a_vActiveSkill() const
{
    return m_vActiveSkill;
}

Shared<JQ_SkillBase> JQ_AnimatableUnit::a_vAISkill() const
{
    return m_vAISkill;
}

int JQ_AnimatableUnit::a_iLastHitSKILL() const
{
    return m_iLastHitSKILL;
}

int JQ_AnimatableUnit::a_iLastHitUNIT() const
{
    return m_iLastHitUNIT;
}

bool JQ_AnimatableUnit::a_IsFixLoaction() const
{
    // Looks at m_vFixLocationOBJ, not at the template's m_vFixLocation.
    return static_cast<bool>(m_vFixLocationOBJ);
}
