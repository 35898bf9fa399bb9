// The stand-in's growth rules: feeding materials, mixing, advancing, transcending,
// the reinforce roll and the option change, played over real HTTP against a small set
// of packed charts. Draws follow the seed control, so the tests repeat them with the
// engine's own generator.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChartSheets.h"
#include "ServerProcess.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/device/Settings.h"
#include "engine/io/DataFile.h"
#include "engine/io/Files.h"

namespace {

namespace fs = std::filesystem;
using Query = std::vector<std::pair<std::string, std::string>>;
using Fields = std::map<std::string, std::string>;
using Sheet = std::vector<Fields>;

// The first seed from 1 whose first draw of 0 to 99 passes test.
int SeedWhoseDraw(const std::function<bool(int)>& test)
{
    // The loop has no upper bound, so the predicate has to accept at least one value from 0 to 99
    // or the call never returns. Each seed gets a fresh generator and only its first draw is
    // looked at, so the seed it finds decides a roll only if that roll is the first number the
    // server draws after being seeded.
    for (int seed = 1;; ++seed) {
        engine::Random random(seed);
        if (test(random.Next(100))) {
            return seed;
        }
    }
}

// Used both as the fRemodelRate of the grade chart and in the predicates that pick a seed for the
// option change, so the two cannot drift apart. At 60, draws 0 to 59 succeed and 60 to 99 fail.
constexpr int kOptionRate = 60;

// SetUp runs before each test, so each one starts its own server process on an emptied folder with
// freshly written charts and the same prepared account. The helpers send a call and return the
// parsed reply; Items and Resources load the account again, which lets a test check what the
// server kept and not just what it answered.
class GrowthRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings have to be loaded first: the data folder below and the salt that packs the
        // chart file are both taken from them.
        ASSERT_TRUE(engine::Settings::LoadFrom(engine::Settings::InstallFolder() / "deployment.json").Ok());
        m_root = engine::Settings::DataFolder() / "devserver-growth";
        // Clears what an earlier run left under this folder, so that old state cannot leak into
        // the counts checked here. A failed ASSERT in SetUp also keeps the test body from running.
        ASSERT_TRUE(engine::RemoveAll(m_root).Ok());
        auto charts = engine::Json::Object();
        charts.Set("JQ_CLASS_CHART", Packed({{{"iID", "1"}}, {{"iID", "2"}}}));
        // Ice weapons of set groups 150 and 151, an armour of group 150 without element.
        auto item = [](std::string id, std::string kind, std::string element, std::string group) {
            // The kind fills both btKind and btEquipPartID, so a weapon is 0 in both and an armour
            // 1 in both. Element 255 is the value the tests use for an item without one.
            return Fields{{"iID", id},     {"btKind", kind},           {"btEquipPartID", kind},
                          {"btType", "0"}, {"iCoreLevel", "1"},        {"fCostRate", "1"},
                          {"iClass", "0"}, {"btElementType", element}, {"iSetGroup", group}};
        };
        // And a weapon of a higher core level.
        auto deeper = item("1103", "0", "1", "151");
        deeper["iCoreLevel"] = "3";
        // Item 1102 differs from 1100 only in its set group, so the refused transcend of GUID 51
        // with 53 can be put down to the group alone. Item 1103 differs from 1102 only in its core
        // level.
        charts.Set("JQ_ITEM_CHART", Packed({item("1100", "0", "1", "150"), item("1101", "1", "255", "150"),
                                            item("1102", "0", "1", "151"), deeper}));
        Sheet grades;
        // Grade g has row id g + 1, and its costs grow with that id: an advance from grade 3 costs
        // 1000 × 4 = 4000, a mix at grade 5 costs 2000 × 6 = 12000. The tests' numbers fit a core
        // level of item core + grade core + 0.5 × (level − 1), rounded down: grade 0 at level 19
        // gives 1 + 0 + 9 = 10, grade 7 at level 100 gives 1 + 21 + 49.5, so 71.
        for (int grade = 0; grade < 8; ++grade) {
            grades.push_back({{"iID", std::to_string(grade + 1)},
                              {"iCoreLevel", std::to_string(grade * 3)},
                              {"fCoreINC", "0.5"},
                              {"iLevelupCost", "100"},
                              {"iCashLevelupCost", "1"},
                              {"iGradeupCost", std::to_string(1000 * (grade + 1))},
                              {"iGradeupItem", "4"},
                              {"iMixCost", std::to_string(2000 * (grade + 1))},
                              {"iTranscendCost", "80000"},
                              {"iRemodelCost", "1500"},
                              {"fRemodelRate", std::to_string(kOptionRate)}});
        }
        charts.Set("JQ_ITEM_GRADE_CHART", Packed(grades));
        Sheet coreLevels;
        // A core level L needs 50 × L experience and is worth 10 × L as a material, so five
        // materials of the base's own core level make exactly one level. The rows end at 60 so
        // that core level 71 finds none.
        for (int level = 1; level <= 60; ++level) {
            coreLevels.push_back({{"iID", std::to_string(level)},
                                  {"lTotalEXP", std::to_string(50 * level)},
                                  {"lMatEXP", std::to_string(10 * level)}});
        }
        charts.Set("JQ_CORE_LEVEL_CHART", Packed(coreLevels));
        // The id doubles as btLevelInc and is the level being reached: row 3 holds the costs and
        // the rate of going from 2 to 3. P, B and C are ticket counts; the tests show them taken
        // from resource types 603, 602 and 601.
        auto reinforce = [](std::string id, std::string gold, std::string p, std::string b, std::string c,
                            std::string rate, std::string minGrade, std::string premium) {
            return Fields{
                {"iID", id},       {"iGoldCost", gold}, {"btTicket_P", p},        {"btTicket_B", b},
                {"btTicket_C", c}, {"btRate", rate},    {"btMinGrade", minGrade}, {"btPremium", premium},
                {"btLevelInc", id}};
        };
        charts.Set("JQ_REINFORCE_CHART", Packed({reinforce("1", "500", "1", "0", "1", "94", "0", "0"),
                                                 reinforce("2", "2000", "1", "0", "1", "88", "0", "0"),
                                                 reinforce("3", "4500", "2", "0", "1", "82", "1", "0"),
                                                 reinforce("4", "8000", "2", "1", "1", "76", "1", "1")}));
        // Each option raises a different stat, so an option clashes with another in these tests
        // only when both are the same id, as with option 11 on GUIDs 71 and 73.
        charts.Set("JQ_ITEM_OPTION_CHART", Packed({{{"iID", "11"}, {"btStatID", "1"}},
                                                   {{"iID", "21"}, {"btStatID", "2"}},
                                                   {{"iID", "31"}, {"btStatID", "3"}}}));
        const fs::path package = m_root / "package";
        // The package has to be on disk before the server is started, since the process is handed
        // this folder as its source of charts.
        ASSERT_TRUE(engine::SaveDataFile(package / "Charts/jq_growth_chart.vorp", "jq_growth_chart.vorp",
                                         engine::Settings::DataFileSalt(), charts)
                        .Ok());
        m_server = std::make_unique<ServerProcess>(m_root / "state", package);
        // A port of 0 or less means the server did not come up; its error output is printed here
        // because the calls that follow would only show failed requests.
        ASSERT_GT(m_server->HttpPort(), 0) << m_server->ErrorOutput();

