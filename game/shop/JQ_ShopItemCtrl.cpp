#include "game/shop/JQ_ShopItemCtrl.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/shop/JQ_IAPPurchaseMGR.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopEventFlag.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopPriceType.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_ShopItemCtrl, FIELD(m_vNameLabel), FIELD(m_vContentsLabel), FIELD(m_vIcon),
                FIELD(m_vUpgradeStoneIcon), FIELD(m_vCardSet), FIELD(m_vCard), FIELD(m_vPrice),
                FIELD(m_vPriceIcon), FIELD(m_vMessageSet), FIELD(m_vMessage), FIELD(m_vFree),
                FIELD(m_vPlusConsumerLabel), FIELD(m_vCostumeIcon), FIELD(m_vCostumeStoneIcon),
                FIELD(m_vEventBonusLabel), FIELD(m_vEventFinalLabel), FIELD(m_vEventLabelColor),
                METHOD(OnItemClick), METHOD(OnPopupGoShop), METHOD(OnAPIShopPurchase))

namespace {

bool HasFlag(JQ_ShopEventFlag eCode, JQ_ShopEventFlag eFlag)
{
    return (static_cast<unsigned>(eCode) & static_cast<unsigned>(eFlag)) != 0;
}

Ref<JQ_AccountCtrl> AccountCtrl()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
}

// The sprite of a card set's first child, where the set shows its picture.
Ref<engine::Sprite> FirstChildSprite(const Ref<engine::Sprite>& vCardSet)
{
    if (!vCardSet) {
        return nullptr;
    }
    const auto& vChildren = vCardSet->GetObject()->Children();
    if (vChildren.empty() || !vChildren.front()) {
        return nullptr;
    }
    return vChildren.front()->GetComponent<engine::Sprite>();
}

void SetSprite(const Ref<engine::Sprite>& vSprite, const std::string& strName)
{
    if (vSprite) {
        vSprite->SetSpriteName(strName);
    }
}

void ShowCardSet(const Ref<engine::Sprite>& vCardSet, const std::string& strIcon)
{
    SetActive(vCardSet, true);
    SetSprite(FirstChildSprite(vCardSet), strIcon);
}

void ShowCard(const Ref<engine::Sprite>& vCard, const std::string& strIcon)
{
    SetActive(vCard, true);
    SetSprite(vCard, strIcon);
}

// The whole part of a store price text; 0 when it does not start with a number.
std::int64_t TruncatedPrice(const std::string& strPrice)
{
    double dValue = 0.0;
    const auto* pBegin = strPrice.data();
    const auto* pEnd = pBegin + strPrice.size();
    if (std::from_chars(pBegin, pEnd, dValue).ec != std::errc() || !std::isfinite(dValue)) {
        return 0;
    }
    return static_cast<std::int64_t>(std::trunc(dValue));
}

// The resource a price is paid in; count for a price outside the account's resources.
JQ_ResourceType PriceResource(JQ_ShopPriceType ePrice)
{
    switch (ePrice) {
    case JQ_ShopPriceType::gold:
        return JQ_ResourceType::gold;
    case JQ_ShopPriceType::ziro:
        return JQ_ResourceType::ziro;
    case JQ_ShopPriceType::friendshippoint:
        return JQ_ResourceType::friendship;
    case JQ_ShopPriceType::honorpoint:
        return JQ_ResourceType::fame;
    case JQ_ShopPriceType::daykey:
        return JQ_ResourceType::daily_key;
    case JQ_ShopPriceType::arenakey:
        return JQ_ResourceType::arena_key;
    case JQ_ShopPriceType::raidkey:
        return JQ_ResourceType::raid_key;
    case JQ_ShopPriceType::kayakey:
        return JQ_ResourceType::kaya_key;
    case JQ_ShopPriceType::terrikey:
        return JQ_ResourceType::Territory_key;
    case JQ_ShopPriceType::mysterykey:
        return JQ_ResourceType::mysterybox_key;
    case JQ_ShopPriceType::plunderkey:
        return JQ_ResourceType::Plunder_key;
    default:
        return JQ_ResourceType::count;
    }
}

} // namespace

void JQ_ShopItemCtrl::ResetITEM(Shared<JQ_ShopBase> vShopItem)
{
    if (!vShopItem || !vShopItem->a_vShopData()) {
        return;
    }
    m_vShopItem = std::move(vShopItem);
    ResetName();
    ResetValue();
    ResetIcon();
    ResetPrice();
}

void JQ_ShopItemCtrl::ResetName()
{
    const auto& vData = m_vShopItem->a_vShopData();
    ResetFormatKEY(m_vNameLabel, vData->a_strName(), {vData->a_iCount()});
    ResetEventBonus();
    ResetFormatKEY(m_vContentsLabel, vData->a_strContents(), {vData->a_iBonusCount()});
}

