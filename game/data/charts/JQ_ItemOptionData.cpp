/*
 * Reads one random option and tells which item kinds may get it. Load does not enter the row into
 * the option bundle.
 */
#include "game/data/charts/JQ_ItemOptionData.h"

#include "game/data/model/JQ_ItemKind.h"
#include "game/foundation/JQ_JSONCtrl.h"

void JQ_ItemOptionData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    // The column holds the stat + 1; a missing one reads the byte 255, which names no stat.
    const auto btStat = JQ_JSONCtrl::GetBYTE(vNode, "btStatID", static_cast<std::uint8_t>(m_eStatTYPE));
    m_eStatTYPE = static_cast<JQ_StatType>(static_cast<std::uint8_t>(btStat - 1));
    m_iGroupID = JQ_JSONCtrl::GetINT(vNode, "iGroupID", m_iGroupID);
    m_fRate = JQ_JSONCtrl::GetFLOAT(vNode, "fRate", m_fRate);
    m_iClassCode = JQ_JSONCtrl::GetINT(vNode, "iClassCode", m_iClassCode);
    m_iUseItemKindCode = JQ_JSONCtrl::GetINT(vNode, "iItemKindCode", m_iUseItemKindCode);
}

JQ_ItemOptionData::OptionBundle& JQ_ItemOptionData::a_dicOptionBundle()
{
    static OptionBundle dicOptionBundle;
    return dicOptionBundle;
}

bool JQ_ItemOptionData::CheckItemKind(JQ_ItemKind eKind) const
{
    const auto iKind = static_cast<unsigned>(eKind);
    // The range test comes first because shifting a 32-bit value by 32 or more is undefined. A
    // mask of 5 has bits 0 and 2 set, so kinds 0 and 2 pass and kind 1 fails.
    return iKind < 32 && (static_cast<unsigned>(m_iUseItemKindCode) & (1u << iKind)) != 0;
}
