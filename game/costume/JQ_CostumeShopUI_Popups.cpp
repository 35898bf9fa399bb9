// The costume shop's flows that change the account: buying the selected shop costume,
// the sell mode of the holding tab, and the growth popups the detail popup opens.
#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/scene/Callback.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/costume/JQ_CostumeAdvancementCtrl.h"
#include "game/costume/JQ_CostumeCtrl.h"
#include "game/costume/JQ_CostumeDetailInfoCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeModifyCtrl.h"
#include "game/costume/JQ_CostumeModifyType.h"
#include "game/costume/JQ_CostumeReinforceCtrl.h"
#include "game/costume/JQ_CostumeRemodelingResultCtrl.h"
#include "game/costume/JQ_CostumeRemodelingType.h"
#include "game/costume/JQ_CostumeSellCtrl.h"
#include "game/costume/JQ_CostumeShopUI.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/ui/JQ_MBType.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

// One prefab serves both the purchase result and the re-roll popup; the JQ_CostumeModifyType
// passed to ResetCTRL tells them apart, and CostumeModifyClose relies on that.
constexpr const char* kModifyPopup = "Prefabs/UI/Common/popup_costume_modify_result";
constexpr const char* kSellPopup = "Prefabs/UI/Common/popup_costume_sell";
constexpr const char* kReinforcePopup = "Prefabs/UI/Common/popup_costume_reinforce";
constexpr const char* kAdvancementPopup = "Prefabs/UI/Common/popup_costume_advancement";
// Level-up and advancement share this result popup through OpenRemodelingResult.
constexpr const char* kRemodelingResultPopup = "Prefabs/UI/Common/popup_costume_remodeling_result";

bool IsShownGrid(const Ref<engine::Grid>& vGrid)
{
    return vGrid && vGrid->GetObject()->IsActiveInHierarchy();
}

// Returns a separate list instead of walking the children directly, because callers move cards to
// another parent or destroy them while they loop. Children already marked as destroyed are left
// out, and a null grid gives an empty list.
std::vector<Ref<JQ_CostumeCtrl>> CardsOf(const Ref<engine::Grid>& vGrid)
{
    std::vector<Ref<JQ_CostumeCtrl>> vCards;
    if (!vGrid) {
        return vCards;
    }
    for (const auto& vChild : vGrid->GetObject()->Children()) {
        if (auto vCard =
                vChild && !vChild->IsDestroyed() ? vChild->GetComponent<JQ_CostumeCtrl>() : nullptr) {
            vCards.push_back(vCard);
        }
    }
    return vCards;
}

// The shop row of a goods card; none on an owned card.
Shared<JQ_ShopData> ShopRowOf(const Ref<JQ_CostumeCtrl>& vCard)
{
    auto vShopBase = vCard ? vCard->a_vShopBase() : nullptr;
    return vShopBase ? vShopBase->a_vShopData() : nullptr;
}

// The grade and upgrade passed in are the values to show as the state before the change, since
// vCostume already carries the new ones. The popup is opened first because its object is bound
// into the close callback.
void OpenRemodelingResult(JQ_CostumeShopUI& vScreen, const Shared<JQ_CostumeItem>& vCostume,
                          JQ_ItemGradeType eGrade, int iUpgrade, JQ_CostumeRemodelingType eType)
{
    UIObject vPopup;
    auto vResult = vScreen.OpenStackPopup<JQ_CostumeRemodelingResultCtrl>(kRemodelingResultPopup, &vPopup);
    if (!vResult) {
        return;
    }
    vResult->ResetCTRL(vCostume,
                       ENGINE_CALLBACK(vScreen.SelfAs<JQ_CostumeShopUI>(), JQ_CostumeShopUI,
                                       CloseCostumeAdvancementResultUI, vPopup),
                       eGrade, iUpgrade, eType);
}

} // namespace

// ---- Purchase ----

