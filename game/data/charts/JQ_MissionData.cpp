/*
 * Reads one mission row and owns the shared map that groups missions by type. Load copies only the
 * columns; it neither enters the row in the map nor touches its list of conditions, so both have
 * to be filled separately.
 */
#include "game/data/charts/JQ_MissionData.h"

#include "game/foundation/JQ_JSONCtrl.h"

engine::OrderedMap<JQ_MissionType, std::vector<Shared<JQ_MissionData>>>& JQ_MissionData::a_dicMissionData()
{
    // Lives from the first call to the end of the program, so every caller works on the same map.
    static engine::OrderedMap<JQ_MissionType, std::vector<Shared<JQ_MissionData>>> dicMissionData;
    return dicMissionData;
}

void JQ_MissionData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_strTitleKey = JQ_JSONCtrl::GetData(vNode, "strTitleKey").value_or(std::string());
    m_strContentsKey = JQ_JSONCtrl::GetData(vNode, "strContentsKey").value_or(std::string());
    m_eMissionType = static_cast<JQ_MissionType>(
        JQ_JSONCtrl::GetBYTE(vNode, "btType", static_cast<std::uint8_t>(m_eMissionType)));
    m_eRewardType = static_cast<JQ_MissionRewardType>(
        JQ_JSONCtrl::GetBYTE(vNode, "btRewardType", static_cast<std::uint8_t>(m_eRewardType)));
    m_iRewardValue = JQ_JSONCtrl::GetINT(vNode, "iRewardValue", m_iRewardValue);
    m_iRewardGroupID = JQ_JSONCtrl::GetINT(vNode, "iRewardGroupID", m_iRewardGroupID);
    m_iLinkMission = JQ_JSONCtrl::GetINT(vNode, "iLinkMission", m_iLinkMission);
    // Any nonzero byte counts as true, and a missing column as false.
    m_bLoop = JQ_JSONCtrl::GetBYTE(vNode, "btLoop", 0) != 0;
    m_fRate = JQ_JSONCtrl::GetFLOAT(vNode, "fRate", m_fRate);
    m_iStageID = JQ_JSONCtrl::GetINT(vNode, "iStageID", m_iStageID);
    m_bRewardRate = JQ_JSONCtrl::GetBYTE(vNode, "btRewardRate", 0) != 0;
    // A new row without this column stays at 255, which matches all stage types.
    m_btStageType = JQ_JSONCtrl::GetBYTE(vNode, "btStageType", m_btStageType);
}
