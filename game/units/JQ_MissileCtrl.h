#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/JQ_Components.h"

class JQ_AnimatableUnit;

// A projectile of an effect that homes in on one unit over a fixed flight time, or,
// with nothing to pursue, follows the animated host transform of its effect.
class JQ_MissileCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_MissileCtrl, JQ_Component)
public:
    const Ref<JQ_AnimatableUnit>& a_vTarget() const { return m_vTarget; }
    void a_vTarget(Ref<JQ_AnimatableUnit> vTarget);

    // The steering of one pursuit step.
    virtual void CalcMissile();
    // One pursuit step; whether the missile pursued in this frame.
    virtual bool UpdateMissile();
    // All four host transforms are set and the missile is not in look-at mode.
    virtual bool HasAnimHost();

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    // The host's change of scale since the previous frame.
    float ScaleRatio() const;
    // The missile and the frame buffer take the host's pose.
    void FollowHost();

    Ref<JQ_AnimatableUnit> m_vTarget;
    Ref<engine::Object> m_vAnimHost;
    Ref<engine::Object> m_vFrameBUF;
    Ref<engine::Object> m_vConverter;
    Ref<engine::Object> m_vPursuer;
    float m_fLostTime = 0.0f;
    float m_fHitTime = 0.0f;
    float m_fDelay = 0.0f;
    bool m_bUseHitPoint = true;
    bool m_bIgnorePitch = false;
    bool m_bIgnoreWarp = false;
    bool m_bFireOnTargetPOS = false;
    bool m_bLookAtOnFire = false;
    float m_fCurLostTime = 0.0f;
    float m_fCurHitTime = 1.0f;
    float m_fCurDelay = 0.0f;
    bool m_bLastPursue = false;
    bool m_bFired = false;
    glm::vec3 m_vFirePOS{0.0f};
};
