// The inventory screen's detail, result and item-skill popups.
#include <cstddef>

#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/costume/JQ_CostumeCtrl.h"
#include "game/costume/JQ_CostumeDetailInfoCtrl.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemSkill.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/hub/JQ_CharacterInfoCtrl.h"
#include "game/inventory/JQ_DetailinfoCtrl.h"
#include "game/inventory/JQ_GrowItemCtrl.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_ItemResultCtrl.h"
#include "game/inventory/JQ_ItemSkillInfoCtrl.h"
#include "game/inventory/JQ_MineralInfoCtrl.h"
#include "game/missions/JQ_MissionInfoCtrl.h"
#include "game/net/packets/SHOW_ACTION_TYPE.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/stage/JQ_TutorialMGR.h"

namespace {

// A component on the popup object or below it.
template <class T> Ref<T> CtrlOf(const Ref<engine::Object>& vPopup)
{
    // A null popup gives a null control, so callers may look the control up first and test popup
    // and control together afterwards, as ShowCompareDetail does.
    if (!vPopup) {
        return nullptr;
    }
    if (auto vCtrl = vPopup->GetComponent<T>()) {
        return vCtrl;
    }
    // The children are searched only when the popup object itself has no such component, so a
    // control on the popup wins over one below it.
    return vPopup->GetComponentInChildren<T>(true);
}

// The show-off value of a level names the grade in its thousands.
constexpr int kShowoffGradeFactor = 1000;

} // namespace

// True hides the menus and false brings them back. Hiding first records which menus are active,
// and both directions then touch just the recorded ones. With menus on, off, on the list holds
// true, false, true: hiding turns off the first and third, and restoring turns on the same two.
// Calls have to alternate, because a second hide in a row would record the hidden menus as
// inactive and the restore would leave them off.
void JQ_InventoryUI::HideMenu(bool bActive)
{
    if (bActive) {
        m_vHideList.clear();
        for (const auto& vMenu : m_vHideMenu) {
            m_vHideList.push_back(vMenu && vMenu->IsActiveSelf());
        }
    }
    // Both sizes bound the loop, so a restore with nothing recorded changes no menu.
    for (std::size_t i = 0; i < m_vHideMenu.size() && i < m_vHideList.size(); ++i) {
        if (m_vHideMenu[i] && m_vHideList[i]) {
            m_vHideMenu[i]->SetActive(!bActive);
        }
    }
    // These three are not part of the recorded list: a restore switches them on whatever state
    // they had before the hide.
    SetActive(GetInventoryObject(JQ_InventoryObjectType::ui_user_chemi), !bActive);
    SetActive(a_vMissionCTRL(), !bActive);
    SetActive(a_vLetterBoxCTRL(), !bActive);
}

// Covers the character, item and compare popups. The element, result and transcend popups keep
// their state and have their own close handlers.
void JQ_InventoryUI::SetActiveAllDetailPopup(bool bActive)
{
    SetActive(GetPopupDetail(JQ_PopupDetailType::character), bActive);
    SetActive(GetPopupDetail(JQ_PopupDetailType::item), bActive);
    SetActive(GetPopupDetail(JQ_PopupDetailType::compare), bActive);
}

// iPosition indexes m_vDetailInfoPositions. An index past the end leaves the popup where it stands
// but still opens and refreshes it. There is no test for a negative index, so callers must pass
// zero or more.
void JQ_InventoryUI::ShowCharacterDetailAt(int iPosition)
{
    auto vPopup = GetPopupDetail(JQ_PopupDetailType::character);
    if (!vPopup) {
        return;
    }
    vPopup->SetActive(true);
    if (iPosition < static_cast<int>(m_vDetailInfoPositions.size())) {
        vPopup->SetLocalPosition(m_vDetailInfoPositions[static_cast<std::size_t>(iPosition)]);
    }
    if (auto vInfo = CtrlOf<JQ_CharacterInfoCtrl>(vPopup)) {
        vInfo->ShowCostumeSTAT(true);
        vInfo->ResetCharacterInfo();
    }
}

// Works as a toggle: an open popup is closed without a refresh, a closed one is placed and filled
// anew.
void JQ_InventoryUI::OnShowDetailInfo()
{
    auto vPopup = GetPopupDetail(JQ_PopupDetailType::character);
    if (!vPopup) {
        return;
    }
    if (vPopup->IsActiveSelf()) {
        vPopup->SetActive(false);
        return;
    }
    // The costume tab uses the second position, every other tab the first.
    ShowCharacterDetailAt(m_eTabType == JQ_ItemTabType::costume ? 1 : 0);
}

