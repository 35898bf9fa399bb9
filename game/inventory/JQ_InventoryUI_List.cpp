// The inventory screen's item list: building it for the mode and tab over several
// frames, its order and the sort button.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Sort.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/SpringPanel.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/costume/JQ_CostumeCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeSortType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_EquipType.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_OptionChangeCtrl.h"
#include "game/inventory/JQ_ShiftItemMGR.h"

namespace {

constexpr const char* kWaitUI = "Prefabs/Base/UI/Common/popup_wait";
constexpr const char* kCostumeCardUI = "Prefabs/UI/Common/ui_costume_item";
// The build pauses after this many filled slots.
constexpr int kSlotsPerFrame = 22;
constexpr int kMixMinUpgrade = 20;

// The size setting decides the slot prefab here and the grid in InitScrollView. Both come from the
// same eSize, so the slots match the grid they are placed in.
const char* SlotTemplate(JQ_InventoryIconType eSize)
{
    return eSize == JQ_InventoryIconType::small ? "Prefabs/UI/Common/ui_item_small"
                                                : "Prefabs/UI/Common/ui_item";
}

// Tells a slot how to behave in the current mode. Advancement and reinforce give it no role, and a
// mode without a case keeps the role the slot already had.
JQ_EventUIType SlotRole(JQ_InventoryUI::JQ_InventoryType eType, JQ_EventUIType eCurrent)
{
    using Type = JQ_InventoryUI::JQ_InventoryType;
    switch (eType) {
    case Type::equip:
        return JQ_EventUIType::itemlist;
    case Type::grow:
        return JQ_EventUIType::growlist;
    case Type::mix:
        return JQ_EventUIType::itemmix;
    case Type::transcend:
        return JQ_EventUIType::transcend;
    case Type::sell_all:
        return JQ_EventUIType::sell_all;
    case Type::option_change:
        return JQ_EventUIType::option_change;
    case Type::advancement:
    case Type::reinforce:
        return JQ_EventUIType::none;
    default:
        return eCurrent;
    }
}

// Whether the mode lists the gear item; option change also clears the new flag of
// what it leaves out.
bool IsListed(JQ_InventoryUI::JQ_InventoryType eType, const Shared<JQ_GearItem>& vGear,
              const Shared<JQ_GearItem>& vTarget)
{
    using Type = JQ_InventoryUI::JQ_InventoryType;
    // Free means not equipped, not locked and not the item being grown. This keeps worn, protected
    // and target items out of the lists that use items up.
    const bool bFree = vGear->a_bEquip() == JQ_EquipType::none && !vGear->a_bLock() && vGear != vTarget;
    const auto& vData = vGear->a_vItemData();
    const auto& vTargetData = vTarget ? vTarget->a_vItemData() : nullptr;
    switch (eType) {
    case Type::grow:
    case Type::sell_all:
        return bFree;
    case Type::mix:
        // A mix partner must share the target's kind and grade and, unless it is of the
        // imperishability grade, have reached the minimum upgrade: 20 is listed, 19 is not.
        // Without a target nothing is listed.
        return bFree && vTargetData && vData->a_eKind() == vTargetData->a_eKind() &&
               vGear->a_eGrade() == vTarget->a_eGrade() &&
               (vGear->a_eGrade() == JQ_ItemGradeType::imperishability ||
                vGear->a_iUpgrade() >= kMixMinUpgrade);
    case Type::advancement:
    case Type::reinforce:
        return false;
    case Type::transcend:
        // Transcending matches by set group instead of kind, and no upgrade level is asked for. As
        // with the mix, no target means an empty list.
        return bFree && vTargetData && vData->a_iSetGroup() == vTargetData->a_iSetGroup() &&
               vGear->a_eGrade() == JQ_ItemGradeType::imperishability;
    case Type::option_change:
        if (vGear->a_eGrade() < JQ_ItemGradeType::ancient) {
            vGear->a_bNew(false);
            return false;
        }
        return true;
    default:
        return true;
    }
}

// Gives the sign for a sort, with -1 placing the first value ahead. For 5 and 3 the result is -1
// when descending and 1 when ascending; equal values give 0, so the next criterion decides.
int CompareDescending(int iFirst, int iSecond, bool bDescending)
{
    if (iFirst == iSecond) {
        return 0;
    }
    const bool bFirstHigher = iFirst > iSecond;
    return bFirstHigher == bDescending ? -1 : 1;
}

} // namespace