void JQ_CostumeShopUI::DoPurchase()
{
    auto vCard = m_vSelectCostume ? m_vSelectCostume->GetComponent<JQ_CostumeCtrl>() : nullptr;
    auto vShopData = ShopRowOf(vCard);
    auto vAccount = a_vAccountCtrl();
    // A shop row can only come from an existing card, so past this point vCard is known to be
    // non-null and its price label can be read.
    if (!vShopData || !vAccount) {
        return;
    }
    auto vSelf = SelfAs<JQ_CostumeShopUI>();
    // Captions and callbacks are matched by position: the first button runs the given callback,
    // and the empty second entry makes cancel do nothing.
    const std::vector<std::string> vAskKEYs = {"text_key_ui_ok", "text_key_ui_cancel"};
    // A balance equal to the price is enough: with a price of 500, a balance of 500 goes on and
    // 499 leads to the shortage question, whose OK opens the shop.
    if (vAccount->GetResources(JQ_ResourceType::ziro) < vShopData->a_iPriceValue()) {
        MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_ziro_shortage"), vAskKEYs,
                   {{ENGINE_CALLBACK(vSelf, JQ_UIBase, OpenShopZiro)}, {}}, false);
        return;
    }
    auto vOwnDB = vAccount->GetCharDB(m_btSelectCharIndex);
    // A missing record and a serial number of 0 both mean there is no character to own the
    // costume, so the purchase stops with a notice before the question is asked.
    if (!vOwnDB || vOwnDB->a_lSerialNO() == 0) {
        MessageBox(JQ_MBType::OneButton,
                   engine::Localization::Get("text_key_ui_after_create_char_purchase_costume"),
                   {"text_key_ui_ok"}, {{}}, true);
        return;
    }
    // The card's label keeps the blank its price format puts before a game-currency
    // price; in the sentence the text row's own blanks stand around it.
    const std::string strPrice(engine::Trim(vCard->a_strBuyPrice()));
    const std::string strAsk =
        engine::Format(engine::Localization::Get("text_key_ui_costume_purchase_ask"), strPrice);
    MessageBox(JQ_MBType::TwoButton, strAsk, vAskKEYs,
               {{ENGINE_CALLBACK(vSelf, JQ_CostumeShopUI, TryPurchase)}, {}}, false);
}

void JQ_CostumeShopUI::TryPurchase()
{
    // The card selected when OK is pressed is the one bought.
    auto vCard = m_vSelectCostume ? m_vSelectCostume->GetComponent<JQ_CostumeCtrl>() : nullptr;
    // The row and the account are looked up again because the selection may have changed or gone
    // while the question was open.
    auto vShopData = ShopRowOf(vCard);
    auto vAccount = a_vAccountCtrl();
    if (!vShopData || !vAccount) {
        return;
    }
    StartRoutine(vAccount->DoAPI_COSTUME_PURCHASE(
        vShopData->a_iID(), vAccount->GetCharDB(m_btSelectCharIndex),
        ENGINE_CALLBACK(SelfAs<JQ_CostumeShopUI>(), JQ_CostumeShopUI, PurchaseResponse)));
}

// A null costume means there is nothing to present, so no popup opens. Otherwise the purchase is
// shown in the shared modify popup, marked as PurchaseResult.
void JQ_CostumeShopUI::PurchaseResponse(Shared<JQ_CostumeItem> vCostume)
{
    if (!vCostume) {
        return;
    }
    UIObject vPopup;
    auto vResult = OpenStackPopup<JQ_CostumeModifyCtrl>(kModifyPopup, &vPopup);
    if (!vResult) {
        return;
    }
    // The popup's own object is bound into the close callback, so ClosePurchaseResult knows which
    // popup to take off the stack.
    vResult->ResetCTRL(
        m_vMainChar, vCostume, JQ_CostumeModifyType::PurchaseResult,
        ENGINE_CALLBACK(SelfAs<JQ_CostumeShopUI>(), JQ_CostumeShopUI, ClosePurchaseResult, vPopup));
}

void JQ_CostumeShopUI::ClosePurchaseResult(UIObject vPopup)
{
    CloseStackPopup(vPopup);
}

// ---- Sell mode ----

std::vector<Ref<JQ_CostumeCtrl>> JQ_CostumeShopUI::MarkedSellCards() const
{
    std::vector<Ref<JQ_CostumeCtrl>> vMarked;
    for (const auto& vCard : CardsOf(m_vSellGrid)) {
        // The item test belongs to the filter so that callers can use a_vItem() on the returned
        // cards without checking it again.
        if (vCard->IsSell() && vCard->canSell() && vCard->a_vItem()) {
            vMarked.push_back(vCard);
        }
    }
    return vMarked;
}

