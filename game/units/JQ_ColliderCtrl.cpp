/*
 * Turns physics contacts into hits and into spawn group triggers. On enter, this collider is the
 * struck body: both units are found through their collider hosts, the defender's OnHIT decides,
 * and the result selects effects and callbacks. On stay, it stands for the unit whose spawn group
 * owns the triggers, and the other collider must be a body allowed to set them off.
 */
#include "game/units/JQ_ColliderCtrl.h"

#include "engine/physics/Collider.h"
#include "game/data/charts/JQ_SpawnGroupData.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/foundation/JQ_Util.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_TriggerType.h"
#include "game/units/JQ_AnimatableUnit.h"
#include "game/units/JQ_ColliderHostCtrl.h"
#include "game/units/JQ_MissileCtrl.h"

ENGINE_DESCRIBE(JQ_ColliderCtrl, FIELD(m_iHitAnimState), FIELD(m_vHitBlends), FIELD(m_eRelationType),
                FIELD(m_ePushDIR), FIELD(m_fPushVelocity), FIELD(m_fPushTime), FIELD(m_bIsWeapon),
                FIELD(m_vMissDelegates), FIELD(m_vHitDelegates), FIELD(m_vTargetMissFXs),
                FIELD(m_vWeaponMissFXs), FIELD(m_vHostMissFXs), FIELD(m_vTargetHitFXs),
                FIELD(m_vWeaponHitFXs), FIELD(m_vHostHitFXs), FIELD(m_vColliderHost), FIELD(m_vMissileCtrl),
                METHOD(OnTriggerEnter), METHOD(OnTriggerStay), METHOD(EnableCollider))

namespace {

// The collider control on the other collider's object, if any.
Ref<JQ_ColliderCtrl> ColliderCtrlOf(const Ref<engine::Collider>& vOther)
{
    if (!vOther || !vOther->GetObject()) {
        return nullptr;
    }
    return vOther->GetObject()->GetComponent<JQ_ColliderCtrl>();
}

// The unit a collider control acts for.
Ref<JQ_UnitBase> HostUnitOf(const Ref<JQ_ColliderCtrl>& vCtrl)
{
    if (!vCtrl) {
        return nullptr;
    }
    auto vHost = vCtrl->a_vColliderHost();
    return vHost ? vHost->a_vHostUnit() : nullptr;
}

} // namespace

void JQ_ColliderCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    // Without a push direction the configured speed and time are cleared, so readers of those
    // values see no push.
    if (m_ePushDIR == JQ_PushDIR::None) {
        m_fPushVelocity = 0.0f;
        m_fPushTime = 0.0f;
    }
}

int JQ_ColliderCtrl::a_iHitBlend() const
{
    // Leaving early keeps Random from being asked with 0. With three blends it is asked with 3 and
    // the result is used directly as index, so it has to lie from 0 to 2.
    if (m_vHitBlends.empty()) {
        return 0;
    }
    return m_vHitBlends[static_cast<std::size_t>(JQ_Util::Random(static_cast<int>(m_vHitBlends.size())))];
}

Ref<JQ_ColliderHostCtrl> JQ_ColliderCtrl::a_vColliderHost()
{
    return m_vColliderHost;
}

void JQ_ColliderCtrl::OnTriggerEnter(Ref<engine::Collider> vOther)
{
    // This collider is the body; the other one must be an attack collider.
    auto vDefender = HostUnitOf(SelfAs<JQ_ColliderCtrl>());
    // A weapon does nothing on its own side of a contact, so if both colliders are notified, only
    // the body starts the hit.
    if (!vDefender || !vOther || m_bIsWeapon) {
        return;
    }
    auto vAttack = ColliderCtrlOf(vOther);
    auto vAttacker = HostUnitOf(vAttack);
    if (!vAttacker || !vAttack->a_bIsWeapon()) {
        return;
    }
    // Only alliance and enemy are compared with the defender's relation to the attacker; an attack
    // with another relation type reaches OnHIT regardless.
    const auto eRelation = vAttack->a_eRelationType();
    if ((eRelation == JQ_RelationType::alliance || eRelation == JQ_RelationType::enemy) &&
        vDefender->GetRelationType(vAttacker) != eRelation) {
        return;
    }

    // OnHIT is called once per contact, and a result other than Hit or Miss plays no effects and
    // runs no callbacks.
    const JQ_HitResult eResult = vDefender->OnHIT(vAttack);
    if (eResult == JQ_HitResult::Hit) {
        vAttacker->ExecFXs(vAttack->m_vHostHitFXs);
        vAttack->ExecFXs(vAttack->m_vWeaponHitFXs);
        // Even the defender's effects come from the attack collider's lists; the body adds only
        // its own callbacks.
        vDefender->ExecFXs(vAttack->m_vTargetHitFXs);
        vAttack->ExecDelegates(vAttack->m_vHitDelegates);
        ExecDelegates(m_vHitDelegates);
    } else if (eResult == JQ_HitResult::Miss) {
        vAttacker->ExecFXs(vAttack->m_vHostMissFXs);
        vAttack->ExecFXs(vAttack->m_vWeaponMissFXs);
        vDefender->ExecFXs(vAttack->m_vTargetMissFXs);
        vAttack->ExecDelegates(vAttack->m_vMissDelegates);
        ExecDelegates(m_vMissDelegates);
    }

    // A homing missile that reached its unit stops tracking it, whatever the hit was.
    auto vMissile = vAttack->m_vMissileCtrl;
    // Striking a unit other than the tracked one leaves the missile's target in place.
    if (vMissile && vMissile->a_vTarget() && Ref<JQ_UnitBase>(vMissile->a_vTarget()) == vDefender) {
        vMissile->a_vTarget(nullptr);
    }
}

void JQ_ColliderCtrl::OnTriggerStay(Ref<engine::Collider> vOther)
{
    // No state is kept between calls, so each stay contact that passes the check reaches DoTRIGGER
    // again.
    InvokeTriggerData(vOther);
}

bool JQ_ColliderCtrl::CanInvokeTriggerData(Ref<engine::Collider> vOther)
{
    auto vHost = HostUnitOf(SelfAs<JQ_ColliderCtrl>());
    if (!vHost || !vHost->a_vSpawnGroup()) {
        return false;
    }
    auto vBody = ColliderCtrlOf(vOther);
    if (!vBody || vBody->a_bIsWeapon()) {
        return false;
    }
    auto vPlayer = HostUnitOf(vBody);
    return vPlayer && vPlayer->a_vUnitBaseDB() && vPlayer->a_vUnitBaseDB()->CanTrigger();
}

void JQ_ColliderCtrl::InvokeTriggerData(Ref<engine::Collider> vOther)
{
    if (!CanInvokeTriggerData(vOther)) {
        return;
    }
    // Host and spawn group need no second test, as CanInvokeTriggerData has just found both.
    auto vHost = HostUnitOf(SelfAs<JQ_ColliderCtrl>());
    auto vGroup = vHost->a_vSpawnGroup();
    auto vRows = vGroup->GetTriggers(JQ_TriggerType::collision);
    if (vRows.empty()) {
        return;
    }
    if (auto vGameMGR = JQ_GameMGR::a_inst()) {
        vGameMGR->DoTRIGGER(vRows, vHost, vGroup->a_iID());
    }
}

// Only the physics colliders are switched; this component itself stays as it was.
void JQ_ColliderCtrl::EnableCollider(bool bEnable)
{
    for (auto& vCollider : GetObject()->GetComponents<engine::Collider>()) {
        vCollider->SetEnabled(bEnable);
    }
}
