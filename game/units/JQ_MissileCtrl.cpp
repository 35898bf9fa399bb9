/*
 * Moves a projectile once per late frame. OnLateFrame lets UpdateMissile try a pursuit step first;
 * when none is made and the host transforms are set, the missile takes the host's pose instead.
 * UpdateMissile checks target, delay and remaining flight time, and CalcMissile does the steering.
 * The remaining flight time also serves as the blend weight, falling from 1 to 0 on the way to the
 * target. In look-at mode the first step only turns the missile and drops the target.
 */
#include "game/units/JQ_MissileCtrl.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/VectorMath.h"
#include "engine/scene/World.h"
#include "game/foundation/JQ_Util.h"
#include "game/units/JQ_AnimatableUnit.h"

ENGINE_DESCRIBE(JQ_MissileCtrl, FIELD(m_vAnimHost), FIELD(m_vFrameBUF), FIELD(m_vConverter),
                FIELD(m_vPursuer), FIELD(m_fLostTime), FIELD(m_fHitTime), FIELD(m_fDelay),
                FIELD(m_bUseHitPoint), FIELD(m_bIgnorePitch), FIELD(m_bIgnoreWarp), FIELD(m_bFireOnTargetPOS),
                FIELD(m_bLookAtOnFire))

namespace {

constexpr float kMinLookLength = 0.0000001f;

// Takes the host's local scale and world pose.
void CopyPose(const Ref<engine::Object>& vTo, const Ref<engine::Object>& vHost)
{
    vTo->SetLocalScale(vHost->LocalScale());
    vTo->SetPosition(vHost->Position());
    vTo->SetRotation(vHost->Rotation());
}

} // namespace

void JQ_MissileCtrl::a_vTarget(Ref<JQ_AnimatableUnit> vTarget)
{
    m_vTarget = std::move(vTarget);
}

bool JQ_MissileCtrl::HasAnimHost()
{
    return !m_bLookAtOnFire && m_vAnimHost && m_vFrameBUF && m_vConverter && m_vPursuer;
}

float JQ_MissileCtrl::ScaleRatio() const
{
    // The buffer still holds the host's scale from the last copy, so a host growing from 2 to 3
    // gives 1.5. A buffer scale of 0 gives 0 instead of a division by zero.
    const float fBuffer = JQ_Util::GetMAX(m_vFrameBUF->LocalScale());
    return fBuffer == 0.0f ? 0.0f : JQ_Util::GetMAX(m_vAnimHost->LocalScale()) / fBuffer;
}

void JQ_MissileCtrl::FollowHost()
{
    // The ratio must be taken before the buffer is overwritten, or it would come out as 1.
    ResetParticleSCALEs(ScaleRatio());
    CopyPose(GetObject(), m_vAnimHost);
    CopyPose(m_vFrameBUF, m_vAnimHost);
}

void JQ_MissileCtrl::OnCreate()
{
    JQ_Component::OnCreate();
    if (HasAnimHost()) {
        CopyPose(GetObject(), m_vAnimHost);
        CopyPose(m_vFrameBUF, m_vAnimHost);
        // There is no earlier frame to compare with yet, so the particles take the full host
        // scale.
        ResetParticleSCALEs(JQ_Util::GetMAX(m_vAnimHost->LocalScale()));
    }
    if (!m_bLookAtOnFire) {
        m_fCurLostTime = m_fLostTime;
        m_fCurDelay = m_fDelay;
        m_fCurHitTime = m_fHitTime;
    }
}

void JQ_MissileCtrl::OnLateFrame()
{
    JQ_Component::OnLateFrame();
    if (UpdateMissile() || !HasAnimHost()) {
        return;
    }
    ResetParticleSCALEs(ScaleRatio());
    // The host's world pose is turned into a local pose under the converter's parent. The pursuer
    // takes over those local values, and the missile then reads the pursuer's world pose.
    m_vConverter->SetPosition(m_vAnimHost->Position());
    m_vConverter->SetRotation(m_vAnimHost->Rotation());
    m_vPursuer->SetLocalPosition(m_vConverter->LocalPosition());
    m_vPursuer->SetLocalRotation(m_vConverter->LocalRotation());
    auto vSelf = GetObject();
    vSelf->SetLocalScale(m_vAnimHost->LocalScale());
    vSelf->SetPosition(m_vPursuer->Position());
    vSelf->SetRotation(m_vPursuer->Rotation());
    CopyPose(m_vFrameBUF, m_vAnimHost);
}

