/*
 * Reports a purchase to analytics, then deletes the local receipt. The product name comes from the
 * shop item, the price and currency from the purchase manager's entry for the SKU.
 */
#include "game/api/calls/JQ_StorePayment.h"

#include "engine/core/NumberText.h"
#include "engine/device/Analytics.h"
#include "engine/widgets/Localization.h"
#include "game/shop/JQ_IAPPurchaseMGR.h"
#include "game/shop/JQ_RealPrice.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"

void ReportStorePayment(int iShopID, const std::string& strSKU)
{
    auto vIAP = JQ_IAPPurchaseMGR::a_inst();
    auto vShopMGR = JQ_ShopMGR::a_inst();
    const auto vShopItem = vShopMGR ? vShopMGR->GetShopItem(iShopID) : nullptr;
    if (vIAP && vShopItem && vShopItem->a_vShopData()) {
        const auto vPrice = vIAP->a_dicSKUs().find(strSKU);
        // An SKU without an entry is not reported at all, rather than at price 0.
        if (vPrice != vIAP->a_dicSKUs().end()) {
            // A price the store wrote unreadably is reported as nothing paid.
            const double dPrice = engine::TryParseDouble(vPrice->second.a_strRealPrice()).value_or(0.0);
            engine::Analytics::Instance().ReportPayment(
                engine::Localization::Get(vShopItem->a_vShopData()->a_strName()), 1,
                vPrice->second.a_strCurrency(), dPrice);
        }
    }
    // Stands outside the reporting branch, so the receipt goes even when nothing was reported.
    if (vIAP) {
        vIAP->DeleteLocalReceipt();
    }
}
