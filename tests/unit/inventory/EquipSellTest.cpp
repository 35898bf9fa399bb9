// The inventory screen's equipping, gear-set buttons and sales: what it sends, what it
// refuses, and the sell-all panel's list and total.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Toggle.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_ItemSellCtrl.h"
#include "game/ui/JQ_DirectValueData.h"
#include "game/ui/JQ_MBType.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"
#include "tests/unit/inventory/InventoryFixture.h"

namespace {

// One recorded sale. The count and the list are kept apart because they differ on purpose: seven
// pieces arrive as iCount 7 with ten serial numbers, the last three being 0.
struct SellCall {
    int iCount;
    std::vector<std::int64_t> vSerialNo;
};

// A serial number of 0 means no gear on that side: lEquip 0 is a plain release, lRelease 0 puts
// gear on a part that holds nothing in the current set.
struct EquipCall {
    bool bAllRelease;
    std::int64_t lEquip;
    std::int64_t lRelease;
};

// Records the item calls instead of sending them; the gear-set change is refused
// while bRefuse holds, as the full-bag check or an ignored retry leaves it.
class JQ_EquipSellTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_EquipSellTestAccount, JQ_AccountCtrl)
public:
    // The tests read the record straight after the call that triggers it, with no frame in
    // between, so the body must not wait for anything before it stores the arguments.
    engine::Routine DoAPI_ITEM_SELL(int iMatCount, std::vector<std::int64_t> vMatSerialNo) override
    {
        m_vSells.push_back({iMatCount, std::move(vMatSerialNo)});
        co_return;
    }

    engine::Routine DoAPI_ITEM_EQUIP(bool bAllRelease, std::int64_t lEquipSerialNo,
                                     std::int64_t lReleaseSerialNo) override
    {
        m_vEquips.push_back({bAllRelease, lEquipSerialNo, lReleaseSerialNo});
        co_return;
    }

    using JQ_AccountCtrl::DoAPI_GEARSET_CHANGE;
    // Overriding one overload hides the others of the same name in C++, hence the using line
    // above. The index is recorded before the refusal is decided, so a refused change still counts
    // as sent.
    engine::Routine DoAPI_GEARSET_CHANGE(std::uint8_t btIndex, Shared<Callback> onFinish) override
    {
        m_vGearSets.push_back(btIndex);
        // Written on success too, so an earlier refusal does not linger, and written before the
        // callback, which may look at it. On refusal onFinish is not run, so the screen has to
        // turn its buttons back without it.
        a_bAPIResultFail(m_bRefuse);
        if (!m_bRefuse) {
            ExecDelegate(onFinish);
        }
        co_return;
    }

    std::vector<SellCall> m_vSells;
    // Kept in call order; the equip test reads entries 0 to 3 by position. Nothing is applied to
    // the character, so gear that was worn before a click is still worn at the next one.
    std::vector<EquipCall> m_vEquips;
    std::vector<int> m_vGearSets;
    bool m_bRefuse = false;
};

// The screen with its message boxes noted rather than opened.
class JQ_EquipSellTestUI : public solvane::testing::BoxNotingScreen<JQ_InventoryUI> {
    // The base named here is JQ_InventoryUI, not the BoxNotingScreen wrapper the class derives
    // from. The toggles built in ScreenJson address this component by that base name.
    ENGINE_CLASS(JQ_EquipSellTestUI, JQ_InventoryUI)
};

} // namespace

// Both descriptions stand at global scope, so the unnamed namespace is closed before them and
// opened again after. ScreenJson names JQ_EquipSellTestUI as a string, which has to match the
// class.
ENGINE_DESCRIBE(JQ_EquipSellTestAccount)
ENGINE_DESCRIBE(JQ_EquipSellTestUI)

