/*
 * Reads one float setting from its chart row, taking 0 when the column is missing.
 */
#include "game/data/charts/JQ_GuildTerritoryBasicData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_GuildTerritoryBasicData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_fData = JQ_JSONCtrl::GetFLOAT(vNode, "fData", 0.0f);
}
