/*
 * Fills the chart part of a territory row. The live guild state is left alone, so loading the same
 * object again keeps what was set on it.
 */
#include "game/data/charts/JQ_GuildTerritoryMapData.h"

#include "game/foundation/JQ_JSONCtrl.h"

ENGINE_DESCRIBE(JQ_GuildTerritoryMapData)

void JQ_GuildTerritoryMapData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iTerritoryStageID = JQ_JSONCtrl::GetINT(vNode, "iTerritoryStageID", 0);
    m_iPlunderStageID = JQ_JSONCtrl::GetINT(vNode, "iPlunderStageID", 0);
    m_iGoldMin = JQ_JSONCtrl::GetINT(vNode, "iGoldMin", 0);
    m_iGoldMax = JQ_JSONCtrl::GetINT(vNode, "iGoldMax", 0);
    // A missing name column gives an empty key here.
    m_strMapNameKEY = JQ_JSONCtrl::GetData(vNode, "strMapNameKEY").value_or(std::string());
    m_iPlunderTier = JQ_JSONCtrl::GetINT(vNode, "iPlunderTier", 0);
}