void JQ_ShopItemCtrl::ResetEventBonus()
{
    const auto& vData = m_vShopItem->a_vShopData();
    const auto eCode = vData->a_eEventCode();
    if (m_vEventFinalLabel) {
        const bool bShow = HasFlag(eCode, JQ_ShopEventFlag::limited_time_event);
        SetActive(m_vEventFinalLabel, bShow);
        if (bShow) {
            ResetFormatKEY(m_vEventFinalLabel, "text_key_ui_format_val",
                           {engine::Localization::Get(vData->a_strEventContentKey())});
        }
    }
    if (m_vEventBonusLabel) {
        const bool bShow = HasFlag(eCode, JQ_ShopEventFlag::sale_event);
        SetActive(m_vEventBonusLabel, bShow);
        m_vEventBonusLabel->SetColor(m_vEventLabelColor);
        if (bShow) {
            ResetFormatKEY(m_vEventBonusLabel, "text_key_ui_shop_event_sale_format", {vData->a_fSaleRate()});
        }
    }
}

void JQ_ShopItemCtrl::ResetValue()
{
    const auto& vData = m_vShopItem->a_vShopData();
    if (vData->a_eTabType() != JQ_ShopTabType::jewel) {
        SetActive(m_vPlusConsumerLabel, false);
        return;
    }
    auto vShopMGR = JQ_ShopMGR::a_inst();
    auto vPlus = vShopMGR ? vShopMGR->GetPlusConsumer() : nullptr;
    const bool bShow = vPlus && vPlus->a_fBuffValue() > 0.0f;
    SetActive(m_vPlusConsumerLabel, bShow);
    if (bShow) {
        const float fBonus = static_cast<float>(vData->a_iCount()) * vPlus->a_fBuffValue() / 100.0f;
        ResetFormatKEY(m_vPlusConsumerLabel, "text_key_ui_plus_club_bonus_format", {fBonus});
    }
}

void JQ_ShopItemCtrl::ResetIcon()
{
    SetActive(m_vIcon, false);
    SetActive(m_vCardSet, false);
    SetActive(m_vCard, false);
    SetActive(m_vCostumeIcon, false);
    SetActive(m_vCostumeStoneIcon, false);

    const auto& vData = m_vShopItem->a_vShopData();
    const auto& strIcon = vData->a_strIcon();
    const auto eGoods = vData->a_eGoodsType();
    if (eGoods == JQ_ShopGoodsType::item) {
        if (vData->a_iCount() >= 2) {
            ShowCardSet(m_vCardSet, strIcon);
        } else {
            ShowCard(m_vCard, strIcon);
        }
        return;
    }
    if (!m_vIcon) {
        return;
    }
    SetActive(m_vIcon, true);
    m_vIcon->SetSpriteName(strIcon);
    switch (eGoods) {
    case JQ_ShopGoodsType::advpoint:
        SetActive(m_vIcon, false);
        ShowCard(m_vCard, strIcon);
        break;
    case JQ_ShopGoodsType::supp_boost:
    case JQ_ShopGoodsType::gold_boost:
    case JQ_ShopGoodsType::exp_boost:
    case JQ_ShopGoodsType::item_boost:
        SetActive(m_vIcon, false);
        ShowCardSet(m_vCardSet, strIcon);
        break;
    case JQ_ShopGoodsType::UpgradeStone_fire:
    case JQ_ShopGoodsType::UpgradeStone_ice:
    case JQ_ShopGoodsType::UpgradeStone_thunder:
    case JQ_ShopGoodsType::UpgradeStone_poison:
    case JQ_ShopGoodsType::UpgradeStone_dark:
    case JQ_ShopGoodsType::UpgradeStone_bundle:
        SetActive(m_vIcon, false);
        if (m_vUpgradeStoneIcon) {
            ShowCard(m_vUpgradeStoneIcon, strIcon);
        }
        break;
    case JQ_ShopGoodsType::costume_stone:
        SetActive(m_vCostumeStoneIcon, true);
        break;
    case JQ_ShopGoodsType::costume:
        ShowCard(m_vCostumeIcon, strIcon);
        break;
    default:
        break;
    }
}

void JQ_ShopItemCtrl::ResetPrice()
{
    const auto& vData = m_vShopItem->a_vShopData();
    const bool bCash = vData->a_ePriceType() == JQ_ShopPriceType::cash;
    SetActive(m_vPriceIcon, true);
    SetActive(m_vPrice, true);
    SetActive(m_vPriceIcon, !bCash);
    SetSprite(m_vPriceIcon, vData->a_strPriceIcon());
    if (!m_vPrice) {
        return;
    }
    if (HasFlag(vData->a_eEventCode(), JQ_ShopEventFlag::sale_event)) {
        m_vPrice->SetColor(m_vEventLabelColor);
    }
    m_vPrice->SetText(PriceLabelText(*vData));
}

