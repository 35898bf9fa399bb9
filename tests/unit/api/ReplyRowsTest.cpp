// Rows of replies: resource rows with the gains they report to the missions, and the
// item rows of the item calls with their gear sets, releases, reports and failures.

#include <string>

#include "engine/core/DateTime.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_MixItemCtrl.h"
#include "game/ui/JQ_DirectValueData.h"
#include "tests/unit/api/AccountRowsFixture.h"

using namespace solvane::testing;

// An inventory screen that keeps the serial numbers taken out of its sale list.
class JQ_TestInventoryUI : public JQ_InventoryUI {
    ENGINE_CLASS(JQ_TestInventoryUI, JQ_InventoryUI)
public:
    void RemoveSellItemList(std::int64_t lGUID) override { m_vRemoved.push_back(lGUID); }
    std::vector<std::int64_t> m_vRemoved;
};

ENGINE_DESCRIBE(JQ_TestInventoryUI)
using C = JQ_MissionConditionType;
using S = JQ_GearSetType;
using STEP = JQ_AccountCtrl::STEP;

namespace {

using ReplyRowsTest = AccountRowsTest;

Fields Resource(int iType, long long lCount)
{
    return {{"Type", std::to_string(iType)}, {"Count", std::to_string(lCount)}};
}

TEST_F(ReplyRowsTest, ResourceRowsReportGainsOfGoldAndTheSumOfHalconRises)
{
    m_vAccount->a_lGold(100);
    m_vAccount->SetResources(JQ_ResourceType::fire_halcon, 10);
    m_vAccount->OnAPI_RESOURCE_UPDATE(Rows({Resource(1, 250), Resource(101, 4), Resource(102, 3)}), false, {},
                                      false);
    EXPECT_EQ(m_vAccount->a_lGold(), 250);
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::fire_halcon), 4);
    EXPECT_EQ(m_vMissions->m_vValues,
              (std::vector<std::pair<C, int>>{{C::earn_gold, 150}, {C::earn_halcon, 3}}));
    EXPECT_EQ(m_vMissions->m_iProgressCount, 1);

    // Spending reports nothing but still folds the missions.
    m_vAccount->OnAPI_RESOURCE_UPDATE(Rows({Resource(1, 50)}), false, {}, false);
    EXPECT_EQ(m_vAccount->a_lGold(), 50);
    EXPECT_EQ(m_vMissions->m_vValues.size(), 2u);
    EXPECT_EQ(m_vMissions->m_iProgressCount, 2);

    // No rows: nothing at all.
    m_vAccount->OnAPI_RESOURCE_UPDATE(Rows({}), false, {}, false);
    m_vAccount->OnAPI_RESOURCE_UPDATE(engine::Json(), false, {}, false);
    EXPECT_EQ(m_vMissions->m_iProgressCount, 2);
}

TEST_F(ReplyRowsTest, ResourceRowsDefaultTheirCountAndChargeTime)
{
    m_vAccount->SetResources(JQ_ResourceType::arena_key, 5);
    m_vAccount->OnAPI_RESOURCE_UPDATE(Rows({{{"Type", "304"}, {"MaxTime", "2026-05-06 07:08:09"}}}), false,
                                      {}, false);
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::arena_key), 5);
    EXPECT_EQ(m_vAccount->GetResourceChargeTime(JQ_ResourceType::arena_key).Month(), 5);

    // A known type without "MaxTime" goes back to the smallest date; a new type
    // without "Count" starts at 0; the later of two rows wins.
    m_vAccount->OnAPI_RESOURCE_UPDATE(
        Rows({{{"Type", "304"}, {"Count", "2"}}, {{"Type", "305"}}, Resource(304, 3)}), false, {}, false);
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::arena_key), 3);
    EXPECT_EQ(m_vAccount->GetResourceChargeTime(JQ_ResourceType::arena_key), engine::DateTime::MinValue());
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::raid_key), 0);
    EXPECT_EQ(m_vAccount->GetResourceChargeTime(JQ_ResourceType::raid_key), engine::DateTime::MinValue());

    // Add mode adds to known amounts; a new type starts at its count.
    m_vAccount->OnAPI_RESOURCE_UPDATE(Rows({Resource(304, 4), Resource(306, 6)}), false, {}, true);
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::arena_key), 7);
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::kaya_key), 6);

    // The type is the low 32 bits of the number: 2^32 + 1 is gold.
    m_vAccount->OnAPI_RESOURCE_UPDATE(Rows({{{"Type", "4294967297"}, {"Count", "12"}}}), false, {}, false);
    EXPECT_EQ(m_vAccount->a_lGold(), 12);
}

