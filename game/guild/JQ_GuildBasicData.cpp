/*
 * Reads the base chart fields, then iData with 0 as fallback.
 */
#include "game/guild/JQ_GuildBasicData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_GuildBasicData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iData = JQ_JSONCtrl::GetINT(vNode, "iData", 0);
}
