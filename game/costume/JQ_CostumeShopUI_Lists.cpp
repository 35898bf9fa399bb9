// The costume shop's two lists: building them, their order (shared with the bag's
// costume grid), the try-on of a shop card and the detail popup of an owned card.
#include <optional>

#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpringPanel.h"
#include "game/costume/JQ_CostumeCtrl.h"
#include "game/costume/JQ_CostumeDetailInfoCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/costume/JQ_CostumeShopUI.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

constexpr const char* kOwnedCardTemplate = "Prefabs/UI/Common/ui_costume_item";
constexpr const char* kShopCardTemplate = "Prefabs/UI/Common/ui_costume_shop";
constexpr const char* kWaitPopup = "Prefabs/Base/UI/Common/popup_wait";
constexpr const char* kDetailPopup = "Prefabs/UI/Common/popup_costume_detailinfo_item";
// Where the list's scroll view sits when a list is built anew.
constexpr glm::vec3 kScrollViewStart{-5.0f, 45.9f, 0.0f};

bool IsShownGrid(const Ref<engine::Grid>& vGrid)
{
    return vGrid && vGrid->GetObject()->IsActiveInHierarchy();
}

// The cards in child order, read afresh on each call. A missing grid gives an empty list, and a
// child without the card component is passed over, so callers loop without tests.
std::vector<Ref<JQ_CostumeCtrl>> CardsOf(const Ref<engine::Grid>& vGrid)
{
    std::vector<Ref<JQ_CostumeCtrl>> vCards;
    if (!vGrid) {
        return vCards;
    }
    for (const auto& vChild : vGrid->GetObject()->Children()) {
        if (auto vCard = vChild ? vChild->GetComponent<JQ_CostumeCtrl>() : nullptr) {
            vCards.push_back(vCard);
        }
    }
    return vCards;
}

// First differing key decides: a true flag sorts first.
std::optional<int> FlagFirst(bool bLeft, bool bRight)
{
    // Equal flags give no answer, which sends the comparison on to its next key; an answer of 0
    // would end it as a tie.
    if (bLeft == bRight) {
        return std::nullopt;
    }
    return bLeft ? -1 : 1;
}

// A negative result puts the left one first. For 2 against 5 it is -1 with bLowerFirst and 1
// without.
std::optional<int> ByValue(int iLeft, int iRight, bool bLowerFirst)
{
    if (iLeft == iRight) {
        return std::nullopt;
    }
    const bool bLeftFirst = bLowerFirst ? iLeft < iRight : iLeft > iRight;
    return bLeftFirst ? -1 : 1;
}

} // namespace

// ---- Order ----

int JQ_CostumeShopUI::CompareCostumeITEM(const Shared<JQ_CostumeItem>& vLeft,
                                         const Shared<JQ_CostumeItem>& vRight)
{
    const auto eSet = m_eCostumeCompareGearset;
    // The gear set starts at 255, outside the range, so until a set is given every pair compares
    // as equal. The test also keeps iSet within the per-set flags read below.
    if (!vLeft || !vRight || static_cast<int>(eSet) >= JQ_CharacterDB::m_iGearSetCount) {
        return 0;
    }
    const auto iSet = static_cast<std::size_t>(eSet);
    const bool bAscending = m_eCostumeCompareSortType == JQ_CostumeSortType::Ascending;
    const auto vLeftRow = vLeft->a_vCostumeItemData();
    const auto vRightRow = vRight->a_vCostumeItemData();
    const int iLeftPart = vLeftRow ? static_cast<int>(vLeftRow->a_eCostumePartID()) : 0;
    const int iRightPart = vRightRow ? static_cast<int>(vRightRow->a_eCostumePartID()) : 0;
    // The keys run from strongest to weakest, and the first with a difference decides. The sort
    // direction turns only grade and upgrade; flags, element and part keep their order. With equal
    // flags and grade 3 on both sides, upgrades 5 and 2 give -1 when descending and 1 when
    // ascending.
    for (auto vKey : {
             FlagFirst(vLeft->a_bNew(), vRight->a_bNew()),
             FlagFirst(vLeft->a_bGearSet()[iSet], vRight->a_bGearSet()[iSet]),
             FlagFirst(vLeft->GetSelect(eSet), vRight->GetSelect(eSet)),
             FlagFirst(vLeft->GetElementEquipState(eSet), vRight->GetElementEquipState(eSet)),
             ByValue(static_cast<int>(vLeft->a_eGrade()), static_cast<int>(vRight->a_eGrade()), bAscending),
             ByValue(vLeft->a_iUpgrade(), vRight->a_iUpgrade(), bAscending),
             ByValue(static_cast<int>(vLeft->a_eElementType()), static_cast<int>(vRight->a_eElementType()),
                     true),
             ByValue(iLeftPart, iRightPart, true),
         }) {
        if (vKey) {
            return *vKey;
        }
    }
    return 0;
}

