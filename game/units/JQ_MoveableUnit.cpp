/*
 * Moves a unit over the navigation mesh, yet lets a push or a throw carry it past an edge. Three
 * places are kept in step: the object's own position, m_vUnitPOS, from which pushes are stepped,
 * and m_vNavPOS, the last point on the mesh. ResetPOS and MoveTO write them, and OnLateUPDATE
 * steps the push first and then draws m_vNavPOS after the object. A hit runs from OnHIT through
 * DoPUSH to UpdatePush, whose end starts the fall check that may lead to OnDIE. Stick and AI ask
 * for a move state first, and give the agent a velocity or destination once the animation has
 * followed.
 */
#include "game/units/JQ_MoveableUnit.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/VectorMath.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/BlobShadow.h"
#include "game/data/charts/JQ_SpawnType.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/net/JQ_JoyCMD.h"
#include "game/net/JQ_Netstick.h"
#include "game/ui/JQ_UIBaseEx.h"
#include "game/units/JQ_ColliderCtrl.h"
#include "game/units/JQ_ColliderHostCtrl.h"
#include "game/units/JQ_ColliderObjCtrl.h"
#include "game/units/JQ_Grip.h"

ENGINE_DESCRIBE(JQ_MoveableUnit, FIELD(m_fDashSpeed), FIELD(m_vCollider), FIELD(m_bUseNavMesh))

const std::vector<JQ_AnimatableUnit::AnimPair> JQ_MoveableUnit::m_vMoveableAnimState{
    {m_iAnimMove, 0}, {m_iAnimDash, 0}, {m_iAnimDodge, 85}, {m_iAnimFall, 95}};

namespace {

// How far below a unit's feet the ground for its shadow is looked for (and a little above
// them, for feet that sink into a slope), and how far to the side a mesh point may lie
// and still count as under them.
constexpr float kShadowReach = 12.0f;
constexpr float kShadowRise = 0.5f;
constexpr float kShadowSide = 0.25f;

// The shadow lies on the walkable ground straight under the unit, so it stays there while
// the unit is lifted or thrown; over a fall edge there is no ground, and it goes.
void PlaceShadow(const Ref<engine::Object>& vObject)
{
    auto vShadow = vObject->GetComponent<engine::BlobShadow>();
    auto vMesh = engine::NavMesh::Current();
    // Without a shadow component or a mesh the shadow is left as it was.
    if (!vShadow || !vMesh) {
        return;
    }
    const glm::vec3 vFeet = vObject->Position();
    // The search box runs from 0.5 above the feet to 12 below them: fHalf is 6.25, and the centre
    // lies 0.5 - 6.25 = -5.75 from the feet.
    const float fHalf = (kShadowReach + kShadowRise) * 0.5f;
    const glm::vec3 vCentre = vFeet + glm::vec3(0.0f, kShadowRise - fHalf, 0.0f);
    auto vGround = vMesh->Locate(vCentre, glm::vec3(kShadowSide, fHalf, kShadowSide));
    // The box allows 0.25 along x and along z, so a point in its corner could be about 0.35 away;
    // the length test narrows that to a circle.
    const bool bUnder = vGround && glm::length(glm::vec2(vGround->position.x - vFeet.x,
                                                         vGround->position.z - vFeet.z)) <= kShadowSide;
    vShadow->SetEnabled(bUnder);
    vShadow->SetGround(bUnder ? std::optional<float>(vGround->position.y) : std::nullopt);
}

bool IsZero(glm::vec3 v)
{
    // The comparison is exact, because it guards glm::normalize, which yields NaN only for a
    // vector without length.
    return v == glm::vec3(0.0f);
}

glm::vec3 Flat(glm::vec3 v)
{
    return glm::vec3(v.x, 0.0f, v.z);
}

// The game clock's frame time, which stops while the game is paused.
float GameDelta()
{
    auto vTimeMGR = JQ_TimeMGR::a_inst();
    // With no clock the delta is 0, so a push neither moves the unit nor runs out.
    return vTimeMGR ? vTimeMGR->a_fDelta() : 0.0f;
}

} // namespace

// ---- Creation and placement ----