// Starts a list build and wraps it in a wait popup. Every call runs to its end, even if a later
// build has overtaken it, so onFinish is invoked and the popup it opened is removed in each case.
engine::Routine JQ_InventoryUI::InitScrollView(Shared<Callback> onFinish)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto eSize = vAccount ? vAccount->a_eInventoryIconType() : JQ_InventoryIconType::big;
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vTemplate = vResMGR ? vResMGR->Load(SlotTemplate(eSize)) : nullptr;
    auto vWaitUI = BeginWaitUI(kWaitUI);
    // Each build has a number; one that finds a later build started stops filling,
    // so two builds over the same grid never hand the same slot to two items.
    const int iBuild = ++m_iListBuild;
    auto vGrid = GetGrid(eSize);
    auto vParent = vGrid ? vGrid->GetObject() : nullptr;
    SetActive(m_vEquipTabButtonSet, m_eInvenType == JQ_InventoryType::equip);
    SetActive(m_vCostumeTabButtons, false);
    // The grid is hidden while its slots are being reused, so half-filled rows are not seen.
    // FillList shows it again as its last layout step.
    SetActive(vParent, false);
    co_await engine::NextFrame{};
    // A newer build may have started during the frame just waited; in that case the grid belongs
    // to it.
    if (iBuild == m_iListBuild) {
        co_await FillList(iBuild, eSize, vTemplate, vParent);
    }
    if (onFinish) {
        onFinish->Invoke();
    }
    if (vWaitUI) {
        DestroyUI(vWaitUI);
    }
}

// Fills the grid for the current tab and mode. Existing children are reused in order, new slots
// are made when those run out, and leftovers are hidden. After each pause the build number is
// compared again, and an overtaken build leaves without touching the grid further.
engine::Routine JQ_InventoryUI::FillList(int iBuild, JQ_InventoryIconType eSize,
                                         Ref<engine::Object> vTemplate, Ref<engine::Object> vParent)
{
    // The children are listed before any slot is added, so slots created below do not come up for
    // reuse in the same build.
    std::vector<Ref<engine::Object>> vReuse =
        vParent ? vParent->Children() : std::vector<Ref<engine::Object>>{};
    m_vTabItemList.clear();
    SetActive(m_vCostumeGrid, false);
    ShowEmptyListLine(false);

    // Costumes have their own grid and cards. This branch ends the routine, so the gear grid stays
    // hidden.
    if (m_eTabType == JQ_ItemTabType::costume) {
        if (m_vCostumeGrid) {
            for (const auto& vChild : m_vCostumeGrid->GetObject()->Children()) {
                engine::Object::Destroy(vChild);
            }
        }
        co_await engine::NextFrame{};
        if (iBuild == m_iListBuild) {
            co_await BuildCostumeCards();
        }
        co_return;
    }
    auto vCharDB = a_vCharacterDB();
    // A copy: a reply that lands while the build pauses changes the character's list.
    const auto vITEMs = vCharDB ? vCharDB->a_vITEMs() : JQ_CharacterDB::ItemList{};
    std::size_t iNextChild = 0;
    int iFilled = 0;
    for (const auto& vITEM : vITEMs) {
        if (iBuild != m_iListBuild) {
            co_return;
        }
        auto vGear = vITEM.As<JQ_GearItem>();
        // Items without chart data are dropped here, which IsListed relies on: it reads the data
        // of the gear without a test.
        if (!vGear || !vGear->a_vItemData() || vGear->a_vItemData()->a_eTabType() != m_eTabType) {
            continue;
        }
        if (!IsListed(m_eInvenType, vGear, m_vTargetItem)) {
            continue;
        }
        Ref<JQ_ItemCtrl> vSlot;
        // Children without an item controller are passed over. iNextChild moves on either way, so
        // no child is offered twice.
        while (!vSlot && iNextChild < vReuse.size()) {
            auto vChild = vReuse[iNextChild++];
            vSlot = vChild ? vChild->GetComponent<JQ_ItemCtrl>() : nullptr;
        }
        if (!vSlot && vTemplate && vParent) {
            auto vCopy = engine::Object::Instantiate(vTemplate, vParent);
            vSlot = vCopy ? vCopy->GetComponent<JQ_ItemCtrl>() : nullptr;
        }
        if (!vSlot) {
            continue;
        }
        // A reused slot may still carry the mark from an earlier build. It must be cleared before
        // MarkOptionChangePick, which only ever turns the mark on.
        vSlot->SetMaterialSetEnabled(false);
        vSlot->GetObject()->SetActive(true);
        m_vTabItemList.push_back(vSlot);
        vSlot->a_eUIType(SlotRole(m_eInvenType, vSlot->a_eUIType()));
        if (m_eInvenType == JQ_InventoryType::option_change) {
            MarkOptionChangePick(vSlot, vGear);
        }
        vSlot->ResetITEM(vGear, eSize);
        // The new flag is cleared only after the slot has been given the item, so ResetITEM still
        // sees it set.
        vGear->a_bNew(false);
        // The count starts at 0, so the pause comes after the 22nd slot. Fifty listed items pause
        // after 22 and 44, and the last six follow in the third frame. Items that were filtered
        // out do not count.
        if (iFilled == kSlotsPerFrame - 1) {
            iFilled = 0;
            co_await engine::NextFrame{};
        } else {
            ++iFilled;
        }
    }
    // The pause can fall on the very last item, after which the loop makes no further check, so
    // the build number is tested once more.
    if (iBuild != m_iListBuild) {
        co_return;
    }
    // With 30 children and 25 items, children 25 to 29 are hidden and remain for a later, longer
    // list.
    for (std::size_t i = iNextChild; i < vReuse.size(); ++i) {
        SetActive(vReuse[i], false);
    }
    // Reused slots may still have their touches off from a grow that was sent. They are switched
    // on here, once m_vTabItemList holds the new list.
    OnGrowthCollider(true);
    ResetGridOffset();
    OnEquipTabNew();
    SetActive(vParent, true);
    ShowEmptyListLine(m_vTabItemList.empty());
}