int JQ_CostumeShopUI::CostumeCompare(const Ref<JQ_CostumeCtrl>& vLeft, const Ref<JQ_CostumeCtrl>& vRight)
{
    if (!vLeft || !vRight) {
        return 0;
    }
    return CompareCostumeITEM(vLeft->a_vItem(), vRight->a_vItem());
}

int JQ_CostumeShopUI::CostumeCompare(const Ref<engine::Object>& vLeft, const Ref<engine::Object>& vRight)
{
    if (!vLeft || !vRight) {
        return 0;
    }
    return CostumeCompare(vLeft->GetComponent<JQ_CostumeCtrl>(), vRight->GetComponent<JQ_CostumeCtrl>());
}

// ---- List building ----

void JQ_CostumeShopUI::InitView()
{
    // A list started again replaces the one being built, with its wait popup.
    if (m_vInitViewRoutine && !m_vInitViewRoutine.IsDone()) {
        StopRoutine(m_vInitViewRoutine);
    }
    if (m_vWaitUI) {
        DestroyUI(m_vWaitUI);
        m_vWaitUI = nullptr;
    }
    // Set here and not in the routine, so that it holds from the moment of the call. The routine
    // clears it at each of its ends.
    m_bListBuilding = true;
    m_vInitViewRoutine = StartRoutine(InitViewRoutine());
}