namespace {

using solvane::testing::ChartRow;
using G = JQ_ItemGradeType;

// The standard piece: part 0, class 1, worth 10 gold. Every count and total in the sale tests
// builds on that price.
constexpr int kWeaponID = 1000;
// Worth 7 gold and worn on part 9, which no other test item uses, so its part is free when it is
// put on.
constexpr int kRingID = 1009;
// The weapon again with class 2 in place of 1, so a refusal can come from the class alone.
constexpr int kOtherClassID = 1100;
// Has no btUseStat0, so its list of use stats gives the screen no main stat to show.
constexpr int kBareID = 1200;
// Its core level 15 lies between the two rows of kCoreLevels. Rows are matched exactly, so it has
// no price instead of a neighbour's.
constexpr int kNoPriceID = 1300;

// Sale price 100 at core level 10 (rate 0.109: 10.9 a piece) and 10 at core level 20
// (rate 0.7: 7 in single precision, where double precision would give 6).
const std::vector<ChartRow> kCoreLevels = {
    {{"iID", "10"}, {"iSalePrice", "100"}},
    {{"iID", "20"}, {"iSalePrice", "10"}},
};

// The price question is compared word for word, so its text is fixed here, with %1 taking the
// formatted price. For the other messages the tests look up the key through Localization::Get.
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_sell_item,Sell for %1 gold?\n";

// Mark starts inactive, so a newly spawned slot is not yet picked for sale.
std::string SlotJson()
{
    return R"({"name": "slot", "components": [{"class": "JQ_ItemCtrl", "fields": {"m_vItemMaterialSet": "#Mark",
              "m_vItemSellPrice": "#Price:Label"}}],
              "children": [{"name": "Mark", "active": false}, {"name": "Price", "components": [{"class": "Label"}]}]})";
}

