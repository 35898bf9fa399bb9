// The costume tab: the hooks the costume cards and popups call back, the costume sale
// mode, the costume grid's order and the costume counters.
#include <algorithm>
#include <optional>

#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/SpringPanel.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeAdvancementCtrl.h"
#include "game/costume/JQ_CostumeCtrl.h"
#include "game/costume/JQ_CostumeDetailInfoCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeModifyCtrl.h"
#include "game/costume/JQ_CostumeReinforceCtrl.h"
#include "game/costume/JQ_CostumeRemodelingResultCtrl.h"
#include "game/costume/JQ_CostumeRemodelingType.h"
#include "game/costume/JQ_CostumeSellCtrl.h"
#include "game/costume/JQ_CostumeShopUI.h"
#include "game/costume/JQ_CostumeSortType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_CharacterInfoCtrl.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

// Answers the callbacks of costume cards and popups and brings the cards, counters, equip slots,
// character model and character popup back in line after a change. An opener adds a popup and
// binds that popup's own object into its close callback, so the close handler knows what to
// destroy before it refreshes the detail popup behind it. Sale mode moves sellable cards from
// m_vCostumeGrid to m_vCostumeSellGrid and back again. ResetCostumeGridOffset sorts whichever of
// the two grids is shown, so the grids must be switched before that routine starts.
constexpr const char* kCostumeDetailPopup = "Prefabs/UI/Common/popup_costume_detailinfo_item";
constexpr const char* kCostumeModifyPopup = "Prefabs/UI/Common/popup_costume_modify_result";
constexpr const char* kCostumeReinforcePopup = "Prefabs/UI/Common/popup_costume_reinforce";
constexpr const char* kCostumeAdvancementPopup = "Prefabs/UI/Common/popup_costume_advancement";
constexpr const char* kCostumeRemodelingResultPopup = "Prefabs/UI/Common/popup_costume_remodeling_result";
constexpr const char* kCostumeSellPopup = "Prefabs/UI/Common/popup_costume_sell";

// The cards of a grid in child order, or in the grid's own order.
std::vector<Ref<JQ_CostumeCtrl>> CardsOf(const Ref<engine::Grid>& vGrid, bool bGridOrder = false)
{
    std::vector<Ref<JQ_CostumeCtrl>> vCards;
    // A null grid gives an empty list, so callers can loop over the result without a check of
    // their own.
    if (!vGrid) {
        return vCards;
    }
    for (const auto& vChild : bGridOrder ? vGrid->GetChildList(true) : vGrid->GetObject()->Children()) {
        if (auto vCard = vChild->GetComponent<JQ_CostumeCtrl>()) {
            vCards.push_back(vCard);
        }
    }
    return vCards;
}

// A grid counts as hidden when it is null or when a parent is inactive, not just when its own
// object is switched off.
bool IsShown(const Ref<engine::Grid>& vGrid)
{
    return vGrid && vGrid->GetObject()->IsActiveInHierarchy();
}

Ref<JQ_AccountCtrl> AccountCtrl()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
}

} // namespace

// Hooks of the costume popups.

void JQ_InventoryUI::CostumeProtected()
{
    ResetCostumeSlot();
}

void JQ_InventoryUI::CostumeChemiPartSelect()
{
    InitEquipSlot();
    ResetChemistrySet();
    RedressCharacter();
    ResetCharacterInfo();
    OnDetailInfoClose();
}

void JQ_InventoryUI::CostumeStatSelect()
{
    CalcUsingInfo();
    OnShowOnlyDetailInfo();
}

void JQ_InventoryUI::CostumeEquip()
{
    ResetCostumeSlot();
}

// Card callbacks.

void JQ_InventoryUI::ElementSelectNotify()
{
    InitEquipSlot();
    ResetChemistrySet();
    RedressCharacter();
    UpdateCostumeCards();
    // CalcUsingInfo ends in ResetCharacterInfo, so the character popup needs no separate refresh
    // here, unlike in CostumeChemiPartSelect, which skips the counters.
    CalcUsingInfo();
    OnDetailInfoClose();
}

void JQ_InventoryUI::StatSelectNotify()
{
    UpdateCostumeCards();
    CalcUsingInfo();
    OnShowOnlyDetailInfo();
}

