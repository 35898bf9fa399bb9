// Registration: the list of gear that can go into the selected group, the picks one per
// part, and the save call with its effect.
#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_EventUIType.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_ShiftItemMGR.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/skills/JQ_AncientForceSkillCtrl.h"
#include "game/skills/JQ_AncientForceUI.h"
#include "game/ui/JQ_MBType.h"

namespace {

constexpr const char* kSmallItem = "Prefabs/UI/Common/ui_item_small";
// Only fully grown gear of the highest lasting grade can be registered.
constexpr int kRegistUpgrade = 20;

// Orders two values high first; 0 when equal.
int HigherFirst(int iValue1, int iValue2)
{
    // The sign follows the usual three-way rule, negative meaning the first value goes ahead: 5
    // against 3 gives -1, 3 against 5 gives 1. Negating the result gives low first.
    return iValue1 == iValue2 ? 0 : (iValue1 > iValue2 ? -1 : 1);
}

// A list copy of an owned item: the same row, grade, levels, serial and options, so
// the slot shows it as owned without holding the inventory's object.
Shared<JQ_GearItem> CopyGear(const Shared<JQ_GearItem>& vGear)
{
    auto vCopy = JQ_ItemBase::CreateItem<JQ_GearItem>(vGear->a_vItemData());
    if (!vCopy) {
        return nullptr;
    }
    vCopy->a_eGrade(vGear->a_eGrade());
    vCopy->a_iUpgrade(vGear->a_iUpgrade());
    vCopy->a_iReinforce(vGear->a_iReinforce());
    // The serial must survive the copy: ResetItemInfo uses it to recognise a second tap on the
    // same item, and OnRegistItem sends it in the save call.
    vCopy->a_lGUID(vGear->a_lGUID());
    vCopy->a_dicItemOptions(vGear->a_dicItemOptions());
    // Runs after the setters, so the stats are worked out from the copied values and not from
    // those of a fresh item.
    vCopy->UpdateSTATs();
    return vCopy;
}

} // namespace

// ---- The candidate list ----

void JQ_AncientForceUI::ResetInventoryItem()
{
    auto vGrid = GetGrid(JQ_AtlasGridType::small);
    if (!m_vCharacterDB || !vGrid) {
        return;
    }
    // Clearing comes before filling, or the old slots would stay beside the new ones. It also
    // drops the picks, so a rebuilt list starts with nothing chosen.
    ClearInventory();
    const int iGroupID = GetCurrentGroupID();
    auto vRecord = GetCurrentAncientForce();
    int iCount = 0;
    for (const auto& vItem : m_vCharacterDB->a_vITEMs()) {
        auto vGear = vItem.As<JQ_GearItem>();
        const auto& vRow = vItem ? vItem->a_vItemData() : nullptr;
        // One failed test is enough to leave an item out: not gear, no chart row, upgrade below 20
        // (19 fails, 20 passes), another grade, worn by this character, or from another set group.
        if (!vGear || !vRow || vGear->a_iUpgrade() < kRegistUpgrade ||
            vGear->a_eGrade() != JQ_ItemGradeType::imperishability ||
            vGear->IsEquipped(m_vCharacterDB) != JQ_EquipType::none || vRow->a_iSetGroup() != iGroupID) {
            continue;
        }
        // A part that the group's record already holds offers no candidates. Without a record no
        // part is taken yet, so this test is skipped.
        if (vRecord && JQ_AncientForce::IsRegPart(vRow->a_eEquipPartID(), vRecord->a_eRegPart())) {
            continue;
        }
        auto vCopy = CopyGear(vGear);
        if (!vCopy) {
            // A failed copy ends the scan, but the slots made so far stay and are still counted
            // and sorted below.
            break;
        }
        auto vSlot = AddDynamicUI(kSmallItem, vGrid->GetObject());
        auto vCtrl = vSlot ? vSlot->GetComponent<JQ_ItemCtrl>() : nullptr;
        if (!vCtrl) {
            // A slot object without its item control is removed again, otherwise it would sit in
            // the grid without an item and outside iCount.
            if (vSlot) {
                DestroyUI(vSlot);
            }
            continue;
        }
        vCtrl->a_eUIType(JQ_EventUIType::ancientforce);
        vCtrl->ResetITEM(vCopy, JQ_InventoryIconType::small);
        ++iCount;
    }
    if (m_vAncientForceSkillCtrl) {
        m_vAncientForceSkillCtrl->a_bAncentItme(iCount > 0);
    }
    auto vSelf = SelfAs<JQ_AncientForceUI>();
    // The comparer outlives this call inside the grid, so it takes the screen through TryLock and
    // answers false once the screen is gone. Compare is three-way; the test below 0 turns it into
    // the "goes before" answer that sorting needs.
    vGrid->SetCompare([vSelf](const Ref<engine::Object>& a, const Ref<engine::Object>& b) {
        auto vUI = vSelf.TryLock();
        return vUI && vUI->Compare(a, b) < 0;
    });
    vGrid->Reposition();
    ResetScrollView(JQ_AtlasScrollViewType::item_list, iCount);
}

