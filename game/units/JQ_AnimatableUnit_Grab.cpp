/*
 * Handles both sides of a grab, the meshes' bone lookup, the stick's control over facing and
 * skills, and the fixed location a unit returns to. InitGrabs must run before the per-frame grab
 * methods, which work on the sorted list, while animation events address m_vGrabs by index. During
 * a grab the holder makes held units play their hit animation, pulls them, turns them, and
 * releases those that die or fall. Stick input replaces the AI's plan in m_vAISkill and m_vTarget,
 * so CanUseNetstick decides when it may do so.
 */
#include "game/units/JQ_AnimatableUnit.h"

#include <algorithm>
#include <functional>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/NameHash.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_Util.h"
#include "game/net/JQ_Netstick.h"
#include "game/net/packets/CC_JOYCMD.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/units/JQ_GrabCtrl.h"
#include "game/units/JQ_GripCtrl.h"
#include "game/units/JQ_MeshPackCtrl.h"

// ---- Set-up ----

void JQ_AnimatableUnit::InitGrabs()
{
    m_vSortedGrabs.clear();
    if (m_vGrabs.empty()) {
        return;
    }
    // Grabs with more controllers below them work first; among equals the higher index.
    std::vector<int> vKeys;
    // The key packs the controller count and the index into one number. Index 2 with 3 controllers
    // gives 302 and index 5 with 1 gives 105, so index 2 comes first, and 302 % 100 gives the
    // index back. Indices must therefore stay below 100. Empty entries get their bare index as key
    // and stay in the list, which is why the loops over it test for null.
    for (std::size_t i = 0; i < m_vGrabs.size(); ++i) {
        int iKey = static_cast<int>(i);
        if (const auto& vGrab = m_vGrabs[i]) {
            iKey += 100 *
                    static_cast<int>(vGrab->GetObject()->GetComponentsInChildren<JQ_GrabCtrl>(false).size());
        }
        vKeys.push_back(iKey);
    }
    std::sort(vKeys.begin(), vKeys.end(), std::greater<>());
    for (const int iKey : vKeys) {
        m_vSortedGrabs.push_back(m_vGrabs[static_cast<std::size_t>(iKey % 100)]);
    }
}

// Fills the name-hash table that ResetMesh looks bones up in, so it has to run before a mesh is
// set. AddBones is a std::function so that the lambda can call itself by name.
void JQ_AnimatableUnit::InitBones()
{
    if (!m_vRootBone) {
        return;
    }
    // A later transform of the same name replaces an earlier one.
    std::function<void(const Ref<engine::Object>&)> AddBones = [&](const Ref<engine::Object>& vBone) {
        // An inactive object ends the walk at that point, so its children are left out as well.
        if (!vBone || !vBone->IsActiveInHierarchy()) {
            return;
        }
        m_dicBONES.insert_or_assign(engine::NameHash(vBone->Name()), vBone);
        for (const auto& vChild : vBone->Children()) {
            AddBones(vChild);
        }
    };
    AddBones(m_vRootBone);
}

bool JQ_AnimatableUnit::ResetMesh(Ref<engine::SkinnedMeshRenderer> vRenderer, Ref<JQ_MeshPackCtrl> vMeshPack,
                                  std::vector<Ref<JQ_MeshPartsCtrl>> vMeshPartsCtrls)
{
    if (!JQ_UnitBase::ResetMesh(vRenderer, vMeshPack, std::move(vMeshPartsCtrls))) {
        return false;
    }
    // The base class has already accepted the mesh, so having no bones to bind counts as success.
    if (!m_vRootBone || !vMeshPack || vMeshPack->a_vMeshPack().a_vBones().empty()) {
        return true;
    }
    auto FindBone = [this](std::int32_t iBone) -> Ref<engine::Object> {
        const auto vFound = m_dicBONES.find(iBone);
        return vFound != m_dicBONES.end() ? vFound->second : nullptr;
    };
    const JQ_MeshPack& vPack = vMeshPack->a_vMeshPack();
    std::vector<Ref<engine::Object>> vBones;
    for (const std::int32_t iBone : vPack.a_vBones()) {
        // A bone that is not found is stored as null instead of being skipped, which keeps
        // positions in vBones equal to those in the pack's list.
        vBones.push_back(FindBone(iBone));
    }
    vRenderer->SetBones(std::move(vBones));
    vRenderer->SetRootBone(FindBone(vPack.a_iRootBone()));
    return true;
}

