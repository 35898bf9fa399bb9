#include "game/shop/JQ_RandomResourceItem.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_RandomResourceItem::FromJSON(const engine::Json& vNode)
{
    if (vNode.IsEmpty()) {
        return;
    }
    m_eType = JQ_ResourceType{JQ_JSONCtrl::GetINT(vNode, m_strTypeKEY, 0)};
    m_iValue = JQ_JSONCtrl::GetINT(vNode, m_strValueKEY, 0);
}