// Lists of paths and the objects they point to are built side by side from the same names. A name
// changed in one place and not in the other leaves a field of the screen without its object.
std::string ScreenJson()
{
    std::string strTabs;
    for (int i = 0; i < 10; ++i) {
        strTabs += i == 0 ? "" : ", ";
        // Entry 7 of the ten tabs points at the SellAll object, which carries the JQ_ItemSellCtrl.
        // The position in the list matters, so entries cannot be dropped or moved.
        strTabs += i == 7 ? R"("#SellAll")" : R"("")";
    }
    std::string strSets;
    std::string strSetObjects;
    for (int i = 1; i <= 3; ++i) {
        const std::string strName = "Set" + std::to_string(i);
        strSets += (i == 1 ? "" : ", ") + ("\"#Sets/" + strName + "\"");
        // The three toggles share group 23, and each hands its own object to OnEquipSlotSetChange,
        // which is how the handler knows which button changed. Object names count from 1 while the
        // gear sets count from set_0.
        strSetObjects +=
            (i == 1 ? "" : ", ") + (R"({"name": ")" + strName +
                                    R"(", "components": [{"class": "Toggle", "fields": {"m_group": 23,
              "m_onChange": [{"target": "#:JQ_InventoryUI", "method": "OnEquipSlotSetChange", "args": ["#Sets/)" +
                                    strName + R"("]}]}}]})");
    }
    std::string strMarks;
    std::string strBoxes;
    std::string strGrades;
    // Boxes, marks and objects are filled in the same order, because the panel's two lists are
    // parallel: entry n of m_vCheckMarks belongs to entry n of m_vCheckBoxs.
    for (int i = 1; i <= 8; ++i) {
        const std::string strName = "Grade" + std::to_string(i);
        strBoxes += (i == 1 ? "" : ", ") + ("\"#SellAll/" + strName + "\"");
        strMarks += (i == 1 ? "" : ", ") + ("\"#SellAll/" + strName + "/Check:Sprite\"");
        strGrades += (i == 1 ? "" : ", ") + (R"({"name": ")" + strName +
                                             R"(", "children": [{"name": "Check", "active": false,
              "components": [{"class": "Sprite"}]}]})");
    }
    return R"({"name": "Screen", "components": [{"class": "JQ_EquipSellTestUI",
              "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vInventoryTabList": [)" +
           strTabs + R"(], "m_vEquipSlotBtnSet": [)" + strSets +
           R"(], "m_vTargetItemList": ["", "", "", "", "", "", "#Target", "", ""]}}],
              "children": [{"name": "Root"}, {"name": "Popups"}, {"name": "Target", "components": [{"class": "JQ_ItemCtrl"}]},
              {"name": "Sets", "children": [)" +
           strSetObjects + R"(]}, {"name": "SellAll", "components": [{"class": "JQ_ItemSellCtrl", "fields": {
              "m_vCheckBoxs": [)" +
           strBoxes + R"(], "m_vCheckMarks": [)" + strMarks +
           R"(], "m_vTotalPrice": "#SellAll/Total:Label"}}],
              "children": [{"name": "Total", "components": [{"class": "Label"}]}, )" +
           strGrades + "]}]}";
}

class EquipSellTest : public solvane::testing::InventoryChartTest<JQ_EquipSellTestAccount> {
protected:
    // The order is fixed: templates and texts, then charts, then the character, and the screen
    // last, so that everything it may look up when it is spawned already exists.
    void SetUp() override
    {
        // An ASSERT inside a helper leaves that helper alone, not SetUp. This wrapper stops SetUp
        // as well, so no later step runs on a half-built world.
        ASSERT_NO_FATAL_FAILURE(StartWorld(kTexts, {{"Prefabs/Test/equip_sell_screen", ScreenJson()},
                                                    {"Prefabs/Test/equip_sell_slot", SlotJson()}}));

        WritePatched("jq_class_chart", {{"JQ_CLASS_CHART", {{{"iID", "1"}}, {{"iID", "2"}}}},
                                        {"JQ_LEVEL_CHART", {{{"iID", "1"}, {"lEXP", "100"}}}},
                                        {"JQ_CORE_LEVEL_CHART", kCoreLevels}});
        std::vector<ChartRow> vGrades;
        for (int i = 1; i <= 8; ++i) {
            vGrades.push_back({{"iID", std::to_string(i)}, {"iStatCount", "3"}});
        }
        // Both weapons compete for part 0, while the ring (9), the bare piece (7) and the unpriced
        // piece (8) have parts of their own. The equip tests depend on this to tell a swap from a
        // free part.
        const std::vector<ChartRow> vItems = {
            {{"iID", std::to_string(kWeaponID)},
             {"btEquipPartID", "0"},
             {"btUseStat0", "1"},
             {"iClass", "1"},
             {"iCoreLevel", "10"},
             {"fCostRate", "0.109"}},
            {{"iID", std::to_string(kRingID)},
             {"btEquipPartID", "9"},
             {"btUseStat0", "2"},
             {"iClass", "1"},
             {"iCoreLevel", "20"},
             {"fCostRate", "0.7"}},
            {{"iID", std::to_string(kOtherClassID)},
             {"btEquipPartID", "0"},
             {"btUseStat0", "1"},
             {"iClass", "2"},
             {"iCoreLevel", "10"},
             {"fCostRate", "0.109"}},
            {{"iID", std::to_string(kBareID)}, {"btEquipPartID", "7"}, {"iClass", "1"}, {"iCoreLevel", "10"}},
            {{"iID", std::to_string(kNoPriceID)},
             {"btEquipPartID", "8"},
             {"iClass", "1"},
             {"iCoreLevel", "15"}},
        };
        // The charts must be written before LoadAll reads them; Gear then takes its item data from
        // the loaded tables.
        WritePatched("jq_item_chart", {{"JQ_ITEM_CHART", vItems}, {"JQ_ITEM_GRADE_CHART", vGrades}});
        ASSERT_TRUE(LoadAll());

        ASSERT_NO_FATAL_FAILURE(PlayOneCharacter());
        m_vAccount->a_bDBSync(true);

        auto vScreenObject = solvane::testing::SpawnTemplate("Prefabs/Test/equip_sell_screen");
        m_vScreen = vScreenObject->GetComponent<JQ_EquipSellTestUI>();
        ASSERT_TRUE(m_vScreen);
        m_vSell = vScreenObject->Find("SellAll")->GetComponent<JQ_ItemSellCtrl>();
        ASSERT_TRUE(m_vSell);
    }

    // Makes a piece the character owns. Number and grade are set before AddITEM, so the character
    // receives it complete. Numbers start at 501 and rise by one, so none repeats and none is the
    // 0 that pads a sale.
    Shared<JQ_GearItem> Gear(int iItemID, G eGrade = G::normal)
    {
        auto vGear = Shared<JQ_GearItem>::Make();
        vGear->Initialize(m_vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, iItemID));
        vGear->a_lGUID(++m_lNextGUID);
        vGear->a_eGrade(eGrade);
        m_vCHAR->AddITEM(vGear, true);
        return vGear;
    }

    // A grid slot showing the gear, listed on the screen.
    Ref<JQ_ItemCtrl> Slot(const Shared<JQ_GearItem>& vGear)
    {
        auto vSlot =
            solvane::testing::SpawnTemplate("Prefabs/Test/equip_sell_slot")->GetComponent<JQ_ItemCtrl>();
        vSlot->a_vItem(vGear);
        // The grade boxes choose from this list, so a slot spawned without being added here could
        // be sold by hand but not picked by a tick.
        m_vScreen->a_vTabItemList().push_back(vSlot);
        return vSlot;
    }

    // The same click ticks and unticks: a second Tick of one grade takes its gear off the list
    // again.
    void Tick(G eGrade) { m_vSell->OnCheckBoxClick(m_vSell->GetCheckBox(eGrade)); }

    // Keeps the order of the sell list, so comparing the result checks the order of picking as
    // well as the content.
    std::vector<std::int64_t> ListedGUIDs()
    {
        std::vector<std::int64_t> vGUIDs;
        for (const auto& vSlot : m_vSell->a_vSellItemList()) {
            vGUIDs.push_back(vSlot->a_vItem()->a_lGUID());
        }
        return vGUIDs;
    }

    // Needs at least one noted box, since back() on an empty vector is undefined. Where a test
    // must know that a new box came, it compares the number of boxes first.
    const solvane::testing::NotedBox& LastBox() const { return m_vScreen->m_vBoxes.back(); }

    Ref<JQ_EquipSellTestUI> m_vScreen;
    Ref<JQ_ItemSellCtrl> m_vSell;
    std::int64_t m_lNextGUID = 500;
};