void JQ_CostumeShopUI::DoCostumeSellPopup()
{
    UIObject vPopup;
    auto vSell = OpenStackPopup<JQ_CostumeSellCtrl>(kSellPopup, &vPopup);
    if (!vSell) {
        return;
    }
    auto vSelf = SelfAs<JQ_CostumeShopUI>();
    // No popup object is bound into these callbacks, unlike in the other flows here;
    // CancelSellPopup receives it as an argument when it is called.
    vSell->ResetCTRL(ENGINE_CALLBACK(vSelf, JQ_CostumeShopUI, CosutmeSell),
                     ENGINE_CALLBACK(vSelf, JQ_CostumeShopUI, CancelSellPopup));
    // The popup starts with an empty selection; CostumeSellSelctNotify fills it in as cards are
    // marked.
    vSell->UpdateInfo({});
    SetActive(m_vEquipSlotSelectBTN, false);
    SetActive(m_vSellBTN, false);
    SetActive(m_vCostumeApplyState, false);
    auto vHolding = GetGrid(JQ_GridType::holding);
    if (!vHolding) {
        return;
    }
    std::vector<Ref<JQ_CostumeCtrl>> vSellable;
    for (const auto& vCard : CardsOf(vHolding)) {
        // Sell mode is set on every holding card, including those that stay behind, so
        // CancelSellPopup has to clear it on all of them and not just on the ones it moves back.
        vCard->a_SellMode(true);
        if (vCard->canSell()) {
            vSellable.push_back(vCard);
        }
    }
    // Worn, locked and switched cards stay behind in the hidden holding grid.
    SetActive(vHolding, false);
    SetActive(m_vSellGrid, true);
    if (m_vSellGrid) {
        // The cards were collected beforehand, so changing parents here does not disturb a loop
        // over the holding grid's children.
        for (const auto& vCard : vSellable) {
            vCard->GetObject()->SetParent(m_vSellGrid->GetObject(), false);
        }
    }
    ResetGridOffset(JQ_CostumeSortType::Ascending);
}

// The whole marked list is gathered again on each change and handed over, so the popup needs no
// tracking of single marks and unmarking a card needs no special case.
void JQ_CostumeShopUI::CostumeSellSelctNotify()
{
    std::vector<Shared<JQ_CostumeItem>> vPicked;
    for (const auto& vCard : MarkedSellCards()) {
        vPicked.push_back(vCard->a_vItem());
    }
    for (const auto& vSell : StackedPopups<JQ_CostumeSellCtrl>()) {
        vSell->UpdateInfo(vPicked);
    }
}

void JQ_CostumeShopUI::CosutmeSell()
{
    std::vector<std::int64_t> vGUIDs;
    for (const auto& vCard : MarkedSellCards()) {
        vGUIDs.push_back(vCard->a_vItem()->a_lGUID());
    }
    auto vAccount = a_vAccountCtrl();
    // With nothing marked, no request is sent.
    if (vGUIDs.empty() || !vAccount) {
        return;
    }
    StartRoutine(vAccount->DoAPI_COSTUME_SELL(
        vGUIDs, ENGINE_CALLBACK(SelfAs<JQ_CostumeShopUI>(), JQ_CostumeShopUI, SellCostumeResponse)));
}

void JQ_CostumeShopUI::SellCostumeResponse(std::vector<std::int64_t> vSellCostumeIDs)
{
    // An empty answer means nothing was sold, so the cards, the popup and the model stay as they
    // are.
    if (vSellCostumeIDs.empty()) {
        return;
    }
    MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_sell_item_complete"),
               {"text_key_ui_ok"}, {{}}, true);
    auto vHolding = GetGrid(JQ_GridType::holding);
    // The cards sit in whichever grid is visible, and the sell grid is tried first. If neither is
    // shown, CardsOf gets null and no card is removed.
    auto vGrid = IsShownGrid(m_vSellGrid) ? m_vSellGrid : IsShownGrid(vHolding) ? vHolding : nullptr;
    for (const auto& vCard : CardsOf(vGrid)) {
        auto vCostume = vCard->a_vItem();
        // Cards are removed by the ids in the answer and not by their marks, so a marked card that
        // was not sold stays in the grid.
        if (vCostume && std::ranges::find(vSellCostumeIDs, vCostume->a_lGUID()) != vSellCostumeIDs.end()) {
            DestroyUI(vCard->GetObject());
        }
    }
    ResetGridOffset(JQ_CostumeSortType::Ascending);
    // The sell popup stays open for another round, so its selection is emptied; otherwise it would
    // still list costumes that are gone.
    for (const auto& vSell : StackedPopups<JQ_CostumeSellCtrl>()) {
        vSell->UpdateInfo({});
    }
    InitEquipSlot();
    ResetChemistrySet();
    RedressModel();
}

