// The account tables: each reader's row form, its defaults, the rows it skips and the
// rows that fail it, the resource maps across logins, and the local account file.

#include <string>

#include "engine/core/DateTime.h"
#include "engine/io/Files.h"
#include "game/api/core/JQ_TableType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_SkillSLOT.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/skills/JQ_AncientForce.h"
#include "tests/unit/api/AccountRowsFixture.h"

using solvane::testing::Fields;
using solvane::testing::Row;
using solvane::testing::Rows;
using namespace solvane::testing;

namespace {

using AccountTablesTest = solvane::testing::AccountRowsTest;

// The slot is an int so that a row can hold numbers no slot has. vMore is appended after the three
// base keys, so a test names only the extra keys it is about; without it the row has no gear set
// keys at all.
Fields ItemRow(int iSlot, int iItemID, long long lGUID, Fields vMore = {})
{
    Fields vRow = {{"Slot Index", std::to_string(iSlot)},
                   {"Item ID", std::to_string(iItemID)},
                   {"GUID", std::to_string(lGUID)}};
    vRow.insert(vRow.end(), vMore.begin(), vMore.end());
    return vRow;
}

TEST_F(AccountTablesTest, AccountTableTakesTheFirstApiVersionAndRefusesAnother)
{
    // 0 means that no version has been taken yet, which is why the 7 below is accepted whatever it
    // is. From then on a table must carry 7.
    ASSERT_EQ(m_vAccount->a_lVerAPI(), 0);
    EXPECT_TRUE(
        m_vAccount->LoadAccount(Row({{"API Version", "7"}, {"Slot Index", "1"}, {"File Version", "40"}})));
    EXPECT_EQ(m_vAccount->a_lVerAPI(), 7);
    EXPECT_EQ(m_vAccount->a_btSlotIndex(), 1);
    EXPECT_EQ(m_vAccount->a_lVerFILE(), 40);

    // Another version changes nothing.
    EXPECT_FALSE(
        m_vAccount->LoadAccount(Row({{"API Version", "9"}, {"Slot Index", "2"}, {"File Version", "41"}})));
    // The refused row also carried slot 2 and file version 41. Both old values remain, so the
    // version is checked before anything else is stored.
    EXPECT_EQ(m_vAccount->a_lVerAPI(), 7);
    EXPECT_EQ(m_vAccount->a_btSlotIndex(), 1);
    EXPECT_EQ(m_vAccount->a_lVerFILE(), 40);

    // Missing keys keep the selection and the file version; slot 3 is stored as given.
    EXPECT_TRUE(m_vAccount->LoadAccount(Row({{"API Version", "7"}})));
    EXPECT_EQ(m_vAccount->a_btSlotIndex(), 1);
    EXPECT_EQ(m_vAccount->a_lVerFILE(), 40);
    EXPECT_TRUE(m_vAccount->LoadAccount(Row({{"API Version", "7"}, {"Slot Index", "3"}})));
    // 3 is also the value a new account starts with, when no slot is selected; the reader does not
    // turn it into slot 0 as the character table does.
    EXPECT_EQ(m_vAccount->a_btSlotIndex(), 3);

    EXPECT_FALSE(m_vAccount->LoadAccount(engine::Json()));
}

TEST_F(AccountTablesTest, TableTypesOutsideTheReadersAndMissingTablesFail)
{
    // The readers cover types 1 to 8, so these are the values just below and just above that range
    // and one far outside it.
    for (int iType : {0, 9, 200}) {
        EXPECT_FALSE(m_vAccount->LoadFromJSON(JQ_TableType{static_cast<std::uint8_t>(iType)}, Rows({})))
            << iType;
    }
    // Here the type is valid and the table is null, as when a reply lacks it. This must fail,
    // while an empty array is a table without rows.
    for (int iType = 1; iType <= 8; ++iType) {
        EXPECT_FALSE(m_vAccount->LoadFromJSON(JQ_TableType{static_cast<std::uint8_t>(iType)}, engine::Json()))
            << iType;
    }
    // The mission table goes to the mission manager as it is.
    const auto vMissions = Rows({{{"Mission ID", "5"}}});
    // The true comes from the recorder, which accepts a table that is not empty. The comparison
    // below shows that the rows arrive still encoded.
    EXPECT_TRUE(m_vAccount->LoadFromJSON(JQ_TableType::Mission, vMissions));
    EXPECT_EQ(m_vMissions->m_vLoaded, vMissions);
}

TEST_F(AccountTablesTest, CharacterTableEmptiesEverySlotAndSelectsSlotZeroWhenNoneIs)
{
    // 3 means no slot is selected, the state in which the load has to choose one.
    ASSERT_EQ(m_vAccount->a_btSlotIndex(), 3);
    // Makes a character in slot 2 without selecting it, so that the load has something to clear in
    // a slot its table does not name.
    ASSERT_TRUE(m_vAccount->GetCharacterDB(2));
    ASSERT_TRUE(m_vAccount->LoadCHARs(Rows({{{"Slot Index", "1"}, {"Class ID", "2"}, {"EXP", "50"}}})));
    // The selection goes from 3 to 0 although the only row fills slot 1, so the selected slot can
    // be empty after a load.
    EXPECT_EQ(m_vAccount->a_btSlotIndex(), 0);
    EXPECT_FALSE(Char(0));
    EXPECT_FALSE(Char(2));
    ASSERT_TRUE(Char(1));
    EXPECT_EQ(Char(1)->a_vClassData()->a_iID(), 2);
    EXPECT_EQ(Char(1)->a_lEXP(), 50);

    // No rows: every slot empty, the selection kept.
    ASSERT_TRUE(m_vAccount->ResetSlotIndex(1));
    EXPECT_TRUE(m_vAccount->LoadCHARs(Rows({})));
    EXPECT_FALSE(Char(1));
    EXPECT_EQ(m_vAccount->a_btSlotIndex(), 1);
}

TEST_F(AccountTablesTest, CharacterRowsWithoutASlotOrClassFailTheTableAfterTheRowsBefore)
{
    // This row comes first in each table. Its character must survive the failure of the second
    // row: rows are applied one by one and are not rolled back.
    const Fields vGood = {{"Slot Index", "0"}, {"Class ID", "1"}};
    const std::vector<Fields> vBadRows = {
        {{"Class ID", "1"}},                        // no slot: 3
        {{"Slot Index", "256"}, {"Class ID", "1"}}, // would wrap to slot 0 as a byte
        {{"Slot Index", "-1"}, {"Class ID", "1"}},
        {{"Slot Index", "1"}},                      // class 0
        {{"Slot Index", "1"}, {"Class ID", "9"}},   // no class row
        {{"Slot Index", "1"}, {"Class ID", "@@@"}}, // not Base64
    };
    // The rounds do not disturb each other, because each load empties the slots before it reads
    // its first row.
    for (std::size_t i = 0; i < vBadRows.size(); ++i) {
        auto vTable = Rows({vGood, vBadRows[i]});
        // Rows encodes whatever it is given, so the "@@@" in the list above would arrive as valid
        // Base64 of that text. Only replacing the stored value afterwards gives the reader
        // something it cannot decode.
        if (i + 1 == vBadRows.size()) {
            // A value stored without its encoding.
            vTable.Items()[1].Set("Class ID", engine::Json("@@@"));
        }
        EXPECT_FALSE(m_vAccount->LoadCHARs(vTable)) << i;
        EXPECT_TRUE(Char(0)) << i;
        EXPECT_FALSE(Char(1)) << i;
        EXPECT_FALSE(Char(2)) << i;
    }
}

TEST_F(AccountTablesTest, ItemTableWearsItemsInTheGearSetsWhoseKeyReadsOne)
{
    LoadTwoCharacters();
    // The weapon is worn in sets 0 and 2 at once, and the helmet's flags differ between 2 and 1.
    // The last row has no gear set keys, so its item only goes into the inventory of slot 1.
    ASSERT_TRUE(m_vAccount->LoadITEMs(
        Rows({ItemRow(0, iWeaponID, 501,
                      {{"Gear SET0", "1"}, {"Gear SET1", "0"}, {"Gear SET2", "1"}, {"Upgrade", "4"}}),
              ItemRow(0, iHelmetID, 502, {{"Gear SET0", "2"}, {"Gear SET1", "1"}}),
              ItemRow(0, 999, 503, {{"Gear SET0", "1"}}), // no chart row: skipped
              ItemRow(1, iSubWeaponID, 504)})));

    auto vCHAR = Char(0);
    // Two of the three rows for slot 0 count. Item 999 is skipped without failing the table,
    // unlike a row whose slot has no character.
    ASSERT_EQ(vCHAR->a_vITEMs().size(), 2u);
    auto vWeapon = m_vAccount->GetItem(501);
    ASSERT_TRUE(vWeapon);
    EXPECT_EQ(vWeapon->a_iUpgrade(), 4);
    // Items read from a table are not marked as new.
    EXPECT_FALSE(vWeapon->a_bNew());
    using S = JQ_GearSetType;
    // Gives the GUID of the item worn on the part in that set, or 0 for none. This is clear
    // because no row here uses GUID 0.
    const auto Worn = [&](JQ_EquipPart ePart, S eSet) {
        auto vGear = vCHAR->GetGearItem(ePart, eSet);
        return vGear ? vGear->a_lGUID() : 0;
    };
    EXPECT_EQ(Worn(JQ_EquipPart::weapon, S::set_0), 501);
    EXPECT_EQ(Worn(JQ_EquipPart::weapon, S::set_1), 0);
    EXPECT_EQ(Worn(JQ_EquipPart::weapon, S::set_2), 501);
    // 2 counts as not worn.
    EXPECT_EQ(Worn(JQ_EquipPart::helmet, S::set_0), 0);
    EXPECT_EQ(Worn(JQ_EquipPart::helmet, S::set_1), 502);
    ASSERT_EQ(Char(1)->a_vITEMs().size(), 1u);

    // A reload empties inventories and gear sets first.
    ASSERT_TRUE(m_vAccount->LoadITEMs(Rows({ItemRow(1, iSubWeaponID, 505)})));
    // The new table names slot 1 only, yet slot 0 is emptied too: clearing covers the characters
    // the table does not mention.
    EXPECT_TRUE(vCHAR->a_vITEMs().empty());
    EXPECT_EQ(Worn(JQ_EquipPart::weapon, S::set_0), 0);
}

TEST_F(AccountTablesTest, RowsOfStageSkillAndItemTablesForAnEmptySlotFail)
{
    LoadTwoCharacters();
    // In order: a slot without a character, no slot key, a negative slot, and 258, which would
    // become 2 if cut to a byte (258 - 256).
    const std::vector<Fields> vSlots = {
        {{"Slot Index", "2"}}, {}, {{"Slot Index", "-2"}}, {{"Slot Index", "258"}}};
    for (const auto& vSlot : vSlots) {
        Fields vItem = {{"Item ID", std::to_string(iWeaponID)}};
        Fields vStage = {{"Stage ID", "10101"}};
        Fields vSkill = {{"Skill ID", std::to_string(iActiveSkillID)}};
        // Gives the three rows the same slot keys. For the empty entry nothing is added, so the
        // rows have no slot key.
        for (auto* vRow : {&vItem, &vStage, &vSkill}) {
            vRow->insert(vRow->end(), vSlot.begin(), vSlot.end());
        }
        EXPECT_FALSE(m_vAccount->LoadITEMs(Rows({ItemRow(0, iWeaponID, 1), vItem})));
        // The good row before the bad one stays. The count is 1 in each round and does not grow,
        // because each load empties the inventory first.
        EXPECT_EQ(Char(0)->a_vITEMs().size(), 1u);
        EXPECT_FALSE(m_vAccount->LoadSTAGEs(Rows({{{"Slot Index", "0"}, {"Stage ID", "10101"}}, vStage})));
        EXPECT_EQ(Char(0)->a_dicSTAGEs().size(), 1u);
        EXPECT_FALSE(m_vAccount->LoadSKILLs(Rows({vSkill})));
    }
}

TEST_F(AccountTablesTest, StageTableKeysRecordsByStageAndSkipsUnknownStages)
{
    LoadTwoCharacters();
    // Stage 77777 has no chart row and is skipped while the load still succeeds. Stage 10101 comes
    // twice for slot 0: the second row replaces the record, so Failed ends at 4 and not at 1 + 4 =
    // 5.
    ASSERT_TRUE(
        m_vAccount->LoadSTAGEs(Rows({{{"Slot Index", "0"}, {"Stage ID", "10101"}, {"Failed", "1"}},
                                     {{"Slot Index", "0"}, {"Stage ID", "77777"}},
                                     {{"Slot Index", "1"}, {"Stage ID", "10102"}},
                                     {{"Slot Index", "0"}, {"Stage ID", "10101"}, {"Failed", "4"}}})));
    const auto& vStages = Char(0)->a_dicSTAGEs();
    ASSERT_EQ(vStages.Keys(), std::vector<int>{10101});
    // The later row of a stage wins.
    EXPECT_EQ(vStages.at(10101)->a_iFailed(), 4);
    // Records are held per character, so the row of slot 1 does not show up in slot 0.
    EXPECT_EQ(Char(1)->a_dicSTAGEs().Keys(), std::vector<int>{10102});

    ASSERT_TRUE(m_vAccount->LoadSTAGEs(Rows({})));
    EXPECT_TRUE(Char(0)->a_dicSTAGEs().empty());
}

TEST_F(AccountTablesTest, SkillTableSlotsOnlySkillsWhoseEquipFlagIsOne)
{
    LoadTwoCharacters();
    // Both known skills are of the same group and would compete for one skill slot, so a flag of 2
    // read as equipped would show there. Skill 42 has no chart row and is dropped in spite of its
    // flag of 1.
    ASSERT_TRUE(m_vAccount->LoadSKILLs(
        Rows({{{"Slot Index", "0"}, {"Skill ID", std::to_string(iActiveSkillID)}, {"IsEquip", "1"}},
              {{"Slot Index", "0"}, {"Skill ID", std::to_string(iSecondSkillID)}, {"IsEquip", "2"}},
              {{"Slot Index", "0"}, {"Skill ID", "42"}, {"IsEquip", "1"}}})));
    auto vCHAR = Char(0);
    // The skill with flag 2 is still among the character's skills; the flag decides only about the
    // slot.
    EXPECT_EQ(vCHAR->a_dicSKILLs().Keys(), (std::vector<int>{iActiveSkillID, iSecondSkillID}));
    const auto& vSlot = vCHAR->a_vSkillSLOTs()[static_cast<std::size_t>(JQ_SkillSLOT::skill_TakeDown)];
    ASSERT_TRUE(vSlot);
    EXPECT_EQ(vSlot->a_iID(), iActiveSkillID);
    EXPECT_TRUE(vCHAR->a_dicSKILLs().at(iActiveSkillID)->a_IsEquip());
    EXPECT_FALSE(vCHAR->a_dicSKILLs().at(iSecondSkillID)->a_IsEquip());
}

TEST_F(AccountTablesTest, AncientRowsReachOnlyTheCharacterOfAValidSlotWithItsSerial)
{
    LoadTwoCharacters();
    // Only the first row fits, with slot 0 and serial 11. The second names slot 1, whose serial is
    // 12 and not 99; the others name an empty slot, slots out of range or none. Such rows are
    // passed over and the load succeeds, where the item, stage and skill tables would fail.
    ASSERT_TRUE(m_vAccount->LoadAncient(Rows({{{"Slot Index", "0"}, {"Serial No", "11"}, {"Group ID", "1"}},
                                              {{"Slot Index", "1"}, {"Serial No", "99"}},
                                              {{"Slot Index", "2"}, {"Serial No", "11"}},
                                              {{"Slot Index", "7"}, {"Serial No", "11"}},
                                              {{"Slot Index", "-1"}, {"Serial No", "11"}},
                                              {{"Serial No", "11"}}})));
    ASSERT_TRUE(Char(0)->a_dicAncientForce());
    EXPECT_EQ(Char(0)->a_dicAncientForce()->size(), 1u);
    // A character that no row reached may have no map or an empty one; both are accepted.
    EXPECT_TRUE(!Char(1)->a_dicAncientForce() || Char(1)->a_dicAncientForce()->empty());

    // A reload clears them first.
    ASSERT_TRUE(m_vAccount->LoadAncient(Rows({})));
    EXPECT_TRUE(Char(0)->a_dicAncientForce()->empty());
    EXPECT_FALSE(m_vAccount->LoadAncient(engine::Json()));
}

TEST_F(AccountTablesTest, ResourceTableKeepsUnlistedAmountsOfTheSameAccountOnly)
{
    // The serial number tells the reader whose amounts it holds, so it is set before the first
    // load.
    m_vAccount->a_lSerialNO(100);
    ASSERT_TRUE(
        m_vAccount->LoadRESOURCEs(Rows({{{"Type", "1"}, {"Count", "500"}, {"MaxTime", "2026-01-02 03:04:05"}},
                                        {{"Type", "303"}, {"Count", "4"}}})));
    EXPECT_EQ(m_vAccount->a_lGold(), 500);
    EXPECT_EQ(m_vAccount->GetResourceChargeTime(JQ_ResourceType::gold).Year(), 2026);
    // A listed type without "MaxTime" gets the minimum time. A type that is not held at all reads
    // as the maximum time, as checked further down.
    EXPECT_EQ(m_vAccount->GetResourceChargeTime(JQ_ResourceType::daily_key), engine::DateTime::MinValue());

    // Only gold listed: the key stays; a new type without count is 0.
    ASSERT_TRUE(m_vAccount->LoadRESOURCEs(Rows({{{"Type", "1"}, {"Count", "700"}}, {{"Type", "2"}}})));
    EXPECT_EQ(m_vAccount->a_lGold(), 700);
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::daily_key), 4);
    EXPECT_EQ(m_vAccount->a_lZiro(), 0);
    EXPECT_EQ(m_vAccount->GetResourceChargeTime(JQ_ResourceType::ziro), engine::DateTime::MinValue());
    // No count for a known type keeps its amount.
    ASSERT_TRUE(m_vAccount->LoadRESOURCEs(Rows({{{"Type", "303"}}})));
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::daily_key), 4);

    // Another account: nothing of the last one stays, listed or not.
    m_vAccount->a_lSerialNO(200);
    // The rows are for serial 200 while the amounts held are from serial 100, so the 4 daily keys
    // go even though this table does not list them.
    ASSERT_TRUE(m_vAccount->LoadRESOURCEs(Rows({{{"Type", "1"}, {"Count", "9"}}})));
    EXPECT_EQ(m_vAccount->a_lGold(), 9);
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::daily_key), 0);
    EXPECT_EQ(m_vAccount->GetResourceChargeTime(JQ_ResourceType::daily_key), engine::DateTime::MaxValue());

    // Another world of the same serial, seen first by its account table.
    m_vAccount->AddResources(JQ_ResourceType::fame, 3);
    // Only the world changes and the serial stays 200, so the serial alone does not identify an
    // account.
    JQ_ResMGR::a_inst()->a_iWorldServerID(JQ_ResMGR::a_inst()->a_iWorldServerID() + 1);
    // This test has loaded no account table before, so version 1 is accepted as the first one. The
    // table lists no resources, yet loading it drops the old amounts.
    ASSERT_TRUE(m_vAccount->LoadAccount(Row({{"API Version", "1"}})));
    // Gold was 9 and fame had just been raised by 3.
    EXPECT_EQ(m_vAccount->a_lGold(), 0);
    EXPECT_EQ(m_vAccount->a_lFame(), 0);
}

