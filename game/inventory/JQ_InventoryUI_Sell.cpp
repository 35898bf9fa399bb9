// Selling gear for gold: one item from its slot, or the sell-all panel's list.

#include <string>
#include <vector>

#include "engine/core/NumberText.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_ItemSellCtrl.h"
#include "game/ui/JQ_MBType.h"

namespace {

// The sell call takes serial numbers in records of ten.
constexpr std::size_t kSaleBlock = 10;

// "text_key_sell_item" with every "%1" replaced by the price in the wealth format.
std::string PriceQuestion(int iPrice)
{
    std::string strMSG = engine::Localization::Get("text_key_sell_item");
    const std::string strPrice = JQ_OBJBase::InsertComma(std::to_string(iPrice));
    // The search resumes behind the inserted price, so the new text is not scanned again. For a
    // marker at index 4 and a price of 6 characters it goes on at index 10.
    for (auto iAt = strMSG.find("%1"); iAt != std::string::npos;
         iAt = strMSG.find("%1", iAt + strPrice.size())) {
        strMSG.replace(iAt, 2, strPrice);
    }
    return strMSG;
}

} // namespace

// Null when the panel or its control is missing, so every caller tests the result.
Ref<JQ_ItemSellCtrl> JQ_InventoryUI::GetItemSellCtrl()
{
    auto vPanel = GetInventoryTabList(JQ_InventoryTabType::sell_all);
    return vPanel ? vPanel->GetComponent<JQ_ItemSellCtrl>() : nullptr;
}

// Relies on the order of the grade values: ancient itself is not rare, each grade above it is. A
// null item is not rare.
bool JQ_InventoryUI::IsItemRare(const Shared<JQ_GearItem>& vITEM)
{
    return vITEM && vITEM->a_eGrade() > JQ_ItemGradeType::ancient;
}

// Starts the sale of one item. Ordinary gear gets the price question at once; rare gear gets a
// warning first, and OnItemSellRareOK then asks about the price.
void JQ_InventoryUI::OnItemSell(UIObject vSlot)
{
    auto vGear = SlotObjectGear(vSlot);
    if (!vGear) {
        return;
    }
    // The answer callbacks carry no item, so the target is kept here for OnItemSellRareOK and
    // DoAPI_ITEM_SELL to read.
    m_vTargetItem = vGear;
    const auto iPrice = JQ_ItemSellCtrl::GetSalePrice(vGear);
    // Gear without a sale price ends the click silently, with no message box.
    if (!iPrice) {
        return;
    }
    std::string strError;
    if (vGear->a_bEquip() != JQ_EquipType::none) {
        strError = engine::Localization::Get("text_key_sell_error_equip");
    }
    // Tested second and overwrites the text above, so gear that is both equipped and locked shows
    // the lock message.
    if (vGear->a_bLock()) {
        strError = engine::Localization::Get("text_key_sell_error_lock");
    }
    if (!strError.empty()) {
        DoMessageBox(JQ_MBType::OneButton, strError, {"text_key_ui_ok"}, {});
        return;
    }
    if (IsItemRare(vGear)) {
        InventoryMessageBox(engine::Localization::Get("text_key_sell_warn_rare"),
                            ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, OnItemSellRareOK));
        return;
    }
    InventoryMessageBox(PriceQuestion(*iPrice),
                        ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, OnItemSellOK));
}

void JQ_InventoryUI::OnItemSellRareOK()
{
    // The price is worked out again from the stored target, because the callback brings no
    // arguments.
    const auto iPrice = JQ_ItemSellCtrl::GetSalePrice(m_vTargetItem);
    if (!iPrice) {
        return;
    }
    auto vSelf = SelfAs<JQ_InventoryUI>();
    auto vOK = m_eInvenType == JQ_InventoryType::sell_all
                   ? ENGINE_CALLBACK(vSelf, JQ_InventoryUI, OnItemSellAllOK)
                   : ENGINE_CALLBACK(vSelf, JQ_InventoryUI, OnItemSellOK);
    InventoryMessageBox(PriceQuestion(*iPrice), std::move(vOK));
}

void JQ_InventoryUI::OnItemSellOK()
{
    // The detail popups may still show the item being sold, so they are closed before the request
    // goes out.
    OnDetailInfoItemClose();
    OnDetailInfoItemCompareClose();
    DoAPI_ITEM_SELL(false);
    ResetTopValue();
    StartRoutine(InitScrollView(nullptr));
}

void JQ_InventoryUI::OnItemSellAll()
{
    // A target left by a cancelled single sale would be kept out of the list.
    m_vTargetItem = nullptr;
    SetActiveAllDetailPopup(false);
    // The panel's control is reset through the callback handed over here, not straight after this
    // call.
    InitInventoryType(JQ_InventoryType::sell_all,
                      ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, OnFinishItemSellAll));
}