// ---- Grabbing side ----

bool JQ_AnimatableUnit::IsGrab(int iAnimState)
{
    return iAnimState == m_iAnimGrab && !m_vSortedGrabs.empty();
}

bool JQ_AnimatableUnit::IsActiveGrab(Ref<JQ_GrabCtrl> vGrab)
{
    // IsDead is asked of the holder, not of the held unit: once the holder is dead, none of its
    // grabs counts as active.
    return vGrab && vGrab->a_vTarget() && !IsDead();
}

bool JQ_AnimatableUnit::UpdateGrabTarget()
{
    if (!IsGrab(m_iCurAnimState) || !CanControl()) {
        return false;
    }
    // A performed skill supplies its own blend, so the held units are given the same variant as
    // the skill that holds them.
    const int iBlend = m_vActiveSkill ? m_vActiveSkill->GetBlend() : m_iCurBlend;
    const glm::vec3 vPOS = GetObject()->Position();
    glm::vec3 vSum(0.0f);
    int iCount = 0;
    for (const auto& vGrab : m_vSortedGrabs) {
        if (!IsActiveGrab(vGrab)) {
            continue;
        }
        const auto vTarget = vGrab->a_vTarget();
        vTarget->DoGrabHit(vPOS, iBlend);
        vSum += vTarget->GetObject()->Position();
        ++iCount;
    }
    // Without a held unit there is no average to face, and the division would be by zero. Units at
    // x 2 and x 4 make the holder face x 3; a unit held by two grabs counts twice.
    if (iCount > 0) {
        JQ_UnitBase::LookAt(vSum / static_cast<float>(iCount));
    }
    return true;
}

// Runs in two stages: units that died in the grab are released first, then the remaining grabs
// pull and place what they hold. The grab may be in the active or the laze animation state, and
// either is enough.
void JQ_AnimatableUnit::LateUpdateGrab()
{
    if (!IsGrab(m_iActiveAnimState) && !IsGrab(m_iLazeAnimState)) {
        return;
    }
    // Held units that may die in the grab and did are let go with notice.
    std::vector<Ref<JQ_AnimatableUnit>> vDead;
    for (const auto& vGrab : m_vSortedGrabs) {
        if (!vGrab) {
            continue;
        }
        const auto vTarget = vGrab->a_vTarget();
        if (!vTarget || !vTarget->m_bCanBeDieOnGrabHit || !vTarget->IsDie()) {
            continue;
        }
        vGrab->ReleaseGrab(true);
        // Several grabs can hold the same unit, yet its animation must be cancelled once, so it is
        // listed once and the routines start after the loop.
        if (std::find(vDead.begin(), vDead.end(), vTarget) == vDead.end()) {
            vDead.push_back(vTarget);
        }
    }
    if (!vDead.empty()) {
        for (const auto& vTarget : vDead) {
            StartRoutine(vTarget->CancelAnimation());
        }
        const bool bStillHolding = std::any_of(m_vSortedGrabs.begin(), m_vSortedGrabs.end(),
                                               [this](const auto& g) { return IsActiveGrab(g); });
        // With nobody left to hold, the holder's own animation is cancelled too and the pulling
        // below is skipped. If another grab is still active, the work goes on for it.
        if (!bStillHolding) {
            StartRoutine(CancelAnimation());
            return;
        }
    }
    // Pulls finish for the whole list before the first LateUpdateGrab. Merging the two loops would
    // let one grab update ahead of another grab's pull.
    for (const auto& vGrab : m_vSortedGrabs) {
        if (vGrab) {
            vGrab->LateUpdatePull();
        }
    }
    for (const auto& vGrab : m_vSortedGrabs) {
        if (vGrab) {
            vGrab->LateUpdateGrab();
        }
    }
}