bool JQ_MissileCtrl::UpdateMissile()
{
    if (!m_vTarget) {
        return false;
    }
    // The target is dropped for good here: a unit that stops being warped is not pursued again
    // unless it is set anew.
    if (m_vTarget->IsDead() || (m_vTarget->a_bIsWarped() && !m_bIgnoreWarp)) {
        m_vTarget = nullptr;
        return false;
    }
    const float fDelta = engine::Time::Delta();
    // With a delay of 0.05 s and 0.02 s frames, two frames only count down and the third one
    // pursues.
    if (m_fCurDelay > fDelta) {
        m_fCurDelay -= fDelta;
        return false;
    }
    m_fCurDelay = 0.0f;
    // The flight time is not refilled after creation, so once the landing step is done the missile
    // stays out of pursuit.
    if (m_fCurHitTime <= 0.0f && !m_bLastPursue) {
        m_fCurHitTime = 0.0f;
        return false;
    }
    CalcMissile();
    if (m_bLastPursue) {
        m_bLastPursue = false;
        m_fCurHitTime = 0.0f;
    } else if (m_fCurHitTime <= 0.0f) {
        // One more step at blend 0 lands the missile on the target point.
        m_bLastPursue = true;
        m_fCurHitTime = 0.0f;
    }
    return true;
}

void JQ_MissileCtrl::CalcMissile()
{
    if (HasAnimHost()) {
        FollowHost();
    }
    auto vSelf = GetObject();
    const glm::vec3 vTargetPOS =
        m_bUseHitPoint ? m_vTarget->GetHitPoint() : m_vTarget->GetObject()->Position();
    glm::vec3 vDIR = vTargetPOS - vSelf->Position();

    if (!m_bFired) {
        m_vFirePOS = vSelf->Position();
        m_bFired = true;
        if (m_bLookAtOnFire) {
            if (m_bIgnorePitch) {
                vDIR.y = 0.0f;
            }
            if (glm::dot(vDIR, vDIR) > kMinLookLength) {
                vSelf->SetRotation(engine::LookRotation(vDIR));
            }
            m_fCurHitTime = 0.0f;
            m_vTarget = nullptr;
            return;
        }
    }

    if (glm::dot(vDIR, vDIR) == 0.0f) {
        m_fCurHitTime = 0.0f;
    } else {
        // The blend starts at 1, which leaves the missile in place, and shrinks with the time
        // left. Firing on the target position uses 0 from the first step, which puts the missile
        // straight on the target point.
        const float fBlend = (m_bFireOnTargetPOS || m_bLastPursue) ? 0.0f : m_fCurHitTime / m_fHitTime;
        glm::vec3 vLook = vDIR;
        if (m_bIgnorePitch) {
            vLook.y = 0.0f;
        }
        if (glm::dot(vLook, vLook) > kMinLookLength) {
            vSelf->SetRotation(engine::ClampedSlerp(engine::LookRotation(vLook), vSelf->Rotation(), fBlend));
        }
        // Two blends bend the path: first between target and fire point, then between that point
        // and the current position. Firing from 0 at a target at 10, with half the time left and
        // the missile at 2, vLine is 5 and the new position 3.5.
        const glm::vec3 vLine = glm::mix(vTargetPOS, m_vFirePOS, fBlend);
        vSelf->SetPosition(glm::mix(vLine, vSelf->Position(), fBlend));
        if (!m_bLastPursue) {
            m_fCurHitTime -= engine::Time::Delta();
        }
    }

    // A lost time of 0 from the start means no limit; otherwise the target is released when it
    // runs out, even in mid-flight.
    if (m_fCurLostTime > 0.0f) {
        const float fDelta = engine::Time::Delta();
        if (m_fCurLostTime <= fDelta) {
            m_fCurLostTime = 0.0f;
            m_vTarget = nullptr;
        } else {
            m_fCurLostTime -= fDelta;
        }
    }
}