void JQ_AncientForceUI::ClearInventory()
{
    if (auto vGrid = GetGrid(JQ_AtlasGridType::small)) {
        // The children are held in a local list, so the loop does not walk the grid's own list
        // while DestroyUI changes it.
        const auto vChildren = vGrid->GetObject()->Children();
        for (const auto& vChild : vChildren) {
            DestroyUI(vChild);
        }
    }
    // The picks refer to the slots just destroyed, so they are emptied with them. Unlike
    // SaveReadyItemClear, this leaves m_bAutoRot alone.
    for (auto& vCandidate : m_vSaveReadyItem) {
        vCandidate = nullptr;
    }
}

int JQ_AncientForceUI::Compare(Ref<engine::Object> vTr1, Ref<engine::Object> vTr2) const
{
    auto vCtrl1 = vTr1 ? vTr1->GetComponent<JQ_ItemCtrl>() : nullptr;
    auto vCtrl2 = vTr2 ? vTr2->GetComponent<JQ_ItemCtrl>() : nullptr;
    // Without two item controls there is nothing to order by, so the pair counts as equal.
    if (!vCtrl1 || !vCtrl2) {
        return 0;
    }
    return CompareITEM(vCtrl1->a_vItem(), vCtrl2->a_vItem());
}

int JQ_AncientForceUI::CompareITEM(const Shared<JQ_ItemBase>& vItem1, const Shared<JQ_ItemBase>& vItem2)
{
    auto vGear1 = vItem1.As<JQ_GearItem>();
    auto vGear2 = vItem2.As<JQ_GearItem>();
    if (!vGear1 || !vGear2) {
        return 0;
    }
    // The keys are tried in turn and the first difference decides: grade, part, upgrade, then the
    // shared item comparison. In the candidate list the grade ties, since ResetInventoryItem
    // admits just one.
    if (int iOrder = HigherFirst(static_cast<int>(vGear1->a_eGrade()), static_cast<int>(vGear2->a_eGrade()));
        iOrder != 0) {
        return iOrder;
    }
    const auto& vRow1 = vGear1->a_vItemData();
    const auto& vRow2 = vGear2->a_vItemData();
    // For parts 1 and 3 HigherFirst gives 1, and the minus makes it -1, so part 1 goes first. If
    // either row is missing, the part is passed over.
    if (vRow1 && vRow2) {
        // Equip part low first.
        if (int iOrder = -HigherFirst(static_cast<int>(vRow1->a_eEquipPartID()),
                                      static_cast<int>(vRow2->a_eEquipPartID()));
            iOrder != 0) {
            return iOrder;
        }
    }
    if (int iOrder = HigherFirst(vGear1->a_iUpgrade(), vGear2->a_iUpgrade()); iOrder != 0) {
        return iOrder;
    }
    // The pair goes in the other way round, vGear2 first, which reverses the order of the shared
    // comparison.
    return JQ_ShiftItemMGR::CompareITEM(vGear2, vGear1);
}

// ---- Picks ----

void JQ_AncientForceUI::ResetItemInfo(Ref<JQ_ItemCtrl> vItemCtrl)
{
    // A tap works as a toggle with one pick per part: an empty part takes the slot, another item
    // replaces the old pick, and the same item is taken off.
    auto vSlot = vItemCtrl.TryLock();
    auto vGear = vSlot ? vSlot->a_vItem().As<JQ_GearItem>() : nullptr;
    const auto& vRow = vGear ? vGear->a_vItemData() : nullptr;
    if (!vRow) {
        return;
    }
    const auto iPart = static_cast<std::size_t>(vRow->a_eEquipPartID());
    // The part id is the index into the picks. As an unsigned value a negative id would become
    // very large, so this one test covers both ends.
    if (iPart >= m_vSaveReadyItem.size()) {
        return;
    }
    auto& vCandidate = m_vSaveReadyItem[iPart];
    auto vOld = vCandidate.TryLock();
    // A pick whose slot has been destroyed fails TryLock and counts as empty.
    if (!vOld) {
        vSlot->AncientForceEquipItem(true);
        vCandidate = vItemCtrl;
    } else {
        // The old slot loses its mark in both remaining cases, replaced or taken off.
        vOld->AncientForceEquipItem(false);
        const auto& vOldItem = vOld->a_vItem();
        // Items are compared by serial, so two pieces of the same kind still count as different.
        // An old slot that no longer holds an item is simply replaced.
        if (!vOldItem || vOldItem->a_lGUID() != vGear->a_lGUID()) {
            vSlot->AncientForceEquipItem(true);
            vCandidate = vItemCtrl;
        } else {
            vCandidate = nullptr;
        }
    }
    EquipItem();
}

void JQ_AncientForceUI::SaveReadyItemClear()
{
    for (auto& vCandidate : m_vSaveReadyItem) {
        vCandidate = nullptr;
    }
    m_bAutoRot = false;
}

// ---- The save ----