        // Type 1 is gold, 2 odin, 102 the stones of element 1, and 601 to 603 the reinforce
        // tickets. The item GUIDs are grouped by use: from 11 feeding, 31 advancing, 41 mixing, 51
        // transcending, 61 reinforcing, 71 options. Fields left out take the server's defaults,
        // which the tests see as level 1 and no experience. GUID 81 belongs to the second
        // character, for the ownership cases.
        const std::string description = R"({"id": "grower", "device": "device-g",
            "tables": {"2": [{"Type": "1", "Count": "100000", "MaxTime": "2020-01-01 00:00:00"},
                             {"Type": "2", "Count": "5000", "MaxTime": "2020-01-01 00:00:00"},
                             {"Type": "102", "Count": "4", "MaxTime": "2020-01-01 00:00:00"},
                             {"Type": "601", "Count": "5", "MaxTime": "2020-01-01 00:00:00"},
                             {"Type": "602", "Count": "5", "MaxTime": "2020-01-01 00:00:00"},
                             {"Type": "603", "Count": "5", "MaxTime": "2020-01-01 00:00:00"}]},
            "characters": [
              {"slot": 0, "items": [
                {"GUID": "11", "Item ID": "1100"},
                {"GUID": "12", "Item ID": "1100"}, {"GUID": "13", "Item ID": "1100"},
                {"GUID": "14", "Item ID": "1100"}, {"GUID": "15", "Item ID": "1100"},
                {"GUID": "16", "Item ID": "1100"},
                {"GUID": "17", "Item ID": "1100", "Lock": "1"},
                {"GUID": "18", "Item ID": "1100", "Gear SET1": "1"},
                {"GUID": "19", "Item ID": "1100", "Upgrade": "20"},
                {"GUID": "20", "Item ID": "1100", "Upgrade": "19", "EXP": "490"},
                {"GUID": "21", "Item ID": "1100", "Grade": "9"},
                {"GUID": "22", "Item ID": "1100", "Grade": "7", "Upgrade": "100", "Transcendence": "100"},
                {"GUID": "23", "Item ID": "1103", "Grade": "9"},
                {"GUID": "31", "Item ID": "1100", "Grade": "3", "Upgrade": "20"},
                {"GUID": "32", "Item ID": "1101", "Grade": "3", "Upgrade": "20"},
                {"GUID": "41", "Item ID": "1101", "Grade": "5", "Upgrade": "20", "OptionID0": "31",
                 "OptionRateID0": "0.5"},
                {"GUID": "42", "Item ID": "1101", "Grade": "5", "Upgrade": "20"},
                {"GUID": "43", "Item ID": "1101", "Grade": "4", "Upgrade": "20"},
                {"GUID": "44", "Item ID": "1101", "Grade": "5", "Upgrade": "12"},
                {"GUID": "51", "Item ID": "1100", "Grade": "7", "Upgrade": "20"},
                {"GUID": "52", "Item ID": "1100", "Grade": "7"},
                {"GUID": "53", "Item ID": "1102", "Grade": "7"},
                {"GUID": "54", "Item ID": "1100", "Grade": "7", "Upgrade": "19"},
                {"GUID": "61", "Item ID": "1100", "Grade": "3", "Reinforce": "2"},
                {"GUID": "62", "Item ID": "1100", "Grade": "0", "Reinforce": "2"},
                {"GUID": "63", "Item ID": "1100", "Grade": "3", "Reinforce": "3"},
                {"GUID": "71", "Item ID": "1101", "Grade": "3", "OptionID0": "11", "OptionRateID0": "0.5",
                 "OptionID1": "21", "OptionRateID1": "0.75"},
                {"GUID": "72", "Item ID": "1101", "Grade": "3", "OptionID0": "31", "OptionRateID0": "0.8"},
                {"GUID": "73", "Item ID": "1101", "Grade": "3", "OptionID0": "11", "OptionRateID0": "1"},
                {"GUID": "74", "Item ID": "1101", "Grade": "3", "OptionID0": "31", "Lock": "1"},
                {"GUID": "75", "Item ID": "1101", "Grade": "2", "OptionID0": "31"},
                {"GUID": "76", "Item ID": "1100", "Grade": "3", "OptionID0": "31"}]},
              {"slot": 1, "items": [{"GUID": "81", "Item ID": "1100"}]}]})";
        Prepare(description);
        // An ASSERT that fails inside Prepare returns from Prepare only, so this check is what
        // stops SetUp when the account or one of its two characters did not arrive.
        ASSERT_EQ(m_characters.size(), 2u);
    }

    // Adds or replaces the account; its characters may get new serials.
    void Prepare(const std::string& description)
    {
        // Posting the same id again replaces the account, which is how a test swaps in a poorer or
        // restocked one halfway through.
        const auto added = m_server->Get("/control/account", description);
        ASSERT_EQ(added.status, 200) << added.body;
        m_serial = engine::Json::Parse(added.body).tree["serial"].Text();
        // Emptied first, so that a slot of the previous description cannot survive with a serial
        // that no longer belongs to the account. The map goes from slot index to character serial.
        m_characters.clear();
        for (const auto& character : Table(3)) {
            m_characters[character.at("Slot Index")] = character.at("Serial No");
        }
    }

    engine::Json Account(const std::string& call, Query query) const
    {
        // The common fields go in front of the call's own, and the account serial is read at the
        // time of the call, so a Prepare in between is picked up.
        query.insert(query.begin(),
                     {{"TOKEN", "01"}, {"strDeviceID", "device-g"}, {"lAccNo", m_serial}, {"lVerFILE", "0"}});
        return m_server->Call("world1", call, query);
    }

    engine::Json Grow(const std::vector<std::string>& materials, bool cash = false,
                      std::string base = "11") const
    {
        Query query = {{"btCash", cash ? "1" : "0"},
                       {"btTutorial", "0"},
                       {"lBaseSerialNo", base},
                       {"btMatCnt", std::to_string(materials.size())}};
        // The call has ten fixed material fields; the unused ones are sent as 0 while btMatCnt
        // carries the true size. Two materials give lMatSerialNo1 and 2 their serials and 3 to 10
        // a zero. A list longer than ten would be counted in full but sent only up to the tenth.
        for (std::size_t i = 0; i < 10; ++i) {
            query.emplace_back("lMatSerialNo" + std::to_string(i + 1),
                               i < materials.size() ? materials[i] : "0");
        }
        return Account("jq_item_grow", query);
    }

    engine::Json Reinforce(const std::string& item, const std::string& first, const std::string& second,
                           const std::string& back, const std::string& slot = "0") const
    {
        // Unlike the other growth calls this one names the character, not the account. The slot
        // must be one the last Prepare loaded, or at() throws. The two tickets are positional: 602
        // then 601 is accepted, 601 then 602 is refused as unknown.
        return m_server->Call("world1", "jq_reinforce",
                              {{"TOKEN", "01"},
                               {"lCharNo", m_characters.at(slot)},
                               {"lBaseSerialNo", item},
                               {"iTicket1", first},
                               {"iTicket2", second},
                               {"btBack", back}});
    }

    engine::Json ChangeOption(const std::string& base, const std::string& material,
                              const std::string& baseOption, const std::string& materialOption) const
    {
        // The two options are slot indexes, not option ids: base slot 2 and material slot 0 put
        // the material's first option into the base's third place.
        return Account("jq_option_trans", {{"lBaseSerialNo", base},
                                           {"lMatSerialNo", material},
                                           {"btBaseOption", baseOption},
                                           {"btMatOption", materialOption}});
    }

    void Seed(int seed) const
    {
        // Has to be sent right before the call whose roll it should decide, since another draw in
        // between would use up the number the seed was chosen for.
        ASSERT_EQ(m_server->Get("/control/seed?n=" + std::to_string(seed)).status, 200);
    }

    // The decoded rows of one table type of a data load.
    std::vector<Fields> Table(int type) const { return LoadedTable(*m_server, m_serial, type); }

    // Keyed by GUID, so a spent item shows as a count of 0 and whole snapshots can be compared
    // with one EXPECT_EQ whatever the order of the rows.
    std::map<std::string, Fields> Items() const
    {
        std::map<std::string, Fields> items;
        for (auto& row : Table(4)) {
            items[row.at("GUID")] = row;
        }
        return items;
    }

    // Counts stay text, as the server sends them, so they are compared with strings such as
    // "99500".
    std::map<std::string, std::string> Resources() const
    {
        std::map<std::string, std::string> counts;
        for (const auto& row : Table(2)) {
            counts[row.at("Type")] = row.at("Count");
        }
        return counts;
    }

    fs::path m_root;
    std::unique_ptr<ServerProcess> m_server;
    std::string m_serial;
    std::map<std::string, std::string> m_characters;
};

