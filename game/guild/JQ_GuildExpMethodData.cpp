/*
 * Runs the base load, then reads iGuildExp with 0 as its fallback.
 */
#include "game/guild/JQ_GuildExpMethodData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_GuildExpMethodData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iGuildExp = JQ_JSONCtrl::GetINT(vNode, "iGuildExp", 0);
}
