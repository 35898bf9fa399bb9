/*
 * Reads guide message steps from the chart and owns the shared map that groups them by message id;
 * Load fills only the row and does not enter it in the map.
 */
#include "game/data/charts/JQ_MessageData.h"

#include "game/foundation/JQ_JSONCtrl.h"

engine::OrderedMap<int, std::vector<Shared<JQ_MessageData>>>& JQ_MessageData::a_dicMessageDATA()
{
    // Built on the first call and then shared, so callers change the one map through the
    // reference.
    static engine::OrderedMap<int, std::vector<Shared<JQ_MessageData>>> dicMessageDATA;
    return dicMessageDATA;
}

void JQ_MessageData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iMessageID = JQ_JSONCtrl::GetINT(vNode, "iMessageID", m_iMessageID);
    m_iNpcIndex = JQ_JSONCtrl::GetINT(vNode, "iNpcIndex", m_iNpcIndex);
    m_strConfigKEY = JQ_JSONCtrl::GetData(vNode, "strConfigKEY").value_or(std::string());
    m_strTitleKEY = JQ_JSONCtrl::GetData(vNode, "strTitleKEY").value_or(std::string());
    m_strExplanationKEY = JQ_JSONCtrl::GetData(vNode, "strExplanationKEY").value_or(std::string());
    // The column name is plural, unlike the field.
    m_strPrefab = JQ_JSONCtrl::GetData(vNode, "strPrefabs").value_or(std::string());
}