TEST_F(GrowthRulesTest, FiveLevelOneMaterialsRaiseALevelOneWeaponForFiveHundredGold)
{
    // Five materials of 10 experience give the 50 that core level 1 needs, and 5 × 100 gold takes
    // 100000 down to 99500. The experience is used up exactly, so the new level starts at 0.
    const auto grown = Grow({"12", "13", "14", "15", "16"});
    // The growth replies share a layout: table 0 the result, table 1 the resource that was paid
    // from, table 2 the item, table 3 the deleted GUIDs. The result is asserted, since the later
    // tables mean little after a refusal.
    ASSERT_EQ(Field(grown, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(grown, 1, 0, "Type"), "1");
    EXPECT_EQ(Field(grown, 1, 0, "Count"), "99500");
    EXPECT_EQ(Field(grown, 2, 0, "GUID"), "11");
    EXPECT_EQ(Field(grown, 2, 0, "Upgrade"), "2");
    EXPECT_EQ(Field(grown, 2, 0, "EXP"), "0");
    EXPECT_EQ(grown["table3"].Count(), 5u);
    EXPECT_EQ(Field(grown, 3, 4, "Delete GUID"), "16");

    // The account keeps it: the materials are gone, the level stays.
    const auto items = Items();
    EXPECT_EQ(items.at("11").at("Upgrade"), "2");
    for (const char* spent : {"12", "13", "14", "15", "16"}) {
        EXPECT_EQ(items.count(spent), 0u) << spent;
    }
    EXPECT_EQ(Resources().at("1"), "99500");
}

TEST_F(GrowthRulesTest, FastGrowthPaysOdinAndTheListFormTakesAnyCount)
{
    // With the cash flag set, each material costs 1 odin (5000 − 2 = 4998) in place of 100 gold,
    // so the gold below is still untouched.
    const auto fast = Grow({"12", "13"}, true);
    ASSERT_EQ(Field(fast, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(fast, 1, 0, "Type"), "2");
    EXPECT_EQ(Field(fast, 1, 0, "Count"), "4998");
    // 20 EXP is short of the 50 a level needs.
    EXPECT_EQ(Field(fast, 2, 0, "Upgrade"), "1");
    EXPECT_EQ(Field(fast, 2, 0, "EXP"), "20");
    EXPECT_EQ(Resources().at("1"), "100000");

    // 20 + 30: the stored experience counts towards the level.
    const auto listed = Account("jq_item_grow_new", {{"btCash", "0"},
                                                     {"btTutorial", "0"},
                                                     {"lBaseSerialNo", "11"},
                                                     {"btMatCnt", "3"},
                                                     {"strMatIDs", "14,15,16"}});
    ASSERT_EQ(Field(listed, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(listed, 2, 0, "Upgrade"), "2");
    EXPECT_EQ(Field(listed, 2, 0, "EXP"), "0");
    EXPECT_EQ(Field(listed, 1, 0, "Count"), "99700");
}

TEST_F(GrowthRulesTest, ExperiencePastTheCapIsDroppedAtTheCap)
{
    // 490 stored and 20 fed: 10 past the 500 that level 19 of grade 0 needs.
    const auto grown = Grow({"12", "13"}, false, "20");
    ASSERT_EQ(Field(grown, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(grown, 2, 0, "Upgrade"), "20");
    EXPECT_EQ(Field(grown, 2, 0, "EXP"), "0");
    EXPECT_EQ(Field(Grow({"14"}, false, "20"), 0, 0, "Result"), "-2") << "at its cap";
}

TEST_F(GrowthRulesTest, ChartGapsCostNothingAndEndTheLevelLoop)
{
    // No grade row: the growth is free and levels by the bare core level's need.
    const auto ungraded = Grow({"12", "13", "14", "15", "16"}, false, "21");
    ASSERT_EQ(Field(ungraded, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(ungraded, 1, 0, "Count"), "100000");
    EXPECT_EQ(Field(ungraded, 2, 0, "Upgrade"), "2");

    // A material of no grade row counts at core level 1, whatever its row's, as the
    // client's preview does: 10 EXP, not core level 3's 30.
    const auto bare = Grow({"23"});
    ASSERT_EQ(Field(bare, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(bare, 2, 0, "EXP"), "10");

    // Core level 71 has no row: the experience is kept and the level stays.
    const auto past = Grow({"19"}, false, "22");
    ASSERT_EQ(Field(past, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(past, 2, 0, "Upgrade"), "100");
    EXPECT_EQ(Field(past, 2, 0, "EXP"), "100");
}

TEST_F(GrowthRulesTest, RefusedGrowthChangesNothing)
{
    struct Case {
        const char* what;
        std::function<engine::Json()> call;
        const char* result;
    };
    // The calls are wrapped in lambdas so that none is sent before the snapshots are taken. On
    // growing, mixing and reinforcing, -1 answers an item that is unknown or not usable by the
    // caller and -2 a broken rule; the option change has its own codes, -30 and -102. GUID 81 is
    // refused even when its own character, the one in slot 1, asks.
    const std::vector<Case> cases = {
        {"an unknown base", [&] { return Grow({"12"}, false, "999"); }, "-1"},
        {"another character's base", [&] { return Grow({"12"}, false, "81"); }, "-1"},
        {"an unknown material", [&] { return Grow({"999"}); }, "-1"},
        {"another character's material", [&] { return Grow({"81"}); }, "-1"},
        {"no material", [&] { return Grow({}); }, "-2"},
        {"the base as material", [&] { return Grow({"11"}); }, "-2"},
        {"one material twice", [&] { return Grow({"12", "12"}); }, "-2"},
        {"a locked material", [&] { return Grow({"12", "17"}); }, "-2"},
        {"a worn material", [&] { return Grow({"18"}); }, "-2"},
        {"a base at its cap", [&] { return Grow({"12"}, false, "19"); }, "-2"},
        {"a count that is not the serials'",
         [&] {
             // Two serials are listed against a count of 1, so the list and the count disagree.
             return Account("jq_item_grow_new", {{"btCash", "0"},
                                                 {"btTutorial", "0"},
                                                 {"lBaseSerialNo", "11"},
                                                 {"btMatCnt", "1"},
                                                 {"strMatIDs", "12,13"}});
         },
         "-2"},
        {"a mix of another grade",
         [&] { return Account("jq_item_mix", {{"lBaseSerialNo", "41"}, {"lMatSerialNo", "43"}}); }, "-2"},
        {"a mix below level 20",
         [&] { return Account("jq_item_mix", {{"lBaseSerialNo", "41"}, {"lMatSerialNo", "44"}}); }, "-2"},
        {"a mix of two kinds",
         [&] { return Account("jq_item_mix", {{"lBaseSerialNo", "31"}, {"lMatSerialNo", "32"}}); }, "-2"},
        {"a mix with itself",
         [&] { return Account("jq_item_mix", {{"lBaseSerialNo", "41"}, {"lMatSerialNo", "41"}}); }, "-2"},
        {"an advance below level 20", [&] { return Account("jq_item_advance", {{"lBaseSerialNo", "61"}}); },
         "-2"},
        {"an advance without element", [&] { return Account("jq_item_advance", {{"lBaseSerialNo", "32"}}); },
         "-2"},
        {"an advance of grade 7", [&] { return Account("jq_item_advance", {{"lBaseSerialNo", "51"}}); },
         "-2"},
        {"a transcend below the cap",
         [&] { return Account("jq_item_trans", {{"lBaseSerialNo", "54"}, {"lMatSerialNo", "52"}}); }, "-2"},
        {"a transcend of another set group",
         [&] { return Account("jq_item_trans", {{"lBaseSerialNo", "51"}, {"lMatSerialNo", "53"}}); }, "-2"},
        {"a transcend with a grade-3 material",
         [&] { return Account("jq_item_trans", {{"lBaseSerialNo", "51"}, {"lMatSerialNo", "31"}}); }, "-2"},
        {"a reinforce of another character's item", [&] { return Reinforce("81", "602", "601", "0"); }, "-1"},
        {"a reinforce by a character not selected", [&] { return Reinforce("81", "602", "601", "0", "1"); },
         "-1"},
        {"unknown tickets", [&] { return Reinforce("61", "601", "602", "0"); }, "-2"},
        {"a normal reinforce below the row's grade", [&] { return Reinforce("62", "602", "601", "0"); },
         "-2"},
        {"a normal reinforce of a premium row", [&] { return Reinforce("63", "602", "601", "0"); }, "-2"},
        {"a back reinforce at level 0", [&] { return Reinforce("11", "603", "0", "1"); }, "-2"},
        {"an option change of an unknown item", [&] { return ChangeOption("71", "999", "2", "0"); }, "-30"},
        {"an option of another kind", [&] { return ChangeOption("71", "76", "2", "0"); }, "-102"},
        {"an option of a lower grade", [&] { return ChangeOption("71", "75", "2", "0"); }, "-102"},
        {"an option of a locked material", [&] { return ChangeOption("71", "74", "2", "0"); }, "-102"},
        {"an option slot past the count", [&] { return ChangeOption("72", "71", "2", "0"); }, "-102"},
        {"an empty material option", [&] { return ChangeOption("71", "72", "2", "1"); }, "-102"},
        {"a stat the base has", [&] { return ChangeOption("71", "73", "2", "0"); }, "-102"},
    };
    // One snapshot covers the whole list: the cases share the account, and the comparison after
    // the loop fails if even one of them changed something, though it does not tell which.
    const auto items = Items();
    const auto resources = Resources();
    for (const auto& refused : cases) {
        EXPECT_EQ(Field(refused.call(), 0, 0, "Result"), refused.result) << refused.what;
    }
    EXPECT_EQ(Items(), items) << "a refused call changes no item";
    EXPECT_EQ(Resources(), resources) << "a refused call takes nothing";
}

TEST_F(GrowthRulesTest, TooLittleToPayIsRefusedAndNothingIsTaken)
{
    const std::string poor = R"({"id": "grower", "device": "device-g",
        "tables": {"2": [{"Type": "1", "Count": "499", "MaxTime": "2020-01-01 00:00:00"},
                         {"Type": "2", "Count": "1499", "MaxTime": "2020-01-01 00:00:00"},
                         {"Type": "102", "Count": "3", "MaxTime": "2020-01-01 00:00:00"}]},
        "characters": [{"slot": 0, "items": [
            {"GUID": "11", "Item ID": "1100"}, {"GUID": "12", "Item ID": "1100"},
            {"GUID": "31", "Item ID": "1100", "Grade": "3", "Upgrade": "20"},
            {"GUID": "61", "Item ID": "1100", "Grade": "3", "Reinforce": "2"},
            {"GUID": "71", "Item ID": "1101", "Grade": "3", "OptionID0": "11"},
            {"GUID": "72", "Item ID": "1101", "Grade": "3", "OptionID0": "31"}]}]})";
    // Gold 499, odin 1499 and three stones each fall short of a price: the advance asks 4000 gold
    // and four stones, the reinforce 4500 gold, the option change 1500 odin.
    Prepare(poor);
    const auto items = Items();
    // The one call here that succeeds. It spends GUID 12 and 100 gold, so the gold checked at the
    // end is 399, and only the items of the refused calls are compared with the snapshot.
    EXPECT_EQ(Field(Grow({"12"}, false, "11"), 0, 0, "Result"), "0") << "100 gold is there";
    EXPECT_EQ(Field(Account("jq_item_advance", {{"lBaseSerialNo", "31"}}), 0, 0, "Result"), "-3");
    EXPECT_EQ(Field(Reinforce("61", "602", "601", "0"), 0, 0, "Result"), "-3");
    // The option change reports a shortage as -103, where the advance and the reinforce answer -3.
    // Slot 1 is valid here because the base holds a single option.
    EXPECT_EQ(Field(ChangeOption("71", "72", "1", "0"), 0, 0, "Result"), "-103");
    EXPECT_EQ(Items().at("31"), items.at("31"));
    EXPECT_EQ(Items().at("61"), items.at("61"));
    EXPECT_EQ(Items().count("72"), 1u);
    EXPECT_EQ(Resources().at("1"), "399");
    EXPECT_EQ(Resources().at("2"), "1499");
    EXPECT_EQ(Resources().at("102"), "3");
}

TEST_F(GrowthRulesTest, MixMakesTheNextGradeAndTranscendRaisesTheCap)
{
    // Both items are armours of grade 5 at level 20, as the mix requires. It deletes the two and
    // makes a new item one grade up at level 1, so the result has to be followed through the GUID
    // in the reply.
    const auto mixed = Account("jq_item_mix", {{"lBaseSerialNo", "41"}, {"lMatSerialNo", "42"}});
    ASSERT_EQ(Field(mixed, 0, 0, "Result"), "0");
    // Grade 5's row (id 6) asks 12,000.
    EXPECT_EQ(Field(mixed, 1, 0, "Count"), "88000");
    EXPECT_EQ(Field(mixed, 2, 0, "Item ID"), "1101");
    EXPECT_EQ(Field(mixed, 2, 0, "Grade"), "6");
    EXPECT_EQ(Field(mixed, 2, 0, "Upgrade"), "1");
    EXPECT_EQ(Field(mixed, 2, 0, "OptionID0"), "31") << "the base's options";
    EXPECT_EQ(Field(mixed, 3, 0, "Delete GUID"), "41");
    EXPECT_EQ(Field(mixed, 3, 1, "Delete GUID"), "42");
    const std::string made = Field(mixed, 2, 0, "GUID");
    auto items = Items();
    EXPECT_EQ(items.count("41") + items.count("42"), 0u);
    ASSERT_EQ(items.count(made), 1u);
    EXPECT_EQ(items.at(made).at("Slot Index"), "0");

    // Paid from the 88000 gold the mix left: minus 80000 is 8000. The base stays, and only the
    // material is deleted.
    const auto transcended = Account("jq_item_trans", {{"lBaseSerialNo", "51"}, {"lMatSerialNo", "52"}});
    ASSERT_EQ(Field(transcended, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(transcended, 1, 0, "Count"), "8000");
    EXPECT_EQ(Field(transcended, 2, 0, "Transcendence"), "1");
    EXPECT_EQ(Field(transcended, 3, 0, "Delete GUID"), "52");
    // The cap is now 22: the item grows again.
    const auto grown = Grow({"12"}, false, "51");
    EXPECT_EQ(Field(grown, 0, 0, "Result"), "0");
}

TEST_F(GrowthRulesTest, AdvancePaysGoldAndTheElementsStones)
{
    // The base is a weapon of element 1 at grade 3, so it pays 4000 gold and four stones of type
    // 102, the whole stock. The item keeps its GUID, moves to grade 4 and drops back to level 1.
    const auto advanced = Account("jq_item_advance", {{"lBaseSerialNo", "31"}});
    ASSERT_EQ(Field(advanced, 0, 0, "Result"), "0");
    const auto resources = Resources();
    EXPECT_EQ(resources.at("1"), "96000");
    EXPECT_EQ(resources.at("102"), "0");
    EXPECT_EQ(Field(advanced, 2, 0, "Grade"), "4");
    EXPECT_EQ(Field(advanced, 2, 0, "Upgrade"), "1");
    EXPECT_EQ(Items().at("31").at("Grade"), "4");
}

TEST_F(GrowthRulesTest, ReinforceRollsFollowTheSeed)
{
    // Level 2 to 3 succeeds on a draw below 82, and falls back a level otherwise.
    Seed(SeedWhoseDraw([](int draw) { return draw < 82; }));
    // Going from 2 to 3 uses row 3: 4500 gold, one ticket of type 601 and, with a B count of 0,
    // none of type 602.
    const auto up = Reinforce("61", "602", "601", "0");
    ASSERT_EQ(Field(up, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(up, 0, 0, "Changed"), "1");
    auto resources = Resources();
    EXPECT_EQ(resources.at("1"), "95500");
    EXPECT_EQ(resources.at("601"), "4");
    EXPECT_EQ(resources.at("602"), "5");
    EXPECT_EQ(Items().at("61").at("Reinforce"), "3");

    // Level 3 to 4 is premium only: two P tickets, nothing lost on a failed draw.
    Seed(SeedWhoseDraw([](int draw) { return draw >= 76; }));
    // GUID 61 is at level 3 after the first roll, so row 4 with its rate of 76 applies. The level
    // is kept, but the two tickets are spent: 5 becomes 3.
    const auto kept = Reinforce("61", "603", "0", "0");
    EXPECT_EQ(Field(kept, 0, 0, "Changed"), "0");
    EXPECT_EQ(Resources().at("603"), "3");

    Seed(SeedWhoseDraw([](int draw) { return draw >= 82; }));
    // The item is at grade 0, under row 3's minimum of 1, yet this premium call is answered; only
    // the normal reinforce of the same item is refused for its grade.
    const auto down = Reinforce("62", "603", "0", "1");
    EXPECT_EQ(Field(down, 0, 0, "Changed"), "-1") << "back always lowers";
    EXPECT_EQ(Items().at("62").at("Reinforce"), "1");
    EXPECT_EQ(Resources().at("603"), "1") << "the row of level 3 asks two P tickets";
}

TEST_F(GrowthRulesTest, OptionChangeTakesTheRowOnAGoodDrawAndSpendsOnEither)
{
    Seed(SeedWhoseDraw([](int draw) { return draw >= kOptionRate; }));
    // Result -100 is a lost roll, not a refusal: the 1500 odin and the material are gone, and the
    // reply still carries its full tables, with the base's third option slot left at 0.
    const auto failed = ChangeOption("71", "72", "2", "0");
    ASSERT_EQ(Field(failed, 0, 0, "Result"), "-100");
    EXPECT_EQ(Field(failed, 1, 0, "Count"), "3500");
    EXPECT_EQ(Field(failed, 2, 0, "GUID"), "71");
    EXPECT_EQ(Field(failed, 2, 0, "OptionID2"), "0");
    EXPECT_EQ(Field(failed, 3, 0, "Delete GUID"), "72");
    EXPECT_EQ(Items().count("72"), 0u);

    const std::string another = R"({"id": "grower", "device": "device-g",
        "tables": {"2": [{"Type": "2", "Count": "5000", "MaxTime": "2020-01-01 00:00:00"}]},
        "characters": [{"slot": 0, "items": [
            {"GUID": "71", "Item ID": "1101", "Grade": "3", "OptionID0": "11", "OptionRateID0": "0.5",
             "OptionID1": "21", "OptionRateID1": "0.75"},
            {"GUID": "72", "Item ID": "1101", "Grade": "4", "OptionID0": "31", "OptionRateID0": "0.8"}]}]})";
    // The lost roll spent GUID 72 and part of the odin, so the account is prepared anew. The
    // material is now of grade 4 against the base's 3: a higher grade is accepted, a lower one
    // refused.
    Prepare(another);
    Seed(SeedWhoseDraw([](int draw) { return draw < kOptionRate; }));
    // The option arrives with its own rate of 0.8, and the base's first option stays where it was.
    const auto changed = ChangeOption("71", "72", "2", "0");
    ASSERT_EQ(Field(changed, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(changed, 2, 0, "OptionID0"), "11");
    EXPECT_EQ(Field(changed, 2, 0, "OptionID2"), "31");
    EXPECT_EQ(Field(changed, 2, 0, "OptionRateID2"), "0.8");
    EXPECT_EQ(Items().at("71").at("OptionID2"), "31");
    EXPECT_EQ(Resources().at("2"), "3500");
}

} // namespace
