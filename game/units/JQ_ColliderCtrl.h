#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/foundation/JQ_Components.h"
#include "game/units/JQ_PushDIR.h"
#include "game/units/JQ_RelationType.h"

namespace engine {
class Collider;
}

class JQ_ColliderHostCtrl;
class JQ_MissileCtrl;

// A collider of a unit or an effect: an attack collider (a weapon, a swing, a
// projectile) or a body that can be struck. An attack collider entering a body starts
// the hit; a player's body staying in a unit's volume sets off its collision triggers.
class JQ_ColliderCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ColliderCtrl, JQ_SimpleComp)
public:
    bool a_bIsWeapon() const { return m_bIsWeapon; }
    void a_bIsWeapon(bool bIsWeapon) { m_bIsWeapon = bIsWeapon; }
    int a_iHitAnimState() const { return m_iHitAnimState; }
    // A blend drawn from the shared generator on every read; 0 without blends.
    int a_iHitBlend() const;
    JQ_RelationType a_eRelationType() const { return m_eRelationType; }
    JQ_PushDIR a_ePushDIR() const { return m_ePushDIR; }
    float a_fPushVelocity() const { return m_fPushVelocity; }
    float a_fPushTime() const { return m_fPushTime; }
    const Ref<JQ_MissileCtrl>& a_vMissileCtrl() const { return m_vMissileCtrl; }
    Ref<JQ_ColliderHostCtrl> a_vColliderHost() override;

    // Physics contacts.
    virtual void OnTriggerEnter(Ref<engine::Collider> vOther);
    virtual void OnTriggerStay(Ref<engine::Collider> vOther);
    virtual void InvokeTriggerData(Ref<engine::Collider> vOther);
    virtual bool CanInvokeTriggerData(Ref<engine::Collider> vOther);
    // Switches every physics collider on this object.
    virtual void EnableCollider(bool bEnable);

protected:
    void OnCreate() override;

private:
    int m_iHitAnimState = -1;
    std::vector<int> m_vHitBlends;
    JQ_RelationType m_eRelationType = JQ_RelationType::enemy;
    JQ_PushDIR m_ePushDIR = JQ_PushDIR::None;
    float m_fPushVelocity = 0.0f;
    float m_fPushTime = 0.0f;
    bool m_bIsWeapon = false;
    std::vector<Shared<Callback>> m_vMissDelegates;
    std::vector<Shared<Callback>> m_vHitDelegates;
    std::vector<Ref<engine::Object>> m_vTargetMissFXs;
    std::vector<Ref<engine::Object>> m_vWeaponMissFXs;
    std::vector<Ref<engine::Object>> m_vHostMissFXs;
    std::vector<Ref<engine::Object>> m_vTargetHitFXs;
    std::vector<Ref<engine::Object>> m_vWeaponHitFXs;
    std::vector<Ref<engine::Object>> m_vHostHitFXs;
    Ref<JQ_ColliderHostCtrl> m_vColliderHost;
    Ref<JQ_MissileCtrl> m_vMissileCtrl;
};