TEST_F(AccountTablesTest, LocalFileReadsNumberedTablesUntilOneIsMissingOrRefused)
{
    LoadTwoCharacters();
    m_vAccount->a_lSerialNO(5);
    ASSERT_TRUE(m_vAccount->LoadRESOURCEs(Rows({{{"Type", "1"}, {"Count", "10"}}})));
    // Sets the version that the account tables in the file are compared with: 3 passes and 4 is
    // refused.
    ASSERT_TRUE(m_vAccount->LoadAccount(Row({{"API Version", "3"}, {"File Version", "1"}})));
    EXPECT_FALSE(engine::FileExists(JQ_AccountCtrl::a_strDataPath()));
    // Without a file the call changes nothing, so gold stays at 10.
    m_vAccount->LoadFromFILE();
    EXPECT_EQ(m_vAccount->a_lGold(), 10);

    // The type is an encoded field like those of a row, while "Values" takes the whole table as a
    // nested tree.
    const auto Table = [](JQ_TableType eType, engine::Json vValues) {
        auto vTable = Row({{"Table Type", std::to_string(static_cast<int>(eType))}});
        vTable.Set("Values", std::move(vValues));
        return vTable;
    };
    // Takes the root by value, so the test can keep changing its own copy and write it again.
    const auto Write = [&](engine::Json vRoot) {
        const auto vSaved = JQ_JSONCtrl::SaveToDataFile(JQ_AccountCtrl::a_strDataPath(), vRoot);
        ASSERT_TRUE(vSaved) << vSaved.Error();
    };

    // "table1" is missing: "table2" is never read.
    auto vRoot = engine::Json::Object();
    vRoot.Set("table0", Table(JQ_TableType::Account, Row({{"API Version", "3"}, {"File Version", "8"}})));
    vRoot.Set("table2", Table(JQ_TableType::Resource, Rows({{{"Type", "1"}, {"Count", "77"}}})));
    Write(vRoot);
    m_vAccount->LoadFromFILE();
    // The account table before the gap was applied, taking the file version from 1 to 8. Gold
    // stays at 10 and not 77, which shows that reading stopped at the gap.
    EXPECT_EQ(m_vAccount->a_lVerFILE(), 8);
    EXPECT_EQ(m_vAccount->a_lGold(), 10);

    // Another API version stops at the account table.
    vRoot.Set("table0", Table(JQ_TableType::Account, Row({{"API Version", "4"}, {"File Version", "9"}})));
    // With this table the numbers 0 to 2 are complete, so from here on only a refused table can
    // stop the reading. Gold would be 66 after this table and 77 after "table2".
    vRoot.Set("table1", Table(JQ_TableType::Resource, Rows({{{"Type", "1"}, {"Count", "66"}}})));
    Write(vRoot);
    m_vAccount->LoadFromFILE();
    EXPECT_EQ(m_vAccount->a_lVerFILE(), 8);
    EXPECT_EQ(m_vAccount->a_lGold(), 10);

    // The same version reads every table in order.
    vRoot.Set("table0", Table(JQ_TableType::Account, Row({{"API Version", "3"}, {"File Version", "9"}})));
    Write(vRoot);
    m_vAccount->LoadFromFILE();
    EXPECT_EQ(m_vAccount->a_lVerFILE(), 9);
    // "table1" sets 66 and then "table2" sets 77. Read in the opposite order, the result would be
    // 66.
    EXPECT_EQ(m_vAccount->a_lGold(), 77);

    // Writing is a hook that keeps no copy.
    ASSERT_TRUE(engine::RemoveAll(JQ_AccountCtrl::a_strDataPath()));
    // The file was removed just before, so if one exists after this call, the call wrote it.
    m_vAccount->SaveToFILE(12);
    EXPECT_FALSE(engine::FileExists(JQ_AccountCtrl::a_strDataPath()));
}

} // namespace