// The text is looked up only when the line is shown, so it fits the tab and mode of that moment.
void JQ_InventoryUI::ShowEmptyListLine(bool bShow)
{
    if (!m_vEmptyListLabel) {
        return;
    }
    m_vEmptyListLabel->GetObject()->SetActive(bShow);
    if (bShow) {
        m_vEmptyListLabel->SetText(engine::Localization::Get(EmptyListKey()));
    }
}

std::string JQ_InventoryUI::EmptyListKey() const
{
    // Each mode says what it looks for on the tab; advancing and reinforcing take nothing
    // from the list at all.
    if (m_eTabType == JQ_ItemTabType::costume) {
        return "text_key_ui_costume_list_empty";
    }
    switch (m_eInvenType) {
    case JQ_InventoryType::grow:
        return "text_key_ui_grow_list_empty";
    case JQ_InventoryType::mix:
        return "text_key_ui_mix_list_empty";
    case JQ_InventoryType::advancement:
        return "text_key_ui_advance_list_empty";
    case JQ_InventoryType::transcend:
        return "text_key_ui_transcend_list_empty";
    case JQ_InventoryType::reinforce:
        return "text_key_ui_reinforce_list_empty";
    case JQ_InventoryType::sell_all:
        return "text_key_ui_sellall_list_empty";
    case JQ_InventoryType::option_change:
        return "text_key_ui_option_change_list_empty";
    default:
        return "text_key_ui_inven_list_empty";
    }
}

