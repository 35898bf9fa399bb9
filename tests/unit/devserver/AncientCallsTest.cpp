// The stand-in's ancient-force calls: applying a force, registering set gear, storing
// liberation materials, liberating a group's skill and opening passives, played over
// real HTTP against a small set of packed charts.

#include <algorithm>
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
using Fields = std::map<std::string, std::string>;
using Sheet = std::vector<Fields>;

// Set 101's item of part p is 10100 + p; 10202 is set 102's helmet.
std::string SetItem(int group, int part)
{
    return std::to_string(group * 100 + part);
}

// Gear of set 101 fit to register: grade 7 at level 20, GUID 11 + p for part p.
std::string RegistrableGear()
{
    std::string items;
    // Part 2 gets GUID 13 and part 9 GUID 20, the two pieces the registering test gives up first.
    for (int part = 0; part < 10; ++part) {
        items += R"({"GUID": ")" + std::to_string(11 + part) + R"(", "Item ID": ")" + SetItem(101, part) +
                 R"(", "Grade": "7", "Upgrade": "20"}, )";
    }
    // The text ends in a comma and a blank, so the caller must add at least one more item before
    // closing the array.
    return items;
}

// Gives each test a server process of its own, fed with small charts written in SetUp. Prepare
// puts an account in a described state, the call helpers send one request each and return the
// reply, and the readers below them load the account's tables again, so a test can check both the
// reply and what the server kept.
class AncientCallsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Loaded first because packing the charts further down uses the salt from these settings.
        ASSERT_TRUE(engine::Settings::LoadFrom(engine::Settings::InstallFolder() / "deployment.json").Ok());
        m_root = engine::Settings::DataFolder() / "devserver-ancient";
        // Removes charts and server state of an earlier run before the new server starts on the
        // same folder.
        ASSERT_TRUE(engine::RemoveAll(m_root).Ok());
        auto charts = engine::Json::Object();
        charts.Set("JQ_CLASS_CHART", Packed({{{"iID", "1"}}, {{"iID", "2"}}}));
        // Category 1 holds five forces of class 1 (101-105) and one of class 2 (106);
        // 116 is class 1's in category 2, 201 no force.
        Sheet groups;
        // The element is the id modulo 5, so 101 to 105 have five different ones: 1, 2, 3, 4 and
        // 0.
        auto group = [&groups](int id, int category, int classCode) {
            groups.push_back({{"iID", std::to_string(id)},
                              {"btCategoryID", std::to_string(category)},
                              {"iClass", std::to_string(classCode)},
                              {"iElement", std::to_string(id % 5)}});
        };
        for (int id = 101; id <= 105; ++id) {
            group(id, 1, 1);
        }
        group(106, 1, 2);
        group(116, 2, 1);
        // Class 1's too, but its liberate row lists two materials where the other rows list three;
        // storing for it is refused.
        group(117, 2, 1);
        group(201, 0, 1);
        charts.Set("JQ_ITEM_GROUP_CHART", Packed(groups));
        Sheet items;
        for (int part = 0; part < 10; ++part) {
            items.push_back({{"iID", SetItem(101, part)},
                             {"btEquipPartID", std::to_string(part)},
                             {"iSetGroup", "101"},
                             {"iClass", "1"},
                             {"btType", "0"}});
        }
        // A helmet that is sound in itself but belongs to set 102, for the case of another set's
        // gear.
        items.push_back(
            {{"iID", SetItem(102, 2)}, {"btEquipPartID", "2"}, {"iSetGroup", "102"}, {"btType", "0"}});
        charts.Set("JQ_ITEM_CHART", Packed(items));
        Sheet liberation;
        // These rows share needs of 10, 5 and 1 and a cost of 50,000 gold. Ids 1 to 5 are numbers
        // of passive categories, not of forces; category 6 has no row, and opening it is refused.
        for (const int id : {1, 2, 3, 4, 5, 101, 102, 103, 104, 105, 106, 116}) {
            liberation.push_back({{"iID", std::to_string(id)},
                                  {"iMaterialCount", "3"},
                                  {"iMaterialID0", "701"},
                                  {"iMaterialID1", "702"},
                                  {"iMaterialID2", "703"},
                                  {"lNeed0", "10"},
                                  {"lNeed1", "5"},
                                  {"lNeed2", "1"},
                                  {"lLiberateCost", "50000"}});
        }
        liberation.push_back({{"iID", "117"}, {"iMaterialCount", "2"}});
        charts.Set("JQ_ANCIENT_SKILL_LIBERATE_CHART", Packed(liberation));
        charts.Set("JQ_FORMULA_CHART", Packed({{{"iID", "150"}, {"iParamCount", "1"}, {"fParam0", "1000"}}}));
        Sheet skills;
        // Liberating force 101 teaches 1010; opening passive categories 1 and 5 teaches 1000001
        // and 1000005.
        for (const char* id : {"1010", "1000001", "1000005"}) {
            skills.push_back({{"iID", id}, {"iClass", "7"}, {"iStatCount", "1"}, {"btUseStat0", "1"}});
        }
        charts.Set("JQ_CHARSKILL_CHART", Packed(skills));
        const fs::path package = m_root / "package";
        // The package has to be on disk before the server starts, which is given its folder.
        ASSERT_TRUE(engine::SaveDataFile(package / "Charts/jq_ancient_chart.vorp", "jq_ancient_chart.vorp",
                                         engine::Settings::DataFileSalt(), charts)
                        .Ok());
        m_server = std::make_unique<ServerProcess>(m_root / "state", package);
        // A port of 0 or less means the server did not come up; its error output then goes into
        // the failure.
        ASSERT_GT(m_server->HttpPort(), 0) << m_server->ErrorOutput();
        Prepare({{"1", "100000"}}, "");
    }

    // A class 1 character in slot 0, selected, with more description members, and a
    // class 2 character in slot 1 with an item of its own (GUID 99).
    void Prepare(const std::map<std::string, std::string>& resources, const std::string& more)
    {
        // Builds the account's JSON by hand, posts it and takes over the new serials. A test may
        // call it again to start from another state. A failed ASSERT in here ends Prepare but not
        // the calling test.
        std::string rows;
        for (const auto& [type, count] : resources) {
            // The comma goes in front of each row but the first, so an empty map gives an empty
            // list.
            rows += std::string(rows.empty() ? "" : ", ") + R"({"Type": ")" + type + R"(", "Count": ")" +
                    count + R"(", "MaxTime": "2020-01-01 00:00:00"})";
        }
        // "more" is pasted in after the slot as raw JSON members, without a leading comma:
        // "passive": "7" becomes {"slot": 0, "passive": "7"}.
        const std::string description = R"({"id": "ancient", "device": "device-a", "tables": {"2": [)" +
                                        rows + R"(]}, "characters": [{"slot": 0)" +
                                        (more.empty() ? "" : ", " + more) +
                                        R"(}, {"slot": 1, "items": [{"GUID": "99", "Item ID": "10102",
                                            "Grade": "7", "Upgrade": "20"}]}]})";
        const auto added = m_server->Get("/control/account", description);
        ASSERT_EQ(added.status, 200) << added.body;
        // Must be set before the character table is read below, as Table asks for this serial.
        m_serial = engine::Json::Parse(added.body).tree["serial"].Text();
        m_characters.clear();
        for (const auto& character : Table(3)) {
            m_characters[character.at("Slot Index")] = character.at("Serial No");
        }
        // The helpers look up slots "0" and "1" with at(), which throws when one is absent.
        ASSERT_EQ(m_characters.size(), 2u);
    }

    engine::Json Call(const std::string& call, Query query) const
    {
        // The query is taken by value, so putting the token in front leaves the caller's list
        // alone.
        query.insert(query.begin(), {{"TOKEN", "01"}});
        return m_server->Call("world1", call, query);
    }

    // The ticket is "1" when the call offers to spend one. The slot picks the character whose
    // serial is sent; "1" names the one that is not selected.
    engine::Json Apply(const std::string& group, const std::string& ticket,
                       const std::string& slot = "0") const
    {
        return Call("jq_save_char_ancient", {{"lAccNo", m_serial},
                                             {"lSerialNo", m_characters.at(slot)},
                                             {"iSetGroupID", group},
                                             {"useTicket", ticket}});
    }

    // GUIDs by part; the flags sent are regPart.
    engine::Json Register(const std::string& group, const std::map<int, std::string>& guids,
                          const std::string& regPart, const std::string& slot = "0") const
    {
        // Flags hold one bit per part, 1 << part, and must state all parts held after the call,
        // old and new together: parts 2 and 9 give 4 + 512 = 516.
        Query query = {{"lSerialNo", m_characters.at(slot)}, {"iSetGroupID", group}, {"iRegPart", regPart}};
        for (int part = 0; part < 10; ++part) {
            const auto found = guids.find(part);
            // The names count from 1 while parts count from 0, so the helmet, part 2, travels as
            // lReleaseItemGUID3. A part not given is sent as "0".
            query.emplace_back("lReleaseItemGUID" + std::to_string(part + 1),
                               found == guids.end() ? "0" : found->second);
        }
        return Call("jq_save_item_ancient", query);
    }

    // The three amounts stand for materials 701, 702 and 703, in the order of the liberate row.
    engine::Json Store(const std::string& group, const std::string& first, const std::string& second,
                       const std::string& third) const
    {
        return Call("jq_save_resource_ancient", {{"lAccNo", m_serial},
                                                 {"lSerialNo", m_characters.at("0")},
                                                 {"iSetGroupID", group},
                                                 {"iResourceValue0", first},
                                                 {"iResourceValue1", second},
                                                 {"iResourceValue2", third}});
    }

    // This call names the character SerialNo, where the other ones send lSerialNo.
    engine::Json Liberate(const std::string& group) const
    {
        return Call("jq_save_liberate_ancient",
                    {{"lAccNo", m_serial}, {"SerialNo", m_characters.at("0")}, {"iSetGroupID", group}});
    }

    // Sends forces 101 to 105 whatever the category, so a category 2 request names liberated
    // forces of category 1 and must still be refused. The flags are the open passives including
    // the new one, with bit 1 << (category - 1).
    engine::Json OpenPassive(const std::string& category, const std::string& flags) const
    {
        Query query = {
            {"lAccNo", m_serial}, {"lSerialNo", m_characters.at("0")}, {"btAncientPassive", flags}};
        for (int i = 1; i <= 5; ++i) {
            query.emplace_back("iGroupID" + std::to_string(i), std::to_string(100 + i));
        }
        query.emplace_back("btCategory", category);
        return Call("jq_save_passive_ancient", query);
    }

    // The decoded rows of one table type of a data load.
    std::vector<Fields> Table(int type) const { return LoadedTable(*m_server, m_serial, type); }

    // Slot 0's records by group.
    std::map<std::string, Fields> Records() const
    {
        std::map<std::string, Fields> records;
        for (auto& row : Table(8)) {
            if (row.at("Slot Index") == "0") {
                records[row.at("SetGroupID")] = row;
            }
        }
        return records;
    }

    std::string Resource(const std::string& type) const { return LoadedResource(*m_server, m_serial, type); }

    // "none" means the character has no row for the skill, which is different from a row with
    // Learning "0".
    std::string SkillLearning(const std::string& skill) const
    {
        for (const auto& row : Table(6)) {
            if (row.at("Slot Index") == "0" && row.at("Skill ID") == skill) {
                return row.at("Learning");
            }
        }
        return "none";
    }

    // Takes in the gear of both characters, so slot 1's GUID 99 counts as well.
    std::vector<std::string> Guids() const
    {
        std::vector<std::string> guids;
        for (const auto& row : Table(4)) {
            guids.push_back(row.at("GUID"));
        }
        return guids;
    }

    // The first row of a reply's table 0 carries the result: "0" for success, a negative number
    // for a refusal.
    std::string Result(const engine::Json& reply) const { return Field(reply, 0, 0, "Result"); }

    fs::path m_root;
    std::unique_ptr<ServerProcess> m_server;
    std::string m_serial;
    // Serial No by Slot Index, filled anew by each Prepare.
    std::map<std::string, std::string> m_characters;
};

