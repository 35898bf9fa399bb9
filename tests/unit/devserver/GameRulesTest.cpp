// The stand-in server's game rules, played over real HTTP against a small set of
// packed charts: creation, whole-account saves, missions, stages, buffs, the hub's
// loads, store purchases, scripted replies and the packet sequence.

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "ChartSheets.h"
#include "ServerProcess.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/device/Settings.h"
#include "engine/io/DataFile.h"
#include "engine/io/Files.h"
#include "engine/scene/Bundle.h"

namespace {

namespace fs = std::filesystem;
using Query = std::vector<std::pair<std::string, std::string>>;
using Sheet = std::vector<std::map<std::string, std::string>>;

// Decodes the outer "result" field. Text that is not Base64 becomes an empty string, which equals
// neither "0" nor "-1", so a failed decode cannot pass for a verdict of the server.
std::string ResultOf(const engine::Json& reply)
{
    return engine::Base64DecodeText(reply["result"].Text()).value_or("");
}

// The rows of one table type of a data load, decoded.
std::vector<std::map<std::string, std::string>> TableOf(const engine::Json& data, int type)
{
    // Tables come in pairs: the even one names the type in its first row and the odd one after it
    // holds the rows. Pair 3, for example, is table6 and table7. The walk ends at the first even
    // number that is missing, and rows of a type that occurs in several pairs are joined in order.
    std::vector<std::map<std::string, std::string>> rows;
    for (int pair = 0; data.Contains("table" + std::to_string(pair * 2)); ++pair) {
        if (Field(data, pair * 2, 0, "Table Type") != std::to_string(type)) {
            continue;
        }
        for (const auto& row : data["table" + std::to_string(pair * 2 + 1)].Items()) {
            std::map<std::string, std::string> plain;
            for (const auto& [key, value] : row.Members()) {
                // A value sent without its encoding turns into a visible marker, so that a
                // comparison fails on it instead of seeing an empty text.
                plain[key] = engine::Base64DecodeText(value.Text()).value_or("<not base64>");
            }
            rows.push_back(std::move(plain));
        }
    }
    return rows;
}

// Gives each test its own server process, started on a small chart package and an empty state
// folder, with one guest account logged in and held by kDevice. Tests send requests through Call
// or Account and read the outcome back with Data and TableOf, so they judge what the server would
// load again and not only what it answered. The chart rows in SetUp are chosen together with the
// numbers the tests expect; changing one usually means changing the other.
class GameRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings come first because the data folder and the salt of the chart file are asked
        // of them further down. A fatal failure anywhere in SetUp keeps the test body from
        // running.
        ASSERT_TRUE(engine::Settings::LoadFrom(engine::Settings::InstallFolder() / "deployment.json").Ok());
        m_root = engine::Settings::DataFolder() / "devserver-rules";
        // The folder is shared by all tests of the fixture, so accounts left by an earlier test
        // must go before the server starts.
        ASSERT_TRUE(engine::RemoveAll(m_root).Ok());
        auto charts = engine::Json::Object();
        // Slot 0 plays class 1 and slot 1 class 2. The numbered grade columns grade the start gear
        // by position: class 1 gets grades 2 and 1. Class 2 has no second column, so its second
        // piece gets grade 0. There is no third row, which makes slot 2 impossible to fill.
        charts.Set("JQ_CLASS_CHART",
                   Packed({{{"iID", "1"}, {"iGroup0", "201"}, {"btGrade0", "2"}, {"btGrade1", "1"}},
                           {{"iID", "2"}, {"iGroup0", "201"}, {"btGrade0", "3"}}}));
        // A new character has the first level's 60 places and is offered the second: 80 places for
        // 50.
        charts.Set("JQ_INVENTORY_LEVEL_CHART", Packed({{{"iID", "1"}, {"iMAX", "60"}, {"iNeedZiro", "0"}},
                                                       {{"iID", "2"}, {"iMAX", "80"}, {"iNeedZiro", "50"}}}));
        // A new account starts with these resources at their maximum, 120 and 1. The 120 adventure
        // points of type 301 also decide how many stage starts a test can make.
        charts.Set("JQ_RESOURCE_ITEM_CHART",
                   Packed({{{"iID", "301"}, {"iCountMAX", "120"}}, {{"iID", "303"}, {"iCountMAX", "1"}}}));
        // Groups 146 and 147 are ancient forces of class 1 that differ in element alone. Group 201
        // has category 0, so it serves as start gear but may not be applied as an ancient force.
        charts.Set("JQ_ITEM_GROUP_CHART",
                   Packed({{{"iID", "146"}, {"btCategoryID", "4"}, {"iClass", "1"}, {"iElement", "0"}},
                           {{"iID", "147"}, {"btCategoryID", "4"}, {"iClass", "1"}, {"iElement", "1"}},
                           {{"iID", "201"}, {"btCategoryID", "0"}, {"iClass", "1"}, {"iElement", "0"}}}));
        // Builds a row that belongs to the collection, as btBook is "1". Start gear is taken from
        // such rows.
        auto item = [](std::string id, std::string part, std::string group, std::string set,
                       std::string type) {
            return std::map<std::string, std::string>{{"iID", id},          {"btEquipPartID", part},
                                                      {"iSetGroup", group}, {"btBook", "1"},
                                                      {"btSetID", set},     {"btType", type}};
        };
        // What a set package grants: the set's rows outside the collection.
        auto packaged = [&](std::string id, std::string part, std::string set) {
            // The group is fixed to 146, and btBook is cleared because that is what keeps package
            // rows out of the start gear of a character of the same group.
            auto row = item(std::move(id), std::move(part), "146", std::move(set), "0");
            row["btBook"] = "0";
            return row;
        };
        // Several rows exist to be left out: 14607 is a jewel and 14610 belongs to set 1, so
        // neither is start gear of group 146. The package rows of set 0 are listed with part 7
        // first, so a reply in equip-part order proves that the server sorted them.
        charts.Set(
            "JQ_ITEM_CHART",
            Packed({item("14600", "0", "146", "0", "0"), item("14601", "1", "146", "0", "0"),
                    item("14607", "7", "146", "0", "0"), item("14610", "0", "146", "1", "0"),
                    packaged("14657", "7", "0"), packaged("14650", "0", "0"), packaged("14651", "1", "0"),
                    packaged("14660", "0", "1"), item("1100", "0", "0", "0", "0"),
                    item("1101", "1", "0", "0", "0"), item("9001", "0", "0", "0", "1")}));
        // The item boost doubles a stage's drops.
        charts.Set("JQ_BOOST_CHART", Packed({{{"iID", "3"}, {"btType", "2"}, {"fRate", "1.0"}}}));
        // Group 201 holds the start gear of a character without an ancient force. Group 300, the
        // missions' reward group, holds a single item, so whatever is drawn from it is known to be
        // 1101.
        charts.Set("JQ_ITEM_EXT_CHART",
                   Packed({{{"iID", "1"}, {"iGroupID", "201"}, {"iItemID", "1100"}, {"iRate", "10"}},
                           {{"iID", "2"}, {"iGroupID", "201"}, {"iItemID", "1101"}, {"iRate", "10"}},
                           {{"iID", "3"}, {"iGroupID", "300"}, {"iItemID", "1101"}, {"iRate", "10"}}}));
        // The class is a bit mask: 1 is the first class, 2 the second, and 7 covers the first
        // three bits. A class 1 character therefore gets every skill below except 200001.
        auto skill = [](std::string id, std::string classMask, std::string learned, std::string group) {
            return std::map<std::string, std::string>{{"iID", id},
                                                      {"iClass", classMask},
                                                      {"IsLearning", learned},
                                                      {"btGroupType", group},
                                                      {"iStatCount", "1"}};
        };
        // The rows cover three states of a new character's skill: learned and equipped (group 0),
        // learned but not equipped (group 11), and not learned at all (group 14).
        charts.Set("JQ_CHARSKILL_CHART",
                   Packed({skill("100001", "1", "1", "0"), skill("100031", "1", "1", "11"),
                           skill("200001", "2", "1", "0"), skill("1000001", "7", "0", "14")}));
        // Every mission names reward group 300 unless changed afterwards; the group matters only
        // to rewards that draw from one, such as items and stones.
        auto mission = [](std::string id, std::string type, std::string reward, std::string value) {
            return std::map<std::string, std::string>{{"iID", id},
                                                      {"btType", type},
                                                      {"btRewardType", reward},
                                                      {"iRewardValue", value},
                                                      {"iRewardGroupID", "300"}};
        };
        // For stones the reward group picks the element and is no item group, hence the change
        // from 300 to 3.
        auto stones = mission("302", "2", "6", "5");
        stones["iRewardGroupID"] = "3";
        // The reward type decides what the value means: 5000 gold for type 0, two items for type
        // 5, five stones for type 6 and three boosts for type 4. The last two rows are attendance
        // days with consecutive numbers, needed to see a claim of one open the next.
        charts.Set("JQ_MISSION_CHART",
                   Packed({mission("101", "0", "0", "5000"), mission("301", "2", "5", "2"), stones,
                           mission("303", "2", "4", "3"), mission("50001", "6", "1", "10"),
                           mission("50002", "6", "1", "10")}));
        // The three times are the upper limits of the grades: up to 90 seconds is perfect, up to
        // 180 good and up to 600 not bad. An entry costs 5 adventure points and promises three
        // drops of grade 1 or 2.
        Sheet stages = {{{"iID", "10100"},
                         {"fTime0", "90"},
                         {"fTime1", "180"},
                         {"fTime2", "600"},
                         {"lUseAdventurePoint", "5"},
                         {"iDropMAX", "3"},
                         {"iDropGradeMIN", "1"},
                         {"iDropGradeMAX", "2"},
                         {"btType", "0"}}};
        // The day dungeon's first difficulty of each of the five elements.
        for (int stageId = 3010100; stageId <= 3010500; stageId += 100) {
            // These rows name no adventure points, since entry is paid with the day key.
            stages.push_back({{"iID", std::to_string(stageId)}, {"iDropMAX", "1"}, {"btType", "3"}});
        }
        // The tower's first two floors.
        stages.push_back({{"iID", "90101"}, {"iMission", "1"}, {"btType", "4"}});
        stages.push_back({{"iID", "90102"}, {"iMission", "2"}, {"btType", "4"}});
        charts.Set("JQ_STAGE_CHART", Packed(stages));
        // Each row holds the experience needed within its level, not a running total. Reaching
        // level 3 takes 100 + 260 = 360.
        charts.Set("JQ_LEVEL_CHART", Packed({{{"iID", "1"}, {"lEXP", "100"}},
                                             {{"iID", "2"}, {"lEXP", "260"}},
                                             {{"iID", "3"}, {"lEXP", "470"}}}));
        // Grade 5 is marked btGameble, so the server picks the set; grade 6 sells the set asked
        // for. Grade 6 is there for two classes, which must still show as one shop row. Grade 5 is
        // there for class 1 alone, which lets a test ask for a package that another class cannot
        // buy.
        charts.Set(
            "JQ_CHEMI_PACKAGE",
            Packed(
                {{{"iID", "1"},
                  {"iGroupID", "146"},
                  {"iClass", "1"},
                  {"btGameble", "1"},
                  {"iGrade", "5"},
                  {"iPrice", "30000"}},
                 {{"iID", "2"}, {"iGroupID", "146"}, {"iClass", "1"}, {"iGrade", "6"}, {"iPrice", "60000"}},
                 {{"iID", "3"},
                  {"iGroupID", "146"},
                  {"iClass", "2"},
                  {"iGrade", "6"},
                  {"iPrice", "60000"}}}));
        // The shop's one store row: 100 odin of the jewel tab.
        charts.Set("SHOP_ROW", Packed({{{"ID", "100"},
                                        {"TabIndex", "7"},
                                        {"IAP SKU", "gem_pack"},
                                        {"GoodsType", "15"},
                                        {"Count", "100"},
                                        {"PriceType", "2"},
                                        {"PriceValue", "1200"},
                                        {"Enable", "1"}}}));
        // The package and the server's state lie in separate folders, so a test can start a second
        // process on the same state and charts.
        const fs::path package = m_root / "package";
        ASSERT_TRUE(engine::SaveDataFile(package / "Charts/jq_rules_chart.vorp", "jq_rules_chart.vorp",
                                         engine::Settings::DataFileSalt(), charts)
                        .Ok());
        m_server = std::make_unique<ServerProcess>(m_root / "state", package);
        // A port of 0 means that the server did not come up; its error output then tells why.
        ASSERT_GT(m_server->HttpPort(), 0) << m_server->ErrorOutput();
        // The login creates the account on first sight and hands out the serial number that nearly
        // every later request has to carry.
        m_serial = Field(m_server->Call("world1", "jq_login", {{"strAccID", "guest-1"}, {"btAccType", "0"}}),
                         0, 0, "Serial No");
        // The first load names the holding device.
        m_server->Call("world1", "jq_load_acc",
                       {{"TOKEN", "01"}, {"strDeviceID", kDevice}, {"lAccNo", m_serial}});
    }

    // Sends a request to world1 with the token put in front. Use it directly where a request names
    // the account by another key, such as lAccountNo, or must come from another device; otherwise
    // Account is shorter.
    engine::Json Call(const std::string& call, Query query) const
    {
        query.insert(query.begin(), {"TOKEN", "01"});
        return m_server->Call("world1", call, query);
    }

    // Adds the holding device and the account number, then goes through Call. The added pairs
    // stand before the caller's own, so the caller should not name those keys again.
    engine::Json Account(const std::string& call, Query query = {}) const
    {
        query.insert(query.begin(), {{"strDeviceID", kDevice}, {"lAccNo", m_serial}});
        return Call(call, query);
    }

    // Asks the server anew on each call. A test that wants to compare two moments has to keep the
    // earlier reply.
    engine::Json Data() const { return Call("jq_load_data", {{"lAccNo", m_serial}}); }

    // Creates the character of a slot and gives its serial number.
    std::string Create(int slot, int category, int element) const
    {
        auto reply = Account("jq_create_char", {{"btSlotID", std::to_string(slot)},
                                                {"btCategoryID", std::to_string(category)},
                                                {"iElement", std::to_string(element)}});
        // An EXPECT and not an ASSERT, as the fatal form returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_EQ(Field(reply, 0, 0, "Result"), "0");
        return Field(reply, 0, 0, "SerialNo");
    }

    // An upload as the client writes it: positional keys, plain texts, then escaped.
    std::string Upload(std::vector<std::map<std::string, std::string>> rows,
                       const std::string& device = kDevice) const
    {
        // Callers give the fields from v4 on; v2 and v3 are the same for each row. Passing another
        // device builds rows the server must refuse. With no rows the text is an empty list, which
        // a save takes as "this table is empty".
        auto list = engine::Json::Array();
        for (auto& fields : rows) {
            auto row = engine::Json::Object();
            row.Set("v2", device);
            row.Set("v3", m_serial);
            for (const auto& [key, value] : fields) {
                row.Set(key, value);
            }
            list.Add(std::move(row));
        }
        return list.ToText();
    }

    // Reads the balance from a fresh load. The answer is -1 if the account has no gold row, which
    // keeps that case apart from a balance of 0.
    std::int64_t Gold() const
    {
        for (const auto& row : TableOf(Data(), 2)) {
            if (row.at("Type") == "1") {
                return std::stoll(row.at("Count"));
            }
        }
        return -1;
    }

    // The device that holds the account. Saves and uploads from any other are refused.
    static constexpr const char* kDevice = "device-a";
    fs::path m_root;
    // Held by pointer so that a test can stop the process and put a new one on the same state in
    // its place.
    std::unique_ptr<ServerProcess> m_server;
    std::string m_serial;
};