void JQ_InventoryUI::OnFinishItemSellAll()
{
    if (auto vSell = GetItemSellCtrl()) {
        vSell->ResetCtrl();
    }
}

// Asks before the marked items are sold. An error text stops the sale. Otherwise there is a single
// question: the rare warning takes the place of the price, and both answers lead to
// OnItemSellAllOK.
void JQ_InventoryUI::OnItemAllSell(std::string strError, bool bRare, int iPrice)
{
    if (!strError.empty()) {
        DoMessageBox(JQ_MBType::OneButton, strError, {"text_key_ui_ok"}, {});
        return;
    }
    auto vOK = ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, OnItemSellAllOK);
    if (bRare) {
        InventoryMessageBox(engine::Localization::Get("text_key_sell_warn_rare"), std::move(vOK));
    } else {
        InventoryMessageBox(PriceQuestion(iPrice), std::move(vOK));
    }
}

void JQ_InventoryUI::OnItemSellAllOK()
{
    auto vSell = GetItemSellCtrl();
    // With nothing marked no request is sent.
    if (vSell && !vSell->a_vSellItemList().empty()) {
        DoAPI_ITEM_SELL(true);
    }
}

void JQ_InventoryUI::OnItemAllSellCancel()
{
    ResetTopValue();
    OnReturnInventoryEquip();
}

// Collects the serial numbers, either from the panel's list or from the stored target, and pads
// them to full records before the request starts.
void JQ_InventoryUI::DoAPI_ITEM_SELL(bool bMany)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    std::vector<std::int64_t> vSerialNo;
    int iCount = 0;
    if (bMany) {
        auto vSell = GetItemSellCtrl();
        if (!vSell) {
            return;
        }
        for (const auto& vSlot : vSell->a_vSellItemList()) {
            auto vGear = vSlot ? vSlot->a_vItem().As<JQ_GearItem>() : nullptr;
            // A slot without gear puts in a zero rather than being skipped, so the count still
            // equals the length of the panel's list.
            vSerialNo.push_back(vGear ? vGear->a_lGUID() : 0);
        }
        // Counted before the padding, so the zeros added below are not taken for items.
        iCount = static_cast<int>(vSerialNo.size());
    } else {
        vSerialNo.push_back(m_vTargetItem ? m_vTargetItem->a_lGUID() : 0);
        iCount = 1;
    }
    // Rounds up to a multiple of ten: 13 numbers give (13 + 9) / 10 * 10 = 20, 10 stay 10, and a
    // single sale goes out as one number and nine zeros.
    const std::size_t iPadded = (vSerialNo.size() + kSaleBlock - 1) / kSaleBlock * kSaleBlock;
    vSerialNo.resize(iPadded, 0);
    StartRoutine(vAccount->DoAPI_ITEM_SELL(iCount, std::move(vSerialNo)));
}

void JQ_InventoryUI::OnAPI_ITEM_SELL_COMPLETE()
{
    StartRoutine(OnAPI_MISSION_UPDATE(JQ_InventoryTabType::sell_all));
}

void JQ_InventoryUI::OnAPIItemSellComplete()
{
    auto vSell = GetItemSellCtrl();
    if (!vSell) {
        return;
    }
    DoMessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_sell_item_complete"),
                 {"text_key_ui_ok"}, {});
    // The accessor returns the panel's own list, so this empties it in place. It comes before
    // ResetCtrl, which then works from an empty list, and before the rebuild, which may give the
    // slots other items.
    vSell->a_vSellItemList().clear();
    vSell->ResetCtrl();
    ResetTopValue();
    StartRoutine(InitScrollView(nullptr));
}

void JQ_InventoryUI::RemoveSellItemList(std::int64_t lGUID)
{
    if (auto vSell = GetItemSellCtrl()) {
        vSell->RemoveSellItemList(lGUID);
    }
}

// Toggles one slot in the sell-all list. The slot's mark decides the direction, so mark and list
// have to change together: a mark without an entry would look chosen but not be sold.
void JQ_InventoryUI::OnClickSellAllItem(Ref<JQ_ItemCtrl> vItemCtrl)
{
    auto vSell = GetItemSellCtrl();
    if (!vSell || !vItemCtrl) {
        return;
    }
    auto& vList = vSell->a_vSellItemList();
    if (vItemCtrl->GetMaterialSetEnabled()) {
        vItemCtrl->SetMaterialSetEnabled(false);
        std::erase(vList, vItemCtrl);
    } else {
        vItemCtrl->SetMaterialSetEnabled(true);
        vList.push_back(vItemCtrl);
        // An item without a price is still marked and listed; it just gets no price text.
        if (const auto iPrice = JQ_ItemSellCtrl::GetSalePrice(vItemCtrl->a_vItem())) {
            vItemCtrl->SetMaterialSellPrice(*iPrice);
        }
    }
    // Runs after either branch, so the panel works from the changed list.
    vSell->ResetCtrl();
}
