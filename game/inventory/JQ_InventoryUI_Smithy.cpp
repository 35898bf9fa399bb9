// The screen as a smithy: the openers that switch it to a growth mode for one item,
// the material picks the list's slots route here, the option-change mode and the
// material-organising popup.

#include <algorithm>
#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemTabType.h"
#include "game/data/model/JQ_EquipType.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/inventory/JQ_AdvancementItemCtrl.h"
#include "game/inventory/JQ_GrowItemCtrl.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_MixItemCtrl.h"
#include "game/inventory/JQ_OptionChangeCtrl.h"
#include "game/inventory/JQ_OrganizeMaterialsCtrl.h"
#include "game/inventory/JQ_ReinforceItemCtrl.h"
#include "game/inventory/JQ_TranscendItemCtrl.h"
#include "game/stage/JQ_MessageCtrl.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

// The growth list takes at most this many materials.
constexpr std::size_t kGrowMaterialMax = 10;
// Mix and advancement open from this level on.
constexpr int kMixAdvanceLevel = 20;
// The message group of the screen's help messages.
constexpr int kInventoryMessageGroup = 6;

// The gear of the slot the object carries; none for any other item.
Shared<JQ_GearItem> OpenerGear(const UIObject& vObj)
{
    // Yields null for a missing object, an object without an item slot, an empty slot or an item
    // that is not gear, so the openers need one test for all of these.
    auto vSlot = vObj ? vObj->GetComponent<JQ_ItemCtrl>() : nullptr;
    return vSlot ? vSlot->a_vItem().As<JQ_GearItem>() : nullptr;
}

} // namespace

void JQ_InventoryUI::DestroyMainChar()
{
    if (m_vMainChar) {
        engine::Object::Destroy(m_vMainChar->GetObject());
    }
    // Cleared after the destroy, so a repeated call finds nothing to destroy.
    m_vMainChar = nullptr;
}

// Switches the screen to a mode: popups and the main character go first, then left-over grow
// picks, then the tab is chosen, and InitInventoryType runs last with all of that settled.
void JQ_InventoryUI::SetInventoryType(JQ_InventoryType eType)
{
    SetActiveAllDetailPopup(false);
    DestroyMainChar();
    // The rare-material check reads the grow picks in every mode, and the list about to
    // be rebuilt hands their slots to other items: another mode starts without them.
    auto vGrow = GetGrowItemCtrl();
    // ForgetGrowPicks needs the list as it stands to find the marked slots, so it runs before the
    // panel is reset.
    if (eType != JQ_InventoryType::grow && vGrow && !vGrow->a_vGrowItemList().empty()) {
        ForgetGrowPicks(vGrow);
        vGrow->ResetGrowItemList();
        vGrow->EnableAllAutoRegMark(false);
    }
    // The growth modes open on the tab of the target item. The equip mode keeps the present tab,
    // as does a target whose kind has no tab.
    if (eType != JQ_InventoryType::equip && m_vTargetItem && m_vTargetItem->a_vItemData()) {
        const auto eTab = TabOfKind(static_cast<std::uint8_t>(m_vTargetItem->a_vItemData()->a_eKind()));
        if (eTab != JQ_ItemTabType::count) {
            m_eTabType = eTab;
        }
    }
    InitInventoryType(eType, nullptr);
}

// ---- Openers ----

void JQ_InventoryUI::OnGrowItem(UIObject vObj)
{
    auto vGear = OpenerGear(vObj);
    // Gear at its cap cannot grow further: 20 of 20 is refused, 19 of 20 goes on.
    if (!vGear || vGear->a_iUpgrade() >= vGear->a_iMaxUpgrade()) {
        return;
    }
    // Stored before the two calls below, as both read it: the first hands it to the panel, the
    // second takes the tab from it. The other openers keep the same order.
    m_vTargetItem = vGear;
    ResetGrowItemINFO();
    SetInventoryType(JQ_InventoryType::grow);
}

