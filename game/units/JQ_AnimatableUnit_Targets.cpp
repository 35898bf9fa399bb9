/*
 * Decides whether a target may be kept for a skill, answering with that same target or null. The
 * overload with a host UI first runs an extra test for return skills under auto play, then hands
 * over to the plain overload.
 */
#include "game/units/JQ_AnimatableUnit.h"

#include "game/data/model/JQ_SkillBase.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/ui/JQ_UIBaseEx.h"

Ref<JQ_AnimatableUnit> JQ_AnimatableUnit::CheckTarget(Shared<JQ_SkillBase> vSkill,
                                                      Ref<JQ_AnimatableUnit> vTarget)
{
    if (!vSkill || !m_vUnitBaseDB || !vTarget || vTarget->IsDead()) {
        return nullptr;
    }
    // The skill must be found by its host ID in this unit's own database before it is asked about
    // the target itself.
    if (!m_vUnitBaseDB->FindSKILL(vSkill->GetHostSkillID()) ||
        !vSkill->CheckTarget(SelfAs<JQ_AnimatableUnit>(), vTarget)) {
        return nullptr;
    }
    return vTarget;
}

Ref<JQ_AnimatableUnit> JQ_AnimatableUnit::CheckTarget(Ref<JQ_UIBaseEx> vHostUI, Shared<JQ_SkillBase> vSkill,
                                                      Ref<JQ_AnimatableUnit> vTarget)
{
    // A unit going home by itself gives the way up when an enemy comes near.
    if (vHostUI && vSkill && vSkill->IsReturnSKILL() && a_isAutoPlay()) {
        bool bLook = true;
        // A unit not held in place looks on each call. While a held unit's timer is above zero,
        // the look is skipped and the plain check decides.
        if (a_IsFixLoaction()) {
            // Held at a fixed location, it looks at most once every two seconds.
            bLook = m_fPickTargetTIME <= 0.0f;
            if (bLook) {
                m_fPickTargetTIME = m_fPickTargetDelay;
            }
        }
        if (bLook) {
            const auto vEnemy = vHostUI->GetUnitList<JQ_UnitBase>(
                SelfAs<JQ_UnitBase>(), JQ_RelationType::enemy, nullptr, nullptr, 0, 1, true, true, true, true,
                false, false, false, GetSeekRange());
            if (vEnemy) {
                return nullptr;
            }
        }
    }
    return CheckTarget(vSkill, vTarget);
}
