/*
 * Lets the player pick one element good of a bundle, then buys it or claims it from the mail.
 * ResetCTRL gathers the goods, draws the holdings and fills the slots; a touched slot comes back
 * through OnSelector, which previews the gain and offers the OK button. OnOK asks for confirmation
 * and leads to DoPurchase or DoSelect, whose finished call closes the popup through
 * OnCloseTimeStart. m_bOkFlag freezes the pick once OK is pressed, m_bBackButtonFlag blocks
 * OnCloseButton during an in-game call, and m_bClosing keeps a returning routine from reopening
 * the popup.
 */
#include "game/shop/JQ_UpgradeStoneSelectorCtrl.h"

#include <string>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/shop/JQ_IAPPurchaseMGR.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopItemCtrl.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/shop/JQ_UpgradeStoneItemCtrl.h"
#include "game/social/JQ_MailMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_UpgradeStoneSelectorCtrl,
    FIELD(m_vHoldingStoneICONs), FIELD(m_vHoldingStoneNameLOCALIZEs), FIELD(m_vHoldingStoneVALUEs),
    FIELD(m_vSLOTs), FIELD(m_vNoSelect), FIELD(m_vOKBtn), FIELD(m_vBaseColor), FIELD(m_vCalcColor),
    FIELD(m_fCalcTime),
    METHOD(OnSelector), METHOD(OnOK), METHOD(DoPurchase), METHOD(DoSelect), METHOD(DoPurchaseCancel), METHOD(OnCloseButton),
    METHOD(OnCloseTimeStart))
// clang-format on

namespace {

constexpr const char* kWealthFormat = "text_key_ui_format_wealth";
// The holding displays: one per element, fire to dark.
constexpr std::size_t kElementCount = 5;
// The other elements are reached by adding the display's position, so their resource types must
// follow this one without a gap.
constexpr int kFirstHalcon = static_cast<int>(JQ_ResourceType::fire_halcon);
// An element good's resource type is its goods type plus this.
constexpr int kGoodsToResource = 94;

// The range test relies on the element goods standing next to each other in the enumeration, from
// fire to dark.
bool IsElementGoods(JQ_ShopGoodsType eType)
{
    return eType >= JQ_ShopGoodsType::UpgradeStone_fire && eType <= JQ_ShopGoodsType::UpgradeStone_dark;
}

// May be null. Displays then show 0 holdings, and the in-game calls are not started.
Ref<JQ_AccountCtrl> AccountCtrl()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
}

void DestroyByRootUI(const UIObject& vObject)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vUI->DestroyUI(vObject);
    }
}

} // namespace

void JQ_UpgradeStoneSelectorCtrl::ResetCTRL(int iShopID, JQ_ShopTabType eTabType)
{
    m_vPICKs.clear();
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (vShopMGR) {
        const auto& dicShop = vShopMGR->a_dicShop();
        if (const auto vTab = dicShop.find(eTabType); vTab != dicShop.end()) {
            for (const auto& vEntry : vTab->second) {
                const auto& vData = vEntry ? vEntry->a_vShopData() : nullptr;
                // A good belongs to the bundle when its client group equals the bundle's shop id.
                // Its place in m_vPICKs becomes the index of its slot, widget and holding display.
                if (vData && IsElementGoods(vData->a_eGoodsType()) && vData->a_iUseClientGroup() == iShopID) {
                    m_vPICKs.push_back(vEntry);
                }
            }
        }
    }
    // A bundle without element goods removes the popup before anything is drawn.
    if (m_vPICKs.empty()) {
        DestroyByRootUI(GetObject());
        return;
    }
    m_vCalculation = {};
    m_bOkFlag = false;
    SetActive(m_vOKBtn, false);
    SetActive(m_vNoSelect, true);
    ResetHoldingSTONEs();
    ResetGoodsList();
}