TEST_F(AncientCallsTest, TheFirstForceIsFreeAndAChangeTakesATicket)
{
    // The character has no force yet, so no ticket is needed. The empty table2 shows that no
    // resource changed.
    const auto first = Apply("117", "0");
    ASSERT_EQ(Result(first), "0");
    ASSERT_EQ(first["table1"].Count(), 1u);
    EXPECT_EQ(Field(first, 1, 0, "SetGroupID"), "117");
    EXPECT_EQ(Field(first, 1, 0, "Applying"), "1");
    EXPECT_EQ(first["table2"].Count(), 0u);

    EXPECT_EQ(Result(Apply("101", "0")), "-50") << "a change that spends no ticket";
    EXPECT_EQ(Result(Apply("101", "1")), "-100") << "no ticket held";
    // The account holds no ticket, yet the answer is -50 and not -100: whether the force fits is
    // decided before tickets are counted.
    EXPECT_EQ(Result(Apply("106", "1")), "-50") << "another class's force";
    EXPECT_EQ(Result(Apply("201", "1")), "-50") << "no force";
    EXPECT_EQ(Result(Apply("116", "1", "1")), "-1") << "not the selected character";
    // None of the refusals above may have moved the applied force.
    EXPECT_EQ(Records().at("117").at("Applying"), "1");

    // Type 707 is the ticket: one held, and 117 applied already.
    Prepare({{"1", "0"}, {"707", "1"}}, R"("ancient": [{"SetGroupID": "117", "Applying": "1"}])");
    // Applying the force in use succeeds but spends nothing, even with a ticket offered.
    EXPECT_EQ(Result(Apply("117", "1")), "0") << "the same force again";
    EXPECT_EQ(Resource("707"), "1");
    const auto changed = Apply("101", "1");
    ASSERT_EQ(Result(changed), "0");
    EXPECT_EQ(Field(changed, 2, 0, "Type"), "707");
    EXPECT_EQ(Field(changed, 2, 0, "Count"), "0");
    const auto records = Records();
    // The old force keeps its record and loses the applied mark, so one force is applied at a
    // time.
    EXPECT_EQ(records.at("117").at("Applying"), "0");
    EXPECT_EQ(records.at("101").at("Applying"), "1");
}

