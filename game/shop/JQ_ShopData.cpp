#include "game/shop/JQ_ShopData.h"

#include "engine/core/Json.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/hud/JQ_BuffType.h"
#include "game/shop/JQ_ShopEventFlag.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopPriceType.h"
#include "game/shop/JQ_ShopTabType.h"

namespace {

std::string GetText(const engine::Json& vNode, const char* strKey)
{
    return JQ_JSONCtrl::GetData(vNode, strKey).value_or("");
}

} // namespace

JQ_ShopData::JQ_ShopData()
    : m_eTabType(JQ_ShopTabType::count), m_eGoodsType(JQ_ShopGoodsType::count),
      m_ePriceType(JQ_ShopPriceType::count), m_eBuffType(JQ_BuffType::None),
      m_eEventCode(JQ_ShopEventFlag::none)
{
}

void JQ_ShopData::FromJSON(const engine::Json& vNode)
{
    if (vNode.IsEmpty()) {
        return;
    }
    m_iID = JQ_JSONCtrl::GetINT(vNode, m_strIDKEY, 0);
    // The server sends the tab + 1; a row without one lands on -1, which no screen lists.
    m_eTabType = JQ_ShopTabType(JQ_JSONCtrl::GetBYTE(vNode, m_strTabIndexKEY, 0) - 1);
    m_iGroupID = JQ_JSONCtrl::GetINT(vNode, m_strGroupIDKEY, 0);
    m_strSKU = GetText(vNode, m_strSKUKEY);
    m_eGoodsType = JQ_ShopGoodsType{JQ_JSONCtrl::GetBYTE(vNode, m_strGoodsTypeKEY, 0)};
    m_iUseClientGroup = JQ_JSONCtrl::GetINT(vNode, m_strUseClientGroupKEY, 0);
    m_strName = GetText(vNode, m_strNameKEY);
    m_strContents = GetText(vNode, m_strContentsKEY);
    m_strIcon = GetText(vNode, m_strIconKEY);
    m_strSubIcon = GetText(vNode, m_strSubIconKEY);
    m_iCostumeID = JQ_JSONCtrl::GetINT(vNode, m_strCostumeIDKEY, 0);
    m_iGambleGroupID = JQ_JSONCtrl::GetINT(vNode, m_strGambleGroupIDKEY, 0);
    m_iCount = JQ_JSONCtrl::GetINT(vNode, m_strCountKEY, 0);
    m_iBonusCount = JQ_JSONCtrl::GetINT(vNode, m_strBonusCountKEY, 0);
    m_ePriceType = JQ_ShopPriceType{JQ_JSONCtrl::GetBYTE(vNode, m_strPriceTypeKEY, 0)};
    m_iPriceValue = JQ_JSONCtrl::GetINT(vNode, m_strPriceValueKEY, 0);
    m_fSaleRate = JQ_JSONCtrl::GetFLOAT(vNode, m_strSaleRateKEY, 0.0f);
    m_iDailyLimit = JQ_JSONCtrl::GetINT(vNode, m_strDailyLimitKEY, 0);
    m_strPriceIcon = GetText(vNode, m_strPriceIconKEY);
    m_iResetTime = JQ_JSONCtrl::GetINT(vNode, m_strResetTimeKEY, 0);
    m_btDifficult = JQ_JSONCtrl::GetBYTE(vNode, m_strDifficultKEY, 0);
    m_iRateMax = JQ_JSONCtrl::GetINT(vNode, m_strRateMaxKEY, 0);
    m_iRank = JQ_JSONCtrl::GetINT(vNode, m_strRankKEY, 0);
    m_iDiffDayPrice = JQ_JSONCtrl::GetINT(vNode, m_strDiffDayPriceKEY, 0);
    m_bOnlyOnece = JQ_JSONCtrl::GetBYTE(vNode, m_strOnlyOneceKEY, 0) != 0;
    m_bEnable = JQ_JSONCtrl::GetBYTE(vNode, m_strEnableKEY, 0) != 0;
    m_fBuffValue = JQ_JSONCtrl::GetFLOAT(vNode, m_strBuffValueKEY, 0.0f);
    m_eBuffType = JQ_BuffType{JQ_JSONCtrl::GetBYTE(vNode, m_strBuffTypeKEY, 0)};
    m_eEventCode = JQ_ShopEventFlag{JQ_JSONCtrl::GetBYTE(vNode, m_strEventCodeKEY, 0)};
    m_strEventContentKey = GetText(vNode, m_strEventParseKEY);
}

void JQ_ShopData::SetGambleData(const engine::Json& vNode)
{
    m_iCountMIN = JQ_JSONCtrl::GetINT(vNode, m_strCountMINKEY, 0);
    m_iCountMAX = JQ_JSONCtrl::GetINT(vNode, m_strCountMAXKEY, 0);
}

ENGINE_DESCRIBE(JQ_ShopData)