// Does not toggle: with the popup already open it moves it to the second position and refreshes
// it.
void JQ_InventoryUI::OnShowOnlyDetailInfo()
{
    ShowCharacterDetailAt(1);
}

void JQ_InventoryUI::OnCloseCharacterDetailInfo()
{
    SetActive(GetPopupDetail(JQ_PopupDetailType::character), false);
}

void JQ_InventoryUI::OnDetailInfoClose()
{
    SetActive(GetPopupDetail(JQ_PopupDetailType::character), false);
}

void JQ_InventoryUI::OnDetailInfoItemClose()
{
    SetActive(GetPopupDetail(JQ_PopupDetailType::item), false);
}

void JQ_InventoryUI::OnDetailInfoItemCompareClose()
{
    SetActive(GetPopupDetail(JQ_PopupDetailType::compare), false);
}

void JQ_InventoryUI::OnElementalStoneInfoClose()
{
    SetActive(GetPopupDetail(JQ_PopupDetailType::element), false);
}

void JQ_InventoryUI::OnShowElementalStoneInfo()
{
    auto vPopup = GetPopupDetail(JQ_PopupDetailType::element);
    if (!vPopup) {
        return;
    }
    // The wanted state is taken before SetActive, since the same question asked afterwards would
    // give the opposite answer. The info is refreshed on opening and not on closing.
    const bool bShow = !vPopup->IsActiveSelf();
    vPopup->SetActive(bShow);
    if (auto vInfo = CtrlOf<JQ_MineralInfoCtrl>(vPopup); bShow && vInfo) {
        vInfo->ResetINFO();
    }
}

// Shows an item beside the gear worn in the same equip part. An item outside the current slot
// fills the item popup, and the worn piece, if there is one, fills the compare popup. An item that
// is itself in the current slot fills the compare popup alone.
void JQ_InventoryUI::OnShowDetailInfoItem(Shared<JQ_ItemBase> vITEM)
{
    if (!vITEM) {
        return;
    }
    // Closing comes before the checks below, so an item that is not gear leaves no popup open from
    // the item shown before.
    SetActiveAllDetailPopup(false);
    vITEM->UpdateSTATs();
    auto vGear = vITEM.As<JQ_GearItem>();
    auto vCharDB = a_vCharacterDB();
    if (!vGear || !vGear->a_vItemData() || !vCharDB) {
        return;
    }
    // The part comes from the item's chart data, which is why gear without that data was turned
    // away above. The result is null when nothing is worn there.
    auto vWorn = vCharDB->GetGearItem(vGear->a_vItemData()->a_eEquipPartID());
    if (vGear->a_bEquip() != JQ_EquipType::currentslot) {
        auto vPopup = GetPopupDetail(JQ_PopupDetailType::item);
        auto vDetail = CtrlOf<JQ_DetailinfoCtrl>(vPopup);
        auto vSlotObj = GetDetailPopupItem(JQ_DetailPopupItemType::detail);
        auto vSlot = vSlotObj ? vSlotObj->GetComponent<JQ_ItemCtrl>() : nullptr;
        // A missing piece ends the method before the compare popup too, so the worn item is not
        // shown without the one it is compared with.
        if (!vPopup || !vDetail || !vSlot) {
            return;
        }
        vPopup->SetActive(true);
        vDetail->a_eType(JQ_DetailInfoType::item);
        vDetail->ResetINFO(vGear, vWorn);
        vSlot->a_eUIType(JQ_EventUIType::detailinfo);
        vSlot->ResetITEM(vGear, JQ_InventoryIconType::big);
    }
    if (vWorn) {
        ShowCompareDetail(vWorn);
    }
}

// Fills the compare popup with one item. The item goes in as the second argument of ResetINFO, the
// place the worn gear takes in OnShowDetailInfoItem, and the first stays null as there is nothing
// to set against it.
void JQ_InventoryUI::ShowCompareDetail(const Shared<JQ_ItemBase>& vGearITEM)
{
    auto vPopup = GetPopupDetail(JQ_PopupDetailType::compare);
    auto vDetail = CtrlOf<JQ_DetailinfoCtrl>(vPopup);
    if (!vPopup || !vDetail) {
        return;
    }
    vPopup->SetActive(true);
    vDetail->a_eType(JQ_DetailInfoType::compare);
    vDetail->ResetINFO(nullptr, vGearITEM);
    // The item slot is optional here: without it the popup still opens with its detail text.
    auto vSlotObj = GetDetailPopupItem(JQ_DetailPopupItemType::compare);
    if (auto vSlot = vSlotObj ? vSlotObj->GetComponent<JQ_ItemCtrl>() : nullptr) {
        vSlot->a_eUIType(JQ_EventUIType::detailinfo);
        vSlot->ResetITEM(vGearITEM, JQ_InventoryIconType::big);
    }
}

