/*
 * Loads a frame row: base fields first, then the sprite name, empty if absent.
 */
#include "game/data/charts/JQ_GuildSymbolFrameData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_GuildSymbolFrameData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_strFrameSpriteName = JQ_JSONCtrl::GetData(vNode, "strSpriteName").value_or(std::string());
}