void JQ_MoveableUnit::OnCreate()
{
    JQ_AnimatableUnit::OnCreate();
    InitAnimState(m_bMoveableAnimStateReady, m_vMoveableAnimState);
    m_vRigidbody = GetObject()->GetComponent<engine::RigidBody>();
    m_vNavAgent = GetObject()->GetComponent<engine::NavAgent>();
    if (m_vNavAgent) {
        // The agent's own priority and speed are read before anything here overwrites them.
        // SetNavPriority(m_iNavPriority) brings the priority back after a grab or a change of
        // state.
        m_iNavPriority = m_vNavAgent->AvoidancePriority();
        m_fMoveSpeed = m_vNavAgent->Speed();
        // A dash is at least as fast as a walk: a described dash speed of 0 with an agent speed of
        // 3.5 becomes 3.5.
        if (m_fDashSpeed < m_fMoveSpeed) {
            m_fDashSpeed = m_fMoveSpeed;
        }
        m_vNavAgent->SetAvoidancePriority(0);
    }
}

void JQ_MoveableUnit::ResetDB(Shared<JQ_UnitBaseDB> vDB, Shared<JQ_SpawnData> vSpawn, glm::vec3 vBasePOS,
                              glm::vec3 vPOS, glm::vec3 vROT, int iSpawnAnimID, int iSpawnBlend)
{
    JQ_AnimatableUnit::ResetDB(vDB, vSpawn, vBasePOS, vPOS, vROT, iSpawnAnimID, iSpawnBlend);
    auto vHostUI = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseEx>();
    // Without a mesh in the current UI the agent keeps the state it had; it is not switched off
    // here. While it is off, ResetPOS and MoveTO pass straight to the base class.
    if (m_vNavAgent && vHostUI && vHostUI->a_bHasNavMesh()) {
        m_vNavAgent->SetEnabled(true);
    }
}

bool JQ_MoveableUnit::IsNavAgentOn() const
{
    return m_vNavAgent && m_vNavAgent->IsEnabled();
}

Ref<engine::Object> JQ_MoveableUnit::RootObject() const
{
    return m_vROOT ? m_vROOT : GetObject();
}

void JQ_MoveableUnit::SetNavPriority(int iPriority)
{
    if (m_vNavAgent) {
        m_vNavAgent->SetAvoidancePriority(iPriority);
    }
}

void JQ_MoveableUnit::ResetPOS(glm::vec3 vPOS)
{
    auto vMesh = engine::NavMesh::Current();
    if (IsNavAgentOn() && vMesh) {
        // Mesh is looked for within twice the agent's height; if there is none, the base class
        // places the unit at vPOS itself.
        if (auto vHit = vMesh->SamplePosition(vPOS, m_vNavAgent->Height() * 2.0f)) {
            auto vRoot = RootObject();
            m_vNavAgent->Warp(vHit->position);
            // A path object, even an empty one, marks that the unit has been placed on the mesh,
            // which MoveTO and OnLateUPDATE test for. Dropping m_vPathMesh makes the next late
            // update work the path out afresh, even if both ends are unchanged.
            m_vNavPath = std::make_shared<engine::NavPath>();
            m_vPathMesh.reset();
            m_vNavPOS = vHit->position;
            // CheckFall traces from m_vNavPOS, so that point has to be set before this test.
            if (!(CanFall() && CheckFall())) {
                // A root at height 1 asked for height 3 is lifted to 3 above its own x and z.
                // Asked for 0.5 it is not moved here, and m_vUnitPOS takes the mesh point.
                if (vPOS.y > vRoot->Position().y) {
                    const glm::vec3 vLifted(vRoot->Position().x, vPOS.y, vRoot->Position().z);
                    vRoot->SetPosition(vLifted);
                    m_vUnitPOS = vLifted;
                } else {
                    m_vUnitPOS = m_vNavPOS;
                }
                return;
            }
        }
    }
    JQ_AnimatableUnit::ResetPOS(vPOS);
    // Has to follow the placement, or the next push would start from the old spot.
    m_vUnitPOS = vPOS;
}