void JQ_InventoryUI::CostumeSelectNotify(Shared<JQ_CostumeItem> vCostume)
{
    if (!vCostume) {
        return;
    }
    auto vDetail = AddFeaturePopup<JQ_CostumeDetailInfoCtrl>(kCostumeDetailPopup, true);
    if (!vDetail) {
        return;
    }
    // The popup's object is bound into the callback so that CostumeDetailInfoClose receives the
    // popup it belongs to.
    auto vPopup = vDetail->GetObject();
    vDetail->ResetCTRL(
        m_vMainChar, vCostume,
        ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, CostumeDetailInfoClose, vPopup));
}

// Reuses a detail popup that is already open instead of stacking a second one; a new one is added
// only when none is found.
void JQ_InventoryUI::OnCostumeDetailInfo(Shared<JQ_CostumeItem> vCostume)
{
    auto vDetail = FindCostumeDetailPopup();
    if (!vDetail) {
        CostumeSelectNotify(vCostume);
        return;
    }
    // A popup that already shows this costume is left untouched.
    if (vDetail->a_vITEM() != vCostume) {
        vDetail->ResetCTRL(m_vMainChar, vCostume, nullptr);
    }
}

// Re-roll.

void JQ_InventoryUI::CostumeModifyResponse(Shared<JQ_CostumeItem> vCostume, JQ_CostumeModifyType eModifyType)
{
    if (!vCostume) {
        return;
    }
    auto vModify = AddFeaturePopup<JQ_CostumeModifyCtrl>(kCostumeModifyPopup, true);
    // Runs before the popup is checked, so the character detail closes even when the result popup
    // could not be added.
    OnCloseCharacterDetailInfo();
    if (!vModify) {
        return;
    }
    auto vPopup = vModify->GetObject();
    vModify->ResetCTRL(m_vMainChar, vCostume, eModifyType,
                       ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, CostumeModifyClose, vPopup));
}

// A re-roll can change what the costume gives, so the cards, the open detail popup, the counters,
// the chemistry set, the slots and the model are all refreshed after the popup is gone.
void JQ_InventoryUI::CostumeModifyClose(UIObject vUI)
{
    DestroyUI(vUI);
    UpdateCostumeCards();
    if (auto vDetail = FindCostumeDetailPopup()) {
        vDetail->Reset();
    }
    CalcUsingInfo();
    ResetChemistrySet();
    InitEquipSlot();
    RedressCharacter();
    ResetCharacterInfo();
}

// Replaces the open re-roll result with a fresh one after a rollback. The type comes from the
// result popup and the costume from the detail popup, so both must be open for the result to come
// back; otherwise the method only closes or refreshes what it finds.
void JQ_InventoryUI::CostumeModifyRollbackResponse()
{
    auto vPopupRoot = PopupParent() ? PopupParent() : GetObject();
    std::optional<JQ_CostumeModifyType> eModifyType;
    for (const auto& vChild : vPopupRoot->Children()) {
        if (auto vModify = vChild->GetComponent<JQ_CostumeModifyCtrl>()) {
            // The type is read before the popup is destroyed, because the new result needs it. The
            // loop then stops at once, as the child list it walks may have just changed.
            eModifyType = vModify->eModifyType();
            DestroyUI(vChild);
            break;
        }
    }
    Shared<JQ_CostumeItem> vCostume;
    for (const auto& vChild : vPopupRoot->Children()) {
        if (auto vDetail = vChild->GetComponent<JQ_CostumeDetailInfoCtrl>()) {
            // The detail popup is reset first, so the costume handed to the new result is the one
            // it holds after the refresh.
            vDetail->Reset();
            vCostume = vDetail->a_vITEM();
        }
    }
    if (eModifyType && vCostume) {
        CostumeModifyResponse(vCostume, *eModifyType);
    }
}

// Level-up and advancement.

