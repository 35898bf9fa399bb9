/*
 * Builds a force record from a group id, a server row or a snapshot, and tests gear parts as bits
 * of one flag word. The part helpers are static and work on the flag passed in, not on a record.
 */
#include "game/skills/JQ_AncientForce.h"

#include <string>

#include "game/data/charts/JQ_EquipPart.h"
#include "game/foundation/JQ_JSONCtrl.h"

ENGINE_DESCRIBE(JQ_AncientForce)

JQ_AncientForce::JQ_AncientForce(int iGroupID) : m_iSetGroupID(iGroupID) {}

JQ_AncientForce::JQ_AncientForce(const engine::Json& vDATA)
{
    m_iSetGroupID = JQ_JSONCtrl::GetINT(vDATA, m_strGroupIDKEY, 0);
    // Only the value 1 counts as set; a missing key reads as false.
    m_bApplying = JQ_JSONCtrl::GetBYTE(vDATA, m_strApplyingKEY, 0) == 1;
    m_eRegPart = static_cast<JQ_AncientPartFlag>(JQ_JSONCtrl::GetINT(vDATA, m_strRegPartKEY, 0));
    // The keys are numbered from 0: Resource0 to Resource2.
    for (std::size_t i = 0; i < m_lResources.size(); ++i) {
        m_lResources[i] = JQ_JSONCtrl::GetINT(vDATA, std::string(m_strResourceKEY) + std::to_string(i), 0);
    }
    m_bLiberate = JQ_JSONCtrl::GetBYTE(vDATA, m_strLiberateKEY, 0) == 1;
}

JQ_AncientForce::JQ_AncientForce(int iGroupID, bool bApplying, bool bLiberate)
    : m_iSetGroupID(iGroupID), m_bApplying(bApplying), m_bLiberate(bLiberate)
{
}

bool JQ_AncientForce::IsRegPart(JQ_EquipPart eGearPart, JQ_AncientPartFlag ePartFlag)
{
    const auto iBit = static_cast<std::int32_t>(EquipPartToAncientPartFlag(eGearPart));
    // A part of value 2 has the bit 1 << 2 = 4: the flag 5 contains it, the flag 3 does not.
    return iBit != 0 && (static_cast<std::int32_t>(ePartFlag) & iBit) != 0;
}

JQ_AncientPartFlag JQ_AncientForce::EquipPartToAncientPartFlag(JQ_EquipPart eGearPart)
{
    const auto iPart = static_cast<int>(eGearPart);
    if (iPart >= static_cast<int>(JQ_EquipPart::count)) {
        return JQ_AncientPartFlag::none;
    }
    return static_cast<JQ_AncientPartFlag>(1 << iPart);
}
