/*
 * Keeps a camera at a set distance behind a target unit and turns it towards that unit. GetCamPOS
 * works out the wanted place from a pitch and a yaw: the free type uses the stored m_fDIR, the
 * centred type the direction from the target to a centre unit. OnLateFrame closes the gap to that
 * place, by the follow time or, after a switch of type or centre, by a warp countdown. Without a
 * target nothing moves.
 */
#include "game/units/JQ_CameraCtrl.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/core/VectorMath.h"
#include "engine/scene/World.h"
#include "game/units/JQ_UnitBase.h"

ENGINE_DESCRIBE(JQ_CameraCtrl, FIELD(m_vFollow), FIELD(m_vPitch), FIELD(m_vAudioListener), FIELD(m_eCamTYPE),
                FIELD(m_vFront), FIELD(m_vEnd), FIELD(m_fPitchLength), FIELD(m_fPitchStart),
                FIELD(m_fFollowTime), FIELD(m_fCenterDIR), FIELD(m_fWarpTime), FIELD(m_fDistance),
                FIELD(m_bKeepDIR), FIELD(m_fBasePitch), FIELD(m_bIgnoreFollow), METHOD(ResetCenter),
                METHOD(EnableKeepDIR), METHOD(DisableKeepDIR), METHOD(ToCenteredTYPE), METHOD(ToFreeTYPE),
                METHOD(SetWarpTIME), METHOD(ResetKeepDIR))

namespace {

// The identity on 0..1.
engine::Curve DefaultFollow()
{
    return engine::Curve({{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}});
}

// An ease from +0.3 down to -0.3.
engine::Curve DefaultPitch()
{
    return engine::Curve({{0.0f, 0.3f, 1.0f, 0.0f}, {1.0f, -0.3f, 0.0f, 1.0f}});
}

// The yaw, in degrees, that turns world forward onto the horizontal vector.
float YawOf(glm::vec3 vDIR)
{
    // The x part comes first because yaw 0 is +Z: (1, 0, 0) gives 90, and a zero vector gives 0.
    return glm::degrees(std::atan2(vDIR.x, vDIR.z));
}

} // namespace

JQ_CameraCtrl::JQ_CameraCtrl() : m_vFollow(DefaultFollow()), m_vPitch(DefaultPitch()) {}

void JQ_CameraCtrl::OnCreate()
{
    JQ_Component::OnCreate();
    m_vROT = GetObject()->EulerAngles();
    ResetDIR(false);
    // Nothing renders or moves until a target is given. An object that starts inactive
    // is created by the activation that gives it its target, and stays on.
    if (!m_vTarget) {
        GetObject()->SetActive(false);
    }
}

void JQ_CameraCtrl::OnStart()
{
    JQ_Component::OnStart();
    if (m_vTarget) {
        GetObject()->SetPosition(GetCamPOS(m_eCamTYPE));
    }
}

glm::vec3 JQ_CameraCtrl::TargetPOS() const
{
    return m_vTarget->a_vCamTarget();
}

glm::vec3 JQ_CameraCtrl::a_vCenterPOS() const
{
    return m_vCenter ? m_vCenter->GetObject()->Position() : glm::vec3(0.0f);
}

JQ_UnitType JQ_CameraCtrl::a_eCenterTYPE() const
{
    return m_vCenter ? m_vCenter->a_eUnitTYPE() : JQ_UnitType::None;
}

std::int64_t JQ_CameraCtrl::a_lCenterID() const
{
    return m_vCenter ? m_vCenter->a_lUnitID() : 0;
}

// Needs a target, which callers check first. With no centre unit, the centred type turns about the
// world origin.
glm::vec3 JQ_CameraCtrl::GetCamPOS(JQ_CamTYPE eCamTYPE)
{
    const glm::vec3 vTargetPOS = TargetPOS();
    float fPitch = m_fBasePitch + m_vROT.x;
    float fYaw = m_fDIR;
    if (eCamTYPE == JQ_CamTYPE::centered) {
        glm::vec3 vDIR = a_vCenterPOS() - m_vTarget->GetObject()->Position();
        // Height is dropped so that only ground distance affects the pitch and yaw.
        vDIR.y = 0.0f;
        float fExtra = 0.0f;
        if (m_fPitchLength > 0.0f) {
            const float fLength = glm::length(vDIR);
            // With a start of 10 and a length of 20, a distance of 15 gives 5 / 20 = 0.25; below
            // 10 it is 0 and beyond 30 it is 1.
            float fT = m_fPitchStart > 0.0f ? fLength - m_fPitchStart : fLength;
            if (fT < 0.0f) {
                fT = 0.0f;
            } else if (fT > m_fPitchLength) {
                fT = 1.0f;
            } else {
                fT = fT / m_fPitchLength;
            }
            // The curve scales the pitch itself: at 40 degrees the default adds 12 when close and
            // takes off 12 when far.
            fExtra = m_vROT.x * m_vPitch.Evaluate(fT);
        }
        fPitch = fExtra + m_fBasePitch + m_vROT.x;
        fYaw = YawOf(vDIR) + m_fCenterDIR;
    }
    const float fP = glm::radians(fPitch);
    const float fY = glm::radians(fYaw);
    const glm::vec3 vForward(std::cos(fP) * std::sin(fY), -std::sin(fP), std::cos(fP) * std::cos(fY));
    // Positive pitch raises the camera: 30 degrees at distance 10 puts it 5 above the target and
    // about 8.7 behind.
    return vTargetPOS - m_fDistance * vForward;
}

