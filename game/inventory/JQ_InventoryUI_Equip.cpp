// Wearing and taking off gear, the three gear sets, and the redraw after the server
// has confirmed an equip change.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/ui/JQ_DirectValueData.h"
#include "game/ui/JQ_MBType.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

// Turns taps on gear and on the three set buttons into server requests, and redraws the screen
// once an answer arrives. For gear, the tapped item is kept in m_vTargetItem, DoAPI_ITEM_EQUIP
// builds the request from it, and OnAPIItemEquipComplete redraws and clears it, so it must be set
// before the request. For sets, OnEquipSlotSetChange starts GearSetChangeRoutine, which hands
// OnFinishedGearSetChange to the request and puts the buttons back if the change did not happen.
// InitEquipSlot is the slot redraw that both paths share.
constexpr int kEquipPartCount = 10;
constexpr int kGearSetCount = 3;

} // namespace

// Gives the gear a slot object shows, or null when the object or its item widget is absent, so
// callers need a single check.
Shared<JQ_GearItem> JQ_InventoryUI::SlotObjectGear(const UIObject& vSlot)
{
    auto vWidget = vSlot ? vSlot->GetComponent<JQ_ItemCtrl>() : nullptr;
    return vWidget ? vWidget->a_vItem().As<JQ_GearItem>() : nullptr;
}

// Makes the buttons match the character's current set. With set 1 current, buttons 0 and 2 go off
// silently and button 1 goes on and reports it. It does nothing unless exactly three buttons are
// laid out.
void JQ_InventoryUI::ResetToggle()
{
    auto vCHAR = a_vCharacterDB();
    if (m_vEquipSlotBtnSet.size() != kGearSetCount || !vCHAR) {
        return;
    }
    const int iCurrent = static_cast<int>(vCHAR->a_eGearSetID());
    for (int i = 0; i < kGearSetCount; ++i) {
        if (auto vToggle = GetEquipSlotBtnSet(static_cast<JQ_GearSetType>(i))) {
            // Only the current set's button tells its change: it is the current set,
            // so the change handler sends nothing.
            vToggle->Set(i == iCurrent, i == iCurrent);
        }
    }
}

// Redraws the ten slots from the character's data, then the chemistry icon and the costume slot.
void JQ_InventoryUI::InitEquipSlot()
{
    auto vCHAR = a_vCharacterDB();
    if (!vCHAR) {
        return;
    }
    for (int i = 0; i < kEquipPartCount; ++i) {
        const auto ePart = static_cast<JQ_EquipPart>(i);
        auto vGear = vCHAR->GetGearItem(ePart);
        auto vSlotObject = GetEquipItem(ePart);
        auto vSlot = vSlotObject ? vSlotObject->GetComponent<JQ_ItemCtrl>() : nullptr;
        // Having gear for a part is not enough: it must also be marked as worn in the current set,
        // otherwise the slot and its rarity frame are hidden.
        if (vGear && vGear->a_vItemData() && vGear->a_bEquip() == JQ_EquipType::currentslot) {
            if (auto vRarity = GetEquipSlotRarity(vGear->a_vItemData()->a_eEquipPartID())) {
                SetActive(vRarity, true);
                vRarity->SetColor(JQ_ItemCtrl::GetGradeColor(vGear->a_eGrade()));
            }
            SetActive(vSlotObject, true);
            if (vSlot) {
                vSlot->ResetInventoryITEM(vGear, JQ_InventoryIconType::small);
            }
        } else {
            SetActive(GetEquipSlotRarity(ePart), false);
            SetActive(vSlotObject, false);
        }
    }
    UpdateChemiIcon();
    ResetCostumeSlot();
}