std::string JQ_ShopItemCtrl::RemainTimeText(std::int64_t lTicks)
{
    const auto vLeft = engine::TimeSpan::FromTicks(lTicks);
    const std::int64_t lDays = lTicks / engine::TimeSpan::TicksPerDay;
    std::string strText;
    if (lDays >= 1) {
        strText += engine::Format(engine::Localization::Get(m_strDaysKEY), {lDays}) + " ";
    }
    if (vLeft.Hours() >= 1) {
        strText += engine::Format(engine::Localization::Get(m_strHoursKEY), {vLeft.Hours()}) + " ";
    }
    if (vLeft.Minutes() >= 1) {
        strText += engine::Format(engine::Localization::Get(m_strMinutesKEY), {vLeft.Minutes()}) + " ";
    }
    if (vLeft.Seconds() >= 1) {
        strText += engine::Format(engine::Localization::Get(m_strSecondsKEY), {vLeft.Seconds()});
    }
    return strText;
}

void JQ_ShopItemCtrl::ResetMessage()
{
    if (!m_vShopItem) {
        return;
    }
    const auto dtEnable = m_vShopItem->a_dtEnableBuyTime();
    const bool bTimed = dtEnable != engine::DateTime::MinValue() && dtEnable != engine::DateTime::MaxValue();
    SetActive(m_vMessageSet, bTimed);
    SetActive(m_vFree, bTimed);
    if (!m_vMessage || !bTimed) {
        return;
    }
    SetActive(m_vPriceIcon, false);
    SetActive(m_vPrice, false);
    auto vAccount = AccountCtrl();
    if (!vAccount) {
        return;
    }
    const auto dtNow = vAccount->GetServerDateNow();
    if (dtEnable < dtNow) {
        m_vMessage->SetText(engine::Localization::Get(m_strFreePurchaseEnableKEY));
        if (m_vFree) {
            m_vFree->SetKey(m_strFreePurchaseKEY);
        }
        return;
    }
    const auto lLeft = (dtEnable - dtNow).Ticks();
    m_vMessage->SetText(
        engine::Format(engine::Localization::Get(m_strRemainTimeKEY), {RemainTimeText(lLeft)}));
    if (m_vFree) {
        m_vFree->SetKey(m_strPurchaseCompleteKEY);
    }
}

void JQ_ShopItemCtrl::OnItemClick(Ref<engine::Object> vObj)
{
    auto vCard = vObj ? vObj->GetComponent<JQ_ShopItemCtrl>() : nullptr;
    if (!vCard || !vCard->m_vShopItem || !vCard->m_vShopItem->a_vShopData()) {
        return;
    }
    const auto& vItem = vCard->m_vShopItem;
    const auto& vData = vItem->a_vShopData();
    m_iClickedShopID = vData->a_iID();
    m_bFreeTry =
        !(vData->a_eTabType() == JQ_ShopTabType::gear && vData->a_ePriceType() == JQ_ShopPriceType::ziro);

    auto vAccount = AccountCtrl();
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vAccount || !vUI) {
        return;
    }
    const std::int64_t lPrice = vData->a_iPriceValue();
    std::string strShortage;
    auto eOfferTab = JQ_ShopTabType::count;
    switch (vData->a_ePriceType()) {
    case JQ_ShopPriceType::gold:
        if (vAccount->a_lGold() < lPrice) {
            strShortage = "text_key_ui_gold_shortage";
        }
        break;
    case JQ_ShopPriceType::ziro:
        if (vAccount->a_lZiro() < lPrice) {
            strShortage = "text_key_ui_ziro_shortage";
            eOfferTab = JQ_ShopTabType::jewel;
        }
        break;
    case JQ_ShopPriceType::friendshippoint:
        if (vAccount->a_iFriendshipPoint() < lPrice) {
            strShortage = "text_key_ui_friendshippoint_shortage";
        }
        break;
    case JQ_ShopPriceType::honorpoint:
        if (vAccount->a_lFame() < lPrice) {
            strShortage = "text_key_ui_honorpoint_shortage";
        }
        break;
    default:
        break;
    }
    if (vItem->a_dtEnableBuyTime() > vAccount->GetServerDateNow()) {
        return;
    }
    if (!strShortage.empty()) {
        if (auto vShopMGR = JQ_ShopMGR::a_inst()) {
            vShopMGR->a_eShopCallTabType(eOfferTab);
        }
        const auto strMSG = engine::Localization::Get(strShortage);
        if (eOfferTab == JQ_ShopTabType::count) {
            vUI->MessageBox(JQ_MBType::OneButton, strMSG, {"text_key_ui_ok"}, {{}}, true);
        } else {
            vUI->MessageBox(JQ_MBType::TwoButton, strMSG, {"text_key_ui_purchase", "text_key_ui_cancel"},
                            {{CreateEventDelegate(Self(), "OnPopupGoShop")}, {}}, true);
        }
        return;
    }
    if (vItem->a_iDailyBuyCount() >= 1 && vData->a_iGroupID() >= 1) {
        vUI->MessageBox(JQ_MBType::OneButton,
                        engine::Format(engine::Localization::Get("text_key_daily_package_remain"),
                                       {vItem->a_iDailyBuyCount()}),
                        {"text_key_ui_ok"}, {{}}, true);
        return;
    }
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (!vShopMGR || !vShopMGR->GetShopData(m_iClickedShopID)) {
        return;
    }
    if (vData->a_eGoodsType() == JQ_ShopGoodsType::UpgradeStone_bundle) {
        vUI->OpenUpgradeStoneSelector(m_iClickedShopID);
        return;
    }
    // The question names what is bought and what it costs, as the card shows them.
    const std::string strMSG = PurchaseQuestion(*vData, *vData);
    vUI->MessageBox(JQ_MBType::TwoButton, strMSG, {"text_key_ui_purchase", "text_key_ui_cancel"},
                    {{CreateEventDelegate(Self(), "OnAPIShopPurchase")}, {}}, true);
}

