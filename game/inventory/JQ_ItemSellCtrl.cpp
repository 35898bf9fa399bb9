/*
 * Keeps a list of picked inventory slots and derives the sale count and total price from it. A
 * grade box or a tab change walks the current tab's slots and sends the matching ones through
 * TryPick, which refuses gear that may not be sold; ResetCtrl then recomputes the total from the
 * whole list. The sell button checks the list again and passes the outcome to the inventory
 * screen, which takes over from there. The check marks themselves store which grades are ticked,
 * so no separate flags have to be kept in step.
 */
#include "game/inventory/JQ_ItemSellCtrl.h"

#include <algorithm>
#include <string>

#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_ItemSellCtrl, FIELD(m_vCheckBoxs), FIELD(m_vCheckBoxLabels), FIELD(m_vCheckMarks),
                FIELD(m_vTotalPrice), FIELD(m_vSellItemCount), METHOD(OnCheckBoxClick), METHOD(OnSellAllItem),
                METHOD(OnSellItemCancel))

namespace {

// Grades are walked as 0 to 7, and the same number indexes the box, label and mark lists.
constexpr int kGradeCount = 8;

Ref<JQ_InventoryUI> CurrentInventory()
{
    return JQ_UIBase::a_vCurrentUI().As<JQ_InventoryUI>();
}

Shared<JQ_GearItem> SlotGear(const Ref<JQ_ItemCtrl>& vSlot)
{
    return vSlot ? vSlot->a_vItem().As<JQ_GearItem>() : nullptr;
}

} // namespace

std::optional<int> JQ_ItemSellCtrl::GetSalePrice(const Shared<JQ_ItemBase>& vITEM)
{
    if (!vITEM || !vITEM->a_vItemData()) {
        return std::nullopt;
    }
    auto vCoreLevel = JQ_CoreLevelData::GetCoreLevelData(vITEM->GetItemCoreLevel(true));
    if (!vCoreLevel) {
        // No price is different from a price of zero: callers skip the amount but do not refuse
        // the slot.
        return std::nullopt;
    }
    // The product stays a float, as the server computes it, before it is cut.
    const float fPrice = static_cast<float>(vCoreLevel->a_iSalePrice()) * vITEM->a_vItemData()->a_fCostRate();
    // The fraction is dropped, not rounded: a sale price of 25 at a cost rate of 0.5 gives 12.5
    // and sells for 12.
    return engine::TruncToInt(fPrice);
}

Ref<engine::Object> JQ_ItemSellCtrl::GetCheckBox(JQ_ItemGradeType eGrade)
{
    return At(m_vCheckBoxs, eGrade);
}

Ref<engine::Sprite> JQ_ItemSellCtrl::GetCheckMark(JQ_ItemGradeType eGrade)
{
    return At(m_vCheckMarks, eGrade);
}

Ref<engine::Label> JQ_ItemSellCtrl::GetCheckBoxLabel(JQ_ItemGradeType eGrade)
{
    return At(m_vCheckBoxLabels, eGrade);
}

void JQ_ItemSellCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    for (int i = 0; i < kGradeCount; ++i) {
        const auto eGrade = static_cast<JQ_ItemGradeType>(i);
        if (auto vLabel = GetCheckBoxLabel(eGrade)) {
            vLabel->SetColor(JQ_ItemCtrl::GetGradeColor(eGrade));
        }
    }
}

bool JQ_ItemSellCtrl::IsGradeTicked(JQ_ItemGradeType eGrade)
{
    auto vMark = GetCheckMark(eGrade);
    // Reads the mark's own active flag, not whether its parents are visible. A grade without a
    // mark counts as not ticked.
    return vMark && vMark->GetObject()->IsActiveSelf();
}

void JQ_ItemSellCtrl::TryPick(const Ref<JQ_ItemCtrl>& vSlot)
{
    auto vGear = SlotGear(vSlot);
    // The flag on the slot also guards against duplicates: a slot already marked as picked is
    // refused, so it cannot enter the list twice and be counted twice in the total.
    if (!vGear || vGear->a_bEquip() != JQ_EquipType::none || vGear->a_bLock() ||
        vSlot->GetMaterialSetEnabled()) {
        return;
    }
    vSlot->SetMaterialSetEnabled(true);
    m_vSellItemList.push_back(vSlot);
    // A slot without a price stays picked and only lacks the price text.
    if (const auto iPrice = GetSalePrice(vGear)) {
        vSlot->SetMaterialSellPrice(*iPrice);
    }
}

