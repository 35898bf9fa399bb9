// The stand-in's rules for what a character keeps: wearing and taking off gear in
// three gear sets, the current set, locks, the inventory's size and sales, played
// over real HTTP against a small set of packed charts.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChartSheets.h"
#include "ServerProcess.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/device/Settings.h"
#include "engine/io/DataFile.h"
#include "engine/io/Files.h"

namespace {

namespace fs = std::filesystem;
using Query = std::vector<std::pair<std::string, std::string>>;
using Sheet = std::vector<std::map<std::string, std::string>>;
using Fields = std::map<std::string, std::string>;

// Weapons of class 1 (1100) and class 2 (1200), an armour for all (1101) and a ring
// (1109) worth 333 × 1.5 gold.
constexpr const char* kWeapon = "1100";
constexpr const char* kOtherClassWeapon = "1200";
// Worn on part 9 and open to both classes (iClass "0"), so either character can hold one. The
// equip, lock and sale tests can use rings without a class refusal getting in the way.
constexpr const char* kRing = "1109";

// Each test gets a fixture of its own: SetUp writes the charts, starts a server on them and
// prepares one account. The helpers then speak for that account through m_serial and m_characters,
// so they work only once SetUp has passed.
class InventoryRulesTest : public ::testing::Test {
protected:
    // A failed ASSERT here ends the setup, and GoogleTest then skips the test body, so no test
    // runs against a half-prepared server.
    void SetUp() override
    {
        ASSERT_TRUE(engine::Settings::LoadFrom(engine::Settings::InstallFolder() / "deployment.json").Ok());
        m_root = engine::Settings::DataFolder() / "devserver-inventory";
        // The folder's name is fixed, so the state and package of an earlier run would still be
        // there and mix with this one's.
        ASSERT_TRUE(engine::RemoveAll(m_root).Ok());
        auto charts = engine::Json::Object();
        // Class 1 starts with an armour of its own, which the prepared items replace.
        charts.Set("JQ_CLASS_CHART", Packed({{{"iID", "1"}, {"iGroup0", "201"}}, {{"iID", "2"}}}));
        // Group 201, named by iGroup0 of class 1 above, leads to item 1101 here. Class 2 names no
        // group.
        charts.Set("JQ_ITEM_EXT_CHART", Packed({{{"iID", "1"}, {"iGroupID", "201"}, {"iItemID", "1101"}}}));
        // iNeedZiro is the price of reaching its own row, not of leaving it: going from 60 to 80
        // costs the 50 of row 2, and from 80 to 100 the 100 of row 3.
        charts.Set("JQ_INVENTORY_LEVEL_CHART",
                   Packed({{{"iID", "1"}, {"iMAX", "60"}, {"iNeedZiro", "0"}},
                           {{"iID", "2"}, {"iMAX", "80"}, {"iNeedZiro", "50"}},
                           {{"iID", "3"}, {"iMAX", "100"}, {"iNeedZiro", "100"}}}));
        // Builds one item row. The parts that vary are the id, the body part and the class, where
        // "0" fits every class; the rest is shared, so all items sell by the same core level and
        // rate.
        auto item = [](std::string id, std::string part, std::string classCode) {
            return Fields{{"iID", id},     {"btEquipPartID", part}, {"iClass", classCode},
                          {"btType", "0"}, {"iCoreLevel", "1"},     {"fCostRate", "1.5"}};
        };
        charts.Set("JQ_ITEM_CHART", Packed({item(kWeapon, "0", "1"), item("1101", "1", "0"),
                                            item(kOtherClassWeapon, "0", "2"), item(kRing, "9", "0")}));
        charts.Set("JQ_CORE_LEVEL_CHART", Packed({{{"iID", "1"}, {"iSalePrice", "333"}}}));
        const fs::path package = m_root / "package";
        ASSERT_TRUE(engine::SaveDataFile(package / "Charts/jq_rules_chart.vorp", "jq_rules_chart.vorp",
                                         engine::Settings::DataFileSalt(), charts)
                        .Ok());
        // Started only after the chart file is written, since the server is handed that package
        // folder.
        m_server = std::make_unique<ServerProcess>(m_root / "state", package);
        ASSERT_GT(m_server->HttpPort(), 0) << m_server->ErrorOutput();

        // Slot 0 (class 1, selected) and slot 1 (class 2), each with the items below.
        const std::string description = R"({"id": "keeper", "device": "device-k",
            "tables": {"2": [{"Type": "1", "Count": "1000", "MaxTime": "2020-01-01 00:00:00"},
                             {"Type": "2", "Count": "170", "MaxTime": "2020-01-01 00:00:00"}]},
            "characters": [
              {"slot": 0, "items": [
                {"GUID": "11", "Item ID": "1100", "Gear SET0": "1", "Gear SET2": "1"},
                {"GUID": "12", "Item ID": "1200"},
                {"GUID": "13", "Item ID": "1109", "Gear SET0": "1"},
                {"GUID": "14", "Item ID": "1109", "Gear SET1": "1"},
                {"GUID": "15", "Item ID": "1109"},
                {"GUID": "16", "Item ID": "1109"},
                {"GUID": "17", "Item ID": "1109", "Lock": "1"},
                {"GUID": "18", "Item ID": "1100"}]},
              {"slot": 1, "items": [{"GUID": "21", "Item ID": "1109"}]}]})";
        const auto added = m_server->Get("/control/account", description);
        ASSERT_EQ(added.status, 200) << added.body;
        m_serial = engine::Json::Parse(added.body).tree["serial"].Text();
        // The serials of the characters are given out by the server, so they are read back from
        // the load and kept by slot for the calls that need lCharNo.
        for (const auto& character : Table(3)) {
            m_characters[character.at("Slot Index")] = character.at("Serial No");
        }
        // Both slots must be there, or the later m_characters.at calls would throw.
        ASSERT_EQ(m_characters.size(), 2u);
    }

    // Makes a call in the name of the prepared account: the caller passes just the fields of its
    // own call, and the token, device and account number are put in front. The query is taken by
    // value because it is changed here.
    engine::Json Account(const std::string& call, Query query) const
    {
        query.insert(query.begin(), {{"TOKEN", "01"}, {"strDeviceID", "device-k"}, {"lAccNo", m_serial}});
        return m_server->Call("world1", call, query);
    }

    // The decoded rows of one table type of a data load.
    std::vector<Fields> Table(int type) const { return LoadedTable(*m_server, m_serial, type); }

    // Each item of the account by GUID: its gear-set flags and lock, "set0 set1 set2 lock".
    std::map<std::string, std::string> Items() const
    {
        std::map<std::string, std::string> items;
        for (const auto& row : Table(4)) {
            // A ring worn in set 1 and unlocked reads "010 0". Since at() throws on a missing
            // column, a load that drops one of these fields fails the test instead of passing as
            // empty.
            items[row.at("GUID")] =
                row.at("Gear SET0") + row.at("Gear SET1") + row.at("Gear SET2") + " " + row.at("Lock");
        }
        return items;
    }

    // Gives the count as the load's text, "1" being gold and "2" odin. Without a row of that type
    // it gives an empty string, which equals no expected count.
    std::string Resource(const std::string& type) const
    {
        for (const auto& row : Table(2)) {
            if (row.at("Type") == type) {
                return row.at("Count");
            }
        }
        return "";
    }

    // A serial of "0" leaves that half of the call out, so one call can wear, take off or do both.
    // With allRelease "1" the released item leaves every set, with "0" only the named one. The
    // values are text so that tests can send ones out of range.
    engine::Json Equip(const std::string& set, const std::string& allRelease, const std::string& equip,
                       const std::string& release) const
    {
        return Account("jq_item_equip", {{"lVerFILE", "0"},
                                         {"btGearSetID", set},
                                         {"btAllRelease", allRelease},
                                         {"lEquipSerialNo", equip},
                                         {"lReleaseSerialNo", release}});
    }

    // Takes a slot, not a serial, and throws for a slot that was not prepared; the unknown
    // character is therefore tried through Account directly.
    engine::Json LevelUp(const std::string& slot) const
    {
        return Account("jq_inven_levelup", {{"lCharNo", m_characters.at(slot)}});
    }

    fs::path m_root;
    std::unique_ptr<ServerProcess> m_server;
    std::string m_serial;
    // Slot index to character serial, the value sent as lCharNo.
    std::map<std::string, std::string> m_characters;
};