// Animation event entry. The grip control names its grab by index into m_vGrabs, not into the
// sorted list, and it is returned only if that grab took hold of the grip.
Ref<JQ_GripCtrl> JQ_AnimatableUnit::OnGrab(Ref<engine::Object> vDATA)
{
    if (!vDATA || m_vGrabs.empty()) {
        return nullptr;
    }
    auto vGripCtrl = vDATA->GetComponent<JQ_GripCtrl>();
    if (!vGripCtrl) {
        return nullptr;
    }
    const int iGrab = vGripCtrl->a_iGrab();
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    if (iGrab < 0 || iGrab >= static_cast<int>(m_vGrabs.size()) ||
        !m_vGrabs[static_cast<std::size_t>(iGrab)]) {
        return nullptr;
    }
    return m_vGrabs[static_cast<std::size_t>(iGrab)]->Grab(vGripCtrl->a_vGrip()) ? vGripCtrl : nullptr;
}

Shared<JQ_Grip> JQ_AnimatableUnit::OnGrabPull(int iGrab)
{
    auto vGrab = At(m_vGrabs, iGrab);
    if (!vGrab) {
        return nullptr;
    }
    vGrab->Pull();
    return vGrab->a_vGrip();
}

void JQ_AnimatableUnit::ReleaseGrab(int iGrab)
{
    // The seized unit is not told.
    if (auto vGrab = At(m_vGrabs, iGrab)) {
        vGrab->ReleaseGrab(false);
    }
}

void JQ_AnimatableUnit::ReleasePull(int iGrab)
{
    if (auto vGrab = At(m_vGrabs, iGrab)) {
        vGrab->ReleasePull();
    }
}

// Also switches weapons off and navigation on, even if nothing was held. A new target has to be
// assigned after this call, as InvokeGrab does, or it would be released again at once.
void JQ_AnimatableUnit::ReleaseAllGrab()
{
    EnableAllWeapon(false);
    EnableNAV();
    for (const auto& vGrab : m_vGrabs) {
        if (vGrab) {
            vGrab->ReleaseGrab(true);
        }
    }
}

void JQ_AnimatableUnit::CheckGrabFall()
{
    if (!IsGrab(m_iActiveAnimState) && !IsGrab(m_iLazeAnimState)) {
        return;
    }
    for (const auto& vGrab : m_vSortedGrabs) {
        if (!IsActiveGrab(vGrab)) {
            continue;
        }
        const auto vTarget = vGrab->a_vTarget();
        // CheckFall is asked only of units that can fall, and a falling unit is released with
        // notice.
        if (vTarget->CanFall() && vTarget->CheckFall()) {
            vGrab->ReleaseGrab(true);
        }
    }
}

// ---- Seized side ----

bool JQ_AnimatableUnit::DoGrabHit(glm::vec3 vAttack, int iBlend)
{
    // The turn comes after the animation has been accepted, so a unit that refuses the hit keeps
    // its facing.
    if (!CanControl() || !ResetAnimation(m_iAnimGrabHit, iBlend)) {
        return false;
    }
    JQ_UnitBase::LookAt(vAttack);
    return true;
}

// Results follow the order of m_vGrabHit, not that of dicBlends. With hits 3, 5, 7 and blends for
// 7 and 3, the answer is 3, 7, or just 3 if iCountMAX is 1. A maximum of zero or less sets no
// limit, and no match gives nullopt instead of an empty list.
std::optional<std::vector<int>>
JQ_AnimatableUnit::GetAvailGrab(Shared<engine::OrderedMap<int, int>> dicBlends, int iCountMAX)
{
    if (!dicBlends || m_vGrabHit.empty()) {
        return std::nullopt;
    }
    std::vector<int> vAvail;
    for (const int iGrabHit : m_vGrabHit) {
        if (!dicBlends->contains(iGrabHit)) {
            continue;
        }
        vAvail.push_back(iGrabHit);
        if (iCountMAX > 0 && static_cast<int>(vAvail.size()) >= iCountMAX) {
            break;
        }
    }
    if (vAvail.empty()) {
        return std::nullopt;
    }
    return vAvail;
}