engine::Routine JQ_CostumeShopUI::InitViewRoutine()
{
    // Both grids are emptied, not just the one about to be filled, since a tab change leaves the
    // other tab's cards behind.
    for (JQ_GridType eGrid : {JQ_GridType::shop, JQ_GridType::holding}) {
        if (auto vGrid = GetGrid(eGrid)) {
            for (const auto& vChild : vGrid->GetObject()->Children()) {
                DestroyUI(vChild);
            }
        }
    }
    if (m_vPANEL) {
        m_vPANEL->SetClipOffset(glm::vec2(0.0f));
    }
    if (m_vSCROLLVIEW) {
        m_vSCROLLVIEW->SetLocalPosition(kScrollViewStart);
        if (auto vScroll = m_vSCROLLVIEW->GetComponent<engine::ScrollView>()) {
            vScroll->ResetPosition();
        }
    }
    ShowEmptyLine({}, false);
    co_await engine::NextFrame();

    const bool bHolding = m_eTabType == JQ_TabType::holding;
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->Load(bHolding ? kOwnedCardTemplate : kShopCardTemplate);
    }
    m_vWaitUI = BeginWaitUI(kWaitPopup);
    auto vGrid = GetGrid(a_eGridType());
    // The grid stays hidden while its cards are made. It must be shown again before the sort,
    // because SortTargetGrid passes over a hidden grid.
    SetActive(vGrid, false);
    co_await engine::NextFrame();

    m_vCostumeList.clear();
    // The costumes come from the record on the model, so InitChar must run before InitView.
    auto vCharDB = m_vMainChar ? m_vMainChar->a_vCharacterDB() : nullptr;
    auto vSelf = SelfAs<JQ_CostumeShopUI>();
    if (bHolding) {
        CalcUsingInfo();
        const auto vCOSTUMEs = vCharDB ? vCharDB->a_vCOSTUMEITEMs() : std::vector<Shared<JQ_CostumeItem>>{};
        for (const auto& vCostume : vCOSTUMEs) {
            if (!vCostume || !vGrid) {
                continue;
            }
            auto vCard = AddDynamicUI(kOwnedCardTemplate, vGrid->GetObject());
            auto vCtrl = vCard ? vCard->GetComponent<JQ_CostumeCtrl>() : nullptr;
            // A card object without its component is destroyed: left in the grid, it would also
            // count as a child in the empty-list test at the end.
            if (!vCtrl) {
                if (vCard) {
                    DestroyUI(vCard);
                }
                continue;
            }
            m_vCostumeList.push_back(vCtrl);
            vCtrl->ResetITEM(m_vMainChar, vCostume, nullptr);
            vCtrl->a_vBasicSelectNotify(
                ENGINE_CALLBACK(vSelf, JQ_CostumeShopUI, CostumeSelectNotify, vCostume));
            vCtrl->a_vSellSelectNotify(ENGINE_CALLBACK(vSelf, JQ_CostumeShopUI, CostumeSellSelctNotify));
            vCtrl->a_vElementNotify(ENGINE_CALLBACK(vSelf, JQ_CostumeShopUI, ElementSelectNotify));
            vCtrl->a_vStatNotify(ENGINE_CALLBACK(vSelf, JQ_CostumeShopUI, StatSelectNotify));
        }
    } else if (m_eTabType == JQ_TabType::shop) {
        BuildShopCards(vGrid, vCharDB);
    } else {
        // No list on other tabs; the wait popup must not outlive the build.
        DestroyUI(m_vWaitUI);
        m_vWaitUI = nullptr;
        m_bListBuilding = false;
        co_return;
    }
    SetActive(vGrid, true);
    // Starts the sort and stores its handle, which the next line waits on; the wait popup thus
    // stays until the sort routine has ended.
    ResetGridOffset(JQ_CostumeSortType::Descending);
    co_await m_vSortRoutine;
    // The children are counted rather than the card list, because the shop's cards are not added
    // to m_vCostumeList.
    ShowEmptyLine(bHolding ? "text_key_ui_costume_held_empty" : "text_key_ui_costume_shop_empty",
                  !vGrid || vGrid->GetObject()->ChildCount() == 0);

    if (m_vWaitUI) {
        DestroyUI(m_vWaitUI);
        m_vWaitUI = nullptr;
    }
    m_bListBuilding = false;
}

void JQ_CostumeShopUI::ShowEmptyLine(const std::string& strKey, bool bShow)
{
    if (!m_vEmptyLabel) {
        return;
    }
    m_vEmptyLabel->GetObject()->SetActive(bShow);
    if (bShow) {
        m_vEmptyLabel->SetText(engine::Localization::Get(strKey));
    }
}