TEST_F(InventoryRulesTest, PreparedItemsTakeThePlaceOfTheStartGear)
{
    const auto items = Items();
    std::vector<std::string> guids;
    for (const auto& [guid, state] : items) {
        guids.push_back(guid);
    }
    // The map sorts by GUID, so the order is fixed. Had class 1 kept its start armour, a tenth
    // GUID would show up here.
    EXPECT_EQ(guids, (std::vector<std::string>{"11", "12", "13", "14", "15", "16", "17", "18", "21"}));
    EXPECT_EQ(items.at("11"), "101 0");
    EXPECT_EQ(items.at("17"), "000 1");
    for (const auto& row : Table(4)) {
        EXPECT_EQ(row.at("Upgrade"), "1") << "a new item's fields fill what is not given";
    }

    // Names the same account and device as the setup, so a description applied in part before the
    // refusal would show in the comparison below.
    const auto refused = m_server->Get("/control/account", R"({"id": "keeper", "device": "device-k",
        "characters": [{"slot": 0, "items": [{"GUID": "31", "Item ID": "4242"}]}]})");
    EXPECT_EQ(refused.status, 400) << "no item row";
    EXPECT_EQ(Items(), items) << "a refused description changes nothing";
}

TEST_F(InventoryRulesTest, RefusesEquipsAndTakeOffsThatNameNoGearOfTheSelectedCharacter)
{
    struct Case {
        const char* what;
        std::string set, allRelease, equip, release;
    };
    // Set 0 is named unless the set itself is at fault. In the class case the take-off of 11 would
    // be valid alone, so the unchanged items also show that a refused call does not carry out its
    // good half.
    const std::vector<Case> cases = {
        {"an unknown serial", "0", "0", "999", "0"},
        {"another character's item", "0", "0", "21", "0"},
        {"a set outside 0 to 2", "3", "0", "15", "0"},
        {"a negative set", "-1", "0", "15", "0"},
        {"a class the item does not fit", "0", "0", "12", "11"},
        {"a take-off of an item worn in another set only", "0", "0", "0", "14"},
        {"a take-off of an item worn nowhere", "0", "1", "0", "15"},
        {"a take-off of an unknown serial", "0", "1", "0", "999"},
        {"a take-off of another character's item", "0", "1", "0", "21"},
    };
    const auto before = Items();
    // The cases run one after another on the same server, so the single comparison at the end
    // covers them all.
    for (const auto& refused : cases) {
        const auto reply = Equip(refused.set, refused.allRelease, refused.equip, refused.release);
        EXPECT_EQ(Field(reply, 0, 0, "Result"), "-1") << refused.what;
        EXPECT_FALSE(reply.Contains("table2")) << refused.what;
    }
    EXPECT_EQ(Items(), before) << "a refusal changes nothing";
}

