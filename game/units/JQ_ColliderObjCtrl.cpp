/*
 * Turns the trigger events of an area into calls on the unit that touched it. An event first goes
 * through GetColliderHOST, which resolves the collider to a unit or to null. For an accepted unit,
 * entering and leaving run the configured callbacks and then ApplyAreaType, while staying only
 * repeats ApplyAreaType with the enter flag. The side force is worked out once, when the component
 * is created.
 */
#include "game/units/JQ_ColliderObjCtrl.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/foundation/JQ_Util.h"
#include "game/units/JQ_ColliderCtrl.h"
#include "game/units/JQ_ColliderHostCtrl.h"
#include "game/units/JQ_UnitBase.h"

ENGINE_DESCRIBE(JQ_ColliderObjCtrl, FIELD(m_iHitAnimState), FIELD(m_vHitBlends), FIELD(m_fPushVelocity),
                FIELD(m_fPushTime), FIELD(m_fSideForce), FIELD(m_vTriggerUnitTYPEs), FIELD(m_vOnTriggerEnter),
                FIELD(m_vOnTriggerExit), FIELD(m_eAreaType), FIELD(m_ePushDIR), FIELD(m_eSideForce),
                METHOD(OnTriggerEnter), METHOD(OnTriggerStay), METHOD(OnTriggerExit))

void JQ_ColliderObjCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    // A force of zero or less leaves the vector at zero. With a force of 5 and a half turn about
    // y, local x gives (-5, 0, 0); turning the area later does not change the stored vector.
    if (m_fSideForce > 0.0f) {
        // Rotation alone: the area's scale must not change the force.
        m_vSideForce = GetObject()->Rotation() * glm::vec3(1.0f, 0.0f, 0.0f) * m_fSideForce;
    }
}

int JQ_ColliderObjCtrl::a_iHitBlend() const
{
    // The draw indexes the list directly, so an empty list must not reach it.
    if (m_vHitBlends.empty()) {
        return 0;
    }
    return m_vHitBlends[static_cast<std::size_t>(JQ_Util::Random(static_cast<int>(m_vHitBlends.size())))];
}

Ref<JQ_UnitBase> JQ_ColliderObjCtrl::GetColliderHOST(Ref<engine::Collider> vOther)
{
    if (!vOther || !vOther->GetObject()) {
        return nullptr;
    }
    auto vBody = vOther->GetObject()->GetComponent<JQ_ColliderCtrl>();
    // Weapon colliders are turned away, so a blade reaching into the area does not count as its
    // owner entering.
    if (!vBody || vBody->a_bIsWeapon() || !vBody->a_vColliderHost()) {
        return nullptr;
    }
    auto vUnit = vBody->a_vColliderHost()->a_vHostUnit();
    // An empty kind list accepts units of every kind.
    if (!vUnit || m_vTriggerUnitTYPEs.empty()) {
        return vUnit;
    }
    const bool bListed = std::find(m_vTriggerUnitTYPEs.begin(), m_vTriggerUnitTYPEs.end(),
                                   vUnit->a_eTriggerUnitTYPE()) != m_vTriggerUnitTYPEs.end();
    return bListed ? vUnit : nullptr;
}

void JQ_ColliderObjCtrl::OnTriggerEnter(Ref<engine::Collider> vOther)
{
    auto vUnit = GetColliderHOST(vOther);
    if (!vUnit) {
        return;
    }
    OnTriggerMSG(vOther, m_vOnTriggerEnter);
    ApplyAreaType(vOther, vUnit, true);
}

void JQ_ColliderObjCtrl::OnTriggerStay(Ref<engine::Collider> vOther)
{
    // The unit may be null here, since ApplyAreaType checks for it.
    ApplyAreaType(vOther, GetColliderHOST(vOther), true);
}

void JQ_ColliderObjCtrl::OnTriggerExit(Ref<engine::Collider> vOther)
{
    auto vUnit = GetColliderHOST(vOther);
    if (!vUnit) {
        return;
    }
    OnTriggerMSG(vOther, m_vOnTriggerExit);
    ApplyAreaType(vOther, vUnit, false);
}

void JQ_ColliderObjCtrl::OnTriggerMSG(Ref<engine::Collider> vOther,
                                      const std::vector<Shared<Callback>>& vDelegates)
{
    ExecDelegates(vDelegates);
}

void JQ_ColliderObjCtrl::ApplyAreaType(Ref<engine::Collider> vOther, Ref<JQ_UnitBase> vHost, bool bEnter)
{
    if (!vHost) {
        return;
    }
    switch (m_eAreaType) {
    case JQ_AreaType::Wall:
        vHost->EnterWall(bEnter);
        break;
    case JQ_AreaType::Fall:
        vHost->EnableFall(SelfAs<JQ_ColliderObjCtrl>(), bEnter);
        break;
    default:
        break;
    }
}