void JQ_AnimatableUnit::OnFinishGrip(Shared<JQ_Grip> vGrip)
{
    EnableNAV();
}

// ---- Navigation switches, filled by the moving unit ----

void JQ_AnimatableUnit::EnableNavAgent(bool bEnable) {}

void JQ_AnimatableUnit::EnableNAV()
{
    EnableNavAgent(true);
}

void JQ_AnimatableUnit::DisableNAV()
{
    EnableNavAgent(false);
}

// ---- Network stick ----

void JQ_AnimatableUnit::ResetNetstick(Shared<JQ_Netstick> vNetstick)
{
    // The stick takes over the unit's present facing and position before it is stored. Passing
    // null removes the stick.
    if (vNetstick) {
        vNetstick->InitDIR(GetObject()->Rotation(), GetObject()->Position());
    }
    m_vNetstick = std::move(vNetstick);
}

// Tells whether stick input may replace the AI's plan in this frame. An announced skill in
// m_iNetSKILL, a block, a power hit, a fixed-direction skill or an unbreakable plan each refuse
// it.
bool JQ_AnimatableUnit::CanUseNetstick(JQ_JoyCMD eJoyCMD, int iMoveDIR)
{
    if (!m_vNetstick || !m_vNetstick->CanUSE() || m_iNetSKILL >= 1 || !JQ_UIBase::a_bCanPlay() ||
        IsBlocked() || m_iActiveAnimState == m_iAnimPowerHit || m_iActiveAnimState == m_iAnimDoPowerHit) {
        return false;
    }
    if (m_vActiveSkill && m_vActiveSkill->IsFixDIR()) {
        return false;
    }
    if (m_vAISkill && !m_vAISkill->CanBreak()) {
        return false;
    }
    // A direction, where -1 means none, is judged before any button. It may override an empty plan
    // or a movement plan, and under autoplay any plan that got past the tests above.
    if (iMoveDIR != -1) {
        return !m_vAISkill || m_vAISkill->IsMoveSKILL() || a_isAutoPlay();
    }
    // The button of a chosen breakable skill lets the AI step start that skill.
    if (eJoyCMD != JQ_JoyCMD::None) {
        return eJoyCMD != GetSkillJoyCMD(m_vAISkill);
    }
    return !m_vAISkill && !a_isAutoPlay();
}

void JQ_AnimatableUnit::UpdateNetstick(JQ_JoyCMD eJoyCMD, int iMoveDIR)
{
    // The stick overrides the AI.
    m_vAISkill = nullptr;
    m_vTarget = nullptr;
    // Turning goes before the command, so a skill started without a target begins in the stick's
    // direction.
    UpdateNetstickDIR(iMoveDIR);
    DoJoyCMD(eJoyCMD);
}

void JQ_AnimatableUnit::UpdateNetstickDIR(int iMoveDIR)
{
    if (!CanLookAt() || !m_vNetstick) {
        return;
    }
    GetObject()->SetRotation(m_vNetstick->GetDIR(GetObject()->Position()));
    m_iNetstickDIR = iMoveDIR;
}

void JQ_AnimatableUnit::ApplyJoyDIR()
{
    if (m_vNetstick && m_vNetstick->CanUSE()) {
        UpdateNetstickDIR(m_vNetstick->GetMoveDIR());
    }
    if (!IsGrab(m_iActiveAnimState) && !IsGrab(m_iLazeAnimState)) {
        return;
    }
    // Held units face the unit that holds them.
    const glm::quat vFacing =
        glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)) * GetObject()->Rotation();
    // The half turn about the vertical axis makes a held unit look back at its holder: a holder
    // heading of 30 degrees gives 210.
    for (const auto& vGrab : m_vSortedGrabs) {
        if (!IsActiveGrab(vGrab)) {
            continue;
        }
        const auto vTarget = vGrab->a_vTarget();
        if (vTarget->CanLookAt()) {
            vTarget->GetObject()->SetRotation(vFacing);
        }
    }
}