// Follows the chart rows from SetUp into a new character: inventory, gear, skills, ancient force
// and starting resources. Slot 0 is made with an ancient force and slot 1 without, as the two take
// their gear from different groups.
TEST_F(GameRulesTest, CreatesACharacterFromTheChartsAndLoadsItBack)
{
    const std::string serial = Create(0, 4, 0);
    ASSERT_GT(std::stoll(serial), 0);
    // The slot identifies the character, so asking again returns the serial number already given.
    EXPECT_EQ(Create(0, 4, 0), serial) << "a resent creation makes nothing new";
    EXPECT_EQ(Field(Account("jq_create_char", {{"btSlotID", "3"}, {"btCategoryID", "4"}, {"iElement", "0"}}),
                    0, 0, "Result"),
              "-1");
    // The account load now reports the slot in use.
    EXPECT_EQ(Field(Account("jq_load_acc"), 0, 0, "Slot Index"), "0");

    const auto data = Data();
    const auto characters = TableOf(data, 3);
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0].at("Class ID"), "1");
    EXPECT_EQ(characters[0].at("Serial No"), serial);
    EXPECT_EQ(characters[0].at("Inven MAX"), "60");
    EXPECT_EQ(characters[0].at("Inven Need Ziro"), "50");
    EXPECT_EQ(characters[0].at("Inven Next Count"), "80");

    // The ancient force's book gear without jewels or the other set, worn in gear set 0.
    const auto items = TableOf(data, 4);
    // Stops the test here if the count is off, since the lines below index the rows directly.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].at("Item ID"), "14600");
    // Positions 0 and 1 take their grades from btGrade0 and btGrade1 of class 1, which are 2 and
    // 1.
    EXPECT_EQ(items[0].at("Grade"), "2");
    EXPECT_EQ(items[1].at("Item ID"), "14601");
    EXPECT_EQ(items[1].at("Grade"), "1");
    EXPECT_NE(items[0].at("GUID"), items[1].at("GUID"));
    for (const auto& row : items) {
        EXPECT_EQ(row.at("Gear SET0"), "1");
        EXPECT_EQ(row.at("Gear SET1"), "0");
        EXPECT_EQ(row.at("Slot Index"), "0");
    }

    // Two digits per skill, equipped first and learned second: "01" is learned but not equipped.
    // Comparing whole maps also proves that 200001, a skill of the second class, was not handed
    // out.
    std::map<std::string, std::string> equipped;
    for (const auto& row : TableOf(data, 6)) {
        equipped[row.at("Skill ID")] = row.at("IsEquip") + row.at("Learning");
    }
    const std::map<std::string, std::string> expected = {
        {"100001", "11"}, {"100031", "01"}, {"1000001", "00"}};
    EXPECT_EQ(equipped, expected);

    const auto ancients = TableOf(data, 8);
    ASSERT_EQ(ancients.size(), 1u);
    EXPECT_EQ(ancients[0].at("Serial No"), serial);
    EXPECT_EQ(ancients[0].at("SetGroupID"), "146");
    EXPECT_EQ(ancients[0].at("Applying"), "1");

    std::map<std::string, std::string> resources;
    for (const auto& row : TableOf(data, 2)) {
        resources[row.at("Type")] = row.at("Count");
    }
    // Gold and odin, types 1 and 2, are present with 0 instead of being absent; the charted
    // resources start at iCountMAX.
    const std::map<std::string, std::string> start = {{"1", "0"}, {"2", "0"}, {"301", "120"}, {"303", "1"}};
    EXPECT_EQ(resources, start);

    // Without an ancient force: the class's start group, positions graded in order.
    Create(1, 0, 0);
    // Both characters' items come in one table, so the rows of slot 1 are picked out by their slot
    // index.
    std::vector<std::string> second;
    for (const auto& row : TableOf(Data(), 4)) {
        if (row.at("Slot Index") == "1") {
            second.push_back(row.at("Item ID") + ":" + row.at("Grade"));
        }
    }
    // The class 2 row gives grade 3 for the first position and nothing for the second, which reads
    // as 0.
    EXPECT_EQ(second, (std::vector<std::string>{"1100:3", "1101:0"}));
    // A character made with category 0 adds no ancient force, so the row of slot 0 remains the
    // only one.
    EXPECT_EQ(TableOf(Data(), 8).size(), 1u);
}

// Goes through the answers of an ancient force change. The order of the checks shows in the codes:
// a request that is wrong in itself gets -50, while a proper one that the account cannot pay for
// gets -100.
TEST_F(GameRulesTest, AppliesAnAncientForceOfTheCharactersClass)
{
    const std::string serial = Create(0, 4, 0);
    auto apply = [&](const std::string& group, const std::string& ticket) {
        return Call(
            "jq_save_char_ancient",
            {{"lAccNo", m_serial}, {"lSerialNo", serial}, {"iSetGroupID", group}, {"useTicket", ticket}});
    };
    // The applied force again needs no ticket.
    auto again = apply("146", "1");
    EXPECT_EQ(Field(again, 0, 0, "Result"), "0");
    ASSERT_EQ(again["table1"].Count(), 1u);
    EXPECT_EQ(Field(again, 1, 0, "SetGroupID"), "146");
    EXPECT_EQ(Field(again, 1, 0, "Applying"), "1");
    // The table has to be there as a list even when there is nothing to report in it.
    EXPECT_TRUE(again["table2"].IsArray());

    EXPECT_EQ(Field(apply("147", "0"), 0, 0, "Result"), "-50") << "a change that spends no ticket";
    EXPECT_EQ(Field(apply("147", "1"), 0, 0, "Result"), "-100") << "no change ticket";
    EXPECT_EQ(Field(apply("201", "1"), 0, 0, "Result"), "-50")
        << "a group without a category is no ancient force";
    EXPECT_EQ(Field(apply("999", "1"), 0, 0, "Result"), "-50");
    // None of the refused changes may leave a trace, so the force from the creation is still the
    // only one.
    EXPECT_EQ(TableOf(Data(), 8).size(), 1u);
}