// Undoes DoCostumeSellPopup: the hidden controls come back, the cards return to the holding grid,
// and sell mode ends.
void JQ_CostumeShopUI::CancelSellPopup(UIObject vPopup)
{
    if (!vPopup) {
        return;
    }
    CloseStackPopup(vPopup);
    SetActive(m_vEquipSlotSelectBTN, true);
    SetActive(m_vSellBTN, true);
    SetActive(m_vCostumeApplyState, true);
    auto vHolding = GetGrid(JQ_GridType::holding);
    SetActive(vHolding, true);
    SetActive(m_vSellGrid, false);
    if (vHolding) {
        const auto vCards = CardsOf(m_vSellGrid);
        // The cards are handed back from last to first, after which the grid is laid out with
        // Descending where sell mode used Ascending.
        for (auto it = vCards.rbegin(); it != vCards.rend(); ++it) {
            (*it)->GetObject()->SetParent(vHolding->GetObject(), false);
        }
    }
    // This runs after the move so that the holding grid contains both the returned cards and those
    // that stayed behind.
    for (const auto& vCard : CardsOf(vHolding)) {
        vCard->a_SellMode(false);
    }
    ResetGridOffset(JQ_CostumeSortType::Descending);
    CalcUsingInfo();
}

// ---- Re-roll ----

void JQ_CostumeShopUI::CostumeModifyResponse(Shared<JQ_CostumeItem> vCostume,
                                             JQ_CostumeModifyType eModifyType)
{
    if (!vCostume) {
        return;
    }
    UIObject vPopup;
    auto vModify = OpenStackPopup<JQ_CostumeModifyCtrl>(kModifyPopup, &vPopup);
    // The detail panel is closed even when the popup could not be opened, so this call has to stay
    // above the test below.
    OnDetailInfoClose();
    if (!vModify) {
        return;
    }
    vModify->ResetCTRL(
        m_vMainChar, vCostume, eModifyType,
        ENGINE_CALLBACK(SelfAs<JQ_CostumeShopUI>(), JQ_CostumeShopUI, CostumeModifyClose, vPopup));
}

void JQ_CostumeShopUI::CostumeModifyClose(UIObject vUI)
{
    // The back key closes the purchase view through here too: it belongs to the shop
    // tab, whose panels must stay hidden.
    auto vModify = vUI ? vUI->GetComponent<JQ_CostumeModifyCtrl>() : nullptr;
    if (vModify && vModify->eModifyType() == JQ_CostumeModifyType::PurchaseResult) {
        ClosePurchaseResult(vUI);
        return;
    }
    CloseStackPopup(vUI);
    // Without a holding grid there are no owned cards on screen, and the refresh of the owned
    // panels is skipped once the popup is closed.
    if (!GetGrid(JQ_GridType::holding)) {
        return;
    }
    // A re-roll can change what the card, the detail popup, the stats and the chemistry show, so
    // all of them are refreshed, with the model last.
    UpdateHoldingCards();
    if (const auto vDetails = StackedPopups<JQ_CostumeDetailInfoCtrl>(); !vDetails.empty()) {
        vDetails.front()->Reset();
    }
    CalcUsingInfo();
    ResetChemistrySet();
    InitEquipSlot();
    RedressModel();
}

void JQ_CostumeShopUI::CostumeModifyRollbackResponse()
{
    auto eModifyType = JQ_CostumeModifyType::None;
    const auto vModifies = StackedPopups<JQ_CostumeModifyCtrl>();
    const bool bFound = !vModifies.empty();
    if (bFound) {
        // The kind is read before the popup is closed, because it is needed below to open the
        // replacement and the popup may be gone by then.
        eModifyType = vModifies.front()->eModifyType();
        CloseStackPopup(vModifies.front()->GetObject());
    }
    if (!GetGrid(JQ_GridType::holding)) {
        return;
    }
    UpdateHoldingCards();
    const auto vDetails = StackedPopups<JQ_CostumeDetailInfoCtrl>();
    // The costume for the fresh popup comes from the detail popup, so without one the rollback
    // ends after the cards are refreshed.
    if (vDetails.empty()) {
        return;
    }
    // The detail popup is reset before its costume is read, so the new popup gets the costume it
    // holds after the rollback.
    vDetails.front()->Reset();
    // The rolled-back values show in a fresh popup of the same kind.
    if (bFound) {
        CostumeModifyResponse(vDetails.front()->a_vITEM(), eModifyType);
    }
}