void JQ_MoveableUnit::MoveTO(glm::vec3 vPOS)
{
    auto vMesh = engine::NavMesh::Current();
    if (IsNavAgentOn()) {
        // No path yet means ResetPOS has not put the unit on the mesh, so m_vNavPOS is no start
        // for a trace. The wish is stored, and the object itself moves only if CanFall allows it.
        if (!m_vNavPath) {
            m_vUnitPOS = vPOS;
            if (CanFall()) {
                GetObject()->SetPosition(vPOS);
            }
            return;
        }
        // A missing mesh counts as a blocked trace that ends where it began.
        const engine::NavTrace vTrace =
            vMesh ? vMesh->Raycast(m_vNavPOS, vPOS) : engine::NavTrace{m_vNavPOS, true};
        m_vNavAgent->Warp(vTrace.position);
        m_vNavPOS = vTrace.position;
        // Take an edge at x = 4, height 0, and a wish for (5, 2, 0). If the unit cannot fall, it
        // stops at (4, 2, 0). If it can, m_vUnitPOS becomes (5, 2, 0) while m_vNavPOS stays at (4,
        // 0, 0), and that gap is what CheckFall finds.
        if (!(vTrace.blocked && CanFall())) {
            // The unit stays on the mesh, lifted when it is asked to be higher.
            const glm::vec3 vOnMesh =
                vPOS.y > m_vNavPOS.y ? glm::vec3(m_vNavPOS.x, vPOS.y, m_vNavPOS.z) : m_vNavPOS;
            GetObject()->SetPosition(vOnMesh);
            m_vUnitPOS = vOnMesh;
            return;
        }
    }
    // Off the mesh, or over the edge of a fall zone: the agent stays at the edge.
    JQ_AnimatableUnit::MoveTO(vPOS);
    m_vUnitPOS = vPOS;
}

void JQ_MoveableUnit::OnLateUPDATE()
{
    JQ_AnimatableUnit::OnLateUPDATE();
    // The push comes before the shadow and the path, so that both work from where the unit ends up
    // this frame.
    UpdatePush();
    if (m_bUseNavMesh) {
        PlaceShadow(GetObject());
    }
    if (!m_vNavAgent) {
        return;
    }
    if (IsNavAgentOn() && m_vNavAgent->IsOnNavMesh()) {
        // ResetPOS creates the path and the first mesh point. If it finds no mesh nearby the path
        // stays null, and this is tried again next frame.
        if (!m_vNavPath) {
            ResetPOS(GetObject()->Position());
            return;
        }
        auto vMesh = engine::NavMesh::Current();
        if (!vMesh) {
            return;
        }
        // A unit that stands still asks the same path every frame; the mesh answers it
        // the same way, so it is only asked again once either end or the mesh changes.
        const glm::vec3 vTo = GetObject()->Position();
        if (m_vPathMesh.lock() != vMesh.Raw() || m_vPathFrom != m_vNavPOS || m_vPathTo != vTo) {
            *m_vNavPath = vMesh->CalculatePath(m_vNavPOS, vTo);
            m_vPathMesh = vMesh.Raw();
            m_vPathFrom = m_vNavPOS;
            m_vPathTo = vTo;
        }
        if (m_vNavPath->status != engine::NavPathStatus::Invalid) {
            // The end of the path, not the object's position, becomes the new mesh point, so the
            // two stay apart when the path stops short of the object. A changed m_vNavPOS also
            // differs from m_vPathFrom, so the path is asked for once more next frame and settles
            // when its end equals its start.
            if (!m_vNavPath->corners.empty()) {
                m_vNavPOS = m_vNavPath->corners.back();
            }
        } else if (auto vHit = vMesh->SamplePosition(m_vNavPOS, m_vNavAgent->Height() * 2.0f)) {
            // With an invalid path the stored point is snapped back to nearby mesh. If nothing is
            // found it stays, and the sample is tried again next frame.
            m_vNavPOS = vHit->position;
        }
        return;
    }
    // A unit whose agent is off, or off the mesh, goes back to its last mesh point only when both
    // the active and the lazy state are idle. A fall, which holds m_iAnimFall, is therefore not
    // cut short.
    if (m_bUseNavMesh && m_iActiveAnimState == m_iAnimIdle && m_iLazeAnimState == m_iAnimIdle) {
        ResetPOS(m_vNavPOS);
        EnableNAV();
    }
}

// ---- Move states and paths ----

void JQ_MoveableUnit::SetMoveState(int iMoveState)
{
    // Repeated calls with one state, as the AI makes through Dash, reach neither the agent nor the
    // animator.
    if (iMoveState == m_iMoveState) {
        return;
    }
    // State 0 leaves the agent's speed alone; the next walk or dash sets it.
    if (m_vNavAgent) {
        if (iMoveState == m_iAnimDash) {
            m_vNavAgent->SetSpeed(m_fDashSpeed);
        } else if (iMoveState == m_iAnimMove) {
            m_vNavAgent->SetSpeed(m_fMoveSpeed);
        }
    }
    if (m_vAnimator) {
        m_vAnimator->SetInteger(m_iParamMoveState, iMoveState);
    }
    m_iMoveState = iMoveState;
}

