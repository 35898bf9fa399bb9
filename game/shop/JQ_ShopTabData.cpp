/*
 * Reads one shop tab from a JSON node, turning its one-based number into a zero-based index.
 */
#include "game/shop/JQ_ShopTabData.h"

#include "engine/core/NumberText.h"
#include "game/foundation/JQ_JSONCtrl.h"

void JQ_ShopTabData::FromJSON(const engine::Json& vNode)
{
    m_iIndex = engine::WrapSub(JQ_JSONCtrl::GetINT(vNode, m_strTabIDKEY, 1), 1);
    m_bActive = JQ_JSONCtrl::GetBYTE(vNode, m_strActiveKEY, 0) == 1;
}
