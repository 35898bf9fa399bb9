/*
 * Reads one entry cost from JSON, returning before a field is written so that an empty node keeps
 * earlier values.
 */
#include "game/hub/JQ_DayliShopData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_DayliShopData::FromJSON(const engine::Json& vNode)
{
    if (vNode.IsEmpty()) {
        return;
    }
    m_btDifficulty = JQ_JSONCtrl::GetBYTE(vNode, m_strDifficultyKEY, 0);
    m_iRate = JQ_JSONCtrl::GetINT(vNode, m_strRateKEY, 0);
    m_iPrice = JQ_JSONCtrl::GetINT(vNode, m_strPriceKEY, 0);
}