TEST_F(ReplyRowsTest, ResourceRowsWithAValueThatIsNotBase64ChangeNothing)
{
    m_vAccount->a_lGold(100);
    auto vRows = Rows({Resource(1, 900), Resource(2, 5)});
    vRows.Items()[1].Set("Count", engine::Json("not base64!"));
    EXPECT_ANY_THROW(m_vAccount->OnAPI_RESOURCE_UPDATE(vRows, false, {}, false));
    EXPECT_EQ(m_vAccount->a_lGold(), 100);
    EXPECT_EQ(m_vMissions->m_iProgressCount, 0);
}

// Item rows: characters in slots 0 and 1, slot 0 selected, with a weapon 501 worn in
// gear sets 0 and 1 and another weapon 502 in set 2.
class ItemRowsTest : public AccountRowsTest {
protected:
    void SetUp() override
    {
        AccountRowsTest::SetUp();
        LoadTwoCharacters();
        ASSERT_TRUE(m_vAccount->LoadITEMs(
            Rows({{{"Slot Index", "0"},
                   {"Item ID", std::to_string(iWeaponID)},
                   {"GUID", "501"},
                   {"Gear SET0", "1"},
                   {"Gear SET1", "1"}},
                  {{"Slot Index", "0"},
                   {"Item ID", std::to_string(iWeaponID)},
                   {"GUID", "502"},
                   {"Gear SET2", "1"}},
                  {{"Slot Index", "0"}, {"Item ID", std::to_string(iSubWeaponID)}, {"GUID", "503"}},
                  {{"Slot Index", "1"}, {"Item ID", std::to_string(iWeaponID)}, {"GUID", "601"}}})));
    }

    std::int64_t Worn(JQ_EquipPart ePart, S eSet)
    {
        auto vGear = Char(0)->GetGearItem(ePart, eSet);
        return vGear ? vGear->a_lGUID() : 0;
    }

    // A reply of the item calls: result rows, then resource, item and last rows.
    static Shared<engine::Json> Reply(engine::Json vResources, engine::Json vItems, engine::Json vLast)
    {
        auto vReply = Shared<engine::Json>::Make(Row({{"result", "0"}}));
        vReply->Set("table0", Rows({{{"Result", "0"}}}));
        vReply->Set("table1", std::move(vResources));
        vReply->Set("table2", std::move(vItems));
        vReply->Set("table3", std::move(vLast));
        return vReply;
    }

    void Answer(STEP eSTEP, Shared<engine::Json> vReply)
    {
        m_vAccount->a_eSTEP(eSTEP);
        m_vAccount->a_bAPIResultFail(false);
        m_vAccount->OnAPI_ITEM_RESULT(std::move(vReply), false, {});
    }
};

TEST_F(ItemRowsTest, UpdateRowsWearWithoutReleasingOutsideTheEquipStep)
{
    Answer(STEP::API_ITEM_TRANS,
           Reply(Rows({}),
                 Rows({{{"Slot Index", "0"}, {"GUID", "502"}, {"Gear SET1", "1"}, {"Transcendence", "2"}}}),
                 Rows({{{"Delete GUID", "503"}}, {{"Delete GUID", "999"}}})));
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Next);
    EXPECT_EQ(m_vAccount->GetItem(502)->a_iTranscendence(), 2);
    EXPECT_EQ(Worn(JQ_EquipPart::weapon, S::set_0), 501);
    EXPECT_EQ(Worn(JQ_EquipPart::weapon, S::set_1), 502);
    EXPECT_EQ(Worn(JQ_EquipPart::weapon, S::set_2), 502);
    EXPECT_FALSE(m_vAccount->GetItem(503));
    EXPECT_EQ(Char(0)->a_vITEMs().size(), 2u);
}

