// The stand-in's skill calls: learning, equipping and raising a stat, played over real
// HTTP against a small set of packed charts whose prices follow one rule: raising from
// level L costs L² × 100 gold or L odin and needs character level 2L + 1.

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

// A skill row of class 1 (7: every class) with one stat unless the fields say.
Fields Skill(const std::string& id, const std::string& group, const std::string& learned, Fields more = {})
{
    // Defaults make a plain skill row: class 1, one stat, learnable at level 1 for 200 gold. They
    // carry no iUseZiroLearn, so a row has an odin price only when the fields given add one.
    Fields row = {
        {"iID", id},         {"btGroupType", group}, {"IsLearning", learned}, {"iClass", "1"},
        {"iStatCount", "1"}, {"btUseStat0", "1"},    {"iCanLearnLevel", "1"}, {"iUseGoldLearn", "200"}};
    // A key already in the row is overwritten and any other is added, so a misspelt name silently
    // becomes an extra column and the default stays.
    for (auto& [key, value] : more) {
        row[key] = value;
    }
    return row;
}

// GoogleTest builds a new fixture for each test, so each one gets its own server process, chart
// package and account. The helpers send one call each, and the tests then load the data again to
// see what the server kept.
class SkillCallsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Settings come first because the data folder and the file salt used below are both read
        // from them.
        ASSERT_TRUE(engine::Settings::LoadFrom(engine::Settings::InstallFolder() / "deployment.json").Ok());
        m_root = engine::Settings::DataFolder() / "devserver-skills";
        // The server's state folder lies under this root, so clearing it keeps accounts of an
        // earlier test or run out of this one.
        ASSERT_TRUE(engine::RemoveAll(m_root).Ok());
        auto charts = engine::Json::Object();
        charts.Set("JQ_CLASS_CHART", Packed({{{"iID", "1"}}, {{"iID", "2"}}}));
        // 100 experience a level: level L starts at (L - 1) × 100.
        Sheet levels;
        // Twenty rows cover the highest character level a test prepares, which is 20.
        for (int level = 1; level <= 20; ++level) {
            levels.push_back({{"iID", std::to_string(level)}, {"lEXP", "100"}});
        }
        charts.Set("JQ_LEVEL_CHART", Packed(levels));
        // The rows are chosen in pairs that differ in one rule. 100011 and 100014 share group 1,
        // so they compete for one slot; 100032 and 100033 lie below and above level 10; 200011
        // belongs to class 2; 1010 is the ancient active, and 1000001 is the passive that lifts
        // its cap.
        charts.Set(
            "JQ_CHARSKILL_CHART",
            Packed(
                {Skill("100011", "1", "1"),
                 Skill("100014", "1", "0", {{"iUseGoldLearn", "500"}, {"iUseZiroLearn", "7"}}),
                 Skill("100012", "2", "0", {{"iCanLearnLevel", "5"}, {"iUseGoldLearn", "1000"}}),
                 // Three stat columns, the middle one unused: two stats.
                 Skill("100013", "3", "1", {{"iStatCount", "3"}, {"btUseStat1", "0"}, {"btUseStat2", "7"}}),
                 Skill("100032", "12", "0", {{"iCanLearnLevel", "8"}, {"iUseGoldLearn", "1600"}}),
                 Skill("100033", "13", "0",
                       {{"iCanLearnLevel", "12"}, {"iUseGoldLearn", "2400"}, {"iUseZiroLearn", "20"}}),
                 Skill("100091", "255", "0"), Skill("200011", "1", "1", {{"iClass", "2"}}),
                 Skill("1010", "10", "0", {{"iStatCount", "2"}, {"btUseStat1", "2"}}),
                 Skill("1000001", "14", "0", {{"iClass", "7"}, {"btUseStat0", "39"}}),
                 Skill("1000005", "15", "0", {{"iClass", "7"}, {"btUseStat0", "40"}})}));
        Sheet levelRows;
        // Row L holds the price of leaving level L: row 3 asks 900 gold or 3 odin and character
        // level 7. The last row only marks the top, as a stat standing on it is refused with -21.
        auto addLevels = [&levelRows](const std::string& skill, int count) {
            for (int level = 1; level <= count; ++level) {
                // The id is taken from the size before the push, so ids run on across skills
                // without a clash: 100011 gets 1 to 10, 100013 gets 11 to 20, 1010 gets 21 to 40.
                levelRows.push_back({{"iID", std::to_string(levelRows.size() + 1)},
                                     {"iSkillID", skill},
                                     {"iLevel", std::to_string(level)},
                                     {"iGoldCost", std::to_string(level * level * 100)},
                                     {"iZiroCost", std::to_string(level)},
                                     {"iNeedLevel", std::to_string(2 * level + 1)}});
            }
        };
        addLevels("100011", 10);
        addLevels("100013", 10);
        // 1010 has more rows than its caps of 10 and 12 in these tests, so a -21 there comes from
        // the cap and not from running out of rows.
        addLevels("1010", 20);
        addLevels("1000001", 10);
        charts.Set("JQ_CHARSKILL_LEVEL_CHART", Packed(levelRows));
        // This row puts 1010 in category 1, whose passive raises its cap. Formula 39 below is the
        // number 1000001 carries in btUseStat0.
        charts.Set("JQ_ANCIENT_SKILLGROUP_CHART", Packed({{{"iID", "1010"}, {"btCategoryID", "1"}}}));
        // The category passive: 2 levels a passive level, its own cap 5, actives' cap 10.
        charts.Set("JQ_FORMULA_CHART", Packed({{{"iID", "39"},
                                                {"iParamCount", "4"},
                                                {"fParam0", "2"},
                                                {"fParam1", "5"},
                                                {"fParam2", "10"},
                                                {"fParam3", "15"}}}));
        const fs::path package = m_root / "package";
        ASSERT_TRUE(engine::SaveDataFile(package / "Charts/jq_skill_chart.vorp", "jq_skill_chart.vorp",
                                         engine::Settings::DataFileSalt(), charts)
                        .Ok());
        // The package must be saved by now, since the server is handed its folder on construction.
        m_server = std::make_unique<ServerProcess>(m_root / "state", package);
        ASSERT_GT(m_server->HttpPort(), 0) << m_server->ErrorOutput();
        // The account for tests that do not prepare their own: level 10, 5,000 gold, 10 odin.
        // Their expected balances count down from these.
        Prepare(10, 5000, 10);
    }

    // A class 1 character in slot 0, selected, with more description members, and a
    // class 2 character in slot 1.
    void Prepare(int level, int gold, int odin, const std::string& more = "")
    {
        // The extra text is spliced into slot 0's object after the level, so it must be bare JSON
        // members, without outer braces or a leading comma. In table 2, type 1 is gold and type 2
        // is odin.
        const std::string description =
            R"({"id": "learner", "device": "device-s", "tables": {"2": [
                {"Type": "1", "Count": ")" +
            std::to_string(gold) + R"(", "MaxTime": "2020-01-01 00:00:00"},
                {"Type": "2", "Count": ")" +
            std::to_string(odin) + R"(", "MaxTime": "2020-01-01 00:00:00"}]},
              "characters": [{"slot": 0, "level": )" +
            std::to_string(level) + (more.empty() ? "" : ", " + more) + R"(}, {"slot": 1}]})";
        const auto added = m_server->Get("/control/account", description);
        ASSERT_EQ(added.status, 200) << added.body;
        // The serial has to be stored before the characters are read, because Table() sends it
        // with its data load.
        m_serial = engine::Json::Parse(added.body).tree["serial"].Text();
        // Tests prepare several times on one server, so the serials of the previous account are
        // dropped before the new ones are filled in.
        m_characters.clear();
        for (const auto& character : Table(3)) {
            m_characters[character.at("Slot Index")] = character.at("Serial No");
        }
        ASSERT_EQ(m_characters.size(), 2u);
    }

    engine::Json Call(const std::string& call, Query query, const std::string& slot = "0") const
    {
        // The account's device and serial and the character's serial go ahead of the call's own
        // fields. An unknown slot throws from at() before anything is sent.
        query.insert(query.begin(), {{"TOKEN", "01"},
                                     {"strDeviceID", "device-s"},
                                     {"lAccNo", m_serial},
                                     {"lCharNo", m_characters.at(slot)}});
        return m_server->Call("world1", call, query);
    }

    engine::Json Learn(const std::string& skill, const std::string& cost) const
    {
        // A cost of "0" pays gold and "1" pays odin. lCost is sent as 0 throughout, yet the
        // chart's price is what gets charged, as the learning test shows.
        return Call("jq_skill_learn", {{"iSkillID", skill}, {"btUseCost", cost}, {"lCost", "0"}});
    }

    engine::Json Equip(const std::string& skill, const std::string& equip, const std::string& group) const
    {
        // "1" puts the skill in and "0" takes it out. The group is sent along and must agree with
        // the skill's own chart row.
        return Call("jq_skill_equip", {{"iSkillID", skill}, {"btEquip", equip}, {"btGroupType", group}});
    }

    // The stat index counts the stats in use, not the chart's columns. The price is no amount to
    // charge: a raise sent with the default "1" still costs the chart's 100 gold at level 1. A
    // price of "0" asks for the free tutorial raise.
    engine::Json Raise(const std::string& skill, const std::string& stat, const std::string& cost,
                       const std::string& price = "1") const
    {
        return Call("jq_skill_statup",
                    {{"iSkillID", skill}, {"iStatIndex", stat}, {"btCostType", cost}, {"iCost", price}});
    }

    // The decoded rows of one table type of a data load.
    std::vector<Fields> Table(int type) const { return LoadedTable(*m_server, m_serial, type); }

    // Slot 0's skill rows by id.
    std::map<std::string, Fields> Skills() const
    {
        // The load holds both characters' rows, so the slot filter is needed. Being a plain map of
        // maps, the result can be compared whole to prove that nothing changed.
        std::map<std::string, Fields> skills;
        for (auto& row : Table(6)) {
            if (row.at("Slot Index") == "0") {
                skills[row.at("Skill ID")] = row;
            }
        }
        return skills;
    }

    // The balance, "1" for gold and "2" for odin, comes from a fresh data load, so it checks what
    // the server stored and not what the reply claimed.
    std::string Resource(const std::string& type) const { return LoadedResource(*m_server, m_serial, type); }

    // The code sits in the first row of table 0. "0" is success, "-18" too little odin, "-19" too
    // little gold, "-21" a stat at its cap, and "-1" the other refusals.
    std::string Result(const engine::Json& reply) const { return Field(reply, 0, 0, "Result"); }

    fs::path m_root;
    std::unique_ptr<ServerProcess> m_server;
    std::string m_serial;
    std::map<std::string, std::string> m_characters;
};