// Swaps the gear grids and equip tabs for the costume ones and makes one card for each costume of
// the character. The cards are all made in one go; the wait comes only with the sorting at the
// end.
engine::Routine JQ_InventoryUI::BuildCostumeCards()
{
    SetActive(m_vCostumeTabButtons, true);
    SetActive(m_vEquipTabButtonSet, false);
    SetActive(m_vCostumeGrid, true);
    SetActive(GetGrid(JQ_InventoryIconType::big), false);
    SetActive(GetGrid(JQ_InventoryIconType::small), false);
    if (m_vCostumeGrid) {
        for (const auto& vChild : m_vCostumeGrid->GetObject()->Children()) {
            engine::Object::Destroy(vChild);
        }
    }
    auto vCharDB = a_vCharacterDB();
    const auto vCOSTUMEs = vCharDB ? vCharDB->a_vCOSTUMEITEMs() : std::vector<Shared<JQ_CostumeItem>>{};
    auto vSelf = SelfAs<JQ_InventoryUI>();
    for (const auto& vCostume : vCOSTUMEs) {
        if (!vCostume || !m_vCostumeGrid) {
            continue;
        }
        auto vCard = AddDynamicUI(kCostumeCardUI, m_vCostumeGrid->GetObject());
        if (!vCard) {
            continue;
        }
        auto vCtrl = vCard->GetComponent<JQ_CostumeCtrl>();
        if (!vCtrl) {
            // A card without its controller could not be filled or answer a press, so it is
            // removed instead of staying in the grid as an empty entry.
            engine::Object::Destroy(vCard);
            continue;
        }
        vCtrl->ResetITEM(m_vMainChar, vCostume, nullptr);
        // Only this callback carries the costume with it, so the handler knows which card was
        // chosen.
        vCtrl->a_vBasicSelectNotify(ENGINE_CALLBACK(vSelf, JQ_InventoryUI, CostumeSelectNotify, vCostume));
        vCtrl->a_vSellSelectNotify(ENGINE_CALLBACK(vSelf, JQ_InventoryUI, CostumeSellSelctNotify));
        vCtrl->a_vElementNotify(ENGINE_CALLBACK(vSelf, JQ_InventoryUI, ElementSelectNotify));
        vCtrl->a_vStatNotify(ENGINE_CALLBACK(vSelf, JQ_InventoryUI, StatSelectNotify));
    }
    co_await ResetCostumeGridOffset(JQ_CostumeSortType::Descending);
    CalcUsingInfo();
    ShowEmptyListLine(!m_vCostumeGrid || m_vCostumeGrid->GetObject()->ChildCount() == 0);
}

// Marks the slot when its item is already picked as base or material, so the picks stay visible
// after the list is rebuilt. The match is by object identity, not by equal contents.
void JQ_InventoryUI::MarkOptionChangePick(const Ref<JQ_ItemCtrl>& vSlot, const Shared<JQ_GearItem>& vGear)
{
    auto vPanel = GetInventoryTabList(JQ_InventoryTabType::option_change);
    auto vCtrl = vPanel ? vPanel->GetComponent<JQ_OptionChangeCtrl>() : nullptr;
    if (!vCtrl) {
        return;
    }
    const auto vBase = vCtrl->GetItemINFO(JQ_OptionChangeDataType::base_item);
    const auto vMaterial = vCtrl->GetItemINFO(JQ_OptionChangeDataType::material_item);
    if ((vBase && vBase.Get() == vGear.Get()) || (vMaterial && vMaterial.Get() == vGear.Get())) {
        vSlot->SetMaterialSetEnabled(true);
    }
}

// ---- Order ----

int JQ_InventoryUI::CompareITEM(const Shared<JQ_ItemBase>& vItem1, const Shared<JQ_ItemBase>& vItem2) const
{
    auto vGear1 = vItem1.As<JQ_GearItem>();
    auto vGear2 = vItem2.As<JQ_GearItem>();
    if (!vGear1 || !vGear2) {
        return 0;
    }
    if (int iOrder = CompareDescending(static_cast<int>(vGear1->a_bEquip()),
                                       static_cast<int>(vGear2->a_bEquip()), true);
        iOrder != 0) {
        return iOrder;
    }
    if (int iOrder = CompareDescending(static_cast<int>(vGear1->a_eGrade()),
                                       static_cast<int>(vGear2->a_eGrade()), m_bUpDownSortFlag);
        iOrder != 0) {
        return iOrder;
    }
    if (int iOrder = CompareDescending(vGear1->a_iUpgrade(), vGear2->a_iUpgrade(), m_bUpDownSortFlag);
        iOrder != 0) {
        return iOrder;
    }
    const auto& vData1 = vGear1->a_vItemData();
    const auto& vData2 = vGear2->a_vItemData();
    if (vData1 && vData2) {
        // The equip part is ordered from low to high in both sort directions, so it groups items
        // that tie on grade and upgrade.
        if (int iOrder = CompareDescending(static_cast<int>(vData1->a_eEquipPartID()),
                                           static_cast<int>(vData2->a_eEquipPartID()), false);
            iOrder != 0) {
            return iOrder;
        }
    }
    // The last tie-break gets the two items in swapped order, which turns its result round.
    return JQ_ShiftItemMGR::CompareITEM(vGear2, vGear1);
}