TEST_F(ItemRowsTest, EquipReleasesTheNamedItemInTheCurrentSetOrInEverySetThatHoldsIt)
{
    // All-release: 501 leaves sets 0 and 1; set 2 holds another weapon and keeps it.
    auto vEquip = Rows({{{"Result", "1"}, {"Release GUID", "501"}}});
    Answer(STEP::API_ITEM_EQUIP, Reply(Rows({}), Rows({{{"Slot Index", "0"}, {"GUID", "501"}}}), vEquip));
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Next);
    EXPECT_EQ(Worn(JQ_EquipPart::weapon, S::set_0), 0);
    EXPECT_EQ(Worn(JQ_EquipPart::weapon, S::set_1), 0);
    EXPECT_EQ(Worn(JQ_EquipPart::weapon, S::set_2), 502);

    // The current set only: 502 in set 2 is released when its key there is 0.
    Char(0)->a_eGearSetID(S::set_2);
    Answer(STEP::API_ITEM_EQUIP,
           Reply(Rows({}), Rows({{{"Slot Index", "0"}, {"GUID", "502"}, {"Gear SET0", "1"}}}),
                 Rows({{{"Result", "0"}, {"Release GUID", "502"}}})));
    EXPECT_EQ(Worn(JQ_EquipPart::weapon, S::set_2), 0);
    EXPECT_EQ(Worn(JQ_EquipPart::weapon, S::set_0), 502);

    // A replacement that the row wears in the current set takes the part at once.
    Answer(STEP::API_ITEM_EQUIP,
           Reply(Rows({}), Rows({{{"Slot Index", "0"}, {"GUID", "501"}, {"Gear SET0", "1"}}}),
                 Rows({{{"Result", "0"}, {"Release GUID", "502"}}})));
    EXPECT_EQ(Worn(JQ_EquipPart::weapon, S::set_0), 501);
}

TEST_F(ItemRowsTest, EquipGivesTheValueDisplayTheFirstShownStatOfTheLastRowOnly)
{
    auto vScreen = engine::Object::Create("inventory")->AddComponent<JQ_TestInventoryUI>();
    const auto& vValue = vScreen->a_vDirectValueData();
    ASSERT_TRUE(vValue);
    const auto eStat = m_vAccount->GetItem(502)->a_vItemData()->a_vUseSTATs().front();
    const auto vEquip = Rows({{{"Result", "0"}, {"Release GUID", "0"}}});

    // The last row names another character's item: no value, though the first row wears.
    vValue->a_lAfterValue(-1);
    Answer(STEP::API_ITEM_EQUIP, Reply(Rows({}),
                                       Rows({{{"Slot Index", "0"}, {"GUID", "502"}, {"Gear SET0", "1"}},
                                             {{"Slot Index", "1"}, {"GUID", "601"}}}),
                                       vEquip));
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Next);
    EXPECT_EQ(Worn(JQ_EquipPart::weapon, S::set_0), 502);
    EXPECT_EQ(vValue->a_lAfterValue(), -1);

    // Only the equip step shows the change.
    Answer(STEP::API_ITEM_TRANS, Reply(Rows({}), Rows({{{"Slot Index", "0"}, {"GUID", "501"}}}), Rows({})));
    EXPECT_EQ(vValue->a_lAfterValue(), -1);
    Answer(STEP::API_ITEM_EQUIP,
           Reply(Rows({}), Rows({{{"Slot Index", "0"}, {"GUID", "501"}, {"Gear SET0", "1"}}}), vEquip));
    EXPECT_EQ(vValue->a_lAfterValue(), Char(0)->GetSTAT(eStat));
}