TEST_F(SkillCallsTest, FourGoldRaisesThenAnOdinOneFollowTheLevelRows)
{
    // 100 + 400 + 900 + 1,600 gold for levels 1 to 4.
    for (int from = 1; from <= 4; ++from) {
        const auto raised = Raise("100011", "0", "0");
        ASSERT_EQ(Result(raised), "0") << "from " << from;
        EXPECT_EQ(Field(raised, 1, 0, "Type"), "1");
        EXPECT_EQ(Field(raised, 2, 0, "SkillID"), "100011");
        EXPECT_EQ(Field(raised, 2, 0, "CharNO"), m_characters.at("0"));
        EXPECT_EQ(Field(raised, 2, 0, "iStat Index"), "0");
    }
    // 5,000 less the 3,000 spent. The last of the four raises needs character level 9, which level
    // 10 still meets.
    EXPECT_EQ(Resource("1"), "2000");
    EXPECT_EQ(Skills().at("100011").at("StatLevel0"), "5");

    // Level 5 needs character level 11 with gold; odin needs no level.
    EXPECT_EQ(Result(Raise("100011", "0", "0")), "-1");
    const auto odin = Raise("100011", "0", "1");
    ASSERT_EQ(Result(odin), "0");
    EXPECT_EQ(Field(odin, 1, 0, "Type"), "2");
    // Count is the balance left, not the price, though both are 5 here: 10 held less 5 paid.
    EXPECT_EQ(Field(odin, 1, 0, "Count"), "5");
    EXPECT_EQ(Skills().at("100011").at("StatLevel0"), "6");
    EXPECT_EQ(Resource("1"), "2000");
}

