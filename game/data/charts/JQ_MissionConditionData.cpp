/*
 * Fills one mission goal from its chart row, with the ids, enums and goal count falling back to
 * the values they already hold.
 */
#include "game/data/charts/JQ_MissionConditionData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_MissionConditionData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iMissionID = JQ_JSONCtrl::GetINT(vNode, "iMissionID", m_iMissionID);
    m_eCategory = static_cast<JQ_MissionCategoryType>(
        JQ_JSONCtrl::GetBYTE(vNode, "btCategory", static_cast<std::uint8_t>(m_eCategory)));
    m_eConditionType = static_cast<JQ_MissionConditionType>(
        JQ_JSONCtrl::GetBYTE(vNode, "btConditionType", static_cast<std::uint8_t>(m_eConditionType)));
    // The column is named as a 64-bit count but holds a 32-bit one.
    m_iGoalCount = JQ_JSONCtrl::GetINT(vNode, "lGoalCount", m_iGoalCount);
    // The fallback is 0, not the current value, so a reload without this column clears the flag.
    m_bProgress = JQ_JSONCtrl::GetBYTE(vNode, "btProgress", 0) != 0;
}