void JQ_CostumeShopUI::BuildShopCards(const Ref<engine::Grid>& vGrid, const Shared<JQ_CharacterDB>& vCharDB)
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (!vShopMGR || !vGrid || !vCharDB) {
        return;
    }
    const auto& dicShop = vShopMGR->a_dicShop();
    auto it = dicShop.find(JQ_ShopTabType::costume);
    if (it == dicShop.end()) {
        return;
    }
    auto vCharts = JQ_GlobalChartMGR::a_inst();
    auto vSelf = SelfAs<JQ_CostumeShopUI>();
    Ref<JQ_CostumeCtrl> vLastCard;
    for (const auto& vRow : it->second) {
        auto vShopData = vRow ? vRow->a_vShopData() : nullptr;
        if (!vShopData || !vCharts) {
            continue;
        }
        auto vCostumeRow =
            vCharts->GetData<JQ_CostumeItemData>(JQ_ChartType::CostumeItem, vShopData->a_iCostumeID());
        auto vCostume = JQ_CostumeItem::CreateCostume(vCostumeRow);
        if (!vCostume || !vCharDB->CheckClassCode(vCostumeRow->a_iClassCode())) {
            continue;
        }
        // The grade is only ever raised to the born grade: 1 with a born grade of 3 becomes 3,
        // while 4 stays 4.
        if (vCostume->a_eGrade() < vCostumeRow->a_eBornGrade()) {
            vCostume->a_eGrade(vCostumeRow->a_eBornGrade());
        }
        auto vCard = AddDynamicUI(kShopCardTemplate, vGrid->GetObject());
        auto vCtrl = vCard ? vCard->GetComponent<JQ_CostumeCtrl>() : nullptr;
        if (!vCtrl) {
            if (vCard) {
                DestroyUI(vCard);
            }
            continue;
        }
        vCtrl->ResetITEM(m_vMainChar, vCostume, vRow);
        vCtrl->a_vBasicSelectNotify(ENGINE_CALLBACK(vSelf, JQ_CostumeShopUI, ShopItemSelectNotify));
        // Overwritten by each card made, so after the loop it is the last one; rows skipped above
        // do not count.
        vLastCard = vCtrl;
    }
    // The last costume of the shop's own order is worn at once.
    if (vLastCard) {
        // This happens before the grid is sorted, so the costume worn need not be the first card
        // the player sees.
        vLastCard->OnCostumeSelect();
    }
}

// ---- Sorting ----

Ref<engine::Grid> JQ_CostumeShopUI::SortTargetGrid() const
{
    // The sell grid wins whenever it is shown, so a sort during a sale orders the cards on offer
    // and not the tab's list.
    if (IsShownGrid(m_vSellGrid)) {
        return m_vSellGrid;
    }
    auto vGrid = GetGrid(a_eGridType());
    return IsShownGrid(vGrid) ? vGrid : nullptr;
}

void JQ_CostumeShopUI::ResetGridOffset(JQ_CostumeSortType eSortType)
{
    if (m_vSortRoutine && !m_vSortRoutine.IsDone()) {
        StopRoutine(m_vSortRoutine);
    }
    // A routine that was stopped does not reach its own end, so the flag is set anew for the one
    // started here, which clears it.
    m_bSorting = true;
    m_vSortRoutine = StartRoutine(ResetGridOffsetRoutine(eSortType));
}

engine::Routine JQ_CostumeShopUI::ResetGridOffsetRoutine(JQ_CostumeSortType eSortType)
{
    auto vGrid = SortTargetGrid();
    if (!vGrid) {
        m_bSorting = false;
        co_return;
    }
    vGrid->SetSorting(engine::GridSorting::Custom);
    // The grid wants a yes or no for left before right, so only a negative result counts; equal
    // cards give false both ways round.
    vGrid->SetCompare([](const Ref<engine::Object>& vLeft, const Ref<engine::Object>& vRight) {
        return CostumeCompare(vLeft, vRight) < 0;
    });
    // Direction and gear set are static, shared with any other user of CostumeCompare, so they are
    // set again before each reposition. Without a record the last gear set stays in force.
    a_eCostumeCompareSortType(eSortType);
    auto vCharDB = m_vMainChar ? m_vMainChar->a_vCharacterDB() : nullptr;
    if (vCharDB) {
        a_eCostumeCompareGearset(vCharDB->a_eGearSetID());
    }
    vGrid->RepositionLater();
    if (m_vPANEL) {
        auto vPanelObject = m_vPANEL->GetObject();
        // Brings the panel back to the place and clip offset stored in OnStart, which undoes
        // scrolling and the zero offset set while the list was built.
        vPanelObject->SetLocalPosition(m_vOriginPos);
        m_vPANEL->SetClipOffset(m_vOriginClipOffset);
        if (auto vSpring = vPanelObject->GetComponentInChildren<engine::SpringPanel>(true)) {
            engine::SpringPanel::Begin(vSpring->GetObject(), m_vOriginPos, vSpring->Strength());
        }
    }
    if (auto vScroll = m_vSCROLLVIEW ? m_vSCROLLVIEW->GetComponent<engine::ScrollView>() : nullptr) {
        vScroll->ResetPosition();
    }
    co_await engine::NextFrame();

    // The new flag is the first sort key, so it is cleared only after the frame in which the grid
    // can reorder. New costumes lead the list once; the next sort places them by the other keys.
    for (const auto& vCard : CardsOf(vGrid)) {
        if (auto vCostume = vCard->a_vItem()) {
            vCostume->a_bNew(false);
        }
    }
    m_bSorting = false;
}

