/*
 * Builds the live trigger for a stage row and counts its events, with one counter for each trap
 * slot. Create picks the class from the row's kind and Initialize sets the counters to zero. After
 * that an event goes through Invoke, which asks the virtual CanInvoke, counts, tells the peers
 * through the controller and reports whether every slot has reached its target. The HP and skill
 * kinds test the host unit before they fall back on the base rule. Counts from peers come in
 * through OnCC_TRIGGER and are only stored.
 */
#include "game/stage/JQ_TriggerBase.h"

#include <algorithm>

#include "game/data/model/JQ_SkillBase.h"
#include "game/net/packets/CC_TRIGGER.h"
#include "game/stage/JQ_TriggerCtrl.h"
#include "game/stage/JQ_TriggerData.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_UnitBase.h"

namespace {

template <class T> Shared<JQ_TriggerBase> Make()
{
    return Shared<T>::Make();
}

// A kind without a case here yields null, and the controller then keeps no entry for the row, so a
// new kind needs its class listed here as well as its enum value.
Shared<JQ_TriggerBase> MakeOfType(JQ_TriggerType eType)
{
    using T = JQ_TriggerType;
    switch (eType) {
    case T::none:
        return Make<JQ_TriggerNone>();
    case T::collision:
        return Make<JQ_TriggerCollision>();
    case T::timer:
        return Make<JQ_TriggerTimer>();
    case T::attack:
        return Make<JQ_TriggerAttack>();
    case T::detect:
        return Make<JQ_TriggerDetect>();
    case T::status:
        return Make<JQ_TriggerStatus>();
    case T::hp:
        return Make<JQ_TriggerHP>();
    case T::spawn:
        return Make<JQ_TriggerSpawn>();
    case T::die:
        return Make<JQ_TriggerDie>();
    case T::wiped:
        return Make<JQ_TriggerWiped>();
    case T::lost:
        return Make<JQ_TriggerLost>();
    case T::item:
        return Make<JQ_TriggerItem>();
    case T::action:
        return Make<JQ_TriggerAction>();
    case T::usingskill:
        return Make<JQ_TriggerUsingSKILL>();
    case T::endskill:
        return Make<JQ_TriggerEndsSKILL>();
    case T::leave:
        return Make<JQ_TriggerLeave>();
    case T::endpvp:
        return Make<JQ_TriggerEndPvp>();
    default:
        return nullptr;
    }
}

// The skill rule of the two skill kinds: the row names the skill by its only parameter.
bool SkillMatches(const Shared<JQ_TriggerData>& vData, const Shared<JQ_SkillBase>& vSkill, int iParamCount)
{
    // The emptiness test guards the read of the first parameter by itself, because the count and
    // the list are separate fields of the row.
    return vData && vSkill && vData->a_iParamCount() == iParamCount && !vData->a_vParam().empty() &&
           vSkill->GetSKILLID() == vData->a_vParam()[0];
}

} // namespace

Shared<JQ_TriggerBase> JQ_TriggerBase::Create(Shared<JQ_TriggerData> vTriggerData)
{
    if (!vTriggerData) {
        return nullptr;
    }
    auto vTrigger = MakeOfType(vTriggerData->a_eType());
    if (vTrigger) {
        vTrigger->Initialize(std::move(vTriggerData));
    }
    return vTrigger;
}

void JQ_TriggerBase::Initialize(Shared<JQ_TriggerData> vTriggerData)
{
    m_vTriggerData = std::move(vTriggerData);
    m_vCounts.clear();
    if (m_vTriggerData && !m_vTriggerData->a_vTrap().empty()) {
        // Sized by the trap list, so slot i of the counts belongs to trap i and target i of the
        // row.
        m_vCounts.resize(m_vTriggerData->a_vTrap().size());
        ResetCounts();
    }
}

void JQ_TriggerBase::ResetCounts()
{
    std::fill(m_vCounts.begin(), m_vCounts.end(), 0);
}

bool JQ_TriggerBase::CanInvoke(Ref<JQ_TriggerCtrl> vCtrl, Ref<JQ_OBJBase> vHost, int iTrap)
{
    // A row without actions is not counted at all, and so sends nothing to the peers either.
    return m_vTriggerData && !m_vTriggerData->a_vActions().empty() &&
           m_vTriggerData->a_dicTRAP().contains(iTrap);
}