void JQ_MoveableUnit::ResetDestination(glm::vec3 vTarget)
{
    if (!m_vNavAgent) {
        return;
    }
    // Height is ignored, and the squared change is compared: a step of 0.03 gives 0.0009 and is
    // dropped, one of 0.04 gives 0.0016 and is applied. The agent's current destination is the
    // reference, so small steps add up until one counts, without a new request for each of them.
    const glm::vec3 vChange = Flat(m_vNavAgent->Destination() - vTarget);
    if (glm::dot(vChange, vChange) > m_fEpsilon) {
        m_vNavAgent->SetDestination(vTarget);
    }
}

void JQ_MoveableUnit::ResetPath()
{
    SetMoveState(0);
    // The move state is cleared even with the agent off; only the agent's own path needs it
    // switched on.
    if (IsNavAgentOn()) {
        m_vNavAgent->ResetPath();
    }
}

void JQ_MoveableUnit::ResetMoveFactors()
{
    m_vPushDIR = glm::vec3(0.0f);
    m_fPushTime = 0.0f;
    ResetPath();
}

void JQ_MoveableUnit::Dash()
{
    // Only the move state is set here; UpdateAI supplies the destination afterwards.
    const bool bWalk = m_vAISkill && m_vAISkill->IsMoveSKILL();
    SetMoveState(bWalk ? m_iAnimMove : m_iAnimDash);
}

bool JQ_MoveableUnit::CanDash(glm::vec3 vPOS)
{
    auto vMesh = engine::NavMesh::Current();
    // Without a mesh there is nothing to trace along, and the answer is no.
    return vMesh && !vMesh->Raycast(GetObject()->Position(), vPOS).blocked;
}

void JQ_MoveableUnit::LookAt(Ref<JQ_AnimatableUnit> vTarget)
{
    // The path has to go first, because CanLookAt refuses to turn a unit whose agent still has
    // one.
    ResetPath();
    JQ_AnimatableUnit::LookAt(vTarget);
}

bool JQ_MoveableUnit::CanLookAt()
{
    if (m_fPushTime > 0.0f || (m_vNavAgent && m_vNavAgent->HasPath())) {
        return false;
    }
    return JQ_AnimatableUnit::CanLookAt();
}

bool JQ_MoveableUnit::ApplyRevise()
{
    if (m_vNavAgent && m_vNavAgent->HasPath()) {
        return true;
    }
    return JQ_AnimatableUnit::ApplyRevise();
}

float JQ_MoveableUnit::GetRadius()
{
    // The agent's radius takes the place of the base value; a_fRadius still multiplies it by the
    // object's scale.
    return m_vNavAgent ? m_vNavAgent->Radius() : JQ_AnimatableUnit::GetRadius();
}

float JQ_MoveableUnit::GetHeight()
{
    return m_vNavAgent ? m_vNavAgent->Height() : JQ_AnimatableUnit::GetHeight();
}

JQ_SpawnType JQ_MoveableUnit::GetSpawnType()
{
    // Counts for a unit without a spawn row, since a_eSpawnType prefers the type in the row.
    return JQ_SpawnType::Moveable;
}

void JQ_MoveableUnit::FreezePOS(bool bX, bool bY, bool bZ)
{
    if (!m_vRigidbody) {
        return;
    }
    // The flag for the whole position is cleared before the axes are set, so the outcome depends
    // on the three arguments alone and an earlier full freeze cannot linger.
    m_vRigidbody->SetFrozen(engine::Freeze::Position, false);
    m_vRigidbody->SetFrozen(engine::Freeze::PositionX, bX);
    m_vRigidbody->SetFrozen(engine::Freeze::PositionY, bY);
    m_vRigidbody->SetFrozen(engine::Freeze::PositionZ, bZ);
}