void JQ_ItemSellCtrl::OnCheckBoxClick(Ref<engine::Object> vBox)
{
    auto vInventory = CurrentInventory();
    if (!vInventory || !vBox) {
        return;
    }
    int iGrade = 0;
    // The clicked box is found by identity, and its position is the grade. Reaching 8 means that
    // the object is none of the grade boxes.
    while (iGrade < kGradeCount && GetCheckBox(static_cast<JQ_ItemGradeType>(iGrade)) != vBox) {
        ++iGrade;
    }
    if (iGrade == kGradeCount) {
        return;
    }
    const auto eGrade = static_cast<JQ_ItemGradeType>(iGrade);
    // The old state is read before the mark is flipped, because the loop below still needs it to
    // choose between picking and dropping.
    const bool bWasTicked = IsGradeTicked(eGrade);
    SetActive(GetCheckMark(eGrade), !bWasTicked);
    // The loop runs over a copy of the tab list, so a change to the inventory's own list during
    // the calls cannot invalidate the iteration.
    for (const auto& vSlot : std::vector<Ref<JQ_ItemCtrl>>(vInventory->a_vTabItemList())) {
        auto vGear = SlotGear(vSlot);
        if (!vGear || vGear->a_eGrade() != eGrade) {
            continue;
        }
        if (!bWasTicked) {
            TryPick(vSlot);
        } else if (vSlot->GetMaterialSetEnabled()) {
            vSlot->SetMaterialSetEnabled(false);
            // The slot's flag and its list entry change together; a flag left on would make
            // TryPick refuse the slot next time.
            std::erase(m_vSellItemList, vSlot);
        }
    }
    ResetCtrl();
}

void JQ_ItemSellCtrl::OnSellAllItem()
{
    auto vInventory = CurrentInventory();
    if (m_vSellItemList.empty() || !vInventory) {
        return;
    }
    std::string strError;
    bool bRare = false;
    // Picking already refused worn and locked gear, but gear can change afterwards and the list is
    // also open to other code. The first such slot ends the scan, so the rare flag then covers
    // only the slots before it.
    for (const auto& vSlot : m_vSellItemList) {
        auto vGear = SlotGear(vSlot);
        if (!vGear) {
            continue;
        }
        if (vGear->a_bEquip() != JQ_EquipType::none) {
            strError = engine::Localization::Get("text_key_sell_error_equip");
            break;
        }
        if (vGear->a_bLock()) {
            strError = engine::Localization::Get("text_key_sell_error_lock");
            break;
        }
        bRare = bRare || JQ_InventoryUI::IsItemRare(vGear);
    }
    vInventory->OnItemAllSell(strError, bRare, m_iTotalPrice);
}

void JQ_ItemSellCtrl::OnSellItemCancel()
{
    for (int i = 0; i < kGradeCount; ++i) {
        SetActive(GetCheckMark(static_cast<JQ_ItemGradeType>(i)), false);
    }
    m_vSellItemList.clear();
    ResetCtrl();
    if (auto vInventory = CurrentInventory()) {
        vInventory->ResetTopValue();
        vInventory->OnReturnInventoryEquip();
    }
}

void JQ_ItemSellCtrl::OnTabChanged()
{
    // The picks are dropped but the ticks stay, so the loop below applies the same grades to the
    // slots of the new tab.
    m_vSellItemList.clear();
    auto vInventory = CurrentInventory();
    if (!vInventory) {
        return;
    }
    for (const auto& vSlot : std::vector<Ref<JQ_ItemCtrl>>(vInventory->a_vTabItemList())) {
        auto vGear = SlotGear(vSlot);
        if (vGear && IsGradeTicked(vGear->a_eGrade())) {
            TryPick(vSlot);
        }
    }
    ResetCtrl();
}

void JQ_ItemSellCtrl::ResetCtrl()
{
    // The total is rebuilt from zero each time, so it cannot drift from the list. Slots without a
    // price add nothing to it but are still included in the count.
    m_iTotalPrice = 0;
    for (const auto& vSlot : m_vSellItemList) {
        if (const auto iPrice = GetSalePrice(SlotGear(vSlot))) {
            m_iTotalPrice = engine::WrapAdd(m_iTotalPrice, *iPrice);
        }
    }
    if (m_vTotalPrice) {
        m_vTotalPrice->SetText(InsertComma(std::to_string(m_iTotalPrice)));
    }
    if (m_vSellItemCount) {
        m_vSellItemCount->SetText(std::to_string(m_vSellItemList.size()));
    }
}

void JQ_ItemSellCtrl::RemoveSellItemList(std::int64_t lGUID)
{
    const auto iAt = std::find_if(m_vSellItemList.begin(), m_vSellItemList.end(), [lGUID](const auto& vSlot) {
        auto vGear = SlotGear(vSlot);
        return vGear && vGear->a_lGUID() == lGUID;
    });
    if (iAt != m_vSellItemList.end()) {
        // Only the list entry goes. The total and the labels keep their old values until ResetCtrl
        // runs, and a serial number that is not listed changes nothing.
        m_vSellItemList.erase(iAt);
    }
}