void JQ_InventoryUI::OpenCostumeReinforceUI(Shared<JQ_CostumeItem> vCostume, UIObject vParentUI)
{
    auto vReinforce = AddFeaturePopup<JQ_CostumeReinforceCtrl>(kCostumeReinforcePopup, true);
    OnCloseCharacterDetailInfo();
    if (!vReinforce) {
        return;
    }
    auto vPopup = vReinforce->GetObject();
    // Only the popup and its parent are bound here; the reinforce popup supplies bClose and the
    // earlier costume when it calls back.
    vReinforce->ResetCTRL(m_vMainChar, vCostume,
                          ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, CloseCostumeReinforceUI,
                                          vPopup, vParentUI));
}

// Can run while the reinforce popup stays open: bClose decides whether it is destroyed, and the
// refresh below happens in both cases.
void JQ_InventoryUI::CloseCostumeReinforceUI(UIObject vUI, UIObject vParentUI, bool bClose,
                                             Shared<JQ_CostumeItem> vBeforeCostume)
{
    if (bClose) {
        DestroyUI(vUI);
    }
    auto vDetail = vParentUI ? vParentUI->GetComponent<JQ_CostumeDetailInfoCtrl>() : nullptr;
    // Without a detail popup as parent there is no costume to read back, so neither the slots nor
    // the result are touched.
    if (!vDetail) {
        return;
    }
    vDetail->Reset();
    ResetCostumeSlot();
    // The earlier costume carries the grade and upgrade from before the level-up, which the result
    // sets against the refreshed one. Null means there is nothing to compare, and no result opens.
    if (vBeforeCostume) {
        OpenRemodelingResult(vDetail->a_vITEM(), vBeforeCostume->a_eGrade(), vBeforeCostume->a_iUpgrade(),
                             JQ_CostumeRemodelingType::Reinforce);
    }
}

void JQ_InventoryUI::OpenCostumeAdvencementUI(Shared<JQ_CostumeItem> vCostume, UIObject vParentUI)
{
    auto vAdvancement = AddFeaturePopup<JQ_CostumeAdvancementCtrl>(kCostumeAdvancementPopup, true);
    OnCloseCharacterDetailInfo();
    if (!vAdvancement) {
        return;
    }
    auto vPopup = vAdvancement->GetObject();
    // All three arguments are bound, with bUseAdvancement as false, so closing through this
    // callback refreshes the detail popup but opens no result.
    vAdvancement->ResetCTRL(vCostume, ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI,
                                                      CloseCostumeAdvancementUI, false, vPopup, vParentUI));
}

void JQ_InventoryUI::CloseCostumeAdvancementUI(bool bUseAdvancement, UIObject vUI, UIObject vParentUI)
{
    DestroyUI(vUI);
    auto vDetail = vParentUI ? vParentUI->GetComponent<JQ_CostumeDetailInfoCtrl>() : nullptr;
    if (!vDetail) {
        return;
    }
    vDetail->Reset();
    ResetCostumeSlot();
    auto vCostume = vDetail->a_vITEM();
    // The earlier grade is worked out from the refreshed costume: grade value 3 now gives 2 as the
    // one before. The lower bound of 0 keeps a costume at value 0 from yielding -1, which would be
    // cast to a grade.
    if (bUseAdvancement && vCostume) {
        // The result shows the grade the costume advanced from.
        const int iGrade = std::max(0, static_cast<int>(vCostume->a_eGrade()) - 1);
        OpenRemodelingResult(vCostume, static_cast<JQ_ItemGradeType>(iGrade), vCostume->a_iUpgrade(),
                             JQ_CostumeRemodelingType::Advancement);
    }
}

void JQ_InventoryUI::CloseCostumeAdvancementResultUI(UIObject vUI)
{
    DestroyUI(vUI);
}

// Shared by reinforcement and advancement. The grade and upgrade passed in are the earlier values,
// while vCostume already holds the new ones.
void JQ_InventoryUI::OpenRemodelingResult(Shared<JQ_CostumeItem> vCostume, JQ_ItemGradeType eGrade,
                                          int iUpgrade, JQ_CostumeRemodelingType eType)
{
    auto vResult = AddFeaturePopup<JQ_CostumeRemodelingResultCtrl>(kCostumeRemodelingResultPopup, true);
    if (!vResult) {
        return;
    }
    auto vPopup = vResult->GetObject();
    vResult->ResetCTRL(
        vCostume,
        ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, CloseCostumeAdvancementResultUI, vPopup),
        eGrade, iUpgrade, eType);
}