// ---- Level-up and advancement ----

void JQ_CostumeShopUI::OpenCostumeReinforceUI(Shared<JQ_CostumeItem> vCostume, UIObject vParentUI)
{
    UIObject vPopup;
    auto vReinforce = OpenStackPopup<JQ_CostumeReinforceCtrl>(kReinforcePopup, &vPopup);
    OnDetailInfoClose();
    if (!vReinforce) {
        return;
    }
    // The popup and its parent are bound here; the close flag and the costume's earlier state are
    // supplied when the callback is called.
    vReinforce->ResetCTRL(m_vMainChar, vCostume,
                          ENGINE_CALLBACK(SelfAs<JQ_CostumeShopUI>(), JQ_CostumeShopUI,
                                          CloseCostumeReinforceUI, vPopup, vParentUI));
}

void JQ_CostumeShopUI::CloseCostumeReinforceUI(UIObject vUI, UIObject vParentUI, bool bClose,
                                               Shared<JQ_CostumeItem> vBeforeCostume)
{
    // With bClose false the level-up popup stays open, yet the detail popup behind it is still
    // refreshed, so repeated level-ups keep it current.
    if (bClose) {
        CloseStackPopup(vUI);
    }
    auto vDetail = vParentUI ? vParentUI->GetComponent<JQ_CostumeDetailInfoCtrl>() : nullptr;
    if (!vDetail) {
        return;
    }
    vDetail->Reset();
    // An earlier state is passed when there is a change to show. Its grade and upgrade become the
    // old values, next to the costume the detail popup now holds.
    if (vBeforeCostume) {
        OpenRemodelingResult(*this, vDetail->a_vITEM(), vBeforeCostume->a_eGrade(),
                             vBeforeCostume->a_iUpgrade(), JQ_CostumeRemodelingType::Reinforce);
    }
}

void JQ_CostumeShopUI::OpenCostumeAdvencementUI(Shared<JQ_CostumeItem> vCostume, UIObject vParentUI)
{
    UIObject vPopup;
    auto vAdvancement = OpenStackPopup<JQ_CostumeAdvancementCtrl>(kAdvancementPopup, &vPopup);
    OnDetailInfoClose();
    if (!vAdvancement) {
        return;
    }
    // The bound false means that closing through this callback reports no advancement, so the
    // detail popup is refreshed but no result opens.
    vAdvancement->ResetCTRL(vCostume, ENGINE_CALLBACK(SelfAs<JQ_CostumeShopUI>(), JQ_CostumeShopUI,
                                                      CloseCostumeAdvancementUI, false, vPopup, vParentUI));
}

void JQ_CostumeShopUI::CloseCostumeAdvancementUI(bool bUseAdvancement, UIObject vUI, UIObject vParentUI)
{
    CloseStackPopup(vUI);
    auto vDetail = vParentUI ? vParentUI->GetComponent<JQ_CostumeDetailInfoCtrl>() : nullptr;
    if (!vDetail) {
        return;
    }
    vDetail->Reset();
    auto vCostume = vDetail->a_vITEM();
    if (bUseAdvancement && vCostume) {
        // An advancement raises the grade by one: the result shows the grade it left.
        const int iBefore = std::max(0, static_cast<int>(vCostume->a_eGrade()) - 1);
        OpenRemodelingResult(*this, vCostume, static_cast<JQ_ItemGradeType>(iBefore), vCostume->a_iUpgrade(),
                             JQ_CostumeRemodelingType::Advancement);
    }
}

// This closes the result popup for level-ups as well as advancements, since OpenRemodelingResult
// binds it for both.
void JQ_CostumeShopUI::CloseCostumeAdvancementResultUI(UIObject vUI)
{
    CloseStackPopup(vUI);
}