// Finds the equip part whose slot object was clicked and shows the gear worn there in the compare
// popup.
void JQ_InventoryUI::OnEquipSlotDetail(UIObject vSlot)
{
    if (auto vPopupUIs = a_vPopupUIs()) {
        for (const auto& vChild : vPopupUIs->Children()) {
            if (vChild && vChild->GetComponent<JQ_CostumeDetailInfoCtrl>()) {
                // The close call destroys this child, so the loop stops at once and does not walk
                // on through a list it has just changed.
                CostumeDetailInfoClose(vChild);
                break;
            }
        }
    }
    SetActiveAllDetailPopup(false);
    auto vCharDB = a_vCharacterDB();
    // Tested after the closing steps, so a call without a slot still clears the popups. It also
    // keeps a part without a slot object from matching a null vSlot below.
    if (!vSlot || !vCharDB) {
        return;
    }
    for (int i = 0; i < static_cast<int>(JQ_EquipPart::count); ++i) {
        const auto ePart = static_cast<JQ_EquipPart>(i);
        if (GetEquipSlot(ePart) != vSlot) {
            continue;
        }
        if (auto vGear = vCharDB->GetGearItem(ePart)) {
            ShowCompareDetail(vGear);
        }
        // A slot belongs to one part, so the search ends here even if nothing is worn in it.
        return;
    }
}

// Shows the worn cape and hands the compare popup's item slot to the tutorial manager, where
// OnGrowCloak later picks it up to open the growth mode.
void JQ_InventoryUI::OnCloakSlotDetail()
{
    SetActiveAllDetailPopup(false);
    auto vCharDB = a_vCharacterDB();
    auto vCape = vCharDB ? vCharDB->GetGearItem(JQ_EquipPart::cape) : nullptr;
    auto vPopup = GetPopupDetail(JQ_PopupDetailType::compare);
    // ShowCompareDetail gives up silently without this control, so it is tested here first:
    // otherwise the tutorial would be handed a slot that was not filled with the cape.
    if (!vCape || !CtrlOf<JQ_DetailinfoCtrl>(vPopup)) {
        return;
    }
    ShowCompareDetail(vCape);
    auto vSlotObj = GetDetailPopupItem(JQ_DetailPopupItemType::compare);
    if (auto vTutorial = JQ_TutorialMGR::a_inst()) {
        vTutorial->a_vReinforceITEM(vSlotObj ? vSlotObj->GetComponent<JQ_ItemCtrl>() : nullptr);
    }
}

// Destroys the object only if it carries the costume detail control. A null or different object
// skips that step, and the costume tab is refreshed all the same.
void JQ_InventoryUI::CostumeDetailInfoClose(UIObject vPopup)
{
    if (vPopup && vPopup->GetComponent<JQ_CostumeDetailInfoCtrl>()) {
        engine::Object::Destroy(vPopup);
    }
    // The costume tab runs in the equip mode: the tab tells it.
    if (m_eTabType != JQ_ItemTabType::costume) {
        return;
    }
    auto vCharDB = a_vCharacterDB();
    if (m_vCostumeGrid && vCharDB) {
        // Each card is told the current gear set again, so the cards follow a change made while
        // the popup was open.
        for (const auto& vCard : m_vCostumeGrid->GetObject()->GetComponentsInChildren<JQ_CostumeCtrl>(true)) {
            vCard->UpdateITEM(vCharDB->a_eGearSetID());
        }
    }
    CalcUsingInfo();
}

void JQ_InventoryUI::OnOpenSkillInfoPopup(Shared<JQ_ItemSkill> vSkill)
{
    auto vPopup = GetInventoryObject(JQ_InventoryObjectType::popup_skillinfo);
    if (!vPopup) {
        return;
    }
    vPopup->SetActive(true);
    if (auto vInfo = CtrlOf<JQ_ItemSkillInfoCtrl>(vPopup)) {
        vInfo->ResetINFO(vSkill);
    }
}

void JQ_InventoryUI::OnCloseSkillInfoPopup()
{
    SetActive(GetInventoryObject(JQ_InventoryObjectType::popup_skillinfo), false);
}