std::string JQ_ShopItemCtrl::PriceLabelText(const JQ_ShopData& vData)
{
    const auto& strSKU = vData.a_strSKU();
    auto vIAP = JQ_IAPPurchaseMGR::a_inst();
    if (!strSKU.empty() && vIAP) {
        const auto& dicSKUs = vIAP->a_dicSKUs();
        const auto vFound = dicSKUs.find(strSKU);
        if (vFound != dicSKUs.end()) {
            const auto& vPrice = vFound->second;
            if (vPrice.a_strCurrency() == "KRW") {
                const auto strWhole = std::to_string(TruncatedPrice(vPrice.a_strRealPrice()));
                return engine::Format("\\ {0}", InsertComma(strWhole));
            }
            return engine::Format("{0} {1}", vPrice.a_strCurrency(), vPrice.a_strRealPrice());
        }
    }
    const std::string strPrefix = vData.a_ePriceType() == JQ_ShopPriceType::cash ? "\\ " : "";
    return engine::Format("{0} {1}", strPrefix, InsertComma(std::to_string(vData.a_iPriceValue())));
}

std::string JQ_ShopItemCtrl::PurchaseQuestion(const JQ_ShopData& vGoods, const JQ_ShopData& vPriced)
{
    const std::string strName =
        engine::Format(engine::Localization::Get(vGoods.a_strName()), {vGoods.a_iCount()});
    std::string strLine;
    if (vPriced.a_ePriceType() == JQ_ShopPriceType::cash) {
        strLine = engine::Format(engine::Localization::Get("text_key_shop_purchase_price"),
                                 {strName, PriceLabelText(vPriced)});
    } else if (vPriced.a_iPriceValue() <= 0) {
        strLine = engine::Format(engine::Localization::Get("text_key_shop_purchase_price_free"), {strName});
    } else {
        std::string strPrice = InsertComma(std::to_string(vPriced.a_iPriceValue()));
        const auto eResource = PriceResource(vPriced.a_ePriceType());
        if (eResource != JQ_ResourceType::count) {
            if (const auto strKey = JQ_ResourceData::GetNameKeyData(eResource); !strKey.empty()) {
                strPrice += " " + engine::Localization::Get(strKey);
            }
        }
        strLine =
            engine::Format(engine::Localization::Get("text_key_shop_purchase_price"), {strName, strPrice});
    }
    return engine::Localization::Get("text_key_shop_purchase_check") + "\n" + strLine;
}

void JQ_ShopItemCtrl::OnPopupGoShop()
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (!vShopMGR || vShopMGR->a_eShopCallTabType() == JQ_ShopTabType::count) {
        return;
    }
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->LoadScene(JQ_Constant::m_strSceneShop, {}, {}, glm::vec3(0.0f), glm::vec3(0.0f));
    }
}

void JQ_ShopItemCtrl::OnAPIShopPurchase()
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    auto vData = vShopMGR ? vShopMGR->GetShopData(m_iClickedShopID) : nullptr;
    if (!vData) {
        return;
    }
    auto vIAP = JQ_IAPPurchaseMGR::a_inst();
    if (vIAP) {
        vIAP->a_ePurchaseType(JQ_IAPPurchaseMGR::PurchaseType::SHOP);
    }
    if (!vData->a_strSKU().empty()) {
        if (vIAP) {
            vIAP->Purchase(nullptr);
        }
        return;
    }
    if (auto vAccount = AccountCtrl()) {
        StartRoutine(vAccount->DoAPI_SHOP_PURCHASE(m_iClickedShopID, nullptr));
    }
}