TEST_F(SkillCallsTest, RefusedRaisesChangeNothing)
{
    // Each shortage here overlaps another, which pins the order of the checks. 100011 at level 2
    // lacks both the character level and the 400 gold, and must answer -1, not -19. 100013 at
    // level 10 must answer -21 although level and gold are short too.
    Prepare(
        4, 50, 0,
        R"("skills": [{"Skill ID": "100011", "StatLevel0": "2"}, {"Skill ID": "100013", "StatLevel0": "10"},
                          {"Skill ID": "100012", "Learning": "0"}])");
    const auto skillsBefore = Skills();
    struct Case {
        const char* skill;
        const char* stat;
        const char* cost;
        const char* result;
        const char* why;
    };
    const Case cases[] = {
        {"100011", "0", "1", "-18", "2 odin wanted, none held"},
        {"100011", "0", "0", "-1", "level 5 wanted, 4 reached"},
        {"100013", "0", "0", "-21", "at the last level row"},
        {"100013", "2", "0", "-1", "two stats: the unused column is no stat"},
        {"100011", "1", "0", "-1", "one stat"},
        {"100011", "-1", "0", "-1", "no stat below 0"},
        {"100011", "0", "2", "-1", "no such cost"},
        {"100012", "0", "0", "-1", "not learned"},
        {"100091", "0", "0", "-1", "not learned and no level rows"},
        {"200011", "0", "0", "-1", "another class's skill"},
        {"999999", "0", "0", "-1", "no such skill"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Result(Raise(c.skill, c.stat, c.cost)), c.result) << c.skill << ": " << c.why;
    }
    // One comparison after the loop covers all the cases, as each ran against the same account.
    EXPECT_EQ(Skills(), skillsBefore);
    EXPECT_EQ(Resource("1"), "50");
    // A refusal the test asks for never reaches the rules.
    Prepare(10, 5000, 10);
    ASSERT_EQ(m_server->Get("/control/fault?target=jq_skill_statup&kind=refuse&result=-21").status, 200);
    // The rules would allow this raise, with level 3 and 100 gold wanted against 10 and 5,000
    // held, so the -21 can only come from the fault set above.
    EXPECT_EQ(Result(Raise("100011", "0", "0")), "-21");
    EXPECT_EQ(Skills().at("100011").at("StatLevel0"), "1");
    EXPECT_EQ(Resource("1"), "5000");
    // The second stat of 100013 is the third column.
    Prepare(20, 5000, 0, R"("skills": [{"Skill ID": "100013", "StatLevel1": "1"}])");
    EXPECT_EQ(Result(Raise("100013", "1", "0")), "0");
    EXPECT_EQ(Skills().at("100013").at("StatLevel1"), "2");

    Prepare(10, 99, 10, R"("skills": [{"Skill ID": "100011", "StatLevel0": "1"}])");
    // The character level is high enough, so the single missing gold piece decides.
    EXPECT_EQ(Result(Raise("100011", "0", "0")), "-19") << "100 gold wanted";
    EXPECT_EQ(Resource("1"), "99");
    EXPECT_EQ(Skills().at("100011").at("StatLevel0"), "1");
    // Another character's serial is refused.
    EXPECT_EQ(
        Result(Call("jq_skill_statup",
                    {{"iSkillID", "200011"}, {"iStatIndex", "0"}, {"btCostType", "1"}, {"iCost", "1"}}, "1")),
        "-1");
    EXPECT_EQ(Resource("2"), "10");
}