TEST_F(AncientCallsTest, RegisteringTakesFitGearOfTheGroupsParts)
{
    // Ten sound pieces, then five helmets or rings that differ from them in one point each: worn,
    // level 19, grade 6, another set, and locked.
    Prepare({{"1", "0"}},
            R"("items": [)" + RegistrableGear() +
                R"({"GUID": "31", "Item ID": "10102", "Grade": "7", "Upgrade": "20", "Gear SET1": "1"},
                   {"GUID": "32", "Item ID": "10109", "Grade": "7", "Upgrade": "19"},
                   {"GUID": "33", "Item ID": "10102", "Grade": "6", "Upgrade": "20"},
                   {"GUID": "34", "Item ID": "10202", "Grade": "7", "Upgrade": "20"},
                   {"GUID": "35", "Item ID": "10102", "Grade": "7", "Upgrade": "20", "Lock": "1"}])");
    struct Case {
        std::map<int, std::string> guids;
        const char* regPart;
        const char* why;
    };
    // The flags match the part given, 4 for part 2 and 512 for part 9, so the gear is what gets
    // refused. The row with "5" turns this round: a sound helmet, but flags that also claim part
    // 0.
    const Case cases[] = {
        {{{2, "20"}}, "4", "the ring given as the helmet"},
        {{{2, "31"}}, "4", "worn"},
        {{{9, "32"}}, "512", "level 19"},
        {{{2, "33"}}, "4", "grade 6"},
        {{{2, "34"}}, "4", "another set's helmet"},
        {{{2, "99"}}, "4", "another character's"},
        {{{2, "77"}}, "4", "no such item"},
        {{{2, "13"}}, "5", "flags that are not old | new"},
        {{}, "0", "nothing given"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Result(Register("101", c.guids, c.regPart)), "-1") << c.why;
    }
    EXPECT_EQ(Result(Register("106", {{2, "13"}}, "4")), "-1") << "another class's force";
    EXPECT_EQ(Records().count("101"), 0u);
    // Ten sound pieces, the five others and slot 1's one make 16: a refused call takes no gear.
    EXPECT_EQ(Guids().size(), 16u);

    const auto registered = Register("101", {{2, "13"}, {9, "20"}}, "516");
    ASSERT_EQ(Result(registered), "0");
    EXPECT_EQ(Field(registered, 1, 0, "SetGroupID"), "101");
    EXPECT_EQ(Field(registered, 1, 0, "RegPart"), "516");
    // Registering gear does not apply the force.
    EXPECT_EQ(Field(registered, 1, 0, "Applying"), "0");
    ASSERT_EQ(registered["table2"].Count(), 2u);
    // The gear given up is listed in part order and is gone from the next load.
    EXPECT_EQ(Field(registered, 2, 0, "Delete GUID"), "13");
    EXPECT_EQ(Field(registered, 2, 1, "Delete GUID"), "20");
    EXPECT_EQ(Records().at("101").at("RegPart"), "516");
    const auto guids = Guids();
    EXPECT_EQ(std::count(guids.begin(), guids.end(), "13"), 0);
    EXPECT_EQ(std::count(guids.begin(), guids.end(), "20"), 0);

    // A locked item passes; a part held is refused.
    EXPECT_EQ(Result(Register("101", {{2, "35"}}, "516")), "-50");
    // 519 is the 516 held plus 1 for part 0 and 2 for part 1; sending 3 for the new parts alone
    // would not be old | new.
    const auto rest = Register("101", {{0, "11"}, {1, "12"}}, "519");
    ASSERT_EQ(Result(rest), "0");
    EXPECT_EQ(Records().at("101").at("RegPart"), "519");
}

