#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/animation/Curve.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/units/JQ_CamTYPE.h"

namespace engine {
class AudioListener;
}

class JQ_UnitBase;

// The follow camera of a scene with units: it keeps a distance and a pitch from its
// target, looking along its own yaw (free) or from a centre unit through the target
// (centred). Mode and centre changes blend over a warp; following is smoothed.
class JQ_CameraCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_CameraCtrl, JQ_Component)
public:
    const Ref<JQ_UnitBase>& a_vCenter() const { return m_vCenter; }
    void a_vCenter(Ref<JQ_UnitBase> vCenter) { ResetCenter(std::move(vCenter)); }
    const Ref<JQ_UnitBase>& a_vTarget() const { return m_vTarget; }
    void a_vTarget(Ref<JQ_UnitBase> vTarget) { SetCamTarget(std::move(vTarget)); }
    float a_fDistance() const { return m_fDistance; }
    void a_fDistance(float fDistance) { m_fDistance = fDistance; }
    // Degrees.
    float a_fCenterDIR() const { return m_fCenterDIR; }
    void a_fCenterDIR(float fCenterDIR) { m_fCenterDIR = fCenterDIR; }
    float a_fFollowTime() const { return m_fFollowTime; }
    void a_fFollowTime(float fFollowTime) { m_fFollowTime = fFollowTime; }
    float a_fWarpTime() const { return m_fWarpTime; }
    void a_fWarpTime(float fWarpTime) { m_fWarpTime = fWarpTime; }
    float a_fBasePitch() const { return m_fBasePitch; }
    void a_fBasePitch(float fBasePitch) { m_fBasePitch = fBasePitch; }
    bool a_bIgnoreFollow() const { return m_bIgnoreFollow; }
    void a_bIgnoreFollow(bool bIgnoreFollow) { m_bIgnoreFollow = bIgnoreFollow; }
    JQ_CameraCtrl();

    JQ_CamTYPE a_eCamTYPE() const { return m_eCamTYPE; }
    // Yaw of the free mode, degrees.
    float a_fDIR() const { return m_fDIR; }
    // The centre unit's world position; zero without one.
    glm::vec3 a_vCenterPOS() const;
    // None without a centre unit.
    JQ_UnitType a_eCenterTYPE() const;
    // 0 without a centre unit.
    std::int64_t a_lCenterID() const;

    // Where the camera stands in that mode.
    virtual glm::vec3 GetCamPOS(JQ_CamTYPE eCamTYPE);
    // In free mode: keep the centred camera's yaw, or go back to the configured one.
    virtual void ResetDIR(bool bKeepDIR);
    virtual void InitCamera(JQ_CamTYPE eCamTYPE, Ref<JQ_UnitBase> vCenter, float fPitch, float fYaw,
                            float fCenterDIR);
    // The centre becomes the front or the end unit, when both are set.
    virtual void InitCameraBothSide(bool bFront);
    virtual void ResetTYPE(JQ_CamTYPE eCamTYPE);
    virtual void ResetCenter(Ref<JQ_UnitBase> vCenter);
    virtual void ResetKeepDIR(bool bKeepDIR);
    virtual void EnableKeepDIR();
    virtual void DisableKeepDIR();
    virtual void ToCenteredTYPE();
    virtual void ToFreeTYPE();
    // Switches the camera on and follows the unit.
    virtual void SetCamTarget(Ref<JQ_UnitBase> vUnit);
    void SetWarpTIME();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

private:
    // The point the camera looks at on the target.
    glm::vec3 TargetPOS() const;

    engine::Curve m_vFollow;
    engine::Curve m_vPitch;
    Ref<engine::AudioListener> m_vAudioListener;
    JQ_CamTYPE m_eCamTYPE = JQ_CamTYPE::free;
    Ref<JQ_UnitBase> m_vTarget;
    Ref<JQ_UnitBase> m_vCenter;
    Ref<JQ_UnitBase> m_vFront;
    Ref<JQ_UnitBase> m_vEnd;
    float m_fPitchLength = 0.0f;
    float m_fPitchStart = 0.0f;
    float m_fFollowTime = 0.0f;
    float m_fCenterDIR = 0.0f;
    float m_fWarpTime = 0.0f;
    float m_fDistance = 0.0f;
    bool m_bKeepDIR = false;
    float m_fBasePitch = 0.0f;
    bool m_bIgnoreFollow = false;
    float m_fWarpTIME = 0.0f;
    float m_fDIR = 0.0f;
    glm::vec3 m_vROT{0.0f};
};