// Walks one save through its stages: begin, upload table by table, commit. Until the commit the
// uploads are only held, and a load must not show them. The commit then replaces the uploaded
// tables as a whole, leaves the others alone and uses up what was held.
TEST_F(GameRulesTest, AWholeAccountSaveIsHeldUntilItsCommitAndReloadsTheSame)
{
    const std::string serial = Create(0, 4, 0);
    const auto before = Data();
    // The first item is uploaded under its own GUID, so the reload can show that it was updated
    // and not made anew.
    const std::string guid = TableOf(before, 4)[0].at("GUID");

    // Beginning a save is refused with -2 for a device that does not hold the account.
    EXPECT_EQ(
        Field(Call("jq_begin_save", {{"strDeviceID", "device-b"}, {"lAccNo", m_serial}}), 0, 0, "Result"),
        "-2");
    EXPECT_EQ(Field(Account("jq_begin_save"), 0, 0, "Result"), "0");
    // The file version travels with the account part and is read back after the commit.
    EXPECT_EQ(Field(Account("jq_save_acc",
                            {{"btIconMode", "0"}, {"btSlotID", "0"}, {"lVerFILE", "638000000000000001"}}),
                    0, 0, "Result"),
              "0");
    // The first item row changes an item the account has. The second carries GUID 0, the way the
    // client sends an item the server has not numbered yet. The list is kept because the second
    // save further down sends it again.
    const std::vector<std::pair<std::string, std::string>> uploads = {
        {"jq_save_resource", Upload({{{"v4", "1"}, {"v5", "777"}}, {{"v4", "301"}, {"v5", "100"}}})},
        {"jq_save_char", Upload({{{"v4", "0"},
                                  {"v5", serial},
                                  {"v6", "1"},
                                  {"v7", "1234"},
                                  {"v8", "1"},
                                  {"v9", "2"},
                                  {"v10", "0"}}})},
        {"jq_save_item", Upload({{{"v4", "0"},
                                  {"v5", guid},
                                  {"v6", "14600"},
                                  {"v7", "5"},
                                  {"v8", "3"},
                                  {"v9", "1"},
                                  {"v10", "0"},
                                  {"v11", "0"},
                                  {"v12", "1"},
                                  {"v13", "0"},
                                  {"v14", "1"},
                                  {"v15", "0"},
                                  {"v16", "750012"},
                                  {"v17", "0"},
                                  {"v18", "0"}},
                                 {{"v4", "0"},
                                  {"v5", "0"},
                                  {"v6", "1100"},
                                  {"v7", "0"},
                                  {"v8", "1"},
                                  {"v9", "0"},
                                  {"v10", "0"},
                                  {"v11", "0"},
                                  {"v12", "0"},
                                  {"v13", "1"},
                                  {"v14", "0"},
                                  {"v15", "0"},
                                  {"v16", "0"},
                                  {"v17", "0"},
                                  {"v18", "0"}}})},
        {"jq_save_stage",
         Upload({{{"v4", "0"}, {"v5", "10100"}, {"v6", "2"}, {"v7", "1"}, {"v8", "0"}, {"v9", "3"}}})},
        {"jq_save_skill", Upload({{{"v4", "0"},
                                   {"v5", "100001"},
                                   {"v6", "1"},
                                   {"v7", "1"},
                                   {"v8", "4"},
                                   {"v9", "0"},
                                   {"v10", "0"}}})},
    };
    // Each upload is answered on two levels: the outer result for the request, and one entry in
    // DATA for each row sent. Both are checked, since a row can fail while the request stands.
    for (const auto& [call, upload] : uploads) {
        auto reply = Call(call, {{"DATA", upload}});
        EXPECT_EQ(ResultOf(reply), "0") << call;
        ASSERT_EQ(reply["DATA"].Count(), engine::Json::Parse(upload).tree.Count()) << call;
        EXPECT_EQ(Field(reply["DATA"][0], 0, 0, "Result"), "0") << call;
    }
    // A row of a device that does not hold the account, or with a slot of no one, fails alone.
    auto refused = Call(
        "jq_save_stage",
        {{"DATA", Upload({{{"v4", "0"}, {"v5", "10200"}, {"v6", "0"}, {"v7", "0"}, {"v8", "0"}, {"v9", "0"}}},
                         "device-b")}});
    EXPECT_EQ(Field(refused["DATA"][0], 0, 0, "Result"), "-1");
    // The device is right this time, but there is no slot 5, and the row is answered with the same
    // -1.
    auto badSlot = Call(
        "jq_save_stage",
        {{"DATA",
          Upload({{{"v4", "5"}, {"v5", "10200"}, {"v6", "0"}, {"v7", "0"}, {"v8", "0"}, {"v9", "0"}}})}});
    EXPECT_EQ(Field(badSlot["DATA"][0], 0, 0, "Result"), "-1");
    // Text that does not parse has no rows to answer one by one, so the request as a whole fails.
    EXPECT_EQ(ResultOf(Call("jq_save_item", {{"DATA", "not json"}})), "-1");

    // Comparing the whole replies catches a change in any table, not just in the uploaded ones.
    EXPECT_EQ(Data().ToText(), before.ToText()) << "nothing changes before the commit";
    // A commit from another device is refused and must not throw away what is held: the proper
    // commit right after it still finds everything.
    EXPECT_EQ(
        Field(Call("jq_commit_save", {{"strDeviceID", "device-b"}, {"lAccNo", m_serial}}), 0, 0, "Result"),
        "-3");
    EXPECT_EQ(Field(Account("jq_commit_save"), 0, 0, "Result"), "0") << m_server->ErrorOutput();

    const auto after = Data();
    EXPECT_EQ(Gold(), 777);
    // at() throws if the table came back empty, which ends the test with a failure instead of
    // reading past the end.
    const auto character = TableOf(after, 3).at(0);
    EXPECT_EQ(character.at("EXP"), "1234");
    EXPECT_EQ(character.at("Gear SET"), "1");
    EXPECT_EQ(character.at("Inven MAX"), "60") << "what the upload does not carry stays";
    const auto items = TableOf(after, 4);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].at("GUID"), guid);
    EXPECT_EQ(items[0].at("Grade"), "3");
    EXPECT_EQ(items[0].at("Lock"), "1");
    EXPECT_EQ(items[0].at("Gear SET0"), "0");
    EXPECT_EQ(items[0].at("Gear SET1"), "1");
    // An option travels as one number with its rate in thousandths in front of a three-digit ID:
    // 750012 is rate 750 / 1000 = 0.75 and option 12.
    EXPECT_EQ(items[0].at("OptionID0"), "12");
    EXPECT_EQ(items[0].at("OptionRateID0"), "0.75");
    EXPECT_GT(std::stoll(items[1].at("GUID")), 0) << "an item the client made gets a GUID";
    const auto stage = TableOf(after, 5).at(0);
    EXPECT_EQ(stage.at("Stage ID"), "10100");
    EXPECT_EQ(stage.at("Perfect"), "2");
    EXPECT_EQ(stage.at("Failed"), "3");
    const auto skills = TableOf(after, 6);
    // The creation gave three skills and the upload names one. One is left, which shows that the
    // table was replaced and not merged.
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0].at("StatLevel0"), "4");
    EXPECT_EQ(TableOf(after, 8).size(), 1u) << "ancient forces are not part of the save";
    EXPECT_EQ(Field(Account("jq_load_acc"), 0, 0, "File Version"), "638000000000000001");

    // The same state saved again reloads to the same state.
    Account("jq_begin_save");
    for (const auto& [call, upload] : uploads) {
        Call(call, {{"DATA", call == "jq_save_item" ? Upload({}) : upload}});
    }
    EXPECT_EQ(Field(Account("jq_commit_save"), 0, 0, "Result"), "0");
    EXPECT_EQ(TableOf(Data(), 4).size(), 0u) << "an item table sent empty leaves no items";
    // The commit before used up the held save, so a commit without a new begin has nothing to work
    // on.
    EXPECT_EQ(Field(Account("jq_commit_save"), 0, 0, "Result"), "-1") << "nothing held to commit";
}