TEST_F(AncientCallsTest, StoringPaysAThousandGoldAMaterialUpToTheNeeds)
{
    // Holds more of each material than force 101 needs, so the refusals below do not come from a
    // lack of them.
    Prepare({{"1", "100000"}, {"701", "20"}, {"702", "10"}, {"703", "3"}},
            R"("ancient": [{"SetGroupID": "101", "RegPart": "1023"}])");
    struct Case {
        const char* group;
        const char* first;
        const char* second;
        const char* third;
        const char* result;
        const char* why;
    };
    // 11 is one above the need of 10. Force 106 has a full liberate row and is refused for its
    // class, while 201 has no row at all.
    const Case cases[] = {
        {"101", "11", "0", "0", "-1", "above the need"},
        {"101", "-1", "1", "0", "-1", "below 0"},
        {"101", "0", "0", "0", "-1", "nothing"},
        {"117", "1", "0", "0", "-1", "a liberate row of two"},
        {"106", "1", "0", "0", "-1", "another class's force"},
        {"201", "1", "0", "0", "-1", "no liberate row"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Result(Store(c.group, c.first, c.second, c.third)), c.result) << c.why;
    }

    const auto stored = Store("101", "10", "5", "1");
    ASSERT_EQ(Result(stored), "0");
    EXPECT_EQ(Field(stored, 1, 0, "Resource0"), "10");
    EXPECT_EQ(Field(stored, 1, 0, "Resource1"), "5");
    EXPECT_EQ(Field(stored, 1, 0, "Resource2"), "1");
    // One row for gold and one for each of the three materials.
    EXPECT_EQ(stored["table2"].Count(), 4u);
    // 10 + 5 + 1 = 16 materials at 1,000 gold each cost 16,000, and 100,000 - 16,000 leaves
    // 84,000.
    EXPECT_EQ(Resource("1"), "84000");
    EXPECT_EQ(Resource("701"), "10");
    EXPECT_EQ(Resource("702"), "5");
    EXPECT_EQ(Resource("703"), "2");
    // Two of material 703 and plenty of gold are left, but the need of 1 is met already.
    EXPECT_EQ(Result(Store("101", "0", "0", "1")), "-1") << "full";

    // A group without a record gets one; short materials come before short gold.
    Prepare({{"1", "999"}, {"701", "1"}}, "");
    // Two are wanted with one held, and the 999 gold is short as well; the answer names the
    // materials.
    EXPECT_EQ(Result(Store("102", "2", "0", "0")), "-100");
    EXPECT_EQ(Result(Store("102", "1", "0", "0")), "-90") << "1,000 gold wanted";
    // Exactly the price is enough and brings the gold to 0.
    Prepare({{"1", "1000"}, {"701", "1"}}, "");
    ASSERT_EQ(Result(Store("102", "1", "0", "0")), "0");
    EXPECT_EQ(Records().at("102").at("Resource0"), "1");
    EXPECT_EQ(Resource("1"), "0");
}