void JQ_MoveableUnit::FreezeROT(bool bX, bool bY, bool bZ)
{
    if (!m_vRigidbody) {
        return;
    }
    // Same order as in FreezePOS, for the same reason.
    m_vRigidbody->SetFrozen(engine::Freeze::Rotation, false);
    m_vRigidbody->SetFrozen(engine::Freeze::RotationX, bX);
    m_vRigidbody->SetFrozen(engine::Freeze::RotationY, bY);
    m_vRigidbody->SetFrozen(engine::Freeze::RotationZ, bZ);
}

void JQ_MoveableUnit::EnableNavAgent(bool bEnable)
{
    // A falling unit stays off the mesh.
    if (m_vRigidbody && m_vRigidbody->UseGravity()) {
        return;
    }
    if (!m_vNavAgent) {
        JQ_AnimatableUnit::EnableNavAgent(bEnable);
        return;
    }
    // With the agent off the body is frozen on all three axes, so physics cannot carry it away;
    // with the agent on the axes are free again.
    FreezePOS(!bEnable, !bEnable, !bEnable);
    m_vNavAgent->SetEnabled(bEnable);
}

bool JQ_MoveableUnit::CanControl()
{
    // A false answer here also ends a running push, as UpdatePush asks this first.
    if (!m_vNavAgent || !m_vNavAgent->IsEnabled() || !m_vNavAgent->IsOnNavMesh()) {
        return false;
    }
    return JQ_AnimatableUnit::CanControl();
}

// ---- Hits, pushes, dodges and falls ----

JQ_HitResult JQ_MoveableUnit::OnHIT(Ref<JQ_ColliderCtrl> vAttack)
{
    // The base class handles the hit first, so CanPushed sees the state that the hit led to.
    const JQ_HitResult eResult = JQ_AnimatableUnit::OnHIT(vAttack);
    if (eResult == JQ_HitResult::Hit && CanPushed()) {
        DoPUSH(vAttack);
    }
    return eResult;
}

bool JQ_MoveableUnit::CanPushed()
{
    if (m_iActiveAnimState == m_iAnimDodge) {
        return false;
    }
    return JQ_AnimatableUnit::CanPushed();
}

// Leaves a velocity in m_vPushDIR, direction times speed, and in m_fPushTime how long UpdatePush
// applies it. The attack gives direction, speed and time; a fall area may replace all three and
// add a side force. A collider without a host unit ends any push under way.
void JQ_MoveableUnit::DoPUSH(Ref<JQ_ColliderCtrl> vAttack)
{
    auto vHost = vAttack ? vAttack->a_vColliderHost() : nullptr;
    auto vAttacker = vHost ? vHost->a_vHostUnit() : nullptr;
    if (!vAttacker) {
        m_fPushTime = 0.0f;
        return;
    }
    JQ_PushDIR ePushDIR = vAttack->a_ePushDIR();
    float fVelocity = vAttack->a_fPushVelocity();
    float fTime = vAttack->a_fPushTime();
    glm::vec3 vSide(0.0f);
    const glm::vec3 vOffset = GetObject()->Position() - vAttacker->GetObject()->Position();

    if (CanFall() && m_vFall) {
        bool bUseArea = true;
        const glm::vec3 vAreaForce = m_vFall->a_vSideForce();
        // The area's force is compared with the line from attacker to struck unit. With a force of
        // (1, 0, 0), an attacker at x = 5 and the unit at x = 3, the offset is -2 and the hit
        // counts as against it: TwoDIR turns the force to (-1, 0, 0), away from the attacker,
        // while OneDIR drops the area.
        const bool bAgainst = glm::dot(vAreaForce, vOffset) < 0.0f;
        switch (m_vFall->a_eSideForce()) {
        case JQ_SideForceType::TwoDIR:
            vSide = bAgainst ? -vAreaForce : vAreaForce;
            break;
        case JQ_SideForceType::OneDIR:
            // A hit from the far side of a one-way edge ignores the area altogether.
            bUseArea = !bAgainst;
            if (bUseArea) {
                vSide = vAreaForce;
            }
            break;
        // Other types add no side force, but the area's animation and push still apply.
        default:
            break;
        }
        if (bUseArea) {
            // -1 stands for an area without a hit animation of its own.
            if (m_vFall->a_iHitAnimState() != -1) {
                ResetAnimation(m_vFall->a_iHitAnimState(), m_vFall->a_iHitBlend());
            }
            const JQ_PushDIR eAreaDIR = m_vFall->a_ePushDIR();
            // Speed, time and direction are replaced together, and only if the area names a real
            // direction; with None the attack's own values stay.
            if (eAreaDIR == JQ_PushDIR::Attacker || eAreaDIR == JQ_PushDIR::Defender ||
                eAreaDIR == JQ_PushDIR::Radiate) {
                fVelocity = m_vFall->a_fPushVelocity();
                fTime = m_vFall->a_fPushTime();
                ePushDIR = eAreaDIR;
            }
        }
    }

    glm::vec3 vDIR(0.0f);
    switch (ePushDIR) {
    case JQ_PushDIR::Attacker:
        vDIR = vAttacker->GetObject()->Forward();
        break;
    case JQ_PushDIR::Defender:
        vDIR = -GetObject()->Forward();
        break;
    case JQ_PushDIR::Radiate:
        // Two units on the same spot have no direction between them, and normalizing would give
        // NaN. The zero vector is passed on instead and ends the push below.
        vDIR = IsZero(vOffset) ? vOffset : glm::normalize(vOffset);
        break;
    default:
        break;
    }
    if (IsZero(vDIR)) {
        m_fPushTime = 0.0f;
        return;
    }
    if (!IsZero(vSide)) {
        // The side force bends the push without changing its speed.
        const glm::vec3 vBent = vDIR * fVelocity + vSide;
        if (IsZero(vBent)) {
            m_fPushTime = 0.0f;
            return;
        }
        // Direction (1, 0, 0) at speed 4 with a side force of (0, 0, 3) bends to (4, 0, 3), of
        // length 5, and is scaled back to (3.2, 0, 2.4), which is speed 4 again. A side force of
        // (-4, 0, 0) would cancel the push, which the test above catches before normalizing.
        m_vPushDIR = glm::normalize(vBent) * fVelocity;
    } else {
        m_vPushDIR = vDIR * fVelocity;
    }
    // A new push replaces the time left of an earlier one; the two do not add up.
    m_fPushTime = fTime;
}