TEST_F(EquipSellTest, ThePriceIsASinglePrecisionProductCutPerItemBeforeTheSum)
{
    EXPECT_EQ(JQ_ItemSellCtrl::GetSalePrice(Gear(kWeaponID)), 10);
    EXPECT_EQ(JQ_ItemSellCtrl::GetSalePrice(Gear(kRingID)), 7);
    EXPECT_EQ(JQ_ItemSellCtrl::GetSalePrice(Gear(kNoPriceID)), std::nullopt) << "core level 15 has no row";

    // The piece without a price is listed like the others and adds 0, so three entries total 10 +
    // 10 + 0.
    for (const auto& vGear : {Gear(kWeaponID), Gear(kWeaponID), Gear(kNoPriceID)}) {
        m_vScreen->OnClickSellAllItem(Slot(vGear));
    }
    EXPECT_EQ(m_vSell->a_vSellItemList().size(), 3u);
    EXPECT_EQ(m_vSell->a_iTotalPrice(), 20) << "10.9 and 10.9 are 20, not 21";
}

TEST_F(EquipSellTest, TheSellCallTakesWholeTensWithTheRealCount)
{
    // Three cases around the ten: a part-filled ten is padded (7 to 10), an exact ten gets no
    // extra block (10 stays 10), and a third block is begun for 23, which becomes 30.
    const struct {
        std::size_t iListed;
        std::size_t iSent;
    } vCases[] = {{7, 10}, {10, 10}, {23, 30}};
    for (const auto& vCase : vCases) {
        m_vSell->a_vSellItemList().clear();
        std::vector<std::int64_t> vExpected;
        for (std::size_t i = 0; i < vCase.iListed; ++i) {
            auto vGear = Gear(kWeaponID);
            m_vScreen->OnClickSellAllItem(Slot(vGear));
            vExpected.push_back(vGear->a_lGUID());
        }
        // resize fills the tail with 0, which gives the expected padding: for 7 listed pieces,
        // seven serial numbers and then three zeros.
        vExpected.resize(vCase.iSent, 0);
        m_vScreen->OnItemSellAllOK();
        ASSERT_FALSE(m_vAccount->m_vSells.empty());
        EXPECT_EQ(m_vAccount->m_vSells.back().iCount, static_cast<int>(vCase.iListed));
        EXPECT_EQ(m_vAccount->m_vSells.back().vSerialNo, vExpected);
    }

    m_vSell->a_vSellItemList().clear();
    // Earlier cases have left records behind, so the check is that their number does not grow, not
    // that it is zero.
    const auto iSent = m_vAccount->m_vSells.size();
    m_vScreen->OnItemSellAllOK();
    EXPECT_EQ(m_vAccount->m_vSells.size(), iSent) << "an empty list sends nothing";

    // A single sale names its target and nine zeros.
    auto vOne = Gear(kWeaponID);
    auto vSlot = Slot(vOne);
    m_vScreen->OnItemSell(vSlot->GetObject());
    // Sends the piece that OnItemSell has just made the target. The confirm button of the price
    // box is bypassed, so this checks the call's arguments and not the dialogue.
    m_vScreen->DoAPI_ITEM_SELL(false);
    std::vector<std::int64_t> vSingle(10, 0);
    vSingle[0] = vOne->a_lGUID();
    EXPECT_EQ(m_vAccount->m_vSells.back().iCount, 1);
    EXPECT_EQ(m_vAccount->m_vSells.back().vSerialNo, vSingle);
}

