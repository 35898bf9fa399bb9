/*
 * Loads a mark row: base fields first, then the sprite name, empty if absent.
 */
#include "game/data/charts/JQ_GuildSymbolMarkData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_GuildSymbolMarkData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_strMarkSpriteName = JQ_JSONCtrl::GetData(vNode, "strSpriteName").value_or(std::string());
}
