/*
 * Reads a monster row on top of the shared unit columns, links its drop group and hands out its AI
 * rows. Load stores the drop group id that ArrangeData later resolves through the global chart
 * manager, so the order of the two matters. The AI sets are not read here: the map is filled from
 * outside through its mutable getter.
 */
#include "game/data/charts/JQ_UnitData.h"

#include "game/data/charts/JQ_AIData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/foundation/JQ_JSONCtrl.h"

void JQ_UnitData::Load(const engine::Json& vNode)
{
    JQ_UnitBaseData::Load(vNode);
    // Numbers fall back to the value already held, so a missing column leaves the default from the
    // header.
    m_fSelectWeight = JQ_JSONCtrl::GetFLOAT(vNode, "fSelectWeight", m_fSelectWeight);
    m_fReturnRange = JQ_JSONCtrl::GetFLOAT(vNode, "fReturn", m_fReturnRange);
    // Both flags are off when their column is missing, whatever the constructor set.
    m_bCanAttack = JQ_JSONCtrl::GetBYTE(vNode, "btCanAttack", 0) != 0;
    // The header starts this flag as true, yet a loaded row without the column ends up false.
    m_bCanPushed = JQ_JSONCtrl::GetBYTE(vNode, "btCanPushed", 0) != 0;
    m_lDropGold = JQ_JSONCtrl::GetLONG(vNode, "lDropGold", m_lDropGold);
    m_lDropEXP = JQ_JSONCtrl::GetLONG(vNode, "lDropEXP", m_lDropEXP);
    m_iDropGroupID = JQ_JSONCtrl::GetINT(vNode, "iDropGroup", m_iDropGroupID);
    m_iDropRate = JQ_JSONCtrl::GetINT(vNode, "iDropRate", m_iDropRate);
    m_iDropMAX = JQ_JSONCtrl::GetINT(vNode, "iDropMAX", m_iDropMAX);
    m_iCriticalAP = JQ_JSONCtrl::GetINT(vNode, "iCriticalAP", m_iCriticalAP);
    m_iCriticalDP = JQ_JSONCtrl::GetINT(vNode, "iCriticalDP", m_iCriticalDP);
    m_iCriticalAL = JQ_JSONCtrl::GetINT(vNode, "iCriticalAL", m_iCriticalAL);
    m_iCriticalDL = JQ_JSONCtrl::GetINT(vNode, "iCriticalDL", m_iCriticalDL);
    m_iElementAP = JQ_JSONCtrl::GetINT(vNode, "iElementAP", m_iElementAP);
    m_iElementDP = JQ_JSONCtrl::GetINT(vNode, "iElementDP", m_iElementDP);
    m_iPierceAP = JQ_JSONCtrl::GetINT(vNode, "iPierceAP", m_iPierceAP);
    m_iPierceDP = JQ_JSONCtrl::GetINT(vNode, "iPierceDP", m_iPierceDP);
    m_iBloodAP = JQ_JSONCtrl::GetINT(vNode, "iBloodAP", m_iBloodAP);
    m_iBloodDP = JQ_JSONCtrl::GetINT(vNode, "iBloodDP", m_iBloodDP);
    m_iExtraAP = JQ_JSONCtrl::GetINT(vNode, "iExtraAP", m_iExtraAP);
    m_iExtraDP = JQ_JSONCtrl::GetINT(vNode, "iExtraDP", m_iExtraDP);
    m_iRecoverHP = JQ_JSONCtrl::GetINT(vNode, "iRecoverHP", m_iRecoverHP);
    m_iHP = JQ_JSONCtrl::GetINT(vNode, "iHP", m_iHP);
    m_iAP = JQ_JSONCtrl::GetINT(vNode, "iAP", m_iAP);
    m_iDP = JQ_JSONCtrl::GetINT(vNode, "iDP", m_iDP);
    m_iAL = JQ_JSONCtrl::GetINT(vNode, "iAL", m_iAL);
    m_iDL = JQ_JSONCtrl::GetINT(vNode, "iDL", m_iDL);
    m_eElementType = static_cast<JQ_ElementType>(
        JQ_JSONCtrl::GetBYTE(vNode, "btElementType", static_cast<std::uint8_t>(m_eElementType)));
}

// Assigns the link in either case, so a missing chart manager clears an earlier link instead of
// keeping it.
void JQ_UnitData::ArrangeData()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    m_vDropGroup = vChartMGR ? vChartMGR->GetData<JQ_ItemGroupData>(JQ_ChartType::ItemGroup, m_iDropGroupID)
                             : Shared<JQ_ItemGroupData>();
}

// Returns a copy of the list, so changing it leaves the map alone, though the AI rows in it are
// shared with the map.
JQ_UnitData::AIList JQ_UnitData::GetAIs(int iAI) const
{
    // Uses find so that asking for an unknown set adds no empty entry and the method can stay
    // const.
    const auto vFound = m_dicAI.find(iAI);
    return vFound == m_dicAI.end() ? AIList{} : vFound->second;
}

// May be none, before ArrangeData as well as when the id has no row.
Shared<JQ_ItemGroupData> JQ_UnitData::a_vDropGroup() const
{
    return m_vDropGroup.TryLock();
}