// Sale mode.

void JQ_InventoryUI::DoCostumeSellPopup()
{
    // Only the summary can end the sale mode: without it the mode stays off.
    auto vSell = AddFeaturePopup<JQ_CostumeSellCtrl>(kCostumeSellPopup, true);
    if (!vSell) {
        return;
    }
    auto vSelf = SelfAs<JQ_InventoryUI>();
    vSell->ResetCTRL(ENGINE_CALLBACK(vSelf, JQ_InventoryUI, CosutmeSell),
                     ENGINE_CALLBACK(vSelf, JQ_InventoryUI, CancelSellPopup));
    SetActive(m_vCostumeTabButtons, false);
    // Walked in the grid's order, which the sale grid keeps until it sorts.
    std::vector<Ref<JQ_CostumeCtrl>> vSellable;
    // Sale mode is switched on for every card, but only those that can be sold are collected. They
    // are moved after the walk, so the order is read in full before any card leaves the grid.
    for (const auto& vCard : CardsOf(m_vCostumeGrid, true)) {
        vCard->a_SellMode(true);
        if (vCard->canSell()) {
            vSellable.push_back(vCard);
        }
    }
    if (m_vCostumeGrid) {
        m_vCostumeGrid->Reposition();
    }
    // The grids are swapped before the cards move and before the sort starts, since
    // ResetCostumeGridOffset looks for the grid that is shown at that moment. Cards that cannot be
    // sold wait in the hidden costume grid.
    SetActive(m_vCostumeGrid, false);
    SetActive(m_vCostumeSellGrid, true);
    if (m_vCostumeSellGrid) {
        for (const auto& vCard : vSellable) {
            vCard->GetObject()->SetParent(m_vCostumeSellGrid->GetObject(), false);
        }
    }
    StartRoutine(ResetCostumeGridOffset(JQ_CostumeSortType::Ascending));
}

// Rebuilds the whole list of picked costumes on each call instead of tracking single taps, so the
// sale summary cannot drift from the cards.
void JQ_InventoryUI::CostumeSellSelctNotify()
{
    std::vector<Shared<JQ_CostumeItem>> vPicked;
    for (const auto& vCard : CardsOf(m_vCostumeSellGrid)) {
        if (vCard->IsSell() && vCard->canSell() && vCard->a_vItem()) {
            vPicked.push_back(vCard->a_vItem());
        }
    }
    auto vPopupRoot = PopupParent() ? PopupParent() : GetObject();
    for (const auto& vChild : vPopupRoot->Children()) {
        if (auto vSell = vChild->GetComponent<JQ_CostumeSellCtrl>()) {
            vSell->UpdateInfo(vPicked);
        }
    }
}

// Sends the GUIDs of the picked cards. The cards stay in place until SellCostumeResponse learns
// which costumes were sold.
void JQ_InventoryUI::CosutmeSell()
{
    std::vector<std::int64_t> vGUIDs;
    for (const auto& vCard : CardsOf(m_vCostumeSellGrid)) {
        if (vCard->IsSell() && vCard->a_vItem()) {
            vGUIDs.push_back(vCard->a_vItem()->a_lGUID());
        }
    }
    auto vAccount = AccountCtrl();
    if (!vAccount) {
        return;
    }
    StartRoutine(vAccount->DoAPI_COSTUME_SELL(
        vGUIDs, ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, SellCostumeResponse)));
}