TEST_F(EquipSellTest, ASingleSaleRefusesWornAndLockedGearAndAsksTwiceAboveAncient)
{
    auto vWorn = Gear(kWeaponID);
    m_vCHAR->EquipGEAR(vWorn);
    m_vScreen->OnItemSell(Slot(vWorn)->GetObject());
    EXPECT_EQ(LastBox().eType, JQ_MBType::OneButton);
    EXPECT_EQ(LastBox().strMSG, engine::Localization::Get("text_key_sell_error_equip"));

    // The piece is now both worn and locked, so this shows which of the two checks comes first.
    vWorn->a_bLock(true);
    m_vScreen->OnItemSell(Slot(vWorn)->GetObject());
    EXPECT_EQ(LastBox().strMSG, engine::Localization::Get("text_key_sell_error_lock"))
        << "the lock text wins";

    auto vAncient = Gear(kWeaponID, G::ancient);
    m_vScreen->OnItemSell(Slot(vAncient)->GetObject());
    EXPECT_EQ(LastBox().eType, JQ_MBType::TwoButton);
    EXPECT_EQ(LastBox().strMSG, "Sell for 10 gold?") << "the price is asked at once";

    auto vLegend = Gear(kWeaponID, G::legend);
    const auto iBoxes = m_vScreen->m_vBoxes.size();
    m_vScreen->OnItemSell(Slot(vLegend)->GetObject());
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), iBoxes + 1);
    EXPECT_EQ(LastBox().strMSG, engine::Localization::Get("text_key_sell_warn_rare"));
    // Entry 0 is the confirming button. Running it must lead on to the price question, the second
    // new box, and not straight to the sale.
    m_vScreen->ExecDelegates(LastBox().vDelegates.at(0));
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), iBoxes + 2);
    EXPECT_EQ(LastBox().eType, JQ_MBType::TwoButton);
    EXPECT_EQ(LastBox().strMSG, "Sell for 10 gold?") << "then the price";
    EXPECT_TRUE(m_vAccount->m_vSells.empty()) << "nothing is sent before the last confirmation";
}

TEST_F(EquipSellTest, SellAllForgetsTheTargetOfACancelledSingleSale)
{
    auto vTargetSlot = m_vScreen->GetTargetItemList(JQ_InventoryUI::JQ_InventoryType::sell_all);
    ASSERT_TRUE(vTargetSlot);
    m_vScreen->OnItemSell(Slot(Gear(kWeaponID))->GetObject());
    ASSERT_EQ(LastBox().eType, JQ_MBType::TwoButton) << "the sale is asked, then cancelled";
    // The cancelled sale has left its piece as the target. Switching to sell-all has to clear it,
    // or that piece would be missing from the gear on offer.
    m_vScreen->OnItemSellAll();
    EXPECT_EQ(m_vScreen->a_eInvenType(), JQ_InventoryUI::JQ_InventoryType::sell_all);
    EXPECT_FALSE(vTargetSlot->GetComponent<JQ_ItemCtrl>()->a_vItem()) << "no target is kept out of the list";
}

