/*
 * Reads one colour row from JSON; a channel the row lacks becomes 0, alpha included, so it loads
 * transparent.
 */
#include "game/guild/JQ_GuildSymbolColorData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_GuildSymbolColorData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_vColor = glm::u8vec4(JQ_JSONCtrl::GetBYTE(vNode, "btR", 0), JQ_JSONCtrl::GetBYTE(vNode, "btG", 0),
                           JQ_JSONCtrl::GetBYTE(vNode, "btB", 0), JQ_JSONCtrl::GetBYTE(vNode, "btA", 0));
}
