/*
 * Runs a grab as two motions that share one grip and one docking point. The target must be set
 * before Grab, which stores its state only once every check has passed. From then on
 * LateUpdateGrab moves the grab point, and after Pull, LateUpdatePull also moves one of the two
 * units. ReleasePull ends the second motion alone; ReleaseGrab ends both and forgets the target,
 * so the next grab needs it set again.
 */
#include "game/units/JQ_GrabCtrl.h"

#include <glm/geometric.hpp>

#include "engine/core/VectorMath.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/units/JQ_AnimatableUnit.h"
#include "game/units/JQ_Grip.h"

ENGINE_DESCRIBE(JQ_GrabCtrl, FIELD(m_vHost), FIELD(m_vRoot))

namespace {

// The game clock's frame time, which stops while the game is paused.
float GameDelta()
{
    auto vTimeMGR = JQ_TimeMGR::a_inst();
    return vTimeMGR ? vTimeMGR->a_fDelta() : 0.0f;
}

} // namespace

bool JQ_GrabCtrl::Grab(Shared<JQ_Grip> vGrip)
{
    if (!vGrip || !m_vHost || !m_vTarget || m_vHost->IsDead() || m_vTarget->IsDead()) {
        return false;
    }
    auto vDocking = m_vTarget->GetDockingPoint(vGrip->a_iDocking());
    if (!vDocking) {
        return false;
    }
    m_vDocking = vDocking;
    m_fTime = vGrip->a_fDockingTime();
    m_vGrip = vGrip;
    return true;
}

void JQ_GrabCtrl::Pull()
{
    m_fTension = m_vGrip ? m_vGrip->a_fTension() : 0.0f;
    m_bPull = true;
}

void JQ_GrabCtrl::ReleaseGrab(bool bFinish)
{
    // Must come before the fields are cleared, because the target is handed the grip.
    if (m_vTarget && bFinish) {
        m_vTarget->OnFinishGrip(m_vGrip);
    }
    m_vDocking = nullptr;
    m_vTarget = nullptr;
    m_vGrip = nullptr;
    m_bPull = false;
    m_fTime = 0.0f;
}

void JQ_GrabCtrl::ReleasePull()
{
    m_fTension = 0.0f;
    m_bPull = false;
}

void JQ_GrabCtrl::LateUpdateGrab()
{
    if (!m_vGrip || !m_vDocking || !m_vHost || !m_vTarget || m_vHost->IsDead()) {
        return;
    }
    auto vPoint = GetObject();
    const float fDelta = GameDelta();
    const glm::vec3 vCurrent = vPoint->Position();
    const glm::vec3 vDock = m_vDocking->Position();
    glm::vec3 vNext = vDock;
    // Covering delta/time of what is left gives an even approach to a still target: with 0.5 s
    // left and 0.25 s frames, half the gap goes now and the rest in the next frame. Once the time
    // is up, the point is put on the dock at every call.
    if (m_fTime > fDelta) {
        vNext = vCurrent + (vDock - vCurrent) * fDelta / m_fTime;
        m_fTime -= fDelta;
    } else {
        m_fTime = 0.0f;
    }

    // Stretch the chain from its root so that the grab point can sit at the new place.
    auto vParent = vPoint->Parent();
    if (m_vRoot && vParent && vParent != m_vRoot && vPoint->IsChildOf(m_vRoot)) {
        const glm::vec3 vRootPOS = m_vRoot->Position();
        const glm::vec3 vFrom = vCurrent - vRootPOS;
        const float fFrom = glm::length(vFrom);
        if (fFrom > 0.0f) {
            const glm::vec3 vTo = vNext - vRootPOS;
            const float fTo = glm::length(vTo);
            m_vRoot->SetRotation(engine::FromToRotation(vFrom, vTo) * m_vRoot->Rotation());
            // Only the links between the root and the point are scaled: when the distance grows
            // from 2 to 3, their local offsets are multiplied by 1.5. The point itself is placed
            // exactly by the last statement.
            for (auto vLink = vParent; vLink && vLink != m_vRoot; vLink = vLink->Parent()) {
                vLink->SetLocalPosition(vLink->LocalPosition() * (fTo / fFrom));
            }
        }
    }
    vPoint->SetPosition(vNext);
}

void JQ_GrabCtrl::LateUpdatePull()
{
    if (!m_vGrip || !m_bPull || !m_vDocking || !m_vHost || !m_vTarget || m_vHost->IsDead()) {
        return;
    }
    const float fDelta = GameDelta();
    const glm::vec3 vPoint = GetObject()->Position();
    const glm::vec3 vDock = m_vDocking->Position();
    glm::vec3 vGoal = vPoint;
    // The difference between vGoal and vDock is the share of the gap to close now: a gap of 4 with
    // 0.5 s left and a 0.25 s frame gives 2. When the time is up, vGoal stays at the grab point
    // and the whole remaining gap closes.
    if (m_fTension > fDelta) {
        vGoal = vDock + (vPoint - vDock) * fDelta / m_fTension;
        m_fTension -= fDelta;
    } else {
        m_fTension = 0.0f;
    }
    // Both cases shift by the same distance in opposite directions: Mount brings the host towards
    // the dock, Throw brings the target towards the grab point.
    switch (m_vGrip->a_eType()) {
    case JQ_GripType::Mount:
        m_vHost->MoveTO(m_vHost->GetObject()->Position() + (vDock - vGoal));
        break;
    case JQ_GripType::Throw:
        m_vTarget->MoveTO(m_vTarget->GetObject()->Position() + (vGoal - vDock));
        break;
    default:
        break;
    }
}