void JQ_InventoryUI::SellCostumeResponse(std::vector<std::int64_t> vSellCostumeIDs)
{
    // An empty list means nothing was sold: no message appears and the cards and the summary stay
    // as they are.
    if (vSellCostumeIDs.empty()) {
        return;
    }
    MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_sell_item_complete"),
               {"text_key_ui_ok"}, {{}}, true);
    ResetCostumeListPanel();
    // At most one grid is cleaned. In sale mode the costume grid is hidden, so the sale grid is
    // chosen; with both hidden, CardsOf receives null and the loop does nothing.
    auto vGrid = IsShown(m_vCostumeGrid)       ? m_vCostumeGrid
                 : IsShown(m_vCostumeSellGrid) ? m_vCostumeSellGrid
                                               : nullptr;
    for (const auto& vCard : CardsOf(vGrid)) {
        auto vCostume = vCard->a_vItem();
        if (vCostume && std::ranges::find(vSellCostumeIDs, vCostume->a_lGUID()) != vSellCostumeIDs.end()) {
            engine::Object::Destroy(vCard->GetObject());
        }
    }
    auto vPopupRoot = PopupParent() ? PopupParent() : GetObject();
    for (const auto& vChild : vPopupRoot->Children()) {
        if (auto vSell = vChild->GetComponent<JQ_CostumeSellCtrl>()) {
            // The summary is emptied but not closed, so the screen stays in sale mode and more
            // costumes can be picked.
            vSell->UpdateInfo({});
            break;
        }
    }
    StartRoutine(ResetCostumeGridOffset(JQ_CostumeSortType::Ascending));
    CalcUsingInfo();
    InitEquipSlot();
    ResetChemistrySet();
    RedressCharacter();
    ResetCharacterInfo();
}

// Undoes DoCostumeSellPopup: the buttons and the costume grid come back, the moved cards return to
// it, and the list is sorted for normal view.
void JQ_InventoryUI::CancelSellPopup(UIObject vUI)
{
    if (!vUI) {
        return;
    }
    DestroyUI(vUI);
    SetActive(m_vCostumeTabButtons, true);
    SetActive(m_vCostumeGrid, true);
    SetActive(m_vCostumeSellGrid, false);
    if (m_vCostumeGrid) {
        // The cards are copied into a list first, because moving them changes the children of the
        // sale grid.
        auto vCards = CardsOf(m_vCostumeSellGrid);
        for (auto it = vCards.rbegin(); it != vCards.rend(); ++it) {
            (*it)->GetObject()->SetParent(m_vCostumeGrid->GetObject(), false);
            m_vCostumeGrid->Reposition();
        }
    }
    // Runs after the move, so it reaches both the returned cards and those that never left the
    // costume grid. Done earlier, it would leave the returned cards in sale mode.
    for (const auto& vCard : CardsOf(m_vCostumeGrid)) {
        vCard->a_SellMode(false);
    }
    StartRoutine(ResetCostumeGridOffset(JQ_CostumeSortType::Descending));
    CalcUsingInfo();
}

// Counters and order.

void JQ_InventoryUI::CalcUsingInfo()
{
    auto vCharDB = m_vMainChar ? m_vMainChar->a_vCharacterDB() : nullptr;
    if (!vCharDB) {
        return;
    }
    const auto eGearSet = vCharDB->a_eGearSetID();
    // The mark is hidden first and shown again only if a costume has its element equipped in this
    // set. The loop does not stop at a match, so with several the last one's icon remains.
    if (m_vChemiApplyMartk) {
        m_vChemiApplyMartk->GetObject()->SetActive(false);
        for (const auto& vCostume : vCharDB->a_vCOSTUMEITEMs()) {
            if (vCostume && vCostume->GetElementEquipState(eGearSet)) {
                m_vChemiApplyMartk->GetObject()->SetActive(true);
                m_vChemiApplyMartk->SetSpriteName(JQ_ResMGR::GetElementIconName(vCostume->a_eElementType()));
            }
        }
    }
    const auto iSet = static_cast<std::size_t>(eGearSet);
    const auto& vSelected = vCharDB->a_dicSelectCOSTUMEs();
    // A set with no entry in the list counts as 0. With three entries and set index 1, the size of
    // the second entry is shown; index 3 would give 0 instead of reading past the end.
    const int iSelected = iSet < vSelected.size() ? static_cast<int>(vSelected[iSet].size()) : 0;
    ResetFormatKEY(m_vCostumeStatApplyCnt, "text_key_ui_format_val_per_val",
                   {iSelected, JQ_FormulaData::GetCostumeMaxCOUNT()});
    ResetCharacterInfo();
}