int JQ_InventoryUI::Compare(const Ref<JQ_ItemCtrl>& vSlot1, const Ref<JQ_ItemCtrl>& vSlot2) const
{
    if (!vSlot1 || !vSlot2) {
        return 0;
    }
    return CompareITEM(vSlot1->a_vItem(), vSlot2->a_vItem());
}

int JQ_InventoryUI::Compare(const Ref<engine::Object>& vChild1, const Ref<engine::Object>& vChild2) const
{
    if (!vChild1 || !vChild2) {
        return 0;
    }
    return Compare(vChild1->GetComponent<JQ_ItemCtrl>(), vChild2->GetComponent<JQ_ItemCtrl>());
}

// Sorts the grid's children and m_vTabItemList with the same comparison, so the two agree, then
// scrolls the list back to its start.
void JQ_InventoryUI::ResetGridOffset()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto eSize = vAccount ? vAccount->a_eInventoryIconType() : JQ_InventoryIconType::big;
    if (auto vGrid = GetGrid(eSize)) {
        auto vSelf = SelfAs<JQ_InventoryUI>();
        vGrid->SetCompare([vSelf](const Ref<engine::Object>& a, const Ref<engine::Object>& b) {
            // The grid keeps this function, so it holds the screen only by a handle that is locked
            // for each comparison. If the screen is gone, no child ranks before another.
            auto vScreen = vSelf.TryLock();
            return vScreen && vScreen->Compare(a, b) < 0;
        });
        vGrid->Reposition();
    }
    SortingItemFinished();
    if (m_vItemListPanel) {
        auto vPanelObject = m_vItemListPanel->GetObject();
        // The panel's position and its clip offset are reset together. Moving just one would shift
        // the visible window against the items.
        vPanelObject->SetLocalPosition(m_vItemListPanelOriginPos);
        m_vItemListPanel->SetClipOffset(m_vItemListPanelOriginClipOffset);
        if (auto vSpring = vPanelObject->GetComponent<engine::SpringPanel>()) {
            // The spring is restarted towards the origin with its own strength, so a scroll still
            // in motion does not carry the list away again.
            engine::SpringPanel::Begin(vPanelObject, m_vItemListPanelOriginPos, vSpring->Strength());
        }
    }
}

void JQ_InventoryUI::SortingItemFinished()
{
    // The sort is stable, so items that compare as equal keep the order in which the build added
    // them.
    engine::StableSort(m_vTabItemList, [this](const Ref<JQ_ItemCtrl>& a, const Ref<JQ_ItemCtrl>& b) {
        return Compare(a, b) < 0;
    });
    ResetInvenCount();
    if (m_eInvenType == JQ_InventoryType::equip) {
        InitEquipSlot();
    }
}

void JQ_InventoryUI::ClearItemList()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vGrid = GetGrid(vAccount ? vAccount->a_eInventoryIconType() : JQ_InventoryIconType::big);
    if (!vGrid) {
        return;
    }
    for (const auto& vChild : vGrid->GetObject()->Children()) {
        engine::Object::Destroy(vChild);
    }
    // The list refers to the slots just destroyed, so it has to be emptied with them.
    m_vTabItemList.clear();
}

void JQ_InventoryUI::OnClickUpDownSortBtn(Ref<engine::Object> vArrow)
{
    if (!vArrow) {
        return;
    }
    // The flag changes before the sort below reads it. No rebuild is needed, because the direction
    // changes the order and not which items are listed.
    m_bUpDownSortFlag = !m_bUpDownSortFlag;
    const glm::quat vHalfTurn = glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f));
    // Each press adds half a turn about the z axis, so the arrow flips with the direction and two
    // presses bring it back.
    vArrow->SetLocalRotation(vArrow->LocalRotation() * vHalfTurn);
    ResetGridOffset();
}

void JQ_InventoryUI::OnActiveItemScrollView(bool bShow)
{
    SetActive(m_vItemScrollview, bShow);
}