TEST_F(AncientCallsTest, LiberationWantsEveryPartTheMaterialsAndTheGold)
{
    // Left without its closing brace so that a case can add members before it, as the "liberated
    // already" one does.
    const std::string ready = R"({"SetGroupID": "101", "RegPart": "1023", "Resource0": "10",
                                  "Resource1": "5", "Resource2": "1")";
    struct Case {
        const char* gold;
        std::string record;
        const char* why;
    };
    // Each case spoils one condition: 1022 is 1023 without bit 0, the weapon; 9 is one below the
    // need of 10; 49,999 is one gold below the cost.
    const Case cases[] = {
        {"100000", R"({"SetGroupID": "101", "RegPart": "1022", "Resource0": "10", "Resource1": "5",
                       "Resource2": "1"})",
         "the weapon missing"},
        {"100000", R"({"SetGroupID": "101", "RegPart": "1023", "Resource0": "9", "Resource1": "5",
                       "Resource2": "1"})",
         "a material short"},
        {"49999", ready + "}", "gold short"},
        {"100000", ready + R"(, "Liberate": "1"})", "liberated already"},
        {"100000", R"({"SetGroupID": "102", "RegPart": "1023"})", "no record of 101"},
    };
    for (const auto& c : cases) {
        Prepare({{"1", c.gold}}, R"("ancient": [)" + c.record + "]");
        EXPECT_EQ(Result(Liberate("101")), "-1") << c.why;
        // A refused liberation leaves the gold as it was.
        EXPECT_EQ(Resource("1"), c.gold) << c.why;
    }

    // The 50,000 cost comes out of 84,000, which leaves the 34,000 checked below.
    Prepare({{"1", "84000"}}, R"("ancient": [)" + ready + "}]");
    const auto liberated = Liberate("101");
    ASSERT_EQ(Result(liberated), "0");
    EXPECT_EQ(Field(liberated, 1, 0, "Liberate"), "1");
    EXPECT_EQ(Field(liberated, 2, 0, "Count"), "34000");
    EXPECT_EQ(Field(liberated, 3, 0, "SkillID"), "1010");
    EXPECT_EQ(Field(liberated, 3, 0, "isLearn"), "1");
    EXPECT_EQ(Field(liberated, 3, 0, "CharNO"), m_characters.at("0"));
    // Loaded again, to show that the server kept the change and did not just report it.
    EXPECT_EQ(Records().at("101").at("Liberate"), "1");
    EXPECT_EQ(SkillLearning("1010"), "1");
}