// Uses the slot that OnCloakSlotDetail left with the tutorial manager. Without one the call does
// nothing.
void JQ_InventoryUI::OnGrowCloak()
{
    auto vTutorialMGR = JQ_TutorialMGR::a_inst();
    auto vSlot = vTutorialMGR ? vTutorialMGR->a_vReinforceITEM() : nullptr;
    if (vSlot) {
        OnGrowItem(vSlot->GetObject());
    }
}

void JQ_InventoryUI::OnMixItem(UIObject vObj)
{
    auto vGear = OpenerGear(vObj);
    // The grade imperishability may mix at any level. Other grades need the opening level, so 19
    // is refused and 20 accepted.
    if (!vGear ||
        (vGear->a_eGrade() != JQ_ItemGradeType::imperishability && vGear->a_iUpgrade() < kMixAdvanceLevel)) {
        return;
    }
    // Checked before the lock and returns at once, so gear that is both worn and locked shows the
    // equip message here, the reverse of OnItemSell.
    if (vGear->a_bEquip() != JQ_EquipType::none) {
        DoMessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_inven_mix_error_equip"),
                     {"text_key_ui_ok"}, {});
        return;
    }
    if (vGear->a_bLock()) {
        DoMessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_inven_mix_error_lock"),
                     {"text_key_ui_ok"}, {});
        return;
    }
    m_vTargetItem = vGear;
    ResetMixItemINFO();
    SetInventoryType(JQ_InventoryType::mix);
}

void JQ_InventoryUI::OnAdvancement(UIObject vObj)
{
    auto vGear = OpenerGear(vObj);
    // Both limits include their end: level 20 passes, and so does the grade mythology, while
    // higher grades are refused.
    if (!vGear || vGear->a_iUpgrade() < kMixAdvanceLevel || vGear->a_eGrade() > JQ_ItemGradeType::mythology) {
        return;
    }
    m_vTargetItem = vGear;
    ResetAdvancementINFO();
    SetInventoryType(JQ_InventoryType::advancement);
}

void JQ_InventoryUI::OnTranscend(UIObject vObj)
{
    auto vGear = OpenerGear(vObj);
    // Takes up where OnGrowItem stops: the gear must have reached its cap and be of exactly this
    // grade.
    if (!vGear || vGear->a_iUpgrade() < vGear->a_iMaxUpgrade() ||
        vGear->a_eGrade() != JQ_ItemGradeType::imperishability) {
        return;
    }
    m_vTargetItem = vGear;
    ResetTranscendINFO();
    SetInventoryType(JQ_InventoryType::transcend);
}

void JQ_InventoryUI::OnReinforce(UIObject vObj)
{
    auto vGear = OpenerGear(vObj);
    // Any gear may be reinforced, with no test of level, grade, lock or equip state.
    if (!vGear) {
        return;
    }
    m_vTargetItem = vGear;
    ResetReinforceINFO();
    SetInventoryType(JQ_InventoryType::reinforce);
}

// Each hand-over first forgets the panel's picks: the list is about to be rebuilt and
// its slots reused for other items, so a kept pick would name an unmarked item.

void JQ_InventoryUI::ResetGrowItemINFO()
{
    auto vGrow = GetGrowItemCtrl();
    if (!vGrow) {
        return;
    }
    // The picks go before the new item is set, so ResetGrowItemList starts from an empty material
    // list for the new target.
    ForgetGrowPicks(vGrow);
    vGrow->a_vItem(m_vTargetItem);
    vGrow->ResetGrowItemList();
    vGrow->EnableAllAutoRegMark(false);
}

void JQ_InventoryUI::ResetMixItemINFO()
{
    auto vMix = GetMixItemCtrl();
    if (!vMix) {
        return;
    }
    ClearListMarks();
    // The material is held as a flag and an item. Both are cleared along with the list marks, so
    // that ResetINFO does not take the former material for the new target.
    vMix->a_bOnMatItem(false);
    vMix->a_vMatItem(nullptr);
    vMix->a_vItem(m_vTargetItem);
    vMix->ResetINFO();
}