// Follows missions from upload to payment. The server keeps them by GUID, and v8 dates the period
// a row belongs to: the same date keeps a payment on record, while a new date opens the mission
// for another one. Each kind of reward is then claimed once, because each fills different tables
// of the reply.
TEST_F(GameRulesTest, KeepsMissionsByGuidEchoesThemAndPaysARewardOnce)
{
    const std::string character = Create(0, 4, 0);
    auto upload = [&](std::vector<std::map<std::string, std::string>> rows) {
        return Call("jq_mission_update", {{"DATA", Upload(std::move(rows))}});
    };
    // The fields are the GUID, the chart row, whether it is complete, and the date of its period;
    // the progress is 3 throughout.
    auto mission = [](std::string guid, std::string id, std::string complete, std::string tick) {
        return std::map<std::string, std::string>{{"v4", guid}, {"v5", id},   {"v6", complete},
                                                  {"v7", "0"},  {"v8", tick}, {"v9", "3"}};
    };
    // The fourth row names chart row 12345, which does not exist; it must fail without harming the
    // other three.
    auto updated = upload({mission("101", "101", "0", "100"), mission("50001", "50001", "1", "100"),
                           mission("50002", "50002", "0", "0"), mission("999", "12345", "0", "0")});
    EXPECT_EQ(ResultOf(updated), "0");
    ASSERT_EQ(updated["DATA"].Count(), 4u);
    EXPECT_EQ(Field(updated["DATA"][0], 0, 0, "Result"), "0");
    EXPECT_EQ(Field(updated["DATA"][3], 0, 0, "Result"), "-1") << "a mission without a chart row";

    auto committed = Account("jq_commit_update_mission");
    EXPECT_EQ(Field(committed, 0, 0, "Result"), "0");
    // The commit echoes the missions the server holds: three of the four that were sent.
    ASSERT_EQ(committed["table1"].Count(), 3u);
    EXPECT_EQ(Field(committed, 1, 0, "GUID"), "101");
    EXPECT_EQ(Field(committed, 1, 0, "Progress"), "3");
    EXPECT_EQ(Field(committed, 1, 1, "Complete"), "1");

    // A claim names the mission by GUID, and the character it is paid to matters for rewards that
    // come as items.
    auto claim = [&](const std::string& guid) {
        return Account("jq_mission_getreward",
                       {{"lVerFILE", "0"}, {"lSerialNo", guid}, {"lCharNo", character}});
    };
    EXPECT_EQ(Field(claim("101"), 0, 0, "Result"), "-3") << "not complete";
    // The upload alone is enough for the next claim; no mission commit is needed in between.
    upload({mission("101", "101", "1", "100")});
    auto paid = claim("101");
    ASSERT_EQ(Field(paid, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(paid, 1, 0, "Type"), "1");
    EXPECT_EQ(Field(paid, 1, 0, "Count"), "5000");
    EXPECT_EQ(Field(paid, 2, 0, "Rewarded"), "1");
    // Gold comes in the resource table alone; the two tables after the mission row stay empty.
    EXPECT_EQ(paid["table3"].Count(), 0u);
    EXPECT_EQ(paid["table4"].Count(), 0u);
    EXPECT_EQ(Field(claim("101"), 0, 0, "Result"), "-4") << "paid once";
    // The client's copy of the same period cannot take the payment back.
    upload({mission("101", "101", "1", "100")});
    EXPECT_EQ(Field(claim("101"), 0, 0, "Result"), "-4");
    EXPECT_EQ(Gold(), 5000);
    // A new period of the same GUID can be paid again.
    upload({mission("101", "101", "1", "200")});
    // The date is now 200 instead of 100, so this counts as another period and the earlier payment
    // no longer stands in the way.
    EXPECT_EQ(Field(claim("101"), 0, 0, "Result"), "0");

    // An attendance day dates the next one at the start of today.
    ASSERT_EQ(m_server->Get("/control/clock?now=2030-05-06%2015:30:00").status, 200);
    auto attended = claim("50001");
    ASSERT_EQ(Field(attended, 0, 0, "Result"), "0");
    // The reply holds the day just claimed and also the next one, 50002, with its new date.
    ASSERT_EQ(attended["table2"].Count(), 2u);
    EXPECT_EQ(Field(attended, 2, 1, "GUID"), "50002");
    EXPECT_EQ(Field(attended, 2, 1, "CreateTick"),
              engine::ToText(engine::DateTime::FromParts(2030, 5, 6)->Ticks()));

    // Item rewards come as item rows with GUIDs of their own.
    upload({mission("301", "301", "1", "100")});
    auto items = claim("301");
    ASSERT_EQ(Field(items, 0, 0, "Result"), "0");
    // The reward value of 2 is the number of items, each a row of its own. Reward group 300 holds
    // 1101 alone, so the draw cannot vary.
    ASSERT_EQ(items["table3"].Count(), 2u);
    EXPECT_EQ(Field(items, 3, 0, "Item ID"), "1101");
    EXPECT_EQ(Field(items, 3, 0, "Slot Index"), "0");
    EXPECT_NE(Field(items, 3, 0, "GUID"), Field(items, 3, 1, "GUID"));
    // Two pieces of start gear and the two items just paid.
    EXPECT_EQ(TableOf(Data(), 4).size(), 4u);

    // Element stones of the reward's group: group 3 is poison.
    upload({mission("302", "302", "1", "100")});
    auto stonesPaid = claim("302");
    ASSERT_EQ(Field(stonesPaid, 0, 0, "Result"), "0");
    // Stone types start at 101 and the group is added to it: 101 + 3 = 104.
    EXPECT_EQ(Field(stonesPaid, 1, 0, "Type"), "104");
    EXPECT_EQ(Field(stonesPaid, 1, 0, "Count"), "5");

    // A hunting field reward pays the boost the mission row shows.
    upload({mission("303", "303", "1", "100")});
    auto boostPaid = claim("303");
    ASSERT_EQ(Field(boostPaid, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(boostPaid, 1, 0, "Type"), "204");
    EXPECT_EQ(Field(boostPaid, 1, 0, "Count"), "3");

    // Counts 101, 50001, 50002, 301, 302 and 303. The repeated uploads of 101 replaced its row,
    // and the mission without a chart row was never kept.
    EXPECT_EQ(TableOf(Data(), 7).size(), 6u);
    // Unlike a table of the account save, an empty list is no valid mission upload.
    EXPECT_EQ(ResultOf(Call("jq_mission_update", {{"DATA", "[]"}})), "-1");
}

// Covers the requests the client makes around the town screen. Tables without content still have
// to be present as lists.
TEST_F(GameRulesTest, AnswersThePushTokenAndTheHubsLoads)
{
    // The token holds characters with a meaning of their own in a query, so it reaches the server
    // unharmed only if it was escaped on the way.
    auto token = m_server->Call("world1", "jq_fcm",
                                {{"lAccNo", m_serial}, {"strToken", "a&b#c"}, {"iLangCode", "10"}});
    EXPECT_EQ(Field(token, 0, 0, "Result"), "0");
    EXPECT_EQ(
        Field(m_server->Call("world1", "jq_fcm", {{"lAccNo", "999"}, {"strToken", "x"}}), 0, 0, "Result"),
        "-1");
    EXPECT_EQ(m_server->ErrorOutput().find("a&b#c"), std::string::npos) << "no token in the log";

    auto friends = Call("jq_beforehand_load_firend", {{"lAccNo", m_serial}, {"iCharLevel", "1"}});
    EXPECT_EQ(ResultOf(friends), "0");
    for (int table = 0; table < 3; ++table) {
        // Being a list is checked first, so that a missing table is reported as such and not taken
        // for an empty one.
        ASSERT_TRUE(friends["table" + std::to_string(table)].IsArray()) << table;
        EXPECT_EQ(friends["table" + std::to_string(table)].Count(), 0u) << table;
    }
    // The town's banners and the guide addresses' patch are served by the stand-in's
    // own web folder.
    auto banners = Call("jq_load_button_img", {{"btPlatform", "2"}});
    ASSERT_TRUE(banners["table0"].IsArray());
    ASSERT_EQ(banners["table0"].Count(), 3u);
    EXPECT_NE(Field(banners, 0, 0, "URL").find("/web"), std::string::npos);
    // The third row is not a banner: its type marks the patch with the guide addresses, which the
    // next test downloads.
    EXPECT_EQ(Field(banners, 0, 2, "Type"), "101");
    // The champion comes from the rankings (their own tests); no character has number 0.
    auto champion = Call("jq_load_arena_champion", {});
    EXPECT_EQ(ResultOf(champion), "0");
    EXPECT_TRUE(champion["table0"].IsArray());
    EXPECT_EQ(ResultOf(Call("jq_load_arena_champion_info", {{"lCharNo", "0"}})), "-1");
}

// Takes the path the client takes: the banner table names a bundle, the bundle holds a text table,
// and the text table holds the addresses. Each address must lead back to this server and to a page
// that answers.
TEST_F(GameRulesTest, TheGuideAddressesItHandsOutLeadToItsOwnPages)
{
    auto records = Call("jq_load_button_img", {{"btPlatform", "2"}});
    const std::string file = Field(records, 0, 2, "FileName");
    const auto bundle = m_server->Get("/web/" + file);
    ASSERT_EQ(bundle.status, 200);
    // The body is raw bundle data. The same file name serves as the name of the bundle and of the
    // text asset inside it.
    auto read = engine::Bundle::FromBytes(engine::ByteVector(bundle.body.begin(), bundle.body.end()), file);
    ASSERT_TRUE(read) << read.Error();
    const auto table = read.Value()->LoadText(file);
    ASSERT_TRUE(table);
    const std::string& text = *table;
    // Each guide's address names this server and a page that it serves.
    struct Guide {
        const char* key;
        const char* page;
        const char* title;
    };
    const std::vector<Guide> guides = {
        {"text_key_url_kaya_explanation_global", "/guide/tower", "<title>Kaya's tower</title>"},
        {"text_key_url_daily_explanation_global", "/guide/daily", "<title>Daily dungeon</title>"},
        {"text_key_url_suppression_explanation_global", "/guide/subjugation",
         "<title>Hunting fields</title>"},
        {"text_key_url_chemistry_explanation_global", "/guide/chemistry", "<title>Chemistry</title>"},
        {"text_key_url_battlefield_explanation_global", "/guide/battlefield", "<title>Battlefield</title>"},
        {"text_key_url_arena_explanation_global", "/guide/arena", "<title>Arena</title>"},
    };
    // The port belongs to the running process, so the expected addresses have to be built from it;
    // a fixed address in the bundle would not match.
    const std::string base = "http://127.0.0.1:" + std::to_string(m_server->HttpPort());
    for (const auto& guide : guides) {
        const std::string address = base + guide.page;
        // A line of the table is the key followed by the address twice, separated by commas.
        // Searching with the line break included makes sure that nothing follows the second
        // address.
        EXPECT_NE(text.find(std::string(guide.key) + "," + address + "," + address + "\n"), std::string::npos)
            << guide.key;
        const auto page = m_server->Get(guide.page);
        EXPECT_EQ(page.status, 200) << guide.page;
        EXPECT_NE(page.body.find(guide.title), std::string::npos) << guide.page;
        EXPECT_NE(page.body.find("<p>"), std::string::npos) << guide.page;
    }
    EXPECT_EQ(m_server->Get("/guide/nowhere").status, 404);
    // A path that climbs out of the guide pages is answered like a page that does not exist.
    EXPECT_EQ(m_server->Get("/guide/../accounts.json").status, 404);
    // A fault on a page stands for a site that cannot be reached.
    ASSERT_EQ(m_server->Get("/control/fault?target=guide/tower&kind=drop").status, 200);
    // A status of 0 means that no HTTP answer came at all, unlike the 404 of an unknown page.
    EXPECT_EQ(m_server->Get("/guide/tower").status, 0);
}

// A script is a reply set from outside for one call, with a number of uses. The test takes a call
// the rules do not answer, then one they do, to show that a script comes before the rules and that
// the rules return once it is gone.
TEST_F(GameRulesTest, ScriptedRepliesAnswerACallTheAskedNumberOfTimes)
{
    const std::string body =
        R"({"result": "0", "table0": [{"Result": "0"}], "table2": [{"GUID": "7", "Grade": "4"}]})";
    // The script is written in plain texts, yet the checks below decode Base64: the server encodes
    // the values when it sends the reply.
    ASSERT_EQ(m_server->Get("/control/script?call=jq_costume_mix&times=2", body).status, 200);
    for (int i = 0; i < 2; ++i) {
        auto reply = Account("jq_costume_mix", {{"lBaseSerialNo", "7"}});
        EXPECT_EQ(ResultOf(reply), "0");
        EXPECT_EQ(Field(reply, 2, 0, "Grade"), "4");
    }
    // With both uses spent nothing is left to answer this call, so the raw request ends in 404.
    EXPECT_EQ(m_server->Get("/world1/jq_costume_mix.html?TOKEN=01").status, 404) << "used up";

    // A script stands in for a call the rules answer, until it is cleared.
    ASSERT_EQ(m_server
                  ->Get("/control/script?call=jq_load_buff&times=0",
                        R"({"result": "0", "table0": [{"BuffID": "2", "Second": "60"}]})")
                  .status,
              200);
    // Scripted with times=0, which sets no limit: it answers twice here and would go on until
    // cleared.
    EXPECT_EQ(Field(Call("jq_load_buff", {{"lAccountNo", m_serial}}), 0, 0, "BuffID"), "2");
    EXPECT_EQ(Field(Call("jq_load_buff", {{"lAccountNo", m_serial}}), 0, 0, "BuffID"), "2");
    ASSERT_EQ(m_server->Get("/control/clear").status, 200);
    // The rules answer again, and this account holds no buffs.
    EXPECT_EQ(Call("jq_load_buff", {{"lAccountNo", m_serial}})["table0"].Count(), 0u);
    // A reply has to be a JSON object, so a list is turned down when the script is set and not
    // when it is first used.
    EXPECT_EQ(m_server->Get("/control/script?call=jq_costume_mix", "[1]").status, 400);
}

// Sets the server's clock by hand instead of waiting. iAction 1 starts a buff with iValue as its
// seconds, and iAction 2 ends one; for buff 0, ending it early takes iValue as the price.
TEST_F(GameRulesTest, BuffsRunOutOnTheServerClock)
{
    ASSERT_EQ(m_server->Get("/control/clock?now=2030-01-01%2010:00:00").status, 200);
    auto entered = Call("jq_save_buff",
                        {{"lAccountNo", m_serial}, {"iAction", "1"}, {"iBuffID", "2"}, {"iValue", "600"}});
    EXPECT_EQ(Field(entered, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(entered, 0, 0, "Action"), "1");
    EXPECT_EQ(Field(entered, 0, 0, "BuffID"), "2");
    EXPECT_EQ(Field(entered, 0, 0, "Buff Time"), "600");
    Call("jq_save_buff", {{"lAccountNo", m_serial}, {"iAction", "1"}, {"iBuffID", "6"}, {"iValue", "30"}});

    // One minute passes: the 600-second buff has 540 left and the one of 30 seconds is over.
    ASSERT_EQ(m_server->Get("/control/clock?now=2030-01-01%2010:01:00").status, 200);
    auto loaded = Call("jq_load_buff", {{"lAccountNo", m_serial}});
    ASSERT_EQ(loaded["table0"].Count(), 1u) << "the 30-second buff ran out";
    EXPECT_EQ(Field(loaded, 0, 0, "BuffID"), "2");
    // The set clock runs on while the test does.
    const int left = std::stoi(Field(loaded, 0, 0, "Second"));
    // At most 540 seconds can be left. The lower bound allows five seconds of real time for the
    // requests in between.
    EXPECT_GE(left, 535);
    EXPECT_LE(left, 540);

    auto released =
        Call("jq_save_buff", {{"lAccountNo", m_serial}, {"iAction", "2"}, {"iBuffID", "2"}, {"iValue", "0"}});
    EXPECT_EQ(Field(released, 0, 0, "Buff Time"), "0");
    EXPECT_EQ(Call("jq_load_buff", {{"lAccountNo", m_serial}})["table0"].Count(), 0u);

    // The paid release of the gold penalty needs the odin.
    Call("jq_save_buff", {{"lAccountNo", m_serial}, {"iAction", "1"}, {"iBuffID", "0"}, {"iValue", "600"}});
    // The release asks for 10 odin and a new account has none, so it is refused with -50.
    EXPECT_EQ(Field(Call("jq_save_buff",
                         {{"lAccountNo", m_serial}, {"iAction", "2"}, {"iBuffID", "0"}, {"iValue", "10"}}),
                    0, 0, "Result"),
              "-50");
    // There is no action 3; the code is that of a bad request and not of a missing payment.
    EXPECT_EQ(Field(Call("jq_save_buff",
                         {{"lAccountNo", m_serial}, {"iAction", "3"}, {"iBuffID", "2"}, {"iValue", "1"}}),
                    0, 0, "Result"),
              "-1");
}

// Tells apart a price the account cannot pay (-18) and a price that makes no sense (-1). A revival
// for nothing succeeds and still reports the odin balance, which the client can then show.
TEST_F(GameRulesTest, APaidRevivalNeedsItsOdin)
{
    const auto result = [&](const std::string& pay) {
        return Field(Account("jq_character_revival", {{"lPay", pay}}), 0, 0, "Result");
    };
    EXPECT_EQ(result("50"), "-18") << "a new account holds no odin";
    EXPECT_EQ(result("-1"), "-1");
    auto free = Account("jq_character_revival", {{"lPay", "0"}});
    EXPECT_EQ(Field(free, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(free, 1, 0, "Type"), "2");
    EXPECT_EQ(Field(free, 1, 0, "Count"), "0");
}

// Plays stages through one account without a reset in between, so later numbers build on earlier
// ones: the start charges points and rolls drops, the result books gold, experience and the grade,
// and the items found are held until their own commit. The day dungeon and the in-stage save
// follow on the same character.
TEST_F(GameRulesTest, StageStartsChargeAndRollResultsGradeAndCount)
{
    const std::string character = Create(0, 4, 0);
    // Asks for the item boost although the account holds none, to show that such a wish is ignored
    // and not refused.
    auto start = [&](const std::string& stage) {
        return Account("jq_stage_start", {{"lCharNo", character},
                                          {"iStageID", stage},
                                          {"btGoldBoost", "0"},
                                          {"btEXPBoost", "0"},
                                          {"btItemBoost", "1"},
                                          {"iSuppressionBoost", "0"},
                                          {"iHPCost", "0"},
                                          {"iAPCost", "0"},
                                          {"iDPCost", "0"},
                                          {"btTutorial", "0"}});
    };
    // The drop grades are the seed's draws, in order.
    const int seed = 5;
    // Seeding comes right before the start, since any draw the server made in between would shift
    // the grades away from the ones computed here.
    ASSERT_EQ(m_server->Get("/control/seed?n=" + std::to_string(seed)).status, 200);
    // The same generator with the same seed, run beside the server. Its upper bound is exclusive,
    // so Next(1, 3) gives the grades 1 and 2.
    engine::Random draws(seed);
    auto started = start("10100");
    ASSERT_EQ(Field(started, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(started, 0, 0, "lEXP"), "0");
    // Three and not six, as the boost that would double the drops is not held.
    ASSERT_EQ(started["table2"].Count(), 3u) << "the stage's drop maximum";
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Field(started, 2, i, "Time Index"), "0");
        const int grade = std::stoi(Field(started, 2, i, "Item Grade"));
        EXPECT_GE(grade, 1);
        EXPECT_LE(grade, 2);
        EXPECT_EQ(grade, draws.Next(1, 3)) << i;
    }
    EXPECT_EQ(Field(started, 3, 0, "Used Item Boost"), "0") << "no boost held";
    // The charge is looked for in whichever row it stands: 120 points less the entry of 5 leave
    // 115.
    bool charged = false;
    for (const auto& row : started["table1"].Items()) {
        charged = charged || (engine::Base64DecodeText(row["Type"].Text()) == "301" &&
                              engine::Base64DecodeText(row["Count"].Text()) == "115");
    }
    EXPECT_TRUE(charged) << "the entry's adventure points";
    EXPECT_EQ(Field(start("99999"), 0, 0, "Result"), "-1");
    std::string last;
    // The 115 points left pay for 23 more starts and the one after that is refused. The bound of
    // 30 ends the loop if the refusal never comes.
    for (int i = 0; i < 30 && last != "-30"; ++i) {
        last = Field(start("10100"), 0, 0, "Result");
    }
    EXPECT_EQ(last, "-30") << "out of adventure points";

    // Reports a run: success, its seconds and the number of repeats. Gold and experience are the
    // same for each report, which keeps the sums below easy to follow.
    auto result = [&](const std::string& success, const std::string& seconds, const std::string& repeats) {
        return Account("jq_stage_result", {{"lCharNo", character},
                                           {"iStageID", "10100"},
                                           {"btSuccess", success},
                                           {"iSecond", seconds},
                                           {"lGold", "150"},
                                           {"lEXP", "60"},
                                           {"iRepeatCount", repeats},
                                           {"btTutorial", "0"},
                                           {"iUsePotionCount", "0"}});
    };
    // 100 seconds is over the 90 of the best grade and within 180, which makes it good.
    auto good = result("1", "100", "1");
    ASSERT_EQ(Field(good, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(good, 1, 0, "Count"), "150");
    EXPECT_EQ(Field(good, 2, 0, "EXP"), "60");
    EXPECT_EQ(Field(good, 3, 0, "Stage ID"), "10100");
    EXPECT_EQ(Field(good, 3, 0, "Good"), "1");
    EXPECT_EQ(Field(good, 4, 0, "Levelup Mail"), "0");
    // Without success the time plays no part: the run counts as failed.
    EXPECT_EQ(Field(result("0", "700", "1"), 3, 0, "Failed"), "1");
    // 30 seconds is perfect, and three repeats raise that count by three at once.
    auto sweep = result("1", "30", "3");
    EXPECT_EQ(Field(sweep, 3, 0, "Perfect"), "3");
    EXPECT_EQ(Field(result("1", "300", "1"), 3, 0, "NotBad"), "1");
    // Four reports of 150 each make 600. The repeats multiply the grade count but not the gold,
    // and the failed run's gold is booked too; the experience follows the same rule with 4 * 60 =
    // 240.
    EXPECT_EQ(Gold(), 600);
    EXPECT_EQ(TableOf(Data(), 3)[0].at("EXP"), "240");
    // All four results went into the one row of stage 10100.
    EXPECT_EQ(TableOf(Data(), 5).size(), 1u);

    // The items found are held until their commit, which gives them GUIDs.
    const std::string found =
        Upload({{{"v4", "0"},
                 {"v5", "10100"},
                 {"v6", "0"},
                 {"v7", "1100"},
                 {"v8", "2"},
                 {"v9", "12"},
                 {"v10", "0.75"},
                 {"v11", "0"},
                 {"v12", "0"},
                 {"v13", "0"},
                 {"v14", "0"}},
                {{"v4", "0"}, {"v5", "10100"}, {"v6", "0"}, {"v7", "5555"}, {"v8", "1"}}});
    auto uploaded = Call("jq_stage_result_item", {{"DATA", found}});
    ASSERT_EQ(uploaded["DATA"].Count(), 2u);
    EXPECT_EQ(Field(uploaded["DATA"][0], 0, 0, "Result"), "0");
    EXPECT_EQ(Field(uploaded["DATA"][1], 0, 0, "Result"), "-1") << "no such item";
    // Taken after the upload, so the rise by one further down can only come from the commit.
    const auto itemsBefore = TableOf(Data(), 4).size();
    auto committed = Account("jq_stage_result_item_commit");
    EXPECT_EQ(Field(committed, 0, 0, "Result"), "0");
    // Just the accepted row is committed; the refused one was not held.
    ASSERT_EQ(committed["table1"].Count(), 1u);
    EXPECT_EQ(Field(committed, 1, 0, "Item ID"), "1100");
    EXPECT_EQ(Field(committed, 1, 0, "Grade"), "2");
    EXPECT_EQ(Field(committed, 1, 0, "Upgrade"), "1") << "priced as the client prices its own drop";
    EXPECT_EQ(Field(committed, 1, 0, "Slot Index"), "0");
    EXPECT_EQ(Field(committed, 1, 0, "OptionID0"), "12");
    EXPECT_EQ(Field(committed, 1, 0, "OptionRateID0"), "0.75");
    EXPECT_GT(std::stoll(Field(committed, 1, 0, "GUID")), 0);
    EXPECT_EQ(TableOf(Data(), 4).size(), itemsBefore + 1);
    // A second commit is no error; it has nothing left to give and answers with an empty list.
    EXPECT_EQ(Account("jq_stage_result_item_commit")["table1"].Count(), 0u) << "committed once";

    // A day key pays today's element alone; without odin every other element and a
    // second entry are refused.
    auto pve = [&](int stageId) {
        return Account("jq_pve_stage_start", {{"lCharNo", character},
                                              {"iStageID", std::to_string(stageId)},
                                              {"btGoodsType", "0"},
                                              {"iRate", "1"},
                                              {"btTutorial", "0"}});
    };
    int today = 0;
    int entered = 0;
    std::string promisedGoods;
    std::int64_t promisedCount = 0;
    // The element of the day depends on the server's date, so the test tries all five stages,
    // expects exactly one to open and remembers which.
    for (int stageId = 3010100; stageId <= 3010500; stageId += 100) {
        auto start = pve(stageId);
        if (Field(start, 0, 0, "Result") == "0") {
            today = stageId;
            ++entered;
            EXPECT_GT(start["table1"].Count(), 0u);
            EXPECT_TRUE(start["table2"].IsArray());
            // The start promises the day's stones, drawn from the easy range of 2 to 4.
            ASSERT_EQ(start["table3"].Count(), 1u);
            promisedGoods = Field(start, 3, 0, "GoodsType");
            promisedCount = std::stoll(Field(start, 3, 0, "Count"));
            // Goods types count up from 7 in the order of the stages: 3010300 is the third, 7 +
            // 200 / 100 = 9.
            EXPECT_EQ(promisedGoods, std::to_string(7 + (stageId - 3010100) / 100));
            EXPECT_GE(promisedCount, 2);
            EXPECT_LE(promisedCount, 4);
        } else {
            EXPECT_EQ(Field(start, 0, 0, "Result"), "-50") << stageId;
        }
    }
    ASSERT_EQ(entered, 1) << "one element a day";
    // The element is the right one, but the day's only key is spent.
    EXPECT_EQ(Field(pve(today), 0, 0, "Result"), "-50") << "one daily key";
    auto pveResult = Account("jq_pve_stage_result", {{"lCharNo", character},
                                                     {"iStageID", std::to_string(today)},
                                                     {"btSuccess", "1"},
                                                     {"iUsePotionCount", "0"}});
    EXPECT_EQ(Field(pveResult, 2, 0, "Perfect"), "1");
    // The clear pays the promised stones, of the element the goods stand for.
    const std::string stoneType = std::to_string(101 + std::stoi(promisedGoods) - 7);
    std::int64_t stones = 0;
    for (const auto& row : pveResult["table1"].Items()) {
        if (engine::Base64DecodeText(row["Type"].Text()).value_or("") == stoneType) {
            stones = std::stoll(engine::Base64DecodeText(row["Count"].Text()).value_or("0"));
        }
    }
    // The account held none of these stones before, so the new total equals the promise.
    EXPECT_EQ(stones, promisedCount);

    // The in-stage save sends totals.
    auto saved = Call("jq_save_stageresource_result", {{"lAccountNo", m_serial},
                                                       {"lCharNo", character},
                                                       {"lExp", "999"},
                                                       {"lGold", "12345"},
                                                       {"lPotion", "0"}});
    EXPECT_EQ(Field(saved, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(saved, 1, 0, "Levelup Mail"), "0");
    EXPECT_EQ(Gold(), 12345);
    EXPECT_EQ(TableOf(Data(), 3)[0].at("EXP"), "999");
}

// Runs a fixed sequence on two tower floors and compares what each report adds. A payment needs a
// start before it, and each start covers one report; the stones are paid only the first time a
// floor is cleared.
TEST_F(GameRulesTest, AStartedTowerFloorPaysItsGoldOnEachClearAndItsStonesOnTheFirstClear)
{
    const std::string character = Create(0, 4, 0);
    // What the reply's resource rows hold of gold, fire and ice stones.
    auto counts = [&](const engine::Json& reply) {
        std::map<std::string, std::int64_t> held = {{"1", 0}, {"101", 0}, {"102", 0}};
        for (const auto& row : reply["table1"].Items()) {
            const std::string type = engine::Base64DecodeText(row["Type"].Text()).value_or("");
            if (held.contains(type)) {
                held[type] = std::stoll(engine::Base64DecodeText(row["Count"].Text()).value_or("0"));
            }
        }
        return std::vector<std::int64_t>{held["1"], held["101"], held["102"]};
    };
    // One step of the sequence. "started" tells whether the floor is entered before its result is
    // reported, and "gained" holds the expected rise of gold, fire and ice stones.
    struct Run {
        const char* stage;
        bool started;
        const char* success;
        std::vector<std::int64_t> gained;
    };
    // The order matters: each step depends on what the ones before it started, cleared and used
    // up.
    const std::vector<Run> runs = {
        {"90101", true, "0", {0, 0, 0}},    // a failed run pays nothing
        {"90101", true, "1", {1000, 2, 0}}, // the first clear pays both rewards
        {"90101", false, "1", {0, 0, 0}},   // a second report of that run nothing
        {"90101", true, "1", {1000, 0, 0}}, // later clears the gold alone
        {"90102", false, "1", {0, 0, 0}},   // nor does a floor never started
        {"90102", true, "1", {2000, 0, 4}}, // the next floor has rewards of its own
    };
    // The starting balances, so that the first difference is right even if the account already
    // holds some of these.
    std::vector<std::int64_t> before = {Gold(), 0, 0};
    for (const auto& row : TableOf(Data(), 2)) {
        const std::string& type = row.at("Type");
        if (type == "101" || type == "102") {
            before[type == "101" ? 1 : 2] = std::stoll(row.at("Count"));
        }
    }
    for (const auto& run : runs) {
        if (run.started) {
            auto start = Account("jq_pve_stage_start", {{"lCharNo", character},
                                                        {"iStageID", run.stage},
                                                        {"btGoodsType", "0"},
                                                        {"iRate", "1"},
                                                        {"btTutorial", "1"}});
            ASSERT_EQ(Field(start, 0, 0, "Result"), "0");
            if (std::string(run.stage) == "90102") {
                // Started, a floor promises what its clear pays: here its first clear.
                ASSERT_EQ(start["table3"].Count(), 2u);
                // Goods 8 are the ice stones, by the same count from 7 that the day dungeon uses,
                // and goods 6 are gold. The two rows match the last step of the sequence, 4 stones
                // and 2000 gold.
                EXPECT_EQ(Field(start, 3, 0, "GoodsType"), "8");
                EXPECT_EQ(Field(start, 3, 0, "Count"), "4");
                EXPECT_EQ(Field(start, 3, 1, "GoodsType"), "6");
                EXPECT_EQ(Field(start, 3, 1, "Count"), "2000");
            }
        }
        auto reply = Account("jq_pve_stage_result", {{"lCharNo", character},
                                                     {"iStageID", run.stage},
                                                     {"btSuccess", run.success},
                                                     {"iUsePotionCount", "0"}});
        // A report that pays nothing is still answered with success; the difference shows in the
        // balances alone.
        ASSERT_EQ(Field(reply, 0, 0, "Result"), "0");
        const auto after = counts(reply);
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i] - before[i], run.gained[i]) << run.stage << " resource " << i;
        }
        // The reply's totals become the base of the next step, so each step is measured on its
        // own.
        before = after;
    }
}

// An order is known by its receipt. The same receipt from the same buyer gets the first reply
// again without a second grant, and the same receipt from another account is refused. Both kinds
// of purchase, the set package and the shop row, keep this rule.
TEST_F(GameRulesTest, GrantsAStoreOrderOnceWhateverItsResends)
{
    const std::string character = Create(0, 4, 0);
    // The client forwards the purchase token it took from the store's receipt.
    auto receipt = [](const std::string& order) { return "desktop-token-" + order; };
    // Takes the transaction text and the receipt apart, so that one can change while the other
    // stays.
    auto package = [&](const std::string& txid, const std::string& store) {
        return Call("jq_chemi_package", {{"lCharNo", character},
                                         {"iShopID", "301006"},
                                         {"iSetGroup", "146"},
                                         {"btSetID", "0"},
                                         {"strSKU", "set_146"},
                                         {"strTXID", txid},
                                         {"strReceipt", store},
                                         {"btPlatform", "2"}});
    };
    // Counted before the first purchase, so the check after the resend covers both requests
    // together.
    const auto itemsBefore = TableOf(Data(), 4).size();
    auto granted = package("set_146", receipt("order-1"));
    ASSERT_EQ(Field(granted, 0, 0, "Result"), "0");
    // The package rows of set 0 are 14650, 14651 and 14657. Row 14660 belongs to set 1 and stays
    // out.
    ASSERT_EQ(granted["table1"].Count(), 3u) << "every package row of the set, jewels included";
    EXPECT_EQ(Field(granted, 1, 0, "Item ID"), "14650");
    EXPECT_EQ(Field(granted, 1, 2, "Item ID"), "14657") << "in equip-part order";
    // The grade belongs to the package sold as shop row 301006, not to the item rows.
    EXPECT_EQ(Field(granted, 1, 0, "Grade"), "6");
    // The resend after a quit carries another transaction text but the same receipt.
    auto again = package("store-product-id", receipt("order-1"));
    // The texts are equal down to the GUIDs, so the client cannot tell a repeated answer from the
    // first.
    EXPECT_EQ(again.ToText(), granted.ToText());
    EXPECT_EQ(TableOf(Data(), 4).size(), itemsBefore + 3);
    // An order without a receipt could not be recognised again, so it is refused before anything
    // is granted.
    EXPECT_EQ(Field(package("set_146", ""), 0, 0, "Result"), "-203");

    // Buys the shop's row 100. This request names the account by lAccountNo, so it cannot go
    // through Account.
    auto shop = [&](const std::string& store) {
        return Call("jq_shop_purchase_onestore", {{"strDeviceID", kDevice},
                                                  {"lAccountNo", m_serial},
                                                  {"lCharNo", character},
                                                  {"iClassCode", "1"},
                                                  {"iShopID", "100"},
                                                  {"iGroupID", "0"},
                                                  {"strSKU", "gem_pack"},
                                                  {"strTXID", "gem_pack"},
                                                  {"strReceipt", store},
                                                  {"btPlatform", "2"}});
    };
    auto bought = shop(receipt("order-2"));
    EXPECT_EQ(Field(bought, 0, 0, "Result"), "0");
    EXPECT_TRUE(bought["table2"].IsArray());
    EXPECT_EQ(Field(bought, 4, 0, "Levelup Mail"), "0");
    EXPECT_EQ(shop(receipt("order-2")).ToText(), bought.ToText());

    // Another account cannot take an order already granted.
    const std::string other =
        Field(m_server->Call("world1", "jq_login", {{"strAccID", "guest-2"}, {"btAccType", "0"}}), 0, 0,
              "Serial No");
    m_server->Call("world1", "jq_load_acc",
                   {{"TOKEN", "01"}, {"strDeviceID", "device-c"}, {"lAccNo", other}});
    auto created = m_server->Call("world1", "jq_create_char",
                                  {{"TOKEN", "01"},
                                   {"strDeviceID", "device-c"},
                                   {"lAccNo", other},
                                   {"btSlotID", "0"},
                                   {"btCategoryID", "0"},
                                   {"iElement", "0"}});
    auto stolen = m_server->Call("world1", "jq_shop_purchase_onestore",
                                 {{"TOKEN", "01"},
                                  {"strDeviceID", "device-c"},
                                  {"lAccountNo", other},
                                  {"lCharNo", Field(created, 0, 0, "SerialNo")},
                                  {"iShopID", "100"},
                                  {"strReceipt", receipt("order-2")}});
    // -201 stands for an order that belongs to someone else, unlike the -203 of an empty receipt.
    EXPECT_EQ(Field(stolen, 0, 0, "Result"), "-201");
}

// Compares the shop's offer with the package chart, then buys by shop row. The row's number
// carries the grade, and the buyer's class decides which package is meant.
TEST_F(GameRulesTest, SetPackagesAreSoldByGradeAndAPickPackageDrawsItsSet)
{
    const std::string character = Create(0, 4, 0);
    // One shop row a grade on sale, "Rank" the grade, priced in cash.
    std::map<std::string, std::string> prices;
    const auto shop = Account("jq_load_shop", {{"btPlatform", "2"}});
    for (std::size_t row = 0; row < shop["table1"].Count(); ++row) {
        // The tab that holds the set packages; rows of other tabs, such as the jewel row, are
        // passed over.
        if (Field(shop, 1, row, "TabIndex") == "202") {
            EXPECT_EQ(Field(shop, 1, row, "PriceType"), "2");
            EXPECT_FALSE(Field(shop, 1, row, "IAP SKU").empty());
            prices[Field(shop, 1, row, "Rank") + " " + Field(shop, 1, row, "ID")] =
                Field(shop, 1, row, "PriceValue");
        }
    }
    // Three packages give two rows: those of grade 6 for classes 1 and 2 share one. The row number
    // is 301000 plus the grade.
    EXPECT_EQ(prices, (std::map<std::string, std::string>{{"5 301005", "30000"}, {"6 301006", "60000"}}));

    // The order text is the receipt itself, so each purchase needs a text of its own to count as
    // new.
    auto buy = [&](const std::string& shopId, const std::string& order) {
        return Call("jq_chemi_package", {{"lCharNo", character},
                                         {"iShopID", shopId},
                                         {"iSetGroup", "146"},
                                         {"btSetID", "0"},
                                         {"strReceipt", order}});
    };
    // The grade-5 package picks its set: the seed's first draw of two.
    const int seed = 7;
    engine::Random draws(seed);
    // Next(2) gives 0 or 1. 0 stands for set 0, whose first part is 14650, and 1 for set 1, whose
    // part is 14660. The set asked for in the request plays no part.
    const std::string drawnSet = draws.Next(2) == 0 ? "14650" : "14660";
    // Seeded after the character and the shop were dealt with, so that the pick is the first draw
    // the server makes.
    ASSERT_EQ(m_server->Get("/control/seed?n=" + std::to_string(seed)).status, 200);
    const auto picked = buy("301005", "order-pick");
    ASSERT_EQ(Field(picked, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(picked, 1, 0, "Item ID"), drawnSet);
    EXPECT_EQ(Field(picked, 1, 0, "Grade"), "5");

    // The group sells its grade-5 package to the first class only.
    const std::string secondClass = Create(1, 4, 0);
    const auto itemsBefore = TableOf(Data(), 4).size();
    EXPECT_EQ(Field(buy("999", "order-unknown"), 0, 0, "Result"), "-1") << "no shop row";
    const auto otherClass = Call("jq_chemi_package", {{"lCharNo", secondClass},
                                                      {"iShopID", "301005"},
                                                      {"iSetGroup", "146"},
                                                      {"btSetID", "0"},
                                                      {"strReceipt", "order-other-class"}});
    EXPECT_EQ(Field(otherClass, 0, 0, "Result"), "-1") << "no package of that class and grade";
    // Neither refusal may have granted anything.
    EXPECT_EQ(TableOf(Data(), 4).size(), itemsBefore);
}

// Requests marked with Packet-Save carry a running number. The server answers a repeated number
// from memory, takes the next number, lets a client begin again at 1 and refuses the rest. Every
// report that is applied adds 100 gold, so the balance counts how many got through.
TEST_F(GameRulesTest, ASerialCheckedResendIsAnsweredOnceAndOutOfOrderNumbersAreRefused)
{
    const std::string character = Create(0, 4, 0);
    // The number goes into the header Packet-Seq, and save "0" sends the same request outside the
    // numbering.
    auto report = [&](const std::string& number, const std::string& save = "1") {
        return m_server->Call("world1", "jq_stage_result",
                              {{"TOKEN", "01"},
                               {"strDeviceID", kDevice},
                               {"lAccNo", m_serial},
                               {"lCharNo", character},
                               {"iStageID", "10100"},
                               {"btSuccess", "1"},
                               {"iSecond", "50"},
                               {"lGold", "100"},
                               {"lEXP", "10"},
                               {"iRepeatCount", "1"}},
                              {{"Device-Id", kDevice}, {"Packet-Seq", number}, {"Packet-Save", save}});
    };
    // The first number a server sees from a device may be any; the count goes on from there.
    auto first = report("7");
    ASSERT_EQ(Field(first, 0, 0, "Result"), "0");
    EXPECT_EQ(report("7").ToText(), first.ToText()) << "a resend gets the first answer";
    EXPECT_EQ(Gold(), 100) << "and is not applied again";
    // After 7 only 8 would be next, so 9 is refused, and its resend gets that same refusal.
    EXPECT_EQ(ResultOf(report("9")), "-1") << "a number skipped";
    EXPECT_EQ(ResultOf(report("9")), "-1") << "its resend";
    // The client counts the refused request as sent; the count goes on from it.
    EXPECT_EQ(Field(report("10"), 0, 0, "Result"), "0");
    EXPECT_EQ(ResultOf(report("6")), "-1") << "an old number";
    EXPECT_EQ(Field(report("1"), 0, 0, "Result"), "0") << "a client started again";
    EXPECT_EQ(Field(report("5", "0"), 0, 0, "Result"), "0") << "not serial-checked";
    // Applied were 7, 10, 1 and the unnumbered report: four times 100.
    EXPECT_EQ(Gold(), 400);

    // A dropped request never reached the rules: its resend counts once.
    ASSERT_EQ(m_server->Get("/control/fault?target=jq_stage_result&kind=drop").status, 200);
    // The connection ended without an answer, so there is no result to decode. The number 2 is not
    // used up by this.
    EXPECT_EQ(ResultOf(report("2")), "");
    EXPECT_EQ(Field(report("2"), 0, 0, "Result"), "0");
    EXPECT_EQ(Gold(), 500);
    // A refused one was answered, so the next number follows it.
    ASSERT_EQ(m_server->Get("/control/fault?target=jq_stage_result&kind=refuse&result=-5").status, 200);
    EXPECT_EQ(Field(report("3"), 0, 0, "Result"), "-5");
    // The repeated number gets the refusal again, and the run it reports is not booked.
    EXPECT_EQ(Field(report("3"), 0, 0, "Result"), "-5");
    EXPECT_EQ(Field(report("4"), 0, 0, "Result"), "0");
    // Of the numbers since the last count only 2, on its resend, and 4 were applied.
    EXPECT_EQ(Gold(), 600);
}

// The remembered answer must be part of the stored state. If it lived in memory alone, a client
// that resends after a restart would have its run booked twice.
TEST_F(GameRulesTest, AResendAfterARestartOfTheServerGetsTheFirstAnswerAndIsNotAppliedAgain)
{
    const std::string character = Create(0, 4, 0);
    auto report = [&](const std::string& number) {
        return m_server->Call("world1", "jq_stage_result",
                              {{"TOKEN", "01"},
                               {"strDeviceID", kDevice},
                               {"lAccNo", m_serial},
                               {"lCharNo", character},
                               {"iStageID", "10100"},
                               {"btSuccess", "1"},
                               {"iSecond", "50"},
                               {"lGold", "100"},
                               {"lEXP", "10"},
                               {"iRepeatCount", "1"}},
                              {{"Device-Id", kDevice}, {"Packet-Seq", number}, {"Packet-Save", "1"}});
    };
    const auto first = report("4");
    ASSERT_EQ(Field(first, 0, 0, "Result"), "0");
    // The second round shows that the answer is still there after a process that merely loaded it
    // has ended as well.
    for (int iRestart = 0; iRestart < 2; ++iRestart) {
        SCOPED_TRACE(iRestart);
        // The old process has to be gone before the next one opens the same state folder. An exit
        // code of 0 means that it ended in order.
        ASSERT_EQ(m_server->Stop(), 0);
        // Same state and same charts as before. The port may differ, which is why requests go
        // through the server object and never to a remembered address.
        m_server = std::make_unique<ServerProcess>(m_root / "state", m_root / "package");
        ASSERT_GT(m_server->HttpPort(), 0) << m_server->ErrorOutput();
        EXPECT_EQ(report("4").ToText(), first.ToText()) << "the answer the cut connection lost";
        EXPECT_EQ(Gold(), 100);
    }
    // The last number used survived too: 5 is accepted because it follows 4.
    EXPECT_EQ(Field(report("5"), 0, 0, "Result"), "0") << "the count goes on after the restart";
    EXPECT_EQ(Gold(), 200);
}

// An account with known boosts and too few points for two starts shows both sides: the first start
// spends points and boosts together, the second is refused and must spend neither.
TEST_F(GameRulesTest, AStartSpendsOnePointOfEachBoostItUsesAndARefusedStartSpendsNone)
{
    // Types 201, 202 and 203 are the boosts for gold, experience and items. Two gold boosts leave
    // one after the first start, so that a boost wrongly spent on the refused one would show. The
    // 7 adventure points cover a single entry of 5.
    const std::string description = R"({"id": "booster", "device": "device-b",
        "tables": {"2": [{"Type": "201", "Count": "2"}, {"Type": "202", "Count": "1"},
                         {"Type": "203", "Count": "1"}, {"Type": "301", "Count": "7"}]},
        "characters": [{"slot": 0}]})";
    auto added = m_server->Get("/control/account", description);
    ASSERT_EQ(added.status, 200) << added.body;
    // The control address answers in plain JSON, so the serial number is read without decoding.
    const std::string serial = engine::Json::Parse(added.body).tree["serial"].Text();
    // Does for this account what Account does for the fixture's own, with its device and serial
    // number.
    auto call = [&](const std::string& name, Query query) {
        query.insert(query.begin(), {{"TOKEN", "01"}, {"strDeviceID", "device-b"}, {"lAccNo", serial}});
        return m_server->Call("world1", name, query);
    };
    call("jq_load_acc", {});
    const auto characters = TableOf(call("jq_load_data", {}), 3);
    ASSERT_EQ(characters.size(), 1u);
    auto start = [&]() {
        return call("jq_stage_start", {{"lCharNo", characters[0].at("Serial No")},
                                       {"iStageID", "10100"},
                                       {"btGoldBoost", "1"},
                                       {"btEXPBoost", "1"},
                                       {"btItemBoost", "1"},
                                       {"iSuppressionBoost", "0"},
                                       {"iHPCost", "0"},
                                       {"iAPCost", "0"},
                                       {"iDPCost", "0"},
                                       {"btTutorial", "0"}});
    };
    // Returns "none" for a type without a row, which keeps a boost that was used up, "0", apart
    // from one that is missing.
    auto held = [&](const std::string& type) {
        for (const auto& row : TableOf(call("jq_load_data", {}), 2)) {
            if (row.at("Type") == type) {
                return row.at("Count");
            }
        }
        return std::string("none");
    };

    auto started = start();
    ASSERT_EQ(Field(started, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(started, 3, 0, "Used Gold Boost"), "1");
    EXPECT_EQ(Field(started, 3, 0, "Used Exp Boost"), "1");
    EXPECT_EQ(Field(started, 3, 0, "Used Item Boost"), "1");
    EXPECT_EQ(started["table2"].Count(), 6u) << "the item boost doubles the stage's three drops";
    // One less of each boost and 7 - 5 = 2 adventure points.
    const std::map<std::string, std::string> after = {{"201", "1"}, {"202", "0"}, {"203", "0"}, {"301", "2"}};
    for (const auto& [type, count] : after) {
        EXPECT_EQ(held(type), count) << type;
    }

    // Too few adventure points: the start is refused and no boost is spent on it.
    EXPECT_EQ(Field(start(), 0, 0, "Result"), "-30");
    for (const auto& [type, count] : after) {
        EXPECT_EQ(held(type), count) << type;
    }
}

// A prepared account has to behave like one that was played: it can log in, is held by the named
// device and loads levels, gear and stages through the ordinary requests.
TEST_F(GameRulesTest, PreparesAnAccountWithLevelledCharactersAndClearedStages)
{
    // The second character names its slot alone and gets defaults for the rest: no experience and
    // no ancient force.
    const std::string description = R"({"id": "veteran", "nickname": "Vet", "device": "device-v",
        "characters": [{"slot": 0, "category": 4, "element": 0, "level": 3, "cleared": [10100, 10200]},
                       {"slot": 1}]})";
    auto added = m_server->Get("/control/account", description);
    ASSERT_EQ(added.status, 200) << added.body;
    const std::string serial = engine::Json::Parse(added.body).tree["serial"].Text();
    auto login = m_server->Call("world1", "jq_login", {{"strAccID", "veteran"}, {"btAccType", "0"}});
    // Logging in with the prepared ID must find that account and not create another one.
    ASSERT_EQ(Field(login, 0, 0, "Serial No"), serial);
    EXPECT_EQ(Field(m_server->Call("world1", "jq_load_acc",
                                   {{"TOKEN", "01"}, {"strDeviceID", "device-v"}, {"lAccNo", serial}}),
                    0, 0, "Slot Index"),
              "0");
    const auto data = m_server->Call("world1", "jq_load_data", {{"TOKEN", "01"}, {"lAccNo", serial}});
    const auto characters = TableOf(data, 3);
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[0].at("EXP"), "360") << "the experience that ends levels 1 and 2";
    EXPECT_EQ(characters[1].at("EXP"), "0");
    EXPECT_NE(characters[0].at("Serial No"), characters[1].at("Serial No"));
    const auto stages = TableOf(data, 5);
    ASSERT_EQ(stages.size(), 2u);
    // 10200 has no row in the stage chart, yet it is kept as cleared because the description names
    // it.
    EXPECT_EQ(stages[1].at("Stage ID"), "10200");
    EXPECT_EQ(stages[1].at("Perfect"), "1");
    EXPECT_EQ(TableOf(data, 4).size(), 4u) << "start gear of both";
    // Only the character of category 4 has an ancient force.
    EXPECT_EQ(TableOf(data, 8).size(), 1u);

    // Slot 4 does not exist. Slot 2 in the next request does, but its class is not in the chart;
    // either way the description is refused.
    EXPECT_EQ(m_server->Get("/control/account", R"({"id": "x", "characters": [{"slot": 4}]})").status, 400);
    EXPECT_EQ(m_server->Get("/control/account", R"({"id": "y", "characters": [{"slot": 2}]})").status, 400)
        << "no class row for slot 2";
}

} // namespace

