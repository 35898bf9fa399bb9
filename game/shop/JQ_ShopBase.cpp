#include "game/shop/JQ_ShopBase.h"

#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/shop/JQ_ShopData.h"

void JQ_ShopBase::FromJSON(const engine::Json& vNode)
{
    if (vNode.IsEmpty()) {
        return;
    }
    m_iDailyBuyCount = JQ_JSONCtrl::GetINT(vNode, m_strDailyBuyCountKEY, 0);
    // A row the server sends no enable time for is never offered again.
    m_dtEnableBuyTime = JQ_JSONCtrl::GetDateTime(vNode, m_strEnableBuyTimeKEY, true);
    m_dtPackageStartTime = JQ_JSONCtrl::GetDateTime(vNode, m_strPackageStartTimeKEY, false);
    m_iPackageLevel = JQ_JSONCtrl::GetINT(vNode, m_strPackageLevelKEY, 0);
}

void JQ_ShopBase::Initialize(const engine::Json& vNode)
{
    m_vShopData = Shared<JQ_ShopData>::Make();
    m_vShopData->FromJSON(vNode);
}

void JQ_ShopBase::StartTimedRow()
{
    if (!m_vShopData || m_vShopData->a_iResetTime() < 1) {
        return;
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    if (vAccount) {
        m_dtEnableBuyTime = vAccount->GetServerDateNow();
    }
    if (m_vShopData->a_iDailyLimit() >= 1) {
        m_iDailyBuyCount = m_vShopData->a_iDailyLimit();
    }
}

ENGINE_DESCRIBE(JQ_ShopBase)