TEST_F(SkillCallsTest, TheTutorialRaiseIsFreeOncePerCharacter)
{
    // With no money, and level 1 where the first row wants 3, only the free raise can succeed.
    Prepare(1, 0, 0);
    const auto free = Raise("100011", "0", "0", "0");
    ASSERT_EQ(Result(free), "0");
    EXPECT_EQ(Field(free, 1, 0, "Count"), "0");
    EXPECT_EQ(Skills().at("100011").at("StatLevel0"), "2");
    // The next unpriced one is priced by the chart: 400 gold and level 5.
    EXPECT_EQ(Result(Raise("100011", "0", "0", "0")), "-1");
    EXPECT_EQ(Skills().at("100011").at("StatLevel0"), "2");
}

TEST_F(SkillCallsTest, AncientCapsFollowTheirPassives)
{
    // Passive closed: the active stops at 10.
    Prepare(10, 100000, 0, R"("skills": [{"Skill ID": "1010", "StatLevel0": "10", "StatLevel1": "9"}])");
    EXPECT_EQ(Result(Raise("1010", "0", "0")), "-21");
    // Caps count per stat: this one stands at 9, so it gets past the cap that stopped the first
    // and fails on the 9 odin.
    EXPECT_EQ(Result(Raise("1010", "1", "1")), "-18");
    // Its panel names no character level: the row's level 19 does not hold a level-10
    // character back from the gold it shows (9 × 9 × 100).
    EXPECT_EQ(Result(Raise("1010", "1", "0")), "0");
    EXPECT_EQ(Skills().at("1010").at("StatLevel1"), "10");
    // 100,000 less 8,100; the two refused raises took nothing.
    EXPECT_EQ(Resource("1"), "91900");
    EXPECT_EQ(Result(Raise("1010", "1", "0")), "-21");

    // Category 1's passive open at level 1: 1 × 2 + 10.
    Prepare(10, 0, 1000,
            R"("passive": "1", "skills": [{"Skill ID": "1010", "StatLevel0": "10"},
                                          {"Skill ID": "1000001", "StatLevel0": "1"}])");
    EXPECT_EQ(Result(Raise("1010", "0", "1")), "0");
    EXPECT_EQ(Result(Raise("1010", "0", "1")), "0");
    EXPECT_EQ(Result(Raise("1010", "0", "1")), "-21");
    EXPECT_EQ(Skills().at("1010").at("StatLevel0"), "12");
    // The raises from 10 and 11 cost 10 and 11 odin, so 1,000 becomes 979.
    EXPECT_EQ(Resource("2"), "979");

    // The category passive stops at 5 until the final one opens, then at its rows.
    Prepare(10, 0, 1000, R"("passive": "15", "skills": [{"Skill ID": "1000001", "StatLevel0": "5"}])");
    // The 5 odin are at hand, so the refusal is the cap of 5 from fParam1. The next account
    // differs only in its passive value, 31 for 15, and gets through.
    EXPECT_EQ(Result(Raise("1000001", "0", "1")), "-21");
    Prepare(10, 0, 1000, R"("passive": "31", "skills": [{"Skill ID": "1000001", "StatLevel0": "5"}])");
    EXPECT_EQ(Result(Raise("1000001", "0", "1")), "0");
    EXPECT_EQ(Skills().at("1000001").at("StatLevel0"), "6");
}