void JQ_MoveableUnit::UpdatePush()
{
    if (!CanControl()) {
        m_fPushTime = 0.0f;
        return;
    }
    auto vSelf = GetObject();
    // With no push running, the stored position follows a living unit, whereas a unit out of HP is
    // held at the stored position.
    if (m_fPushTime <= 0.0f) {
        if (IsDie()) {
            vSelf->SetPosition(m_vUnitPOS);
        } else {
            m_vUnitPOS = vSelf->Position();
        }
        return;
    }
    const float fDelta = GameDelta();
    m_fPushTime -= fDelta;
    if (m_fPushTime < 0.0f) {
        m_fPushTime = 0.0f;
        // The check waits for the end of the frame, so it sees the position that the MoveTO below
        // still sets. With 0.02 left and a frame of 0.03 the push ends here, yet this last step
        // covers the full 0.03.
        DoCheckFall();
    }
    MoveTO(m_vUnitPOS + m_vPushDIR * fDelta);
}

bool JQ_MoveableUnit::CheckFall()
{
    auto vMesh = engine::NavMesh::Current();
    // The trace is blocked when an edge lies between the last mesh point and the unit. Without a
    // mesh nothing counts as a fall.
    return vMesh && vMesh->Raycast(m_vNavPOS, m_vUnitPOS).blocked;
}

void JQ_MoveableUnit::DoCheckFall()
{
    StartRoutine(DoCheckFALL());
}

engine::Routine JQ_MoveableUnit::DoCheckFALL()
{
    co_await engine::EndOfFrame{};
    // Tested after the wait, since later moves in the frame may have brought the unit back.
    if (CanFall() && CheckFall()) {
        StartRoutine(OnDIE());
    }
}

bool JQ_MoveableUnit::DoDIE()
{
    // A fall waits until the push is over; a unit that dies while still being pushed takes the
    // base class's death.
    if (CanFall() && CheckFall() && m_fPushTime <= 0.0f) {
        // If the fall animation is refused, nothing has been changed yet, and gravity and agent
        // stay as they were.
        if (!ResetAnimation(m_iAnimFall, m_iBlendNone)) {
            return false;
        }
        // Comes before the agent is switched off, because ResetPath clears the agent's path only
        // while it is on.
        ResetMoveFactors();
        if (m_vRigidbody && !m_vRigidbody->UseGravity()) {
            m_vRigidbody->SetUseGravity(true);
        }
        if (IsNavAgentOn()) {
            // Switched off directly: EnableNavAgent returns at once when gravity is on, and
            // otherwise would freeze the body that has to drop.
            m_vNavAgent->SetEnabled(false);
        }
        GetObject()->SetPosition(m_vUnitPOS);
        return true;
    }
    if (!JQ_AnimatableUnit::DoDIE()) {
        return false;
    }
    ResetMoveFactors();
    return true;
}