void JQ_UpgradeStoneSelectorCtrl::ResetHoldingSTONEs()
{
    // A running count-up must stop first, or it would go on writing its values over the holdings
    // drawn below.
    if (m_vCalculation) {
        StopRoutine(m_vCalculation);
        m_vCalculation = {};
    }
    auto vAccount = AccountCtrl();
    for (std::size_t i = 0; i < m_vPICKs.size() && i < kElementCount; ++i) {
        // Display i shows the i-th element from fire, whatever good sits in slot i.
        // TemporaryHoldingSTONEs later redraws the picked display from the good's own type.
        const auto eType = static_cast<JQ_ResourceType>(kFirstHalcon + static_cast<int>(i));
        if (auto vIcon = At(m_vHoldingStoneICONs, i)) {
            vIcon->SetSpriteName(JQ_ResourceData::GetIconKeyData(eType));
        }
        ResetLocalizeKEY(At(m_vHoldingStoneNameLOCALIZEs, i), JQ_ResourceData::GetNameKeyData(eType));
        if (auto vValue = At(m_vHoldingStoneVALUEs, i)) {
            ResetFormatKEY(vValue, kWealthFormat, {vAccount ? vAccount->GetResources(eType) : 0});
            vValue->SetColor(glm::vec4(1.0f));
        }
    }
}

void JQ_UpgradeStoneSelectorCtrl::ResetGoodsList()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vUI) {
        return;
    }
    // A template with fewer slots than the bundle has goods shows the first ones only.
    for (std::size_t i = 0; i < m_vPICKs.size() && i < m_vSLOTs.size(); ++i) {
        auto vObj = vUI->AddDynamicUI(m_strGoodsItem, m_vSLOTs[i], std::to_string(i));
        if (!vObj) {
            continue;
        }
        auto vItem = vObj->GetComponent<JQ_UpgradeStoneItemCtrl>();
        if (!vItem) {
            vUI->DestroyUI(vObj);
            continue;
        }
        const auto& vEntry = m_vPICKs[i];
        // The index passed here is the position in m_vPICKs, which OnSelector checks against the
        // size of that list. The callback carries the widget itself, so OnSelector knows which
        // slot was touched.
        vItem->ResetCTRL(vEntry ? vEntry->a_vShopData() : nullptr, static_cast<int>(i),
                         ENGINE_CALLBACK(SelfAs<JQ_UpgradeStoneSelectorCtrl>(), JQ_UpgradeStoneSelectorCtrl,
                                         OnSelector, vItem));
    }
}

// Shows what the pick would add, on the labels only; the account is read and not changed. The
// colour set here marks the value as a preview until ResetHoldingSTONEs paints it white again.
void JQ_UpgradeStoneSelectorCtrl::TemporaryHoldingSTONEs()
{
    auto vPick = m_vCurrSelectItem.TryLock();
    const auto& vData = vPick ? vPick->a_vShopDATA() : nullptr;
    if (!vData || vPick->a_iIndex() < 0 || !IsElementGoods(vData->a_eGoodsType())) {
        return;
    }
    const int iIndex = vPick->a_iIndex();
    const auto eType =
        static_cast<JQ_ResourceType>(static_cast<int>(vData->a_eGoodsType()) + kGoodsToResource);
    if (auto vIcon = At(m_vHoldingStoneICONs, iIndex)) {
        vIcon->SetSpriteName(JQ_ResourceData::GetIconKeyData(eType));
    }
    ResetLocalizeKEY(At(m_vHoldingStoneNameLOCALIZEs, iIndex), JQ_ResourceData::GetNameKeyData(eType));
    auto vValue = At(m_vHoldingStoneVALUEs, iIndex);
    if (!vValue) {
        return;
    }
    vValue->SetColor(m_vCalcColor);
    auto vAccount = AccountCtrl();
    const std::int64_t lCurrent = vAccount ? vAccount->GetResources(eType) : 0;
    // The goal includes the bonus: holding 120 with a count of 10 and a bonus of 2, the label runs
    // from 120 to 132 within m_fCalcTime.
    const std::int64_t lGoal = lCurrent + vData->a_iCount() + vData->a_iBonusCount();
    m_vCalculation = StartRoutine(
        JQ_UIBase::OnRealtimeChangeLabelValue(vValue, kWealthFormat, lCurrent, lGoal, m_fCalcTime));
}