TEST_F(EquipSellTest, GradeBoxesPickOnlySellableGearOfTheirGradeAndTheSellButtonChecksAgain)
{
    // Of the four pieces two can be sold, vHero and vRare; the worn and the locked one share
    // vHero's grade, so the grade alone cannot be what keeps them out.
    auto vHero = Gear(kWeaponID, G::hero);
    auto vWornHero = Gear(kWeaponID, G::hero);
    m_vCHAR->EquipGEAR(vWornHero);
    auto vLockedHero = Gear(kWeaponID, G::hero);
    vLockedHero->a_bLock(true);
    auto vRare = Gear(kRingID, G::rare);
    for (const auto& vGear : {vHero, vWornHero, vLockedHero, vRare}) {
        Slot(vGear);
    }

    Tick(G::hero);
    Tick(G::rare);
    EXPECT_EQ(ListedGUIDs(), (std::vector<std::int64_t>{vHero->a_lGUID(), vRare->a_lGUID()}));
    // The hero weapon's 10 and the rare ring's 7. Unticking hero below takes the 10 off again.
    EXPECT_EQ(m_vSell->a_iTotalPrice(), 17);

    Tick(G::hero);
    EXPECT_EQ(ListedGUIDs(), std::vector<std::int64_t>{vRare->a_lGUID()}) << "unticking drops only its grade";
    EXPECT_EQ(m_vSell->a_iTotalPrice(), 7);

    // Locked after it was picked: the sell button stops before any confirmation.
    vRare->a_bLock(true);
    // The lock was set after the pick, so the list still holds the ring and the button has to test
    // each entry anew.
    m_vSell->OnSellAllItem();
    EXPECT_EQ(LastBox().eType, JQ_MBType::OneButton);
    EXPECT_EQ(LastBox().strMSG, engine::Localization::Get("text_key_sell_error_lock"));

    vRare->a_bLock(false);
    m_vSell->RemoveSellItemList(vRare->a_lGUID());
    EXPECT_TRUE(m_vSell->a_vSellItemList().empty());
    const auto iBoxes = m_vScreen->m_vBoxes.size();
    m_vSell->OnSellAllItem();
    EXPECT_EQ(m_vScreen->m_vBoxes.size(), iBoxes) << "an empty list does nothing";

    // A ticked grade is picked again when the list is rebuilt.
    Tick(G::legend);
    auto vLegend = Gear(kWeaponID, G::legend);
    Slot(vLegend);
    // As after a rebuild of the grid, no slot is marked.
    for (const auto& vSlot : m_vScreen->a_vTabItemList()) {
        vSlot->SetMaterialSetEnabled(false);
    }
    // The rare box was never unticked; taking the ring off by its number left the tick alone. The
    // rebuild therefore brings the ring back along with the legend piece, although that one
    // arrived after its box was ticked.
    m_vSell->OnTabChanged();
    EXPECT_EQ(ListedGUIDs(), (std::vector<std::int64_t>{vRare->a_lGUID(), vLegend->a_lGUID()}));
    m_vSell->OnSellAllItem();
    EXPECT_EQ(LastBox().strMSG, engine::Localization::Get("text_key_sell_warn_rare"));
}