void JQ_AncientForceUI::AncientItemSave()
{
    // Only picks whose slot still exists count, so stale references alone lead to the shortage
    // message.
    const bool bAny = std::any_of(m_vSaveReadyItem.begin(), m_vSaveReadyItem.end(),
                                  [](const Ref<JQ_ItemCtrl>& vCandidate) { return vCandidate.TryLock(); });
    auto vSelf = SelfAs<JQ_AncientForceUI>();
    if (bAny) {
        AncientMessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_reg_skill_open_item"),
                          {{ENGINE_CALLBACK(vSelf, JQ_AncientForceUI, OnRegistItem)}, {}});
    } else {
        AncientMessageBox(JQ_MBType::OneButton,
                          engine::Localization::Get("text_key_ui_reg_skill_open_item_shortage"), {{}});
    }
}

void JQ_AncientForceUI::OnRegistItem()
{
    if (!m_vCharacterDB) {
        return;
    }
    const int iGroupID = GetCurrentGroupID();
    auto vRecord = GetCurrentAncientForce();
    // The flags start from the parts already registered, so the value sent covers old and new
    // parts together.
    auto eFlags = vRecord ? vRecord->a_eRegPart() : JQ_AncientPartFlag::none;
    // One place per part, with 0 where nothing is picked. Picks for parts 0 and 2 with serials 501
    // and 777 give 501, 0, 777 and then zeros.
    std::vector<std::int64_t> vGUIDs(m_iGearCount, 0);
    for (int p = 0; p < m_iGearCount; ++p) {
        auto vSlot = m_vSaveReadyItem[static_cast<std::size_t>(p)].TryLock();
        const auto& vItem = vSlot ? vSlot->a_vItem() : nullptr;
        if (!vItem) {
            continue;
        }
        const auto ePart = static_cast<JQ_EquipPart>(p);
        if (JQ_AncientForce::IsRegPart(ePart, eFlags)) {
            // Registered meanwhile: the whole registration stops.
            return;
        }
        vGUIDs[static_cast<std::size_t>(p)] = vItem->a_lGUID();
        // The or is done on integers and cast back: flags of 1 and a part that maps to 4 give 5.
        eFlags = static_cast<JQ_AncientPartFlag>(
            static_cast<std::int32_t>(eFlags) |
            static_cast<std::int32_t>(JQ_AncientForce::EquipPartToAncientPartFlag(ePart)));
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl().TryLock() : nullptr;
    if (!vAccount) {
        return;
    }
    // Input goes off only after the early returns above, which would otherwise leave it off.
    // OnSaveItemEnd turns it on again, reached through ItemRegistCheck.
    OnDisableUICamera();
    auto vSelf = SelfAs<JQ_AncientForceUI>();
    StartRoutine(vAccount->DoAPI_SAVE_ITEM_ANCIENT(
        iGroupID, eFlags, std::move(vGUIDs), ENGINE_CALLBACK(vSelf, JQ_AncientForceUI, ItemRegistCheck)));
}

void JQ_AncientForceUI::ItemRegistCheck()
{
    // Effects are hidden first and the pending flag is set before any fade starts, so a fade's end
    // finds it set.
    ResetRegistItemEffect();
    m_bRegistEffectPending = true;
    // Without a fade to wait for, nothing would end the step and input would stay off.
    if (PlayRegistItemEffect() == 0) {
        OnSaveItemEnd();
    }
}

void JQ_AncientForceUI::ResetRegistItemEffect()
{
    for (const auto& vEffect : m_vRegistItemEffect) {
        SetActive(vEffect, false);
    }
}

int JQ_AncientForceUI::PlayRegistItemEffect()
{
    int iStarted = 0;
    for (int p = 0; p < m_iGearCount; ++p) {
        auto vEffect = At(m_vRegistItemEffect, p);
        auto vFade = At(m_vRegistItemFades, p);
        auto vCandidate = At(m_vSaveReadyItem, p);
        // A part plays its effect only while its pick is alive, so the picks must last until the
        // fades have started. Skipped parts are not counted, and a result of 0 tells
        // ItemRegistCheck that no fade will end the step.
        if (!vEffect || !vFade || !vCandidate.TryLock()) {
            continue;
        }
        vEffect->SetActive(true);
        // The fade is rewound so that a second registration plays it from the start again.
        vFade->ResetToBeginning();
        vFade->PlayForward();
        ++iStarted;
    }
    return iStarted;
}

void JQ_AncientForceUI::OnSaveItemEnd()
{
    // Each fade's end calls here; only the first after a save does the work.
    if (!m_bRegistEffectPending) {
        return;
    }
    // Cleared before the work: with three fades the first end does the refresh and the other two
    // return at once.
    m_bRegistEffectPending = false;
    NewPonitCheck();
    EquipItem();
    // This empties the picks, so it comes after EquipItem, which still runs with them set. Input
    // returns last, once the list is rebuilt.
    ResetInventoryItem();
    ResetSkillInfo(JQ_SkillInfoType::skill_active);
    OnEnableUICamera();
}

void JQ_AncientForceUI::OnRegistComplete()
{
    SetActive(GetObject(JQ_AtlasObjectType::ui_inventory_chracterinfo), false);
    SetActive(GetObject(JQ_AtlasObjectType::skill_open_tab), true);
    ActiveDefaultMenu(false);
    ResetLocalize();
}