// Fills a result popup and leaves it inactive. The items stay in its control, and
// OnCloseItemResultPopup reads them back from there.
void JQ_InventoryUI::OnItemResultPopup(Shared<JQ_GearItem> vBeforeITEM, Shared<JQ_GearItem> vAfterITEM,
                                       bool bMixCheck, JQ_PopupDetailType eType)
{
    ResetTopValue();
    auto vPopup = GetPopupDetail(eType);
    auto vResult = CtrlOf<JQ_ItemResultCtrl>(vPopup);
    if (!vPopup || !vResult) {
        return;
    }
    // Recorded after the checks, so a call that could not fill its popup does not change which one
    // counts as filled last.
    m_eLastResultPopup = eType;
    vPopup->SetActive(true);
    vResult->a_vItem(vBeforeITEM);
    vResult->a_vAfterItem(vAfterITEM);
    vResult->ResetINFO(bMixCheck);
    // The chat checks compare the two items, so a result with just one of them is not reported. If
    // level and grade both changed, both checks run, level first.
    if (vBeforeITEM && vAfterITEM) {
        if (vBeforeITEM->a_iUpgrade() != vAfterITEM->a_iUpgrade()) {
            // A grade with the value 5 at level 12 gives 12 + 5 * 1000 = 5012. The two parts stay
            // apart as long as the level is below 1000.
            const int iValue =
                vAfterITEM->a_iUpgrade() + static_cast<int>(vAfterITEM->a_eGrade()) * kShowoffGradeFactor;
            JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Item, SHOW_KIND::Level, SHOW_ACTION_TYPE::None, iValue,
                                      Shared<JQ_ItemBase>(vAfterITEM));
        }
        if (vBeforeITEM->a_eGrade() != vAfterITEM->a_eGrade()) {
            JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Item, SHOW_KIND::Grade, SHOW_ACTION_TYPE::Advancement,
                                      static_cast<int>(vAfterITEM->a_eGrade()),
                                      Shared<JQ_ItemBase>(vAfterITEM));
        }
    }
    // The growth panel's result sequence shows it.
    vPopup->SetActive(false);
}

// Closes both result popups, moves the screen to the grown item's tab, then either goes on growing
// the same item or returns to the equip mode.
void JQ_InventoryUI::OnCloseItemResultPopup()
{
    auto vResultPopup = GetPopupDetail(JQ_PopupDetailType::result);
    auto vTranscendPopup = GetPopupDetail(JQ_PopupDetailType::transcend);
    if (!vResultPopup || !vTranscendPopup) {
        return;
    }
    vResultPopup->SetActive(false);
    vTranscendPopup->SetActive(false);

    auto vResult = CtrlOf<JQ_ItemResultCtrl>(vResultPopup);
    auto vAfter = vResult ? vResult->a_vAfterItem() : nullptr;
    // Both popups keep their items until their next result: only the one filled last
    // tells which item was grown now.
    Shared<JQ_GearItem> vItem;
    if (m_eLastResultPopup == JQ_PopupDetailType::transcend) {
        auto vTranscend = CtrlOf<JQ_ItemResultCtrl>(vTranscendPopup);
        vItem = vTranscend ? vTranscend->a_vItem() : nullptr;
    } else if (vAfter) {
        // vResult needs no test of its own: vAfter came from it and is set in this branch.
        vItem = vResult->a_vItem();
    }
    if (vItem && vItem->a_vItemData()) {
        const JQ_ItemTabType eTab = TabOfKind(static_cast<std::uint8_t>(vItem->a_vItemData()->a_eKind()));
        // The value count means the kind has no tab, and the screen then stays on its present one.
        if (eTab != JQ_ItemTabType::count) {
            m_eTabType = eTab;
        }
    }
    // Growing goes on only in the grow mode with a result below its cap: level 19 of 20 continues,
    // 20 of 20 returns. The mode test also covers the other modes, where the result popup may
    // still hold an item from an earlier growth.
    if (!vAfter || vAfter->a_iUpgrade() == vAfter->a_iMaxUpgrade() ||
        m_eInvenType != JQ_InventoryType::grow) {
        OnReturnInventoryEquip();
        return;
    }
    if (auto vGrow = GetGrowItemCtrl()) {
        // The grown item becomes the base of the next growth before the material list is rebuilt.
        vGrow->a_vItem(vAfter);
    }
    StartRoutine(InitScrollView(nullptr));
}