void JQ_UpgradeStoneSelectorCtrl::OnSelector(Ref<JQ_UpgradeStoneItemCtrl> vItem)
{
    auto vPick = vItem.TryLock();
    // Touches are ignored once OK is pressed, so the good being confirmed cannot change under the
    // message box. A second touch on the current pick is ignored too and does not restart the
    // count-up.
    if (!vPick || m_bOkFlag || vItem == m_vCurrSelectItem || vPick->a_iIndex() < 0 ||
        static_cast<std::size_t>(vPick->a_iIndex()) >= m_vPICKs.size()) {
        return;
    }
    if (auto vOld = m_vCurrSelectItem.TryLock()) {
        // The old preview is undone before the new one starts: this call stops the old count-up
        // through m_vCalculation, which TemporaryHoldingSTONEs then overwrites.
        ResetHoldingSTONEs();
        SetActive(vOld->a_vMark(), false);
    }
    SetActive(vPick->a_vMark(), true);
    m_vCurrSelectItem = vItem;
    TemporaryHoldingSTONEs();
    SetActive(m_vOKBtn, true);
    // The note is the opposite of the OK button, so it stays visible if there is no such button.
    SetActive(m_vNoSelect, !(m_vOKBtn && m_vOKBtn->IsActiveSelf()));
}

void JQ_UpgradeStoneSelectorCtrl::OnOK()
{
    auto vPick = m_vCurrSelectItem.TryLock();
    const auto& vData = vPick ? vPick->a_vShopDATA() : nullptr;
    if (!vPick) {
        return;
    }
    m_bOkFlag = true;
    SetActive(m_vOKBtn, false);
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vUI || !vData) {
        return;
    }
    auto vSelf = SelfAs<JQ_UpgradeStoneSelectorCtrl>();
    auto vCancel = ENGINE_CALLBACK(vSelf, JQ_UpgradeStoneSelectorCtrl, DoPurchaseCancel);
    if (vData->a_eTabType() == JQ_ShopTabType::upgrade_stone) {
        // The pick is priced by its bundle; the question names both the pick and that price.
        auto vShopMGR = JQ_ShopMGR::a_inst();
        // A good in a client group takes its price from the shop row with that id; a good without
        // a group is its own price row. If the lookup finds nothing, the general question is asked
        // instead.
        auto vPriceRow = vData->a_iUseClientGroup() > 0 && vShopMGR
                             ? vShopMGR->GetShopData(vData->a_iUseClientGroup())
                             : vData;
        const std::string strMSG = vPriceRow ? JQ_ShopItemCtrl::PurchaseQuestion(*vData, *vPriceRow)
                                             : engine::Localization::Get("text_key_shop_purchase_check");
        vUI->MessageBox(JQ_MBType::TwoButton, strMSG, {"text_key_ui_purchase", "text_key_ui_cancel"},
                        {{ENGINE_CALLBACK(vSelf, JQ_UpgradeStoneSelectorCtrl, DoPurchase)}, {vCancel}}, true);
    } else if (vData->a_eTabType() == JQ_ShopTabType::archive_mail) {
        // A pick from the mail has no price, so this question leads to DoSelect instead of
        // DoPurchase.
        vUI->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_upgradestone_rec"),
                        {"text_key_ui_ok", "text_key_ui_cancel"},
                        {{ENGINE_CALLBACK(vSelf, JQ_UpgradeStoneSelectorCtrl, DoSelect)}, {vCancel}}, true);
    }
}

