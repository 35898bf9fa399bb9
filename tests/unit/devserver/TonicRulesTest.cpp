// Battle tonics bought with a story stage's start: the attack tonic is paid at its price
// and runs the damage buff for the stage's longest time limit, which the stage's result
// takes away again; tonics the stand-in does not sell, or a price it does not ask,
// refuse the start before anything is spent.

#include "SocialServer.h"

namespace {

using namespace social;

// The chart row, the start and the result have to name the same stage, so they share this id.
constexpr const char* kStage = "10100";

// Fixture that starts and finishes one story stage and reads back what that did to the account.
// Start and Finish send the stage's two calls, Held reads a resource's count and Buffs the running
// buffs, so a test can compare the account's state between the calls.
class TonicRulesTest : public SocialServerTest {
protected:
    void SetUp() override
    {
        SocialServerTest::SetUp();
        auto charts = engine::Json::Object();
        // The three time limits differ, so that a buff's length tells which one was taken: 600 is
        // the longest. A start costs 5 adventure points.
        charts.Set("JQ_STAGE_CHART", Packed({{{"iID", kStage},
                                              {"fTime0", "90"},
                                              {"fTime1", "180"},
                                              {"fTime2", "600"},
                                              {"lUseAdventurePoint", "5"},
                                              {"btType", "0"}}}));
        ASSERT_TRUE(engine::SaveDataFile(m_package / "Charts/jq_tonic_chart.vorp", "jq_tonic_chart.vorp",
                                         engine::Settings::DataFileSalt(), charts)
                        .Ok());
        // The clock stands still, so that the buffs' seconds left read whole.
        ASSERT_EQ(Server().Get("/control/clock?now=2030-01-10%2009:30:00&frozen=1").status, 200);
    }

    // An account with 5,000 gold and a full 120 adventure points.
    std::string Player(const std::string& id)
    {
        // Type 1 is the gold and 301 the adventure points; the tests read both back through Held.
        return Prepare(id, id,
                       R"("tables": {"2": [{"Type": "1", "Count": "5000", "MaxTime": ""},
                                          {"Type": "301", "Count": "120", "MaxTime": ""}]},
                          "characters": [{"slot": 0}])");
    }

    // The costs go in the order health, attack, defence, as text; "0" leaves that tonic out. The
    // four boosts stay at 0, so that the gold spent comes from the tonics alone.
    engine::Json Start(const std::string& account, const std::string& hp, const std::string& ap,
                       const std::string& dp)
    {
        return Call("jq_stage_start", {{"TOKEN", "01"},
                                       {"strDeviceID", "d"},
                                       {"lAccNo", account},
                                       {"lCharNo", CharacterOf(account)},
                                       {"iStageID", kStage},
                                       {"btGoldBoost", "0"},
                                       {"btEXPBoost", "0"},
                                       {"btItemBoost", "0"},
                                       {"iSuppressionBoost", "0"},
                                       {"iHPCost", hp},
                                       {"iAPCost", ap},
                                       {"iDPCost", dp},
                                       {"btTutorial", "0"}});
    }

    void Finish(const std::string& account)
    {
        // A failed assertion leaves this helper but not the test that called it, which runs on
        // with the failure recorded.
        ASSERT_EQ(Result(Call("jq_stage_result", {{"TOKEN", "01"},
                                                  {"strDeviceID", "d"},
                                                  {"lAccNo", account},
                                                  {"lCharNo", CharacterOf(account)},
                                                  {"iStageID", kStage},
                                                  {"btSuccess", "1"},
                                                  {"iSecond", "60"},
                                                  {"lGold", "0"},
                                                  {"lEXP", "0"},
                                                  {"iRepeatCount", "1"},
                                                  {"iUsePotionCount", "0"}})),
                  "0");
    }

    std::string Held(const std::string& account, const std::string& type)
    {
        for (const auto& row : LoadedTable(Server(), account, 2)) {
            if (row.at("Type") == type) {
                return row.at("Count");
            }
        }
        // An account without a row of the type is told apart from one that holds "0".
        return "none";
    }

    // The running buffs as the buff load tells them: buff number to seconds left.
    std::map<std::string, std::string> Buffs(const std::string& account)
    {
        std::map<std::string, std::string> buffs;
        for (const auto& row : Rows(Call("jq_load_buff", {{"TOKEN", "01"}, {"lAccountNo", account}}), 0)) {
            buffs[row.at("BuffID")] = row.at("Second");
        }
        return buffs;
    }
};

TEST_F(TonicRulesTest, TheAttackTonicIsPaidAndIsTheDamageBuffUntilTheStageEnds)
{
    const std::string account = Player("ann");
    // The attack tonic's price is 800, so 5000 gold becomes 4200, and the stage takes its own 5
    // points from the 120.
    ASSERT_EQ(Result(Start(account, "0", "800", "0")), "0");
    EXPECT_EQ(Held(account, "1"), "4200");
    EXPECT_EQ(Held(account, "301"), "115");
    EXPECT_EQ(Buffs(account), (std::map<std::string, std::string>{{"2", "600"}}))
        << "the stage's longest time limit";
    Finish(account);
    // The clock is frozen, so the buff cannot have run out by itself: the result took it away.
    EXPECT_TRUE(Buffs(account).empty());

    // A start without the tonic runs no buff.
    ASSERT_EQ(Result(Start(account, "0", "0", "0")), "0");
    // Still 4200 after the second start, which cost no gold.
    EXPECT_EQ(Held(account, "1"), "4200");
    EXPECT_TRUE(Buffs(account).empty());
}

TEST_F(TonicRulesTest, ADamageBuffAlreadyRunningIsKeptPastTheStage)
{
    const std::string account = Player("bo");
    // The buff is set to 1800 seconds, longer than the stage's 600, so that a start which
    // shortened it would show.
    ASSERT_EQ(Result(Call("jq_save_buff", {{"TOKEN", "01"},
                                           {"lAccountNo", account},
                                           {"iAction", "1"},
                                           {"iBuffID", "2"},
                                           {"iValue", "1800"}})),
              "0");
    // The tonic can be bought while its buff runs, and the longer time left stays: 1800 rather
    // than 600, and not the sum of both.
    ASSERT_EQ(Result(Start(account, "0", "800", "0")), "0");
    EXPECT_EQ(Buffs(account), (std::map<std::string, std::string>{{"2", "1800"}}));
    Finish(account);
    // The result takes away what the tonic brought, not a buff the account had before the stage.
    EXPECT_EQ(Buffs(account), (std::map<std::string, std::string>{{"2", "1800"}}));
}

TEST_F(TonicRulesTest, ATonicNotSoldOrOfferedAtAnotherPriceRefusesTheStart)
{
    const std::string account = Player("cy");
    // Each case differs from the one accepted offer, which is 800 for attack and 0 for the others.
    // The last case pays the right attack price and is refused for its health cost.
    struct Case {
        const char* what;
        const char* hp;
        const char* ap;
        const char* dp;
    } const cases[] = {
        {"health tonic", "500", "0", "0"},
        {"defence tonic", "0", "0", "800"},
        {"attack tonic below its price", "0", "1", "0"},
        {"attack tonic with health", "500", "800", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Result(Start(account, c.hp, c.ap, c.dp)), "-1") << c.what;
    }
    // All cases ran on this one account, so untouched totals at the end show that none of them
    // took gold, points or left a buff.
    EXPECT_EQ(Held(account, "1"), "5000");
    EXPECT_EQ(Held(account, "301"), "120");
    EXPECT_TRUE(Buffs(account).empty());
}

} // namespace
