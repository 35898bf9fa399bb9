/*
 * Reads one package row after the base chart fields; each number falls back to 0, not to its
 * previous value.
 */
#include "game/inventory/JQ_ChemiPackage.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_ChemiPackage::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iGroupID = JQ_JSONCtrl::GetINT(vNode, "iGroupID", 0);
    m_iClass = JQ_JSONCtrl::GetINT(vNode, "iClass", 0);
    m_btGameble = JQ_JSONCtrl::GetBYTE(vNode, "btGameble", 0);
    m_iGrade = JQ_JSONCtrl::GetINT(vNode, "iGrade", 0);
    m_iPrice = JQ_JSONCtrl::GetINT(vNode, "iPrice", 0);
}