void JQ_UpgradeStoneSelectorCtrl::DoPurchase()
{
    auto vPick = m_vCurrSelectItem.TryLock();
    const auto vData = vPick ? vPick->a_vShopDATA() : nullptr;
    if (!vData) {
        return;
    }
    auto vIAP = JQ_IAPPurchaseMGR::a_inst();
    if (vIAP) {
        vIAP->a_ePurchaseType(JQ_IAPPurchaseMGR::PurchaseType::SHOP);
    }
    auto vPriceRow = vData;
    if (vData->a_iUseClientGroup() > 0) {
        auto vShopMGR = JQ_ShopMGR::a_inst();
        // Stricter than in OnOK: when the bundle's row cannot be found, nothing is bought, because
        // the price row decides how the pick is paid for.
        vPriceRow = vShopMGR ? vShopMGR->GetShopData(vData->a_iUseClientGroup()) : nullptr;
    }
    if (!vPriceRow) {
        return;
    }
    auto vDone =
        ENGINE_CALLBACK(SelfAs<JQ_UpgradeStoneSelectorCtrl>(), JQ_UpgradeStoneSelectorCtrl, OnCloseTimeStart);
    // A price row without a SKU is paid inside the game, one with a SKU through the store. Either
    // way the id passed on is that of the pick, not of the bundle.
    if (vPriceRow->a_strSKU().empty()) {
        auto vAccount = AccountCtrl();
        if (!vAccount) {
            ReopenConfirm();
            return;
        }
        // Set before the call starts, so OnCloseButton cannot close the popup while the purchase
        // is under way.
        m_bBackButtonFlag = false;
        StartRoutine(RunInGameCall(vAccount->DoAPI_SHOP_PURCHASE(vData->a_iID(), vDone), true));
        return;
    }
    // The store reports its own failures and may deliver later, so the back key
    // stays live on this path.
    JQ_ShopItemCtrl::m_iClickedShopID = vData->a_iID();
    if (vIAP) {
        vIAP->Purchase(vDone);
    }
}

void JQ_UpgradeStoneSelectorCtrl::DoSelect()
{
    auto vPick = m_vCurrSelectItem.TryLock();
    const auto vData = vPick ? vPick->a_vShopDATA() : nullptr;
    if (!vData) {
        return;
    }
    if (auto vMailMGR = JQ_MailMGR::a_inst()) {
        // The choice is stored before the reward call starts, since that call is given only the
        // letter box and the callback, not the picked id.
        vMailMGR->a_iSelectID(vData->a_iID());
    }
    auto vAccount = AccountCtrl();
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vAccount || !vUI) {
        ReopenConfirm();
        return;
    }
    m_bBackButtonFlag = false;
    auto vDone =
        ENGINE_CALLBACK(SelfAs<JQ_UpgradeStoneSelectorCtrl>(), JQ_UpgradeStoneSelectorCtrl, OnCloseTimeStart);
    // With false, a call that returns without having closed the popup always makes it usable
    // again.
    StartRoutine(RunInGameCall(vAccount->DoAPI_MAIL_GETREWARD(vUI->a_vLetterBoxCTRL(), vDone), false));
}

engine::Routine JQ_UpgradeStoneSelectorCtrl::RunInGameCall(engine::Routine vCall, bool bRoadOutcome)
{
    co_await std::move(vCall);
    // OnCloseTimeStart may have run during the call. The popup is then already being destroyed,
    // and its buttons must not come back.
    if (m_bClosing) {
        co_return;
    }
    // A bought pick's finish waits behind the shop's result box: until then the popup
    // stays as it is while a call runs.
    auto vAccount = AccountCtrl();
    // For a purchase, a synced account without a failed result counts as success, so the popup
    // stays locked until OnCloseTimeStart arrives. Any other outcome falls through to
    // ReopenConfirm.
    if (bRoadOutcome && vAccount && vAccount->a_bDBSync() && !vAccount->a_bAPIResultFail()) {
        co_return;
    }
    ReopenConfirm();
}

// Restores the state right after a pick: the selection and its preview stay, another slot can be
// touched, and OK and the back key work again.
void JQ_UpgradeStoneSelectorCtrl::ReopenConfirm()
{
    m_bOkFlag = false;
    m_bBackButtonFlag = true;
    SetActive(m_vOKBtn, true);
    SetActive(m_vNoSelect, false);
}

// Cancelling the question closes the whole selector instead of returning to the pick.
void JQ_UpgradeStoneSelectorCtrl::DoPurchaseCancel()
{
    DestroyByRootUI(GetObject());
}

void JQ_UpgradeStoneSelectorCtrl::OnCloseButton()
{
    if (!m_bBackButtonFlag) {
        return;
    }
    if (auto vUI = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vUI->CloseUpgradeStoneSelector();
    }
}

void JQ_UpgradeStoneSelectorCtrl::OnCloseTimeStart()
{
    // Set before the destruction, so that RunInGameCall ends quietly when it resumes afterwards.
    m_bClosing = true;
    m_bBackButtonFlag = true;
    DestroyByRootUI(GetObject());
}
