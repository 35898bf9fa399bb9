#include "game/shop/JQ_WebDownData.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/shop/JQ_WebDownloadType.h"

JQ_WebDownData::JQ_WebDownData() : m_eType(JQ_WebDownloadType::banner) {}

void JQ_WebDownData::FromJSON(const engine::Json& vRow)
{
    if (vRow.IsEmpty()) {
        return;
    }
    m_iShopID = JQ_JSONCtrl::GetINT(vRow, m_strIDKEY, 0);
    m_strFileName = JQ_JSONCtrl::GetData(vRow, m_strFileNameKEY).value_or("");
    m_strSKU = JQ_JSONCtrl::GetData(vRow, m_strSKUKEY).value_or("");
    m_strURL = JQ_JSONCtrl::GetData(vRow, m_strURLKEY).value_or("");
    m_eType = JQ_WebDownloadType{JQ_JSONCtrl::GetBYTE(vRow, m_strTypeKEY, 0)};
    m_iVersion = JQ_JSONCtrl::GetINT(vRow, m_strVersionKEY, 0);
    m_iIndex = JQ_JSONCtrl::GetINT(vRow, m_strIndexKEY, 0);
    m_iLinkIndex = JQ_JSONCtrl::GetINT(vRow, m_strLinkKEY, 0);
    m_strLabelKey = JQ_JSONCtrl::GetData(vRow, m_strLabelKEY).value_or("");
    if (m_eType != JQ_WebDownloadType::vip_url && m_eType != JQ_WebDownloadType::normal_url) {
        return;
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    const std::int64_t lSerialNO = vAccount ? vAccount->a_lSerialNO() : 0;
    m_strLabelKey = engine::Format(m_strLabelKey, lSerialNO);
}