TEST_F(AncientCallsTest, PassivesOpenInOrderForTheirPrice)
{
    // Ends in a comma and a blank, so that a record of 105 can follow, liberated or not.
    std::string four;
    for (int group = 101; group <= 104; ++group) {
        four += R"({"SetGroupID": ")" + std::to_string(group) + R"(", "Liberate": "1"}, )";
    }
    const std::string five = four + R"({"SetGroupID": "105", "Liberate": "1"})";
    struct Case {
        const char* gold;
        std::string more;
        const char* category;
        const char* flags;
        const char* result;
        const char* why;
    };
    // Flags must be the old ones plus the category's bit. Passive 7 means categories 1 to 3 are
    // open, so 7 + 16 = 23 is well formed for category 5 and fails because category 4 is closed.
    // 32 is likewise the right bit for category 6, which does not exist. 3 for category 1 claims
    // category 2 as well.
    const Case cases[] = {
        {"200000", R"("ancient": [)" + five + R"(], "passive": "1")", "1", "1", "-90", "open already"},
        {"200000", R"("ancient": [)" + four + R"({"SetGroupID": "105"}])", "1", "1", "-70",
         "105 not liberated"},
        {"200000", R"("ancient": [)" + five + "]", "2", "2", "-70", "category 2 has no liberated force"},
        {"200000", R"("passive": "7")", "5", "23", "-60", "fivelegend closed"},
        {"49999", R"("ancient": [)" + five + "]", "1", "1", "-80", "50,000 gold wanted"},
        {"200000", R"("ancient": [)" + five + "]", "1", "3", "-1", "flags that are not old | bit"},
        {"200000", R"("ancient": [)" + five + "]", "6", "32", "-1", "no such category"},
    };
    for (const auto& c : cases) {
        // A fresh account for each case, so the gold check after the call shows that a refusal
        // costs nothing.
        Prepare({{"1", c.gold}}, c.more);
        EXPECT_EQ(Result(OpenPassive(c.category, c.flags)), c.result) << c.why;
        EXPECT_EQ(Resource("1"), c.gold) << c.why;
    }

    Prepare({{"1", "200000"}}, R"("ancient": [)" + five + "]");
    const auto opened = OpenPassive("1", "1");
    ASSERT_EQ(Result(opened), "0");
    EXPECT_EQ(Field(opened, 1, 0, "AncientPassive"), "1");
    // 200,000 less the 50,000 price.
    EXPECT_EQ(Field(opened, 2, 0, "Count"), "150000");
    EXPECT_EQ(Field(opened, 3, 0, "SkillID"), "1000001");
    // Reads the first character row, which is expected to be slot 0's.
    EXPECT_EQ(Table(3)[0].at("Ancient Passive"), "1");
    EXPECT_EQ(SkillLearning("1000001"), "1");

    // Categories 1 to 4 are open (1 + 2 + 4 + 8 = 15) and no force is liberated: category 5 asks
    // for the other passives and not for forces. The gold is exactly the price, and 15 + 16 gives
    // 31.
    Prepare({{"1", "50000"}}, R"("passive": "15")");
    const auto final = OpenPassive("5", "31");
    ASSERT_EQ(Result(final), "0");
    EXPECT_EQ(Field(final, 1, 0, "AncientPassive"), "31");
    EXPECT_EQ(SkillLearning("1000005"), "1");
}

} // namespace
