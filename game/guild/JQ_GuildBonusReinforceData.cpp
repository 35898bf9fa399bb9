/*
 * Fills one rank bracket from its JSON node after the base class has read its part.
 */
#include "game/guild/JQ_GuildBonusReinforceData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_GuildBonusReinforceData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iLimitLine = JQ_JSONCtrl::GetINT(vNode, "iLimitLine", 0);
    m_fBonusValue = JQ_JSONCtrl::GetFLOAT(vNode, "fBonusValue", 0.0f);
}