TEST_F(SkillCallsTest, LearningPaysGoldAboveTheLevelOrOdinAtAnyLevel)
{
    const auto learned = Learn("100012", "0");
    ASSERT_EQ(Result(learned), "0");
    EXPECT_EQ(Field(learned, 1, 0, "Type"), "1");
    // 5,000 less 1,000. The skill wants level 5, which level 10 meets.
    EXPECT_EQ(Field(learned, 1, 0, "Count"), "4000");
    EXPECT_EQ(Field(learned, 2, 0, "Slot Index"), "0");
    EXPECT_EQ(Field(learned, 2, 0, "CharNO"), m_characters.at("0"));
    EXPECT_EQ(Field(learned, 2, 0, "SkillID"), "100012");
    EXPECT_EQ(Field(learned, 2, 0, "isLearn"), "1");
    EXPECT_EQ(Skills().at("100012").at("Learning"), "1");

    const auto odin = Learn("100014", "1");
    ASSERT_EQ(Result(odin), "0");
    // 10 odin less the 7 in the row; the gold stays as the first purchase left it.
    EXPECT_EQ(Field(odin, 1, 0, "Count"), "3");
    EXPECT_EQ(Resource("1"), "4000");

    struct Case {
        const char* skill;
        const char* cost;
        const char* result;
        const char* why;
    };
    // These start from 4,000 gold and 3 odin. 100033 shows that the level binds gold only: gold is
    // refused for the level although 2,400 is at hand, while odin gets as far as the missing
    // money.
    const Case cases[] = {
        {"100011", "0", "-1", "learned already"},
        {"100091", "0", "-1", "a group that is never learned"},
        {"100033", "0", "-1", "level 12 wanted with gold"},
        {"100033", "1", "-18", "20 odin wanted"},
        {"200011", "0", "-1", "another class's skill"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Result(Learn(c.skill, c.cost)), c.result) << c.skill << ": " << c.why;
    }
    // One gold short of the 1,600 that 100032 costs, with its level 8 reached.
    Prepare(10, 1599, 0);
    EXPECT_EQ(Result(Learn("100032", "0")), "-19");
    // Unlearned skills have rows in the load too, marked "0"; at() would throw if the row were
    // absent.
    EXPECT_EQ(Skills().at("100032").at("Learning"), "0");
    // No odin price in the row: learning with odin is free.
    EXPECT_EQ(Result(Learn("100012", "1")), "0");
    EXPECT_EQ(Resource("2"), "0");
}