void JQ_CameraCtrl::ResetDIR(bool bKeepDIR)
{
    if (m_eCamTYPE != JQ_CamTYPE::free) {
        return;
    }
    if (bKeepDIR && m_vTarget) {
        // Takes the heading the centred view would have now, so the free view carries on from it.
        const glm::vec3 vDIR = TargetPOS() - GetCamPOS(JQ_CamTYPE::centered);
        m_fDIR = YawOf(vDIR);
    } else {
        m_fDIR = m_vROT.y;
    }
}

void JQ_CameraCtrl::InitCamera(JQ_CamTYPE eCamTYPE, Ref<JQ_UnitBase> vCenter, float fPitch, float fYaw,
                               float fCenterDIR)
{
    m_eCamTYPE = eCamTYPE;
    m_vCenter = std::move(vCenter);
    m_vROT.x = fPitch;
    m_vROT.y = fYaw;
    m_fCenterDIR = fCenterDIR;
    m_fDIR = fYaw;
}

void JQ_CameraCtrl::InitCameraBothSide(bool bFront)
{
    if (m_vFront && m_vEnd) {
        m_vCenter = bFront ? m_vFront : m_vEnd;
    }
}

void JQ_CameraCtrl::ResetTYPE(JQ_CamTYPE eCamTYPE)
{
    if (eCamTYPE == m_eCamTYPE) {
        return;
    }
    SetWarpTIME();
    // Set before ResetDIR, which does nothing unless the type is already free.
    m_eCamTYPE = eCamTYPE;
    ResetDIR(m_bKeepDIR);
}

void JQ_CameraCtrl::ResetCenter(Ref<JQ_UnitBase> vCenter)
{
    if (vCenter == m_vCenter) {
        return;
    }
    // The free type does not place the camera by the centre, so it needs no warp.
    if (m_eCamTYPE == JQ_CamTYPE::centered) {
        SetWarpTIME();
    }
    m_vCenter = std::move(vCenter);
}

void JQ_CameraCtrl::ResetKeepDIR(bool bKeepDIR)
{
    m_bKeepDIR = bKeepDIR;
}

void JQ_CameraCtrl::EnableKeepDIR()
{
    ResetKeepDIR(true);
}

void JQ_CameraCtrl::DisableKeepDIR()
{
    ResetKeepDIR(false);
}

void JQ_CameraCtrl::ToCenteredTYPE()
{
    ResetTYPE(JQ_CamTYPE::centered);
}

void JQ_CameraCtrl::ToFreeTYPE()
{
    ResetTYPE(JQ_CamTYPE::free);
}

void JQ_CameraCtrl::SetCamTarget(Ref<JQ_UnitBase> vUnit)
{
    // Stored before the activation, since OnCreate switches the object off again if it finds no
    // target.
    m_vTarget = std::move(vUnit);
    if (!GetObject()->IsActiveSelf()) {
        GetObject()->SetActive(true);
    }
}

void JQ_CameraCtrl::SetWarpTIME()
{
    // m_fWarpTIME is the countdown and m_fWarpTime its full length. A length of 0 means no warp,
    // which also keeps OnLateFrame from dividing by it.
    m_fWarpTIME = m_fWarpTime;
}

void JQ_CameraCtrl::OnLateFrame()
{
    JQ_Component::OnLateFrame();
    if (!m_vTarget) {
        return;
    }
    const float fDelta = engine::Time::Delta();
    float fBlend = 1.0f;
    if (m_fWarpTIME > 0.0f) {
        // Grows from 0 as the countdown runs: with 0.25 of 1 second left it is 0.75. It applies to
        // the gap still open, not to the one at the start.
        fBlend = 1.0f - m_fWarpTIME / m_fWarpTime;
        m_fWarpTIME -= fDelta;
    } else if (!m_bIgnoreFollow && m_fFollowTime > 0.0f) {
        // A 0.02 second frame with a follow time of 0.1 closes a fifth of the remaining gap under
        // the default curve.
        fBlend = fDelta / m_fFollowTime;
    }
    const glm::vec3 vTargetPOS = TargetPOS();
    if (m_vAudioListener) {
        m_vAudioListener->GetObject()->SetPosition(vTargetPOS);
    }
    auto vSelf = GetObject();
    vSelf->SetPosition(
        engine::ClampedLerp(vSelf->Position(), GetCamPOS(m_eCamTYPE), m_vFollow.Evaluate(fBlend)));
    // Done after the move, because the rotation depends on the new position.
    vSelf->LookAt(vTargetPOS, glm::vec3(0.0f, 1.0f, 0.0f));
}