void JQ_AnimatableUnit::OnCC_JOYCMD(Ref<JQ_UIBaseMMO> vHostUI, Shared<CC_JOYCMD> vMSG)
{
    if (!vMSG) {
        return;
    }
    // The reported position is applied even if the unit has no stick to receive the rest of the
    // message.
    RevPOS(vMSG->m_fPosX, vMSG->m_fPosY, vMSG->m_fPosZ);
    if (m_vNetstick) {
        m_vNetstick->OnCC_JOYCMD(vHostUI, vMSG);
    }
}

// ---- Running to a unit ----

void JQ_AnimatableUnit::RunTO(Ref<JQ_AnimatableUnit> vTO)
{
    if (vTO) {
        // The run is entered as a plan of its own, so UpdateAI checks its target like that of any
        // other skill. A null destination clears that plan.
        m_vAISkill = JQ_SkillBase::GetMoveSkill();
        m_vTarget = vTO;
    } else {
        m_vAISkill = nullptr;
        m_vTarget = nullptr;
    }
    JQ_UnitBase::RunTO(vTO);
}

bool JQ_AnimatableUnit::CheckRunTO()
{
    return m_bRunTO || (m_vAISkill && m_vTarget && m_vAISkill->IsRunToSKILL());
}

// ---- Fixed location and home ----

void JQ_AnimatableUnit::PickAutoTarget(glm::vec3 vTargetPOS)
{
    m_vBasePOS = vTargetPOS;
}

void JQ_AnimatableUnit::OnEntryFixLocation()
{
    // Removes an earlier marker first, so a unit owns at most one.
    OnDestroyFixLocation();
    if (!m_vFixLocation) {
        return;
    }
    m_vFixLocationOBJ = engine::Object::Instantiate(m_vFixLocation);
    if (!m_vFixLocationOBJ) {
        return;
    }
    const float fScaleBefore = JQ_Util::GetMAX(m_vFixLocationOBJ->LossyScale());
    // Placed where the unit stands, but it does not follow the unit.
    m_vFixLocationOBJ->SetParent(GetObject(), false);
    m_vFixLocationOBJ->SetParent(GetObject()->Parent(), true);
    const float fScaleAfter = JQ_Util::GetMAX(m_vFixLocationOBJ->LossyScale());
    // Particles are rescaled by how much the parents changed the marker's size: 1 before and 2
    // after gives a factor of 2. A zero size before gives 0 and avoids the division.
    ResetParticleSCALEs(m_vFixLocationOBJ, fScaleBefore > 0.0f ? fScaleAfter / fScaleBefore : 0.0f);
    m_fPickTargetTIME = m_fPickTargetDelay;
    m_vBasePOS = GetObject()->Position();
}

void JQ_AnimatableUnit::OnDestroyFixLocation()
{
    if (!m_vFixLocationOBJ) {
        return;
    }
    engine::Object::Destroy(m_vFixLocationOBJ);
    m_vFixLocationOBJ = nullptr;
    m_fPickTargetTIME = 0.0f;
}

// Tells PickSkill whether a unit without a target should go back. In the two stage types named
// here this needs a marker and a distance of at least 1 from the base position; squares are
// compared, so an offset of 1 in x and 1 in z gives 2 and passes. Elsewhere it holds when
// networking is off.
bool JQ_AnimatableUnit::IsFixLocation()
{
    auto vPlayUI = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    if (vPlayUI) {
        const JQ_StageType eStageType = vPlayUI->a_eStageType();
        if (eStageType == JQ_StageType::subjugate || eStageType == JQ_StageType::battlefield) {
            if (!m_vFixLocationOBJ) {
                return false;
            }
            const glm::vec3 vOffset = GetObject()->Position() - m_vBasePOS;
            return glm::dot(vOffset, vOffset) >= 1.0f;
        }
    }
    return !JQ_UIBase::a_bCanUseNET();
}