bool JQ_TriggerBase::Invoke(Ref<JQ_TriggerCtrl> vCtrl, Ref<JQ_OBJBase> vHost, int iTrap)
{
    if (!CanInvoke(vCtrl, vHost, iTrap)) {
        return false;
    }
    const auto& vTargets = m_vTriggerData->a_vCount();
    // CanInvoke has just confirmed that the trap is in the map, so at() finds it. An override must
    // keep ending in the base rule for this to hold.
    const auto iSlot = static_cast<std::size_t>(m_vTriggerData->a_dicTRAP().at(iTrap));
    // A slot stops at its target, and peers are told only when a count moves. With traps {5, 7}
    // and targets {2, 1}, events at 5, 5 and 7 give {1, 0}, {2, 0} and {2, 1}, and the third
    // returns true. Another event at 5 changes and sends nothing, yet returns true again because
    // every slot is full.
    if (iSlot < m_vCounts.size() && iSlot < vTargets.size() && m_vCounts[iSlot] < vTargets[iSlot]) {
        ++m_vCounts[iSlot];
        if (auto vCtrlLive = vCtrl.TryLock(); vCtrlLive && JQ_UIBase::a_bCanUseNET()) {
            vCtrlLive->SendCC_TRIGGER(Shared<JQ_TriggerBase>(shared_from_this()));
        }
    }
    for (std::size_t i = 0; i < m_vCounts.size() && i < vTargets.size(); ++i) {
        if (m_vCounts[i] < vTargets[i]) {
            return false;
        }
    }
    return true;
}

Shared<CC_TRIGGER> JQ_TriggerBase::ToCC_TRIGGER(bool bDeleted)
{
    auto vMSG = Shared<CC_TRIGGER>::Make();
    vMSG->m_bDeleted = bDeleted;
    if (!bDeleted) {
        vMSG->m_vCounts = m_vCounts;
    }
    return vMSG;
}

void JQ_TriggerBase::OnCC_TRIGGER(Shared<CC_TRIGGER> vMSG)
{
    if (!vMSG) {
        return;
    }
    // The shorter length limits the copy, so a message with another number of slots neither
    // overruns nor resizes the local counts.
    const std::size_t iCount = std::min(m_vCounts.size(), vMSG->m_vCounts.size());
    std::copy_n(vMSG->m_vCounts.begin(), iCount, m_vCounts.begin());
}

bool JQ_TriggerHP::CanInvoke(Ref<JQ_TriggerCtrl> vCtrl, Ref<JQ_OBJBase> vHost, int iTrap)
{
    auto vUnit = vHost.As<JQ_UnitBase>().TryLock();
    if (!vUnit || !m_vTriggerData || m_vTriggerData->a_iParamCount() != m_iParamMinCount ||
        m_vTriggerData->a_vParam().size() < m_iParamMinCount) {
        return false;
    }
    const auto& vParam = m_vTriggerData->a_vParam();
    const int iValueType = vParam[0];
    const int iCompare = vParam[1];
    const float fBound = static_cast<float>(vParam[2]);
    // Both selectors must be known for the bound to apply; otherwise only the base rule.
    if ((iValueType == 0 || iValueType == 1) && (iCompare == 0 || iCompare == 1)) {
        const int iMaxHP = vUnit->a_iMaxHP();
        float fValue = 0.0f;
        // HP 30 of 120 gives 25 percent, so parameters {0, 1, 25} hold and {0, 0, 30} do not. A
        // maximum below one leaves the percentage at 0 and avoids the division.
        if (iValueType == 1) {
            fValue = static_cast<float>(vUnit->a_iHP());
        } else if (iMaxHP >= 1) {
            fValue = static_cast<float>(vUnit->a_iHP()) * 100.0f / static_cast<float>(iMaxHP);
        }
        const bool bHolds = iCompare == 1 ? fValue <= fBound : fValue >= fBound;
        if (!bHolds) {
            return false;
        }
    }
    return JQ_TriggerBase::CanInvoke(vCtrl, vHost, iTrap);
}

bool JQ_TriggerUsingSKILL::CanInvoke(Ref<JQ_TriggerCtrl> vCtrl, Ref<JQ_OBJBase> vHost, int iTrap)
{
    auto vUnit = vHost.As<JQ_UnitBase>().TryLock();
    if (!vUnit || !SkillMatches(m_vTriggerData, vUnit->a_vAISkill(), m_iParamMinCount)) {
        return false;
    }
    return JQ_TriggerBase::CanInvoke(vCtrl, vHost, iTrap);
}

bool JQ_TriggerEndsSKILL::CanInvoke(Ref<JQ_TriggerCtrl> vCtrl, Ref<JQ_OBJBase> vHost, int iTrap)
{
    auto vUnit = vHost.As<JQ_UnitBase>().TryLock();
    if (!vUnit || !SkillMatches(m_vTriggerData, vUnit->a_vActiveSkill(), m_iParamMinCount)) {
        return false;
    }
    return JQ_TriggerBase::CanInvoke(vCtrl, vHost, iTrap);
}