// Does nothing unless the character popup is on screen, so callers may use it after any change.
void JQ_InventoryUI::ResetCharacterInfo()
{
    auto vPopup = GetPopupDetail(JQ_PopupDetailType::character);
    if (!vPopup || !vPopup->IsActiveInHierarchy()) {
        return;
    }
    if (auto vInfo = vPopup->GetComponent<JQ_CharacterInfoCtrl>()) {
        vInfo->ShowCostumeSTAT(true);
        vInfo->ResetCharacterInfo();
    }
}

// Sorts the shown grid, scrolls the list back to its start and clears the "new" flags, spread over
// three frames. The grid is chosen before the first wait, so a later switch does not redirect the
// routine.
engine::Routine JQ_InventoryUI::ResetCostumeGridOffset(JQ_CostumeSortType eSortType)
{
    auto vGrid = IsShown(m_vCostumeSellGrid) ? m_vCostumeSellGrid
                 : IsShown(m_vCostumeGrid)   ? m_vCostumeGrid
                                             : nullptr;
    if (!vGrid) {
        co_return;
    }
    auto vSpring = m_vItemListPanel
                       ? m_vItemListPanel->GetObject()->GetComponentInChildren<engine::SpringPanel>(true)
                       : nullptr;
    co_await engine::NextFrame();

    // The grid may have been destroyed during the frame that was waited for, so it is tested
    // again.
    if (!vGrid) {
        co_return;
    }
    auto vCharDB = m_vMainChar ? m_vMainChar->a_vCharacterDB() : nullptr;
    // The sort type and gear set are shared state in JQ_CostumeShopUI, and the comparer below
    // captures nothing. Both are set after the wait and right before Reposition, so another sort
    // cannot change them in between.
    JQ_CostumeShopUI::a_eCostumeCompareSortType(eSortType);
    if (vCharDB) {
        JQ_CostumeShopUI::a_eCostumeCompareGearset(vCharDB->a_eGearSetID());
    }
    vGrid->SetSorting(engine::GridSorting::Custom);
    // The grid wants to know whether the left card comes first, while CostumeCompare returns a
    // signed number; a tie gives false both ways, as a strict order requires.
    vGrid->SetCompare([](const Ref<engine::Object>& vLeft, const Ref<engine::Object>& vRight) {
        return JQ_CostumeShopUI::CostumeCompare(vLeft, vRight) < 0;
    });
    vGrid->Reposition();
    ResetCostumeListPanel();
    if (vSpring) {
        engine::SpringPanel::Begin(vSpring->GetObject(), m_vItemListPanelOriginPos, vSpring->Strength());
    }
    co_await engine::NextFrame();

    // The flags are cleared one frame after the sort, so they are still set while the cards are
    // being ordered.
    for (const auto& vCard : CardsOf(vGrid)) {
        if (auto vCostume = vCard->a_vItem()) {
            vCostume->a_bNew(false);
        }
    }
}

// Helpers.

void JQ_InventoryUI::UpdateCostumeCards()
{
    auto vCharDB = m_vMainChar ? m_vMainChar->a_vCharacterDB() : nullptr;
    if (!vCharDB) {
        return;
    }
    for (const auto& vCard : CardsOf(m_vCostumeGrid)) {
        vCard->UpdateITEM(vCharDB->a_eGearSetID());
    }
}

// Position and clip offset are restored together, since a panel that got only one of them would
// show the wrong part of the list.
void JQ_InventoryUI::ResetCostumeListPanel()
{
    if (m_vItemListPanel) {
        m_vItemListPanel->GetObject()->SetLocalPosition(m_vItemListPanelOriginPos);
        m_vItemListPanel->SetClipOffset(m_vItemListPanelOriginClipOffset);
    }
}

void JQ_InventoryUI::RedressCharacter()
{
    if (m_vMainChar) {
        m_vMainChar->ResetGEARs();
    }
}

// Looks only at direct children of the popup parent, or of this screen when there is none, and
// returns the first match or null.
Ref<JQ_CostumeDetailInfoCtrl> JQ_InventoryUI::FindCostumeDetailPopup() const
{
    auto vPopupRoot = PopupParent() ? PopupParent() : GetObject();
    for (const auto& vChild : vPopupRoot->Children()) {
        if (auto vDetail = vChild->GetComponent<JQ_CostumeDetailInfoCtrl>()) {
            return vDetail;
        }
    }
    return nullptr;
}