TEST_F(InventoryRulesTest, WearsInOneSetAndTakesOffFromOneOrEverySet)
{
    // A ring in set 0 in place of the one worn there; the ring of set 1 stays.
    auto worn = Equip("0", "0", "15", "13");
    ASSERT_EQ(Field(worn, 0, 0, "Result"), "0");
    // Both changed items come back, the one put on first and the one taken off second.
    ASSERT_EQ(worn["table2"].Count(), 2u);
    EXPECT_EQ(Field(worn, 2, 0, "GUID"), "15");
    EXPECT_EQ(Field(worn, 2, 0, "Gear SET0"), "1");
    EXPECT_EQ(Field(worn, 2, 1, "GUID"), "13");
    EXPECT_EQ(Field(worn, 2, 1, "Gear SET0"), "0");
    // The Result in this table matches the allRelease flag sent: "0" for leaving one set, "1"
    // further down for leaving every set.
    EXPECT_EQ(Field(worn, 3, 0, "Result"), "0");
    EXPECT_EQ(Field(worn, 3, 0, "Release GUID"), "13");

    // Off set 1 alone, then the weapon of sets 0 and 2 off every set.
    auto off = Equip("1", "0", "0", "14");
    ASSERT_EQ(Field(off, 0, 0, "Result"), "0");
    ASSERT_EQ(off["table2"].Count(), 1u);
    EXPECT_EQ(Field(off, 2, 0, "GUID"), "14");
    EXPECT_EQ(Field(off, 2, 0, "Gear SET1"), "0");
    // Names set 0 only, yet item 11 is also worn in set 2; the flag is what clears both.
    auto offEverywhere = Equip("0", "1", "0", "11");
    ASSERT_EQ(Field(offEverywhere, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(offEverywhere, 2, 0, "Gear SET0") + Field(offEverywhere, 2, 0, "Gear SET2"), "00");
    EXPECT_EQ(Field(offEverywhere, 3, 0, "Result"), "1");
    EXPECT_EQ(Field(offEverywhere, 3, 0, "Release GUID"), "11");

    // Wearing the other weapon in set 2 with the first one named to leave every set.
    Equip("2", "0", "11", "0");
    // Item 11 was put back into set 2 just before, so this call has something to take off while 18
    // takes its place.
    auto shifted = Equip("2", "1", "18", "11");
    ASSERT_EQ(Field(shifted, 0, 0, "Result"), "0");

    // Read from a new load, which shows that the changes were kept and not merely answered.
    const auto items = Items();
    EXPECT_EQ(items.at("11"), "000 0");
    EXPECT_EQ(items.at("13"), "000 0");
    EXPECT_EQ(items.at("14"), "000 0");
    EXPECT_EQ(items.at("15"), "100 0");
    EXPECT_EQ(items.at("18"), "001 0");
}

TEST_F(InventoryRulesTest, ChangesTheCurrentGearSetOfACharacterOfTheAccount)
{
    // Called without the Account helper, as this call sends no device or account number. Slot 1 is
    // not the selected character, so the change does not depend on the selection.
    auto changed = m_server->Call("world1", "jq_gearset_change",
                                  {{"TOKEN", "01"}, {"lCharNo", m_characters.at("1")}, {"btSetID", "2"}});
    ASSERT_EQ(Field(changed, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(changed, 0, 0, "SetID"), "2");
    EXPECT_EQ(Field(changed, 0, 0, "SlotID"), "1");

    // A set out of range is refused in the reply's row; a character of no account of
    // that world, as a failed call.
    struct Refused {
        // The order of the fields matters: the failure message below reads the character from the
        // second and the set from the third.
        Query query;
        const char* rowResult;
        const char* callResult;
    };
    // An empty rowResult stands for a reply without a Result in its row. The last case names a
    // real character but another token, and so another world.
    const std::vector<Refused> refused = {
        {{{"TOKEN", "01"}, {"lCharNo", m_characters.at("0")}, {"btSetID", "3"}}, "-1", "0"},
        {{{"TOKEN", "01"}, {"lCharNo", m_characters.at("0")}, {"btSetID", "-1"}}, "-1", "0"},
        {{{"TOKEN", "01"}, {"lCharNo", "4242"}, {"btSetID", "1"}}, "", "-1"},
        {{{"TOKEN", "02"}, {"lCharNo", m_characters.at("0")}, {"btSetID", "1"}}, "", "-1"},
    };
    for (const auto& [query, rowResult, callResult] : refused) {
        const auto reply = m_server->Call("world1", "jq_gearset_change", query);
        EXPECT_EQ(Field(reply, 0, 0, "Result"), rowResult) << query[1].second << " set " << query[2].second;
        EXPECT_EQ(engine::Base64DecodeText(reply["result"].Text()).value_or(""), callResult);
    }
    std::map<std::string, std::string> sets;
    for (const auto& character : Table(3)) {
        sets[character.at("Slot Index")] = character.at("Gear SET");
    }
    // Slot 0 is still at its first set after the refusals, and slot 1 holds the 2 from the
    // accepted call.
    EXPECT_EQ(sets, (std::map<std::string, std::string>{{"0", "0"}, {"1", "2"}}));
}

// The call carries no wanted state, only a serial, so sending it twice would undo it. Item 21
// starts unlocked and 17 locked, which covers both directions; 21 belongs to the unselected
// character, which an equip would refuse.
TEST_F(InventoryRulesTest, ALockCallTurnsTheLockOfAnItemOfTheAccountOver)
{
    auto locked = Account("jq_item_lock", {{"lSerialNo", "21"}});
    ASSERT_EQ(Field(locked, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(locked, 1, 0, "GUID"), "21");
    EXPECT_EQ(Field(locked, 1, 0, "LOCK"), "1");
    auto unlocked = Account("jq_item_lock", {{"lSerialNo", "17"}});
    EXPECT_EQ(Field(unlocked, 1, 0, "LOCK"), "0");
    EXPECT_EQ(Field(Account("jq_item_lock", {{"lSerialNo", "999"}}), 0, 0, "Result"), "-1");

    const auto items = Items();
    EXPECT_EQ(items.at("21"), "000 1");
    EXPECT_EQ(items.at("17"), "000 0");
}

TEST_F(InventoryRulesTest, EnlargesTheInventoryRowByRowForOdinUpToTheLast)
{
    // What to expect after each call. For a refusal, odin and the three size fields hold the
    // unchanged state.
    struct Step {
        const char* slot;
        std::string result, odin, size, needOdin, nextSize;
    };
    // Slot 0 climbs 60 → 80 → 100 (the top: no price, its own size next) and is
    // refused at the top; slot 1, at 60, then lacks the 50 odin.
    const std::vector<Step> steps = {
        {"0", "0", "120", "80", "100", "100"},
        {"0", "0", "20", "100", "0", "100"},
        {"0", "-10", "20", "100", "0", "100"},
        {"1", "-20", "20", "60", "50", "80"},
    };
    for (const auto& step : steps) {
        const auto reply = LevelUp(step.slot);
        // An ASSERT, since each later step builds on the odin and sizes left by the ones before.
        ASSERT_EQ(Field(reply, 0, 0, "Result"), step.result) << "slot " << step.slot << " to " << step.size;
        if (step.result == "0") {
            EXPECT_EQ(Field(reply, 1, 0, "Type"), "2");
            EXPECT_EQ(Field(reply, 1, 0, "Count"), step.odin);
            EXPECT_EQ(Field(reply, 2, 0, "Inven MAX"), step.size);
            EXPECT_EQ(Field(reply, 2, 0, "Inven Need Ziro"), step.needOdin);
            EXPECT_EQ(Field(reply, 2, 0, "Inven Next Count"), step.nextSize);
        } else {
            EXPECT_FALSE(reply.Contains("table2"));
        }
        EXPECT_EQ(Resource("2"), step.odin);
        // The load must tell the same size, price and next size as the reply did, and after a
        // refusal the same as before it.
        for (const auto& character : Table(3)) {
            if (character.at("Slot Index") == step.slot) {
                EXPECT_EQ(character.at("Inven MAX") + " " + character.at("Inven Need Ziro") + " " +
                              character.at("Inven Next Count"),
                          step.size + " " + step.needOdin + " " + step.nextSize);
            }
        }
    }
    // An unknown character gives -1, apart from -10 at the top row and -20 for too little odin.
    EXPECT_EQ(Field(Account("jq_inven_levelup", {{"lCharNo", "4242"}}), 0, 0, "Result"), "-1");
}

TEST_F(InventoryRulesTest, SellsOnlyTheSelectedCharactersUnwornUnlockedItemsAtTruncatedPrices)
{
    // Two free rings, the locked one, a worn one, slot 1's ring and an unknown serial.
    auto upload = engine::Json::Object();
    upload.Set("v2", "device-k");
    upload.Set("v3", m_serial);
    upload.Set("v4", "0");
    // v5 is the number of serials that count: the first six of the ten places v6 to v15, the rest
    // being filled with "0".
    upload.Set("v5", "6");
    const std::vector<std::string> serials = {"15", "16", "17", "13", "21", "999", "0", "0", "0", "0"};
    for (std::size_t i = 0; i < serials.size(); ++i) {
        upload.Set("v" + std::to_string(6 + i), serials[i]);
    }
    auto blocks = engine::Json::Array();
    blocks.Add(std::move(upload));
    const auto sold = m_server->Call("world1", "jq_item_sell", {{"TOKEN", "01"}, {"DATA", blocks.ToText()}});
    ASSERT_EQ(sold["DATA"].Count(), 1u);
    const auto& block = sold["DATA"][0];
    // Items that may not be sold are passed over without failing the call; just the two sold ones
    // are listed below.
    EXPECT_EQ(Field(block, 0, 0, "Result"), "0");
    ASSERT_EQ(block["table2"].Count(), 2u);
    EXPECT_EQ(Field(block, 2, 0, "Delete GUID"), "15");
    EXPECT_EQ(Field(block, 2, 1, "Delete GUID"), "16");
    // 333 × 1.5 = 499.5 a ring, truncated each: 998, not 999.
    EXPECT_EQ(Field(block, 1, 0, "Count"), "1998");
    // 1000 gold at the start plus 2 × 499 makes 1998; rounding down only the sum would have given
    // 1999.
    EXPECT_EQ(Resource("1"), "1998");

    const auto items = Items();
    EXPECT_EQ(items.count("15") + items.count("16"), 0u);
    // Kept for three different reasons: 17 is locked, 13 is worn in set 0 and 21 belongs to the
    // character of slot 1.
    EXPECT_EQ(items.count("17") + items.count("13") + items.count("21"), 3u);
}

} // namespace
