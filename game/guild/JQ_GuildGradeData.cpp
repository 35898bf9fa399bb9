/*
 * Runs the base load, then reads iHonor with 0 as fallback.
 */
#include "game/guild/JQ_GuildGradeData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_GuildGradeData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iHonor = JQ_JSONCtrl::GetINT(vNode, "iHonor", 0);
}