bool JQ_MoveableUnit::IsDead()
{
    // A falling unit counts as dead from the moment the fall state is active.
    return m_iActiveAnimState == m_iAnimFall || JQ_AnimatableUnit::IsDead();
}

void JQ_MoveableUnit::Revival(int iRevival, Ref<JQ_CharacterCtrl> vCharCtrl)
{
    // Compared before the base call, which may change m_iRevival; a number that is not higher than
    // the last is left to the base class alone.
    const bool bApplies = iRevival > m_iRevival;
    JQ_AnimatableUnit::Revival(iRevival, vCharCtrl);
    if (!bApplies) {
        return;
    }
    // A fall leaves gravity on and the agent off; nothing else would undo that.
    if (m_vRigidbody && m_vRigidbody->UseGravity()) {
        // Gravity has to be off before EnableNavAgent below, which does nothing for a falling
        // unit. The velocity is cleared so that the speed of the fall does not carry on.
        m_vRigidbody->SetUseGravity(false);
        m_vRigidbody->SetVelocity(glm::vec3(0.0f));
    }
    ResetMoveFactors();
    EnableNavAgent(true);
    glm::vec3 vPOS = GetObject()->Position();
    auto vMesh = engine::NavMesh::Current();
    // A unit that dropped too far from the mesh, or has no mesh to ask, returns to its last mesh
    // point instead of where it lies.
    if (m_vNavAgent && (!vMesh || !vMesh->SamplePosition(vPOS, m_vNavAgent->Height() * 2.0f))) {
        vPOS = m_vNavPOS;
    }
    ResetPOS(vPOS);
    // The zone it fell from no longer holds it; one it still stands in takes it again.
    if (m_vFall) {
        EnableFall(m_vFall, false);
    }
}

void JQ_MoveableUnit::DoDODGE()
{
    // A refused dodge returns before the delay starts and before the stick's flag is cleared, so
    // GetJoyCMD goes on reporting it.
    if (m_fDodgeTime > 0.0f || !ResetAnimation(m_iAnimDodge, m_iBlendNone)) {
        return;
    }
    m_fDodgeTime = JQ_Constant::a_fDodgeDelay();
    if (m_vNetstick) {
        m_vNetstick->ResetTouched(JQ_JoyCMD::Dodge);
    }
    ResetRecoverTime();
    ResetWarped();
}

// ---- Stick and AI ----

JQ_JoyCMD JQ_MoveableUnit::GetJoyCMD()
{
    if (m_vNetstick && m_vNetstick->GetTouched(JQ_JoyCMD::Dodge)) {
        return JQ_JoyCMD::Dodge;
    }
    return JQ_AnimatableUnit::GetJoyCMD();
}

void JQ_MoveableUnit::DoJoyCMD(JQ_JoyCMD eJoyCMD)
{
    if (eJoyCMD == JQ_JoyCMD::Dodge) {
        DoDODGE();
        return;
    }
    JQ_AnimatableUnit::DoJoyCMD(eJoyCMD);
}

void JQ_MoveableUnit::UpdateNetstick(JQ_JoyCMD eJoyCMD, int iMoveDIR)
{
    JQ_AnimatableUnit::UpdateNetstick(eJoyCMD, iMoveDIR);
    // The stick takes over from any AI route. This also drops the move state to 0, where it stays
    // if a push is running.
    ResetPath();
    if (m_fPushTime > 0.0f) {
        return;
    }
    SetMoveState(m_iNetstickDIR != -1 ? m_iAnimMove : 0);
    // Velocity is given only once the walk animation is active, so the unit does not slide ahead
    // of it.
    if (m_iActiveAnimState == m_iAnimMove && m_vNavAgent) {
        m_vNavAgent->SetVelocity(GetObject()->Forward() * m_fMoveSpeed);
    }
}