void JQ_InventoryUI::ResetAdvancementINFO()
{
    // Unlike the mix and transcend hand-overs, this one leaves the list marks alone and passes on
    // just the target.
    if (auto vAdvancement = GetAdvancementItemCtrl()) {
        vAdvancement->a_vItem(m_vTargetItem);
        vAdvancement->ResetINFO();
    }
}

void JQ_InventoryUI::ResetTranscendINFO()
{
    auto vTranscend = GetTranscendItemCtrl();
    if (!vTranscend) {
        return;
    }
    ClearListMarks();
    // Clears the panel before the new target is set, so the clearing cannot touch the new item's
    // display.
    vTranscend->CloseOnClear();
    vTranscend->a_vItem(m_vTargetItem);
    vTranscend->ResetINFO();
    vTranscend->UpdateOptionLabel();
}

void JQ_InventoryUI::ResetReinforceINFO()
{
    if (auto vReinforce = GetReinforceItemCtrl()) {
        vReinforce->a_vItem(m_vTargetItem);
        vReinforce->ResetINFO(false, 0);
    }
}

// ---- Material picks ----

void JQ_InventoryUI::OnClickGrowItem(Ref<JQ_ItemCtrl> vItemCtrl)
{
    auto vGrow = GetGrowItemCtrl();
    // Only gear counts as growth material; a slot with another item or none is ignored.
    if (!vGrow || !vItemCtrl || !vItemCtrl->a_vItem().As<JQ_GearItem>()) {
        return;
    }
    auto& vList = vGrow->a_vGrowItemList();
    // This is the state before the click, so true means the click takes the material away.
    const bool bPicked = vItemCtrl->GetMaterialSetEnabled();
    const auto& vPreview = vGrow->a_vVirtualItem();
    // The limit applies to new picks only: with ten chosen an eleventh is refused, but any of the
    // ten can still be dropped. Without a preview item no click is taken, since the level test
    // below reads it.
    if ((vList.size() >= kGrowMaterialMax && !bPicked) || !vPreview) {
        return;
    }
    // A preview at its level cap takes no more material; unpicking still works.
    if (!bPicked && vPreview->a_iUpgrade() >= vPreview->a_iMaxUpgrade()) {
        return;
    }
    vItemCtrl->SetMaterialSetEnabled(!bPicked);
    if (bPicked) {
        vList.erase(std::remove(vList.begin(), vList.end(), vItemCtrl), vList.end());
    } else {
        vList.push_back(vItemCtrl);
    }
    // Runs after the list has changed in either direction, so the panel works from the current
    // picks.
    vGrow->ResetGrowItemList();
}

// Keeps mix and transcend to one material at a time. The clicked slot itself is left out of the
// search, otherwise a marked slot would block its own unpicking.
bool JQ_InventoryUI::IsOtherSlotPicked(const Ref<JQ_ItemCtrl>& vItemCtrl) const
{
    return std::any_of(m_vTabItemList.begin(), m_vTabItemList.end(), [&](const Ref<JQ_ItemCtrl>& vSlot) {
        return vSlot && vSlot != vItemCtrl && vSlot->GetMaterialSetEnabled();
    });
}

// Takes the marks off the slots named in the grow list and then empties it. The order matters, as
// the list is what tells which slots to unmark.
void JQ_InventoryUI::ForgetGrowPicks(const Ref<JQ_GrowItemCtrl>& vGrow)
{
    for (const auto& vSlot : vGrow->a_vGrowItemList()) {
        if (vSlot) {
            vSlot->SetMaterialSetEnabled(false);
        }
    }
    vGrow->a_vGrowItemList().clear();
}