void JQ_InventoryUI::OnEquipSlotSetChange(Ref<engine::Toggle> vButton)
{
    // A radio group tells the button that went off as well; only the one turned on asks.
    auto vCHAR = a_vCharacterDB();
    if (!vButton || !vButton->Value() || !vCHAR) {
        return;
    }
    for (int i = 0; i < kGearSetCount; ++i) {
        if (GetEquipSlotBtnSet(static_cast<JQ_GearSetType>(i)) != vButton) {
            continue;
        }
        // A tap on the set already in use ends here, and so does the report that ResetToggle
        // triggers. Without this test, putting the buttons back would send a new request.
        if (i != static_cast<int>(vCHAR->a_eGearSetID())) {
            StartRoutine(GearSetChangeRoutine(static_cast<std::uint8_t>(i)));
        }
        return;
    }
}

engine::Routine JQ_InventoryUI::GearSetChangeRoutine(std::uint8_t btSetID)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        // No request can be sent, but the tapped button is already on, so the buttons go back to
        // the current set.
        ResetToggle();
        co_return;
    }
    co_await vAccount->DoAPI_GEARSET_CHANGE(
        btSetID, ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, OnFinishedGearSetChange));
    // Refused (full bag), failed or ignored: the tapped button has turned itself on
    // for a set that is not current.
    if (!vAccount->a_bDBSync() || vAccount->a_bAPIResultFail()) {
        ResetToggle();
    }
}

// Slots, chemistry and model are redrawn for the new set before the list is rebuilt and the player
// is told.
void JQ_InventoryUI::OnFinishedGearSetChange()
{
    InitEquipSlot();
    ResetChemistrySet();
    if (m_vMainChar) {
        m_vMainChar->ResetGEARs();
    }
    UpdateChemiIcon();
    auto vCHAR = a_vCharacterDB();
    if (!vCHAR) {
        return;
    }
    vCHAR->AncientActiveCheck(vCHAR);
    // Sets count from 0 in the data and from 1 on screen, so set 0 is announced as 1 and set 2 as
    // 3.
    const int iShownSet = static_cast<int>(vCHAR->a_eGearSetID()) + 1;
    const std::string strMSG =
        engine::Format(engine::Localization::Get("text_key_ui_equipslot_change"), iShownSet);
    auto vKEYs = Shared<engine::Value::List>::Make(engine::Value::List{"text_key_ui_ok"});
    auto vNoDelegates = Shared<engine::Value::List>::Make();
    // The message is not opened here but handed to InitInventoryType as its callback, with the
    // text already built, for the set that is current now.
    InitInventoryType(m_eInvenType, ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, DoMessageBox,
                                                    JQ_MBType::OneButton, strMSG, vKEYs, vNoDelegates));
}

void JQ_InventoryUI::OnEquipPopup(UIObject vSlot)
{
    auto vGear = SlotObjectGear(vSlot);
    auto vCHAR = a_vCharacterDB();
    if (!vGear || !vCHAR) {
        return;
    }
    m_vTargetItem = vGear;
    const int iClassCode = vGear->a_vItemData() ? vGear->a_vItemData()->a_iClassCode() : 0;
    // The class is checked before anything is sent. Gear without item data is checked with class
    // code 0.
    if (!vCHAR->CheckClassCode(iClassCode)) {
        DoMessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_item_notequip"),
                     {"text_key_ui_ok"}, {});
        return;
    }
    // One tap works both ways: gear worn in the current set is taken off, and gear in any other
    // state is put on.
    DoAPI_ITEM_EQUIP(false, vGear->a_bEquip() != JQ_EquipType::currentslot);
}

void JQ_InventoryUI::OnAllReleasePopup(UIObject vSlot)
{
    auto vGear = SlotObjectGear(vSlot);
    if (!vGear) {
        return;
    }
    // The confirmation's callback carries no arguments, so the gear is remembered here for the
    // request that follows the player's consent.
    m_vTargetItem = vGear;
    InventoryMessageBox(engine::Localization::Get("text_key_all_release_gear"),
                        ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, OnAllSetReleaseMeshPart));
}