TEST_F(ItemRowsTest, GrowAndAdvanceReportTheirConditionsPerRow)
{
    Answer(STEP::API_ITEM_GROW,
           Reply(Rows({Resource(1, 0)}),
                 Rows({{{"Slot Index", "0"}, {"GUID", "501"}, {"Upgrade", "7"}, {"Gear SET0", "1"}},
                       {{"Slot Index", "0"}, {"GUID", "503"}, {"Upgrade", "3"}}}),
                 Rows({})));
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Next);
    EXPECT_EQ(m_vMissions->m_vValues, (std::vector<std::pair<C, int>>{{C::weapon_lv, 7}, {C::count, 3}}));

    m_vMissions->m_vValues.clear();
    Answer(STEP::API_ITEM_ADVANCE,
           Reply(Rows({}), Rows({{{"Slot Index", "0"}, {"GUID", "501"}, {"Grade", "3"}, {"Gear SET0", "1"}}}),
                 Rows({})));
    ASSERT_EQ(m_vMissions->m_vSets.size(), 1u);
    EXPECT_EQ(m_vMissions->m_vSets[0].at(C::earn_gear), 1);
    EXPECT_EQ(m_vMissions->m_vSets[0].at(C::condition_itemgrade), 3);
    EXPECT_TRUE(m_vMissions->m_vValues.empty());
}

TEST_F(ItemRowsTest, MixCreatesNewItemsAndNamesTheFirstForTheMixScreen)
{
    JQ_MixItemCtrl::a_lResultNewSerialNo(1);
    Answer(STEP::API_ITEM_MIX,
           Reply(Rows({Resource(1, 40)}),
                 Rows({{{"Slot Index", "0"},
                        {"Item ID", std::to_string(iHelmetID)},
                        {"GUID", "700"},
                        {"Gear SET1", "1"}},
                       {{"Slot Index", "0"}, {"Item ID", std::to_string(iPotionID)}, {"GUID", "701"}}}),
                 Rows({{{"Delete GUID", "503"}}})));
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Next);
    auto vNew = m_vAccount->GetItem(700);
    ASSERT_TRUE(vNew);
    EXPECT_TRUE(vNew->a_bNew());
    EXPECT_TRUE(Char(0)->a_bNewItem());
    EXPECT_EQ(Worn(JQ_EquipPart::helmet, S::set_1), 700);
    // The potion row is no gear: nothing, and no failure.
    EXPECT_FALSE(m_vAccount->GetItem(701));
    EXPECT_FALSE(m_vAccount->GetItem(503));
    EXPECT_EQ(JQ_MixItemCtrl::a_lResultNewSerialNo(), 700);
    EXPECT_EQ(m_vMissions->m_vItems, std::vector<Shared<JQ_ItemBase>>{vNew});
    EXPECT_EQ(m_vAccount->a_lGold(), 40);
}

TEST_F(ItemRowsTest, BadRowsOpenTheRetryBoxAfterTheRowsBefore)
{
    // An empty item table of a mix: the resources are in, the deletes and the serial not.
    JQ_MixItemCtrl::a_lResultNewSerialNo(1);
    Answer(STEP::API_ITEM_MIX, Reply(Rows({Resource(1, 40)}), Rows({}), Rows({{{"Delete GUID", "503"}}})));
    EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
    EXPECT_NE(m_vAccount->a_eSTEP(), STEP::Next);
    EXPECT_EQ(m_vAccount->a_lGold(), 40);
    EXPECT_TRUE(m_vAccount->GetItem(503));
    EXPECT_EQ(JQ_MixItemCtrl::a_lResultNewSerialNo(), 1);

    // A row of an empty or impossible slot: the rows before it stay applied.
    const int iUpgradeBefore = m_vAccount->GetItem(501)->a_iUpgrade();
    for (const char* strSlot : {"2", "3", "-1", "256"}) {
        Answer(STEP::API_ITEM_TRANS,
               Reply(Rows({}),
                     Rows({{{"Slot Index", "0"}, {"GUID", "502"}, {"Upgrade", "5"}},
                           {{"Slot Index", strSlot}, {"GUID", "501"}, {"Upgrade", "9"}}}),
                     Rows({{{"Delete GUID", "503"}}})));
        EXPECT_TRUE(m_vAccount->a_bAPIResultFail()) << strSlot;
        EXPECT_EQ(m_vAccount->GetItem(502)->a_iUpgrade(), 5) << strSlot;
        EXPECT_EQ(m_vAccount->GetItem(501)->a_iUpgrade(), iUpgradeBefore) << strSlot;
        EXPECT_TRUE(m_vAccount->GetItem(503)) << strSlot;
    }

    // A value that is not Base64 anywhere in the reply applies nothing.
    auto vReply = Reply(Rows({Resource(1, 999)}),
                        Rows({{{"Slot Index", "0"}, {"GUID", "502"}, {"Upgrade", "8"}}}), Rows({}));
    auto vItems = (*vReply)["table2"];
    vItems.Items()[0].Set("Upgrade", engine::Json("8"));
    vReply->Set("table2", vItems);
    Answer(STEP::API_ITEM_TRANS, vReply);
    EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
    EXPECT_EQ(m_vAccount->a_lGold(), 40);
    EXPECT_EQ(m_vAccount->GetItem(502)->a_iUpgrade(), 5);
}

