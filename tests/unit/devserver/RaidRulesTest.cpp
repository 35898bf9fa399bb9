// The stand-in's raid rules: the raid tab of the shop load, the draw group a raid
// start must name, and the reward a won raid draws from it.

#include <set>

#include "SocialServer.h"

namespace {

using namespace social;

constexpr int kRaidKey = 305;

class RaidRulesTest : public SocialServerTest {
protected:
    void SetUp() override
    {
        SocialServerTest::SetUp();
        auto charts = engine::Json::Object();
        // Two raid difficulties, a story stage, and pieces of both classes: a weapon,
        // two armour pieces and a ring for class 1, an armour piece for class 2.
        charts.Set("JQ_STAGE_CHART", Packed({{{"iID", "100101"}, {"btType", "5"}, {"iMission", "0"}},
                                             {{"iID", "100103"}, {"btType", "5"}, {"iMission", "2"}},
                                             {{"iID", "10100"}, {"btType", "0"}, {"iMission", "1"}}}));
        auto piece = [](int id, int part, int classMask) {
            return Fields{{"iID", std::to_string(id)},
                          {"btEquipPartID", std::to_string(part)},
                          {"iClass", std::to_string(classMask)},
                          {"btType", "0"}};
        };
        charts.Set("JQ_ITEM_CHART", Packed({piece(1100, 0, 1), piece(1101, 1, 1), piece(1102, 2, 1),
                                            piece(1109, 9, 1), piece(1201, 1, 2)}));
        ASSERT_TRUE(engine::SaveDataFile(m_package / "Charts/jq_raid_chart.vorp", "jq_raid_chart.vorp",
                                         engine::Settings::DataFileSalt(), charts)
                        .Ok());
        m_account =
            Prepare("raider", "Raider",
                    R"("tables": {"2": [{"Type": "305", "Count": "2", "MaxTime": "2020-01-01 00:00:00"}]},
                               "characters": [{"slot": 0}])");
        m_character = CharacterOf(m_account);
    }

    Query Who() const
    {
        return {{"TOKEN", "01"}, {"strDeviceID", "d"}, {"lAccNo", m_account}, {"lCharNo", m_character}};
    }

    engine::Json Start(int stage, int group)
    {
        auto query = Who();
        query.insert(query.end(), {{"iStageID", std::to_string(stage)},
                                   {"btGoodsType", "0"},
                                   {"iRate", std::to_string(group)},
                                   {"btTutorial", "0"}});
        return Call("jq_pve_stage_start", query);
    }

    engine::Json Finish(int stage, bool won)
    {
        auto query = Who();
        query.insert(query.end(), {{"iStageID", std::to_string(stage)},
                                   {"btSuccess", won ? "1" : "0"},
                                   {"iUsePotionCount", "0"},
                                   {"lResultFlag", "0"}});
        return Call("jq_pve_stage_result", query);
    }

    std::string Keys()
    {
        for (const auto& row : LoadedTable(Server(), m_account, 2)) {
            if (row.at("Type") == std::to_string(kRaidKey)) {
                return row.at("Count");
            }
        }
        return "";
    }