// The detail popups close right after the request is started, without waiting for its answer.
void JQ_InventoryUI::OnAllSetReleaseMeshPart()
{
    DoAPI_ITEM_EQUIP(true, false);
    OnDetailInfoItemClose();
    OnDetailInfoItemCompareClose();
}

// Fills two serial numbers, where 0 means none. Putting on 501 while 340 is worn on that part
// sends 501 to equip and 340 to release; with the part empty, release is 0. Taking off 340 sends 0
// and 340. A release of all gear also names the target as the one to release.
void JQ_InventoryUI::DoAPI_ITEM_EQUIP(bool bAllRelease, bool bEquip)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vCHAR = a_vCharacterDB();
    if (!vAccount || !vCHAR) {
        return;
    }
    std::int64_t lEquipSerialNo = 0;
    std::int64_t lReleaseSerialNo = 0;
    if (m_vTargetItem) {
        const auto& vData = m_vTargetItem->a_vItemData();
        // Gear without a use stat has no value to compare: the record stays as it was.
        if (vData && !vData->a_vUseSTATs().empty()) {
            // Only the first use stat is recorded. Its value has to be read before the request
            // starts, because afterwards the change may already be included.
            const JQ_StatType eStat = vData->a_vUseSTATs().front();
            const auto& vValue = a_vDirectValueData();
            vValue->a_lBeforeValue(vCHAR->GetShownSTAT(eStat));
            vValue->a_strKey(JQ_FormulaData::GetStatTypename(eStat));
        }
        if (bAllRelease || !bEquip) {
            lReleaseSerialNo = m_vTargetItem->a_lGUID();
        } else {
            lEquipSerialNo = m_vTargetItem->a_lGUID();
            auto vWorn = vData ? vCHAR->GetGearItem(vData->a_eEquipPartID()) : nullptr;
            lReleaseSerialNo = vWorn ? vWorn->a_lGUID() : 0;
        }
    }
    StartRoutine(vAccount->DoAPI_ITEM_EQUIP(bAllRelease, lEquipSerialNo, lReleaseSerialNo));
}

void JQ_InventoryUI::OnEquipCancel()
{
    SetActive(GetInventoryObject(JQ_InventoryObjectType::popup_equip), false);
}

void JQ_InventoryUI::OnEquipItemAuto() {}

void JQ_InventoryUI::OnAPI_ITEM_EQUIP_COMPLETE()
{
    OnAPIItemEquipComplete();
}

// The target is cleared last, so the redraws and popup closers above can still read it. After
// that, a new request needs a new tap.
void JQ_InventoryUI::OnAPIItemEquipComplete()
{
    if (m_vMainChar) {
        m_vMainChar->ResetGEARs();
    }
    ResetChemistrySet();
    InitCharInfo();
    UpdateListItem();
    OnDetailInfoItemClose();
    OnDetailInfoItemCompareClose();
    m_vTargetItem = nullptr;
}

void JQ_InventoryUI::UpdateListItem()
{
    auto vCHAR = a_vCharacterDB();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (vCHAR && vAccount) {
        const auto& vITEMs = vCHAR->a_vITEMs();
        // The loop walks a copy of the list, so a change to m_vTabItemList while slots are redrawn
        // cannot invalidate it.
        for (const auto& vSlot : std::vector<Ref<JQ_ItemCtrl>>(m_vTabItemList)) {
            if (!vSlot || !vSlot->a_vItem()) {
                continue;
            }
            // Slots whose item is no longer in the character's list are not redrawn.
            if (std::find(vITEMs.begin(), vITEMs.end(), vSlot->a_vItem()) != vITEMs.end()) {
                vSlot->ResetITEM(vSlot->a_vItem(), vAccount->a_eInventoryIconType());
            }
        }
    }
    // The grid and the equip slots are refreshed even when the list update above was skipped.
    ResetGridOffset();
    InitEquipSlot();
}
