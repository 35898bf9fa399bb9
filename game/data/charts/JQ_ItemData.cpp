/*
 * Reads item rows and owns the two shared item lists. Load takes the base row first, rebuilds the
 * used stats and then reads the remaining columns. Numbers and enums there keep their current
 * value when a column is missing, while texts become empty and the book flag becomes false. Load
 * does not touch the two lists.
 */
#include "game/data/charts/JQ_ItemData.h"

#include <string>

#include "game/foundation/JQ_JSONCtrl.h"

namespace {

std::string Text(const engine::Json& vNode, const char* strKey)
{
    return JQ_JSONCtrl::GetData(vNode, strKey).value_or(std::string());
}

} // namespace

void JQ_ItemData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    // Cleared first, because a second Load of the same object would otherwise append its stats
    // again.
    m_vUseSTATs.clear();
    for (int i = 0; i < m_iUseStatCount; ++i) {
        // The column holds the stat + 1; 0 names none.
        const auto btStat = JQ_JSONCtrl::GetBYTE(vNode, "btUseStat" + std::to_string(i), 0);
        // Zeros leave no gap: columns 0, 4, 0 give a list with the single stat 3, at index 0.
        if (btStat != 0) {
            m_vUseSTATs.push_back(static_cast<JQ_StatType>(btStat - 1));
        }
    }
    m_fRate = JQ_JSONCtrl::GetFLOAT(vNode, "fRate", m_fRate);
    m_fCostRate = JQ_JSONCtrl::GetFLOAT(vNode, "fCostRate", m_fCostRate);
    for (std::size_t i = 0; i < m_vSTATs.size(); ++i) {
        m_vSTATs[i] = JQ_JSONCtrl::GetFLOAT(vNode, "fStat" + std::to_string(i), m_vSTATs[i]);
    }
    // The current enum goes in as a byte and comes back through the cast, so a missing column
    // returns the same value.
    m_eElementType = static_cast<JQ_ElementType>(
        JQ_JSONCtrl::GetBYTE(vNode, "btElementType", static_cast<std::uint8_t>(m_eElementType)));
    m_eEquipPartID = static_cast<JQ_EquipPart>(
        JQ_JSONCtrl::GetBYTE(vNode, "btEquipPartID", static_cast<std::uint8_t>(m_eEquipPartID)));
    m_eMeshPartID = static_cast<JQ_MeshPart>(
        JQ_JSONCtrl::GetBYTE(vNode, "btMeshPartID", static_cast<std::uint8_t>(m_eMeshPartID)));
    m_eIconType = static_cast<JQ_IconType>(
        JQ_JSONCtrl::GetBYTE(vNode, "btIconType", static_cast<std::uint8_t>(m_eIconType)));
    m_eType =
        static_cast<JQ_ItemType>(JQ_JSONCtrl::GetBYTE(vNode, "btType", static_cast<std::uint8_t>(m_eType)));
    m_eKind =
        static_cast<JQ_ItemKind>(JQ_JSONCtrl::GetBYTE(vNode, "btKind", static_cast<std::uint8_t>(m_eKind)));
    m_eTabType = static_cast<JQ_ItemTabType>(
        JQ_JSONCtrl::GetBYTE(vNode, "btTabType", static_cast<std::uint8_t>(m_eTabType)));
    m_strIconSprite = Text(vNode, "strIconSprite");
    m_strMeshPack = Text(vNode, "strMeshPack");
    m_strMeshPack2 = Text(vNode, "strMeshPack2");
    m_strNameKey = Text(vNode, "strNameKey");
    m_iCoreLevel = JQ_JSONCtrl::GetINT(vNode, "iCoreLevel", m_iCoreLevel);
    m_iClassCode = JQ_JSONCtrl::GetINT(vNode, "iClass", m_iClassCode);
    m_iMixGroup = JQ_JSONCtrl::GetINT(vNode, "iMixGroup", m_iMixGroup);
    m_iSetGroup = JQ_JSONCtrl::GetINT(vNode, "iSetGroup", m_iSetGroup);
    m_iSkillID = JQ_JSONCtrl::GetINT(vNode, "iSkillID", m_iSkillID);
    m_btSetID = JQ_JSONCtrl::GetBYTE(vNode, "btSetID", m_btSetID);
    // Unlike the columns above, this one does not fall back to the current value.
    m_bBook = JQ_JSONCtrl::GetBYTE(vNode, "btBook", 0) != 0;
}

std::vector<Shared<JQ_ItemData>>& JQ_ItemData::a_vBookItemData()
{
    // A local static is built on the first call, so the list exists however early it is asked for.
    // Callers get the one shared list, not a copy.
    static std::vector<Shared<JQ_ItemData>> vBookItemData;
    return vBookItemData;
}

std::vector<Shared<JQ_ItemData>>& JQ_ItemData::a_vSpecialItemData()
{
    static std::vector<Shared<JQ_ItemData>> vSpecialItemData;
    return vSpecialItemData;
}
