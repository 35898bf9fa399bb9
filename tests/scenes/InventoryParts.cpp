/*
 * Loads the charts first and goes on in OnChartsLoaded, since the sample gear is built from chart
 * rows. That step sets up an account with one character for the viewer, and a separate record and
 * unit for the rival. OnSlot then reads the rival's record, while OpenRankItem and OpenSelection
 * put popups on whichever screen is current. Until the charts are in, m_vRival is null and OnSlot
 * does nothing.
 */
#include "tests/scenes/InventoryParts.h"

#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/inventory/JQ_SelectItemAtlasCtrl.h"
#include "game/inventory/JQ_UserItemEquipStateCtrl.h"
#include "game/inventory/JQ_UserItemInfoCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(solvane::journeys::InventoryPartsShowcase, FIELD(m_status), FIELD(m_vEquipState),
                FIELD(m_vItemView), METHOD(OnChartsLoaded), METHOD(OnSlot), METHOD(OpenRankItem),
                METHOD(OpenSelection))

namespace solvane::journeys {
namespace {

// One piece of gear in short form; each option is a pair of its ID and its rate.
struct SampleGear {
    int iItemID;
    int iGrade;
    int iUpgrade;
    int iReinforce;
    std::vector<std::pair<int, float>> vOptions;
};

// The rival: a strong fire weapon and helmet (one chemistry line), a plain fire
// armour, ice shoulders and a ring; nothing in the other parts.
const std::vector<SampleGear> kRivalGear = {
    {1100, 5, 20, 3, {{11, 0.97f}, {21, 0.9f}, {31, 0.5f}}},
    {1101, 2, 8, 0, {{41, 0.8f}}},
    {1102, 4, 15, 0, {{51, 0.75f}, {61, 0.96f}}},
    {1113, 3, 10, 0, {}},
    {1109, 6, 25, 12, {{71, 0.99f}, {81, 0.7f}, {91, 0.86f}}},
};

// The viewer: a weaker weapon, a better armour, nothing else.
const std::vector<SampleGear> kViewerGear = {
    {1100, 3, 10, 0, {{11, 0.6f}}},
    {1101, 3, 12, 0, {{41, 0.9f}, {21, 0.72f}}},
};

// GUIDs are handed out from here in separate ranges: the viewer's two items get 9000 and 9001, the
// rival's five 9100 to 9104, and the ranked player's item 9500. A longer sample list must stay
// within the gap of 100.
constexpr std::int64_t kFirstGUID = 9000;

// Builds the item from its chart row, then fills in the rest through Parse from a JSON object with
// the item's own keys, with every value as text. Returns null when no item could be created, which
// Dress skips.
Shared<JQ_GearItem> MakeGear(const SampleGear& vSample, std::int64_t lGUID)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vData = vChartMGR ? vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, vSample.iItemID) : nullptr;
    auto vGear = JQ_ItemBase::CreateItem<JQ_GearItem>(vData);
    if (!vGear) {
        return nullptr;
    }
    auto vNode = engine::Json::Object();
    JQ_JSONCtrl::SetData(vNode, JQ_ItemBase::m_strGUIDKEY, std::to_string(lGUID));
    JQ_JSONCtrl::SetData(vNode, JQ_ItemBase::m_strGradeKEY, std::to_string(vSample.iGrade));
    JQ_JSONCtrl::SetData(vNode, JQ_ItemBase::m_strUpgradeKEY, std::to_string(vSample.iUpgrade));
    JQ_JSONCtrl::SetData(vNode, JQ_ItemBase::m_strReinforceKEY, std::to_string(vSample.iReinforce));
    // Options are numbered from 0 by a suffix on the key, and an ID and its rate share the same
    // number. The rival's first weapon writes ID 11 with rate "0.970000" under 0, then 21 under 1
    // and 31 under 2.
    for (std::size_t i = 0; i < vSample.vOptions.size(); ++i) {
        JQ_JSONCtrl::SetData(vNode, JQ_ItemBase::m_strOptionIDKEY + std::to_string(i),
                             std::to_string(vSample.vOptions[i].first));
        JQ_JSONCtrl::SetData(vNode, JQ_ItemBase::m_strOptionRateIDKEY + std::to_string(i),
                             std::to_string(vSample.vOptions[i].second));
    }
    vGear->Parse(vNode);
    return vGear;
}

// Gives each sample to the record and equips it at once, so a list should hold one item per
// equipment part.
void Dress(const Shared<JQ_CharacterDB>& vRecord, const std::vector<SampleGear>& vGear,
           std::int64_t lFirstGUID)
{
    for (const auto& vSample : vGear) {
        // The GUID moves on even when no item is made, so an item's GUID depends only on its place
        // in the list.
        if (auto vItem = MakeGear(vSample, lFirstGUID++)) {
            vRecord->AddITEM(vItem, false);
            vRecord->EquipGEAR(vItem);
        }
    }
}

} // namespace