    std::string m_account;
    std::string m_character;
};

TEST_F(RaidRulesTest, TheRaidTabHoldsOneRowPerKindAndDifficulty)
{
    const auto shop = Call("jq_load_shop", {{"TOKEN", "01"}, {"lAccNo", m_account}});
    std::set<int> ids;
    for (const auto& row : Rows(shop, 1)) {
        if (row.at("TabIndex") != "103") {
            continue;
        }
        const int id = std::stoi(row.at("ID"));
        ids.insert(id);
        // The client's kind rule finds the kind; the row's own id is its draw group.
        const int kind = (id % 103000) / 100;
        EXPECT_EQ(std::stoi(row.at("Difficult")), id % 100) << id;
        EXPECT_GE(kind, 0);
        EXPECT_LT(kind, 4);
        EXPECT_EQ(row.at("GambleGroupID"), row.at("ID"));
        EXPECT_EQ(row.at("Rank"), "1");
        EXPECT_EQ(row.at("Contents"), "text_key_raid_reward_grade_" + std::to_string(id % 100));
    }
    EXPECT_EQ(ids.size(), 20u);
    EXPECT_TRUE(ids.contains(206000));
    EXPECT_TRUE(ids.contains(206304));
}

TEST_F(RaidRulesTest, AStartNamesARowOfItsDifficultyElseNothingIsSpent)
{
    struct Case {
        int stage, group;
        const char* result;
    } const cases[] = {
        {100103, 206000, "-40"}, // very easy's row for the normal raid
        {100103, 206105, "-40"}, // no such row
        {100103, 0, "-40"},      // none at all
        {100101, 103001, "-40"}, // a tower row
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Result(Start(c.stage, c.group)), c.result) << c.group;
    }
    EXPECT_EQ(Keys(), "2");
    EXPECT_EQ(Result(Start(100103, 206102)), "0");
    EXPECT_EQ(Keys(), "1");
    // A story stage is not a raid: it names no draw group.
    EXPECT_EQ(Result(Start(10100, 0)), "0");
}

TEST_F(RaidRulesTest, AWonRaidGrantsOnePieceOfTheKindAtTheDifficultysGrades)
{
    ASSERT_EQ(Server().Get("/control/seed?n=5").status, 200);
    // The normal armour row: grades 3 to 5, class-1 armour (body or head). The start
    // shows the piece the clear brings, which the account does not hold yet.
    const auto started = Start(100103, 206102);
    ASSERT_EQ(Result(started), "0");
    const auto promised = Rows(started, 2);
    ASSERT_EQ(promised.size(), 1u);
    const auto heldNow = [&](const std::string& guid) {
        int count = 0;
        for (const auto& row : LoadedTable(Server(), m_account, 4)) {
            count += row.at("GUID") == guid ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(heldNow(promised[0].at("GUID")), 0);
    const auto won = Finish(100103, true);
    ASSERT_EQ(Result(won), "0");
    const auto reward = Rows(won, 3);
    ASSERT_EQ(reward.size(), 1u);
    // The result gives exactly that piece, once.
    for (const char* key : {"GUID", "Item ID", "Grade"}) {
        EXPECT_EQ(reward[0].at(key), promised[0].at(key)) << key;
    }
    EXPECT_TRUE(Rows(Finish(100103, true), 3).empty());
    EXPECT_EQ(heldNow(promised[0].at("GUID")), 1);
    const std::string item = reward[0].at("Item ID");
    EXPECT_TRUE(item == "1101" || item == "1102") << item;
    const int grade = std::stoi(reward[0].at("Grade"));
    EXPECT_GE(grade, 3);
    EXPECT_LE(grade, 5);

    // The same seed draws the same piece again.
    ASSERT_EQ(Server().Get("/control/seed?n=5").status, 200);
    ASSERT_EQ(Result(Start(100103, 206102)), "0");
    const auto again = Rows(Finish(100103, true), 3);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].at("Item ID"), item);
    EXPECT_EQ(again[0].at("Grade"), reward[0].at("Grade"));
}

TEST_F(RaidRulesTest, ALostOrUnstartedRaidDrawsNothing)
{
    const auto started = Start(100101, 206300);
    ASSERT_EQ(Result(started), "0");
    ASSERT_EQ(Rows(started, 2).size(), 1u);
    EXPECT_TRUE(Rows(Finish(100101, false), 3).empty());
    // The start's draw group went with that result: another report draws nothing.
    EXPECT_TRUE(Rows(Finish(100101, true), 3).empty());
    // A result for another stage than the one started draws nothing either.
    ASSERT_EQ(Result(Start(100101, 206300)), "0");
    EXPECT_TRUE(Rows(Finish(100103, true), 3).empty());
}

} // namespace