// ---- Card taps ----

void JQ_CostumeShopUI::ShopItemSelectNotify(UIObject vCard)
{
    if (!vCard || vCard == m_vSelectCostume) {
        return;
    }
    m_vSelectCostume = vCard;
    // Each card is set, on or off, so that only the tapped one stays marked.
    for (const auto& vCtrl : CardsOf(GetGrid(JQ_GridType::shop))) {
        vCtrl->a_vSelect(vCtrl->GetObject() == vCard);
    }
    auto vCtrl = vCard->GetComponent<JQ_CostumeCtrl>();
    auto vCostume = vCtrl ? vCtrl->a_vItem() : nullptr;
    auto vChar = m_vMainChar.TryLock();
    if (!vCostume || !vChar) {
        return;
    }
    // The screen's own shop record takes it: nothing reaches the account.
    vChar->EquipCostume(vCostume);
    // The model and its record both take the costume, and ResetGEARs follows once they agree.
    if (auto vCharDB = vChar->a_vCharacterDB()) {
        vCharDB->EquipCOSTUME(vCostume, vCharDB->a_eGearSetID());
    }
    vChar->ResetGEARs();
}

void JQ_CostumeShopUI::OpenDetailPopup(const Shared<JQ_CostumeItem>& vCostume)
{
    UIObject vPopup;
    // The popup object is taken out along with its component, because the close callback must name
    // the very popup that CloseStackPopup is to remove.
    auto vDetail = OpenStackPopup<JQ_CostumeDetailInfoCtrl>(kDetailPopup, &vPopup);
    if (!vDetail) {
        return;
    }
    vDetail->ResetCTRL(
        m_vMainChar, vCostume,
        ENGINE_CALLBACK(SelfAs<JQ_CostumeShopUI>(), JQ_CostumeShopUI, CostumeDetailInfoClose, vPopup));
}

void JQ_CostumeShopUI::CostumeSelectNotify(Shared<JQ_CostumeItem> vCostume)
{
    if (!vCostume) {
        return;
    }
    OpenDetailPopup(vCostume);
}

void JQ_CostumeShopUI::CostumeSlotDetailInfo(Shared<JQ_CostumeItem> vCostume)
{
    // An open detail popup is used again: another costume replaces its content, the same costume
    // leaves it as it is. The stack thus gains a popup here only when none with this component is
    // on it.
    for (const auto& vPopup : m_vPopupStack) {
        auto vDetail = vPopup ? vPopup->GetComponent<JQ_CostumeDetailInfoCtrl>() : nullptr;
        if (!vDetail) {
            continue;
        }
        if (vDetail->a_vITEM() != vCostume) {
            vDetail->ResetCTRL(m_vMainChar, vCostume,
                               ENGINE_CALLBACK(SelfAs<JQ_CostumeShopUI>(), JQ_CostumeShopUI,
                                               CostumeDetailInfoClose, vPopup));
        }
        return;
    }
    CostumeSelectNotify(vCostume);
}

void JQ_CostumeShopUI::CostumeDetailInfoClose(UIObject vPopup)
{
    // The result of the removal is not needed: cards and summary are refreshed either way, against
    // the gear set in use now.
    CloseStackPopup(vPopup);
    auto vCharDB = m_vMainChar ? m_vMainChar->a_vCharacterDB() : nullptr;
    if (vCharDB) {
        for (const auto& vCard : CardsOf(GetGrid(JQ_GridType::holding))) {
            vCard->UpdateITEM(vCharDB->a_eGearSetID());
        }
    }
    CalcUsingInfo();
}