TEST_F(ItemRowsTest, LookupsSearchOnlyTheSelectedCharacter)
{
    EXPECT_TRUE(m_vAccount->GetItem(501));
    EXPECT_FALSE(m_vAccount->GetItem(601));
    // An update row naming another character's item is skipped without failing.
    m_vAccount->a_eSTEP(STEP::API_ITEM_TRANS);
    ASSERT_TRUE(m_vAccount->ResetSlotIndex(1));
    const int iUpgradeBefore = m_vAccount->GetItem(601)->a_iUpgrade();
    ASSERT_TRUE(m_vAccount->ResetSlotIndex(0));
    EXPECT_TRUE(m_vAccount->OnAPI_ITEM_UPDATE(
        Rows({{{"Slot Index", "1"}, {"GUID", "601"}, {"Upgrade", "6"}}}), false, {}, false, 0));
    ASSERT_TRUE(m_vAccount->ResetSlotIndex(1));
    EXPECT_EQ(m_vAccount->GetItem(601)->a_iUpgrade(), iUpgradeBefore);
    m_vAccount->DeleteItem(501);
    ASSERT_TRUE(m_vAccount->ResetSlotIndex(0));
    EXPECT_TRUE(m_vAccount->GetItem(501));
    // Deleting takes the item out of the list only, not out of its gear sets.
    m_vAccount->DeleteItem(501);
    EXPECT_FALSE(m_vAccount->GetItem(501));
    EXPECT_EQ(Worn(JQ_EquipPart::weapon, S::set_0), 501);
}

TEST_F(ItemRowsTest, SaleDeletesLeaveTheInventoryScreensSaleListToo)
{
    auto vScreen = engine::Object::Create("inventory")->AddComponent<JQ_TestInventoryUI>();
    ASSERT_EQ(JQ_UIBase::a_vCurrentUI(), vScreen.As<JQ_UIBase>());
    const auto vDeletes = Rows({{{"Delete GUID", "503"}}, {{"Delete GUID", "888"}}});
    m_vAccount->a_eSTEP(STEP::API_ITEM_TRANS);
    EXPECT_TRUE(m_vAccount->OnAPI_ITEM_DELETE(vDeletes, false, {}));
    EXPECT_TRUE(vScreen->m_vRemoved.empty());
    EXPECT_FALSE(m_vAccount->GetItem(503));

    m_vAccount->a_eSTEP(STEP::API_ITEM_SELL);
    EXPECT_TRUE(m_vAccount->OnAPI_ITEM_DELETE(vDeletes, false, {}));
    EXPECT_EQ(vScreen->m_vRemoved, (std::vector<std::int64_t>{503, 888}));
    EXPECT_TRUE(m_vAccount->OnAPI_ITEM_DELETE(engine::Json(), false, {}));
}

} // namespace