TEST_F(SkillCallsTest, EquippingTakesTheGroupsOtherSkillOutOfTheSlot)
{
    // 100014 has to be learned before it can be equipped, and it shares group 1 with 100011.
    ASSERT_EQ(Result(Learn("100014", "0")), "0");
    EXPECT_EQ(Result(Equip("100014", "1", "2")), "-1") << "the group sent is not the skill's";
    EXPECT_EQ(Result(Equip("100012", "1", "2")), "-1") << "not learned";
    EXPECT_EQ(Result(Equip("100014", "2", "1")), "-1");
    const auto equipped = Equip("100014", "1", "1");
    ASSERT_EQ(Result(equipped), "0");
    // The reply names only the skill put in. That 100011 is out of the slot shows up only in the
    // next data load.
    ASSERT_EQ(equipped["table1"].Count(), 1u);
    EXPECT_EQ(Field(equipped, 1, 0, "SkillID"), "100014");
    EXPECT_EQ(Field(equipped, 1, 0, "isEquip"), "1");
    auto skills = Skills();
    EXPECT_EQ(skills.at("100014").at("IsEquip"), "1");
    EXPECT_EQ(skills.at("100011").at("IsEquip"), "0");

    const auto off = Equip("100014", "0", "1");
    ASSERT_EQ(Result(off), "0");
    EXPECT_EQ(Field(off, 1, 0, "isEquip"), "0");
    EXPECT_EQ(Skills().at("100014").at("IsEquip"), "0");

    // A passive has no slot.
    Prepare(10, 5000, 0, R"("skills": [{"Skill ID": "100032"}])");
    // The group sent matches the chart's 12, so this is not the wrong-group refusal tested above.
    EXPECT_EQ(Result(Equip("100032", "1", "12")), "-1");
}

} // namespace