void InventoryPartsShowcase::OnStart()
{
    Show("Loading charts");
    // The resource manager tells the chart manager where the packaged charts lie.
    JQ_ResMGR::a_inst();
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    // Load only describes the work; the routine started here carries it out over time, and the
    // callback brings control back to OnChartsLoaded.
    vChartMGR->StartRoutine(
        vChartMGR->Load(engine::Callback::Make(SelfAs<InventoryPartsShowcase>(), "OnChartsLoaded")));
}

void InventoryPartsShowcase::OnChartsLoaded()
{
    // A single character row in the form of a server reply, with its numbers as text, stands in
    // for a login.
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vCharacters = engine::Json::Array();
    auto vRow = engine::Json::Object();
    JQ_JSONCtrl::SetData(vRow, "Slot Index", "0");
    JQ_JSONCtrl::SetData(vRow, "Class ID", "1");
    JQ_JSONCtrl::SetData(vRow, "Serial No", "11");
    vCharacters.Add(std::move(vRow));
    // The order matters: the row must be loaded before its slot 0 can be chosen, and
    // GetCharacterDB below relies on that choice.
    if (!vAccount || !vAccount->LoadCHARs(vCharacters) || !vAccount->ResetSlotIndex(0)) {
        Show("No account");
        return;
    }
    vAccount->a_strNickName("Arden");
    Dress(vAccount->GetCharacterDB(), kViewerGear, kFirstGUID);

    // The rival's record is kept in a member because OnSlot looks up its gear on later clicks.
    m_vRival = engine::Shared<JQ_CharacterDB>::Make();
    Dress(m_vRival, kRivalGear, kFirstGUID + 100);
    // The equipment view takes a unit, not a record, so the rival needs a character object of its
    // own.
    auto vUnit = engine::Object::Create("Rival")->AddComponent<JQ_CharacterCtrl>();
    vUnit->ResetDB(m_vRival, nullptr, {}, {}, {}, 0, 0);
    if (m_vEquipState) {
        m_vEquipState->ResetEquipStateCtrl(vUnit);
    }
    Show("Rival's gear");
}

void InventoryPartsShowcase::OnSlot(engine::Ref<engine::Object> vSlot)
{
    if (!m_vEquipState || !m_vItemView || !m_vRival) {
        return;
    }
    const auto ePart = m_vEquipState->GetPartsIndex(vSlot);
    // The value count stands for an object that is none of the view's slots.
    if (ePart == JQ_EquipPart::count) {
        return;
    }
    // A part the rival wears nothing in leaves the item view showing what it showed before.
    if (auto vGear = m_vRival->GetGearItem(ePart)) {
        m_vItemView->ResetItemInfo(vGear, "Rival", nullptr);
    }
}

void InventoryPartsShowcase::OpenRankItem(int iItemID)
{
    // The current screen is held weakly and may be gone, so it is locked for the length of the
    // call.
    auto vScreen = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vScreen) {
        return;
    }
    auto vGear = MakeGear({iItemID, 7, 30, 15, {{11, 0.98f}, {31, 0.88f}, {101, 0.72f}, {51, 0.4f}}},
                          kFirstGUID + 500);
    auto vPopup =
        vScreen->AddDynamicUI("Prefabs/UI/Common/popup_item_rank_user_item", vScreen->a_vPopupUIs());
    auto vInfo = vPopup ? vPopup->GetComponent<JQ_UserItemInfoCtrl>() : nullptr;
    // A popup that lacks the expected controller is taken down again rather than left open and
    // unfilled.
    if (!vInfo) {
        vScreen->DestroyUI(vPopup);
        return;
    }
    vInfo->ResetItemInfo(vGear, {}, nullptr);
    vScreen->a_vUserItemInfoCTRL(vInfo);
}

void InventoryPartsShowcase::OpenSelection(int iType)
{
    auto vScreen = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vScreen) {
        return;
    }
    auto vPopup =
        vScreen->AddDynamicUI("Prefabs/UI/Common/popup_select_item_category", vScreen->a_vPopupUIs());
    auto vSelect = vPopup ? vPopup->GetComponent<JQ_SelectItemAtlasCtrl>() : nullptr;
    if (!vSelect) {
        vScreen->DestroyUI(vPopup);
        return;
    }
    // The first argument matches the number of names in the list, 2 or 4. Any type other than 2
    // opens the four categories.
    if (iType == 2) {
        vSelect->Init(2, {"text_key_item_group_101", "text_key_item_group_102"}, 2, false);
    } else {
        vSelect->Init(4,
                      {"text_key_item_category_01", "text_key_item_category_02", "text_key_item_category_03",
                       "text_key_item_category_04"},
                      0, false);
    }
}

void InventoryPartsShowcase::Show(const std::string& strText)
{
    if (m_status) {
        m_status->SetText(strText);
    }
}

} // namespace solvane::journeys