// Goes through all slots of the tab list instead of a panel's picks, because mix and transcend
// keep the chosen item and not its slot.
void JQ_InventoryUI::ClearListMarks()
{
    for (const auto& vSlot : m_vTabItemList) {
        if (vSlot && vSlot->GetMaterialSetEnabled()) {
            vSlot->SetMaterialSetEnabled(false);
        }
    }
}

void JQ_InventoryUI::OnClickMixItem(Ref<JQ_ItemCtrl> vItemCtrl)
{
    auto vMix = GetMixItemCtrl();
    // While another slot is marked the click is ignored: the first material has to be unpicked
    // before a different one can be chosen.
    if (!vMix || !vItemCtrl || IsOtherSlotPicked(vItemCtrl)) {
        return;
    }
    // This is the state after the click, the opposite sense of the same name in OnClickGrowItem.
    const bool bPicked = !vItemCtrl->GetMaterialSetEnabled();
    vItemCtrl->SetMaterialSetEnabled(bPicked);
    // The item is handed over on unpicking too, so the flag on the next line is what tells a pick
    // from an unpick.
    vMix->a_vMatItem(vItemCtrl->a_vItem().As<JQ_GearItem>());
    vMix->a_bOnMatItem(bPicked);
    vMix->ResetINFO();
    if (!bPicked) {
        vMix->UpdateOptionLabel();
    }
}

void JQ_InventoryUI::OnClickTranscendItem(Ref<JQ_ItemCtrl> vItemCtrl)
{
    auto vTranscend = GetTranscendItemCtrl();
    if (!vTranscend || !vItemCtrl || IsOtherSlotPicked(vItemCtrl)) {
        return;
    }
    // As in OnClickMixItem, this is the new state, and the flag set from it, not the item, says
    // whether a material is chosen.
    const bool bPicked = !vItemCtrl->GetMaterialSetEnabled();
    vItemCtrl->SetMaterialSetEnabled(bPicked);
    vTranscend->a_vMatItem(vItemCtrl->a_vItem().As<JQ_GearItem>());
    vTranscend->a_bOnMatItem(bPicked);
    vTranscend->ResetINFO();
    if (!bPicked) {
        vTranscend->UpdateOptionLabel();
    }
}

// ---- Option change ----

void JQ_InventoryUI::OnClickOptionChange()
{
    auto vOptionChange = GetOptionChangeCtrl();
    if (!vOptionChange) {
        return;
    }
    if (auto vTopMenu = a_vTopMenu()) {
        vTopMenu->a_eMenuType(JQ_MenuStyle::Inventory);
        vTopMenu->ResetMenuStyle();
        vTopMenu->ResetTitleText("text_key_ui_option_change");
    }
    // Set by hand, since this mode does not pass through InitInventoryType. It comes before the
    // list is rebuilt, so the rebuild finds the new mode.
    m_eInvenType = JQ_InventoryType::option_change;
    SetActiveAllDetailPopup(false);
    ResetChemistrySet();
    DestroyMainChar();
    // The list's button stays in reach from a growth panel: that panel gives way, so that
    // one panel shows at a time.
    for (int i = 0; i < static_cast<int>(JQ_InventoryTabType::count); ++i) {
        const auto ePanel = static_cast<JQ_InventoryTabType>(i);
        // The equip panel keeps its state, and the option panel is switched on after the loop.
        if (ePanel == JQ_InventoryTabType::equip || ePanel == JQ_InventoryTabType::option_change) {
            continue;
        }
        if (auto vPanel = GetInventoryTabList(ePanel)) {
            vPanel->SetActive(false);
        }
    }
    // The mode skips InitInventoryType, which never shows this panel.
    vOptionChange->GetObject()->SetActive(true);
    // The old slots are dropped before the new list is started, so none from the former mode stay
    // behind.
    ClearItemList();
    StartRoutine(InitScrollView(nullptr));
    vOptionChange->Init();
}

void JQ_InventoryUI::OnClickOption(Ref<JQ_ItemCtrl> vItemCtrl)
{
    auto vOptionChange = GetOptionChangeCtrl();
    if (vOptionChange && vItemCtrl) {
        vOptionChange->ResetItem(vItemCtrl);
    }
}