TEST_F(EquipSellTest, EquipSendsTheTargetAndWhatItsPartHoldsInTheCurrentSet)
{
    m_vCHAR->a_eGearSetID(JQ_GearSetType::set_0);
    auto vWorn = Gear(kWeaponID);
    m_vCHAR->EquipGEAR(vWorn, JQ_GearSetType::set_0);
    auto vInSet2 = Gear(kWeaponID);
    // Worn, but in a set that is not the current one. The screen must treat it as gear to put on,
    // not as gear to take off.
    m_vCHAR->EquipGEAR(vInSet2, JQ_GearSetType::set_2);
    auto vRing = Gear(kRingID);

    m_vScreen->OnEquipPopup(Slot(vWorn)->GetObject());
    m_vScreen->OnEquipPopup(Slot(vInSet2)->GetObject());
    m_vScreen->OnEquipPopup(Slot(vRing)->GetObject());
    // Unlike the three clicks before, this one asks first, so its call is recorded after the box's
    // first delegate has run.
    m_vScreen->OnAllReleasePopup(Slot(vInSet2)->GetObject());
    m_vScreen->ExecDelegates(LastBox().vDelegates.at(0));
    ASSERT_EQ(m_vAccount->m_vEquips.size(), 4u);
    const EquipCall vRelease = m_vAccount->m_vEquips[0];
    EXPECT_TRUE(!vRelease.bAllRelease && vRelease.lEquip == 0 && vRelease.lRelease == vWorn->a_lGUID());
    // vWorn is named for release again although the first click already asked for that, because
    // the recording account changes nothing on the character.
    const EquipCall vSwap = m_vAccount->m_vEquips[1];
    EXPECT_TRUE(!vSwap.bAllRelease && vSwap.lEquip == vInSet2->a_lGUID() &&
                vSwap.lRelease == vWorn->a_lGUID());
    const EquipCall vFree = m_vAccount->m_vEquips[2];
    EXPECT_TRUE(vFree.lEquip == vRing->a_lGUID() && vFree.lRelease == 0);
    const EquipCall vAll = m_vAccount->m_vEquips[3];
    EXPECT_TRUE(vAll.bAllRelease && vAll.lEquip == 0 && vAll.lRelease == vInSet2->a_lGUID());

    const auto iBoxes = m_vScreen->m_vBoxes.size();
    m_vScreen->OnEquipPopup(Slot(Gear(kOtherClassID))->GetObject());
    EXPECT_EQ(m_vAccount->m_vEquips.size(), 4u) << "another class's gear is refused";
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), iBoxes + 1);
    EXPECT_EQ(LastBox().strMSG, engine::Localization::Get("text_key_ui_item_notequip"));
}

TEST_F(EquipSellTest, TheValueRecordIsPrimedFromTheMainStatOnly)
{
    const auto& vValue = m_vScreen->a_vDirectValueData();
    // Marker values the screen would not write itself, so that any write to the record shows up.
    vValue->a_strKey("untouched");
    vValue->a_lBeforeValue(-1);
    m_vScreen->OnEquipPopup(Slot(Gear(kBareID))->GetObject());
    EXPECT_EQ(m_vAccount->m_vEquips.size(), 1u) << "gear without a use stat is still worn";
    EXPECT_EQ(vValue->a_strKey(), "untouched");
    EXPECT_EQ(vValue->a_lBeforeValue(), -1);

    auto vRing = Gear(kRingID);
    m_vScreen->OnEquipPopup(Slot(vRing)->GetObject());
    // The first use stat is the main one. The bare piece has none, so the screen must check for an
    // empty list before it takes the front.
    const JQ_StatType eMain = vRing->a_vItemData()->a_vUseSTATs().front();
    EXPECT_EQ(vValue->a_strKey(), JQ_FormulaData::GetStatTypename(eMain));
    EXPECT_EQ(vValue->a_lBeforeValue(), m_vCHAR->GetSTAT(eMain));
}

TEST_F(EquipSellTest, AGearSetButtonThatIsRefusedGoesBackToTheCurrentSet)
{
    m_vCHAR->a_eGearSetID(JQ_GearSetType::set_0);
    // Brings the buttons in line with the set assigned above; the clicks below start from set_0
    // switched on.
    m_vScreen->ResetToggle();
    auto Toggle = [this](JQ_GearSetType eSet) { return m_vScreen->GetEquipSlotBtnSet(eSet); };
    ASSERT_TRUE(Toggle(JQ_GearSetType::set_0)->Value());

    Toggle(JQ_GearSetType::set_0)->OnClick();
    EXPECT_TRUE(m_vAccount->m_vGearSets.empty()) << "the current set's button sends nothing";

    m_vAccount->m_bRefuse = true;
    // The click switches set_1 on and sends index 1. The account refuses, so the screen has to
    // switch set_0 back on, and that change must not be taken for another request.
    Toggle(JQ_GearSetType::set_1)->OnClick();
    EXPECT_EQ(m_vAccount->m_vGearSets, std::vector<int>{1});
    EXPECT_TRUE(Toggle(JQ_GearSetType::set_0)->Value());
    EXPECT_FALSE(Toggle(JQ_GearSetType::set_1)->Value());
    EXPECT_EQ(m_vAccount->m_vGearSets.size(), 1u) << "turning the buttons back sends nothing";
}

} // namespace
