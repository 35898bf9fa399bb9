/*
 * Reads one result-window hint from its chart row; a missing message key becomes an empty string,
 * and the listing flag's column name comes from the class constant.
 */
#include "game/data/charts/JQ_BannerGuideData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_BannerGuideData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_strMessageKey = JQ_JSONCtrl::GetData(vNode, "strMessageKey").value_or(std::string());
    m_btUseShortCut = JQ_JSONCtrl::GetBYTE(vNode, "btUseShortCut", 0);
    m_iIndex = JQ_JSONCtrl::GetINT(vNode, "iIndex", 0);
    m_btEnable = JQ_JSONCtrl::GetBYTE(vNode, m_strEnable, 0);
    m_btStageType = JQ_JSONCtrl::GetBYTE(vNode, "btStageType", 0);
}