void JQ_InventoryUI::OnClickPickItem(Ref<JQ_IndexCtrl> vIndexCtrl, Ref<JQ_ItemCtrl> vCtrl)
{
    auto vOptionChange = GetOptionChangeCtrl();
    // The item test matters for the search below: with no item in vCtrl, the first empty slot of
    // the list would count as a match.
    if (!vOptionChange || !vIndexCtrl || !vCtrl || !vCtrl->a_vItem()) {
        return;
    }
    // Compares items and not controls, because the clicked control may be a different object from
    // the list slot showing the same item.
    const auto iSlot =
        std::find_if(m_vTabItemList.begin(), m_vTabItemList.end(), [&](const Ref<JQ_ItemCtrl>& vSlot) {
            return vSlot && vSlot->a_vItem() == vCtrl->a_vItem();
        });
    // No match just means no mark to remove, for example when the item is not in the tab shown.
    // The panel's pick is reset either way.
    if (iSlot != m_vTabItemList.end()) {
        (*iSlot)->SetMaterialSetEnabled(false);
    }
    vOptionChange->ResetPickItem(vCtrl, vIndexCtrl->a_iIndex());
}

void JQ_InventoryUI::ReceiveOptionChangeResult(int iResult, std::int64_t lGUID)
{
    // The reply names the item by its serial number: items do not travel in callbacks.
    auto vOptionChange = GetOptionChangeCtrl();
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    // The item is looked up in the account. If it is no longer there, or is not gear, the result
    // is dropped without a message.
    auto vGear = vAccount ? vAccount->GetItem(lGUID).As<JQ_GearItem>() : nullptr;
    if (vOptionChange && vGear) {
        vOptionChange->MoveResult(iResult, vGear);
    }
}

// ---- Help messages and material organising ----

void JQ_InventoryUI::OnInventoryMessage()
{
    if (auto vMessageCtrl = CheckMsgCtrl()) {
        vMessageCtrl->InitMessage(kInventoryMessageGroup);
    }
}

void JQ_InventoryUI::TryOrganizeMaterialsOpen()
{
    // An earlier popup is destroyed first, so one exists at most. This comes before the tab test,
    // so a call on the costume tab still closes it.
    if (m_vOgranizeMatrialsPopupUI) {
        DestroyUI(m_vOgranizeMatrialsPopupUI);
        m_vOgranizeMatrialsPopupUI = nullptr;
    }
    if (m_eTabType == JQ_ItemTabType::costume || m_eTabType == JQ_ItemTabType::count) {
        return;
    }
    m_vOgranizeMatrialsPopupUI =
        AddDynamicUI("Prefabs/UI/Common/popup_organize_materials", PopupParent(), {});
    if (!m_vOgranizeMatrialsPopupUI) {
        return;
    }
    auto vOrganize = m_vOgranizeMatrialsPopupUI->GetComponent<JQ_OrganizeMaterialsCtrl>();
    if (!vOrganize) {
        // A popup without its control could not be filled and would not get the close callback, so
        // it is removed at once and its reference cleared.
        DestroyUI(m_vOgranizeMatrialsPopupUI);
        m_vOgranizeMatrialsPopupUI = nullptr;
        return;
    }
    vOrganize->ResetCTRL(
        m_eTabType, a_vTopMenu(),
        ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, DoOrganizeMaterialsClose, false));
}

void JQ_InventoryUI::DoOrganizeMaterialsClose(bool bRefresh)
{
    // With the reference dropped, the next TryOrganizeMaterialsOpen skips its destroy step and
    // builds a new popup.
    m_vOgranizeMatrialsPopupUI = nullptr;
    // The list is rebuilt only when the caller asks for it, so closing without changes keeps the
    // slots as they are.
    if (bRefresh) {
        StartRoutine(InitScrollView(nullptr));
    }
}
