#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/JQ_Components.h"

class JQ_AnimatableUnit;
class JQ_Grip;

// A grab point of a unit's model: it reaches out to a docking point of the target over
// the docking time, stretching the chain that carries it, then pulls the gap shut.
class JQ_GrabCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GrabCtrl, JQ_SimpleComp)
public:
    const Ref<JQ_AnimatableUnit>& a_vTarget() const { return m_vTarget; }
    void a_vTarget(Ref<JQ_AnimatableUnit> vTarget) { m_vTarget = std::move(vTarget); }
    const Ref<JQ_AnimatableUnit>& a_vHost() const { return m_vHost; }
    const Shared<JQ_Grip>& a_vGrip() const { return m_vGrip; }

    // Starts reaching for the target's docking point; false when the grip, the host or
    // the target is missing, either is dead, or the target lacks the docking point.
    virtual bool Grab(Shared<JQ_Grip> vGrip);
    virtual void Pull();
    // With bFinish the seized unit hears that its grip ended.
    virtual void ReleaseGrab(bool bFinish);
    virtual void ReleasePull();
    // The reach: the grab point moves towards the docking point, then follows it.
    virtual void LateUpdateGrab();
    // The pull: the seized unit or the host closes part of the gap.
    virtual void LateUpdatePull();

private:
    Ref<JQ_AnimatableUnit> m_vTarget;
    Ref<JQ_AnimatableUnit> m_vHost;
    Ref<engine::Object> m_vRoot;
    Ref<engine::Object> m_vDocking;
    Shared<JQ_Grip> m_vGrip;
    float m_fTension = 0.0f;
    float m_fTime = 0.0f;
    bool m_bPull = false;
};
