/*
 * Reads one ancient skill's chart row, base fields first, with 0 as the fallback for both bytes.
 */
#include "game/skills/JQ_AncientSkillGroupData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_AncientSkillGroupData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_eCategoryID = static_cast<JQ_InfluenceType>(JQ_JSONCtrl::GetBYTE(vNode, "btCategoryID", 0));
    m_eElement = static_cast<JQ_ElementType>(JQ_JSONCtrl::GetBYTE(vNode, "btElement", 0));
}
