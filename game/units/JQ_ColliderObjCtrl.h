#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "game/foundation/JQ_Components.h"
#include "game/units/JQ_AreaType.h"
#include "game/units/JQ_PushDIR.h"
#include "game/units/JQ_TriggerUnitType.h"

namespace engine {
class Collider;
}

class JQ_UnitBase;

// A scene area (a fall or a wall zone) that tells units when they enter and leave it,
// and carries the push and side force of hits taken inside a fall zone.
class JQ_ColliderObjCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ColliderObjCtrl, JQ_SimpleComp)
public:
    int a_iHitAnimState() const { return m_iHitAnimState; }
    // A blend drawn from the shared generator on every read; 0 without blends.
    int a_iHitBlend() const;
    float a_fPushVelocity() const { return m_fPushVelocity; }
    float a_fPushTime() const { return m_fPushTime; }
    float a_fSideForce() const { return m_fSideForce; }
    JQ_SideForceType a_eSideForce() const { return m_eSideForce; }
    JQ_PushDIR a_ePushDIR() const { return m_ePushDIR; }
    JQ_AreaType a_eAreaType() const { return m_eAreaType; }
    glm::vec3 a_vSideForce() const { return m_vSideForce; }

    virtual void OnTriggerEnter(Ref<engine::Collider> vOther);
    virtual void OnTriggerStay(Ref<engine::Collider> vOther);
    virtual void OnTriggerExit(Ref<engine::Collider> vOther);
    virtual void OnTriggerMSG(Ref<engine::Collider> vOther, const std::vector<Shared<Callback>>& vDelegates);
    virtual void ApplyAreaType(Ref<engine::Collider> vOther, Ref<JQ_UnitBase> vHost, bool bEnter);
    // The unit whose body the collider is, when the area reacts to its kind.
    virtual Ref<JQ_UnitBase> GetColliderHOST(Ref<engine::Collider> vOther);

protected:
    void OnCreate() override;

private:
    int m_iHitAnimState = -1;
    std::vector<int> m_vHitBlends;
    float m_fPushVelocity = 0.0f;
    float m_fPushTime = 0.0f;
    float m_fSideForce = 0.0f;
    std::vector<JQ_TriggerUnitType> m_vTriggerUnitTYPEs;
    std::vector<Shared<Callback>> m_vOnTriggerEnter;
    std::vector<Shared<Callback>> m_vOnTriggerExit;
    JQ_AreaType m_eAreaType = JQ_AreaType::None;
    JQ_PushDIR m_ePushDIR = JQ_PushDIR::None;
    JQ_SideForceType m_eSideForce = JQ_SideForceType::None;
    glm::vec3 m_vSideForce{0.0f};
};