Ref<JQ_AnimatableUnit> JQ_MoveableUnit::UpdateAI()
{
    auto vTarget = JQ_AnimatableUnit::UpdateAI();
    // The base step has already run, but a pushed unit reports no target and keeps its path
    // untouched.
    if (m_fPushTime > 0.0f) {
        return nullptr;
    }
    const bool bMoving = m_iActiveAnimState == m_iAnimIdle || m_iActiveAnimState == m_iAnimMove ||
                         m_iActiveAnimState == m_iAnimDash;
    if (!m_vAISkill || !vTarget || !bMoving || a_eSpawnType() != JQ_SpawnType::Moveable) {
        ResetPath();
        return vTarget;
    }
    glm::vec3 vDestination(0.0f);
    switch (m_eAISkill) {
    case JQ_SkillStatus::TooClose: {
        Dash();
        // Dash only asks for the state; until the animation has changed, no destination is set.
        if (m_iActiveAnimState != m_iAnimMove && m_iActiveAnimState != m_iAnimDash) {
            return vTarget;
        }
        const glm::vec3 vPOS = GetObject()->Position();
        glm::vec3 vAway = Flat(vPOS - vTarget->GetPosAsTARGET(m_vAISkill));
        // A unit at (2, 0, 0) with its target at the origin heads for (12, 0, 0). If both stand on
        // one spot there is no direction away, and its own facing is used.
        vAway = IsZero(vAway) ? Flat(GetObject()->Forward()) : glm::normalize(vAway);
        vDestination = vPOS + vAway * m_fRetreat;
        break;
    }
    case JQ_SkillStatus::TooFar:
        Dash();
        if (m_iActiveAnimState != m_iAnimMove && m_iActiveAnimState != m_iAnimDash) {
            return vTarget;
        }
        vDestination = vTarget->GetPosAsTARGET(m_vAISkill);
        break;
    default:
        ResetPath();
        return vTarget;
    }
    ResetDestination(vDestination);
    return vTarget;
}

// ---- Grabs ----

bool JQ_MoveableUnit::DoGrabHit(glm::vec3 vAttack, int iBlend)
{
    const bool bGrabbed = JQ_AnimatableUnit::DoGrabHit(vAttack, iBlend);
    if (bGrabbed) {
        // A push still running would otherwise drag the unit out of the grip.
        ResetMoveFactors();
    }
    return bGrabbed;
}

Shared<JQ_Grip> JQ_MoveableUnit::OnGrabPull(int iGrab)
{
    auto vGrip = JQ_AnimatableUnit::OnGrabPull(iGrab);
    if (vGrip) {
        // A thrower holds its ground; a mounted unit makes way for nobody.
        SetNavPriority(vGrip->a_eType() == JQ_GripType::Mount ? m_iNavPriorityMAX : m_iNavPriorityMIN);
    }
    return vGrip;
}

void JQ_MoveableUnit::ReleaseAllGrab()
{
    SetNavPriority(m_iNavPriority);
    JQ_AnimatableUnit::ReleaseAllGrab();
}

void JQ_MoveableUnit::OnFinishGrip(Shared<JQ_Grip> vGrip)
{
    JQ_AnimatableUnit::OnFinishGrip(vGrip);
    if (!vGrip) {
        return;
    }
    if (vGrip->a_eType() == JQ_GripType::Throw) {
        // A throw may end beyond an edge, so it gets the same check as a finished push.
        DoCheckFall();
    } else if (vGrip->a_eType() == JQ_GripType::Mount) {
        // The stored position takes the object's place, so that the next push starts from there.
        m_vUnitPOS = GetObject()->Position();
    }
}

void JQ_MoveableUnit::OnChangeActiveAnimState(int iActiveAnimState)
{
    // m_iActiveAnimState is still the state being left. Leaving a grab releases it, which restores
    // the priority too; from m_iAnimNone there is nothing to undo, and the agent keeps the 0 set
    // at creation.
    if (m_iActiveAnimState != m_iAnimNone) {
        if (m_iActiveAnimState == m_iAnimGrab) {
            ReleaseAllGrab();
        } else {
            SetNavPriority(m_iNavPriority);
        }
    }
    // Has to follow the restoring above, or the dash priority would be overwritten at once.
    if (iActiveAnimState == m_iAnimDash) {
        SetNavPriority(m_iNavPriorityMIN);
    }
    JQ_AnimatableUnit::OnChangeActiveAnimState(iActiveAnimState);
}