// The fixture lies in the unnamed namespace closed above and can still be used here, within the
// same source file. A mission reward supplies a second armour, since wearing it is what has to
// push the first one off.
TEST_F(GameRulesTest, WearingAnItemTakesOffWhatItsPartHeldAndWornItemsAreNotSold)
{
    const std::string character = Create(0, 4, 0);
    // Mission 301 is uploaded as complete and pays two items 1101, the armour part. The first of
    // them is the one to be worn.
    Call("jq_mission_update",
         {{"DATA",
           Upload({{{"v4", "301"}, {"v5", "301"}, {"v6", "1"}, {"v7", "0"}, {"v8", "100"}, {"v9", "3"}}})}});
    auto paid =
        Account("jq_mission_getreward", {{"lVerFILE", "0"}, {"lSerialNo", "301"}, {"lCharNo", character}});
    ASSERT_EQ(Field(paid, 0, 0, "Result"), "0");
    const std::string gained = Field(paid, 3, 0, "GUID");
    std::string wornArmour;
    std::string wornWeapon;
    for (const auto& row : TableOf(Data(), 4)) {
        if (row.at("Gear SET0") == "1") {
            // Part 1 is the armour, part 0 the weapon.
            const bool armour = row.at("Item ID") == "1101" || row.at("Item ID") == "14601";
            (armour ? wornArmour : wornWeapon) = row.at("GUID");
        }
    }
    ASSERT_FALSE(wornArmour.empty());
    ASSERT_FALSE(wornWeapon.empty());

    // Names both the item to wear and the one to take off, for gear set 0.
    auto equipped = Account("jq_item_equip", {{"lVerFILE", "0"},
                                              {"btGearSetID", "0"},
                                              {"btAllRelease", "0"},
                                              {"lEquipSerialNo", gained},
                                              {"lReleaseSerialNo", wornArmour}});
    ASSERT_EQ(Field(equipped, 0, 0, "Result"), "0");
    // Both items come back, the one now worn first, so that the client can update each without a
    // new load.
    ASSERT_EQ(equipped["table2"].Count(), 2u);
    EXPECT_EQ(Field(equipped, 2, 0, "GUID"), gained);
    EXPECT_EQ(Field(equipped, 2, 0, "Gear SET0"), "1");
    EXPECT_EQ(Field(equipped, 2, 1, "GUID"), wornArmour);
    EXPECT_EQ(Field(equipped, 2, 1, "Gear SET0"), "0");
    EXPECT_EQ(Field(equipped, 3, 0, "Release GUID"), wornArmour);
    EXPECT_EQ(
        Field(Account("jq_item_equip", {{"lVerFILE", "0"}, {"btGearSetID", "3"}, {"lEquipSerialNo", gained}}),
              0, 0, "Result"),
        "-1")
        << "no such gear set";

    const auto before = TableOf(Data(), 4).size();
    // v5 is the number of items offered, and their GUIDs follow from v6 on. One is the armour just
    // taken off, the other a weapon still worn.
    std::map<std::string, std::string> sale = {
        {"v4", "0"}, {"v5", "2"}, {"v6", wornArmour}, {"v7", wornWeapon}};
    auto sold = Call("jq_item_sell", {{"DATA", Upload({sale})}});
    ASSERT_EQ(sold["DATA"].Count(), 1u);
    EXPECT_EQ(Field(sold["DATA"][0], 0, 0, "Result"), "0");
    // The request succeeds although one of the two items is passed over, so the list of deleted
    // GUIDs is what tells which were sold.
    ASSERT_EQ(sold["DATA"][0]["table2"].Count(), 1u) << "the worn weapon stays";
    EXPECT_EQ(Field(sold["DATA"][0], 2, 0, "Delete GUID"), wornArmour);
    EXPECT_EQ(TableOf(Data(), 4).size(), before - 1);
}
