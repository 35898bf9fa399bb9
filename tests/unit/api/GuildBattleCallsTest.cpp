// The territory and plunder battle calls and the plunder standings, over the scripted
// loopback server.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildPlunderDailyRankData.h"
#include "game/guild/JQ_GuildPlunderRankData.h"
#include "game/guild/JQ_GuildTerriPlunderResultData.h"
#include "game/guild/JQ_GuildWarState.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "tests/support/ChartRows.h"
#include "tests/unit/api/AccountRoadFixture.h"

// Keeps what the war screens would receive.
class JQ_TestWarListener : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TestWarListener, JQ_SimpleComp)
public:
    // Leaves one fixed word, so tests can tell a finished call from one that was refused and also
    // see its place among other callbacks.
    void Done() { m_vCalls.push_back("done"); }
    // The rows arrive as a loose value. A value without a list is noted as "ranks none", which
    // keeps a callback that ran with nothing apart from one that did not run.
    void Ranks(engine::Value vRows)
    {
        m_vCalls.push_back(vRows.AsList() ? "ranks " + std::to_string(vRows.AsList()->size()) : "ranks none");
    }
    void DailyRanks(std::vector<Shared<JQ_GuildPlunderDailyRankData>> vRows, int iMapID)
    {
        m_vCalls.push_back("daily " + std::to_string(vRows.size()) + " map " + std::to_string(iMapID));
    }
    // Joins the type of each row into one string, so two rows of type 0 followed by one of type 1
    // read "results 001".
    void Results(std::vector<Shared<JQ_GuildTerriPlunderResultData>> vRows)
    {
        std::string strKinds;
        for (const auto& vRow : vRows) {
            strKinds += std::to_string(vRow->a_btType());
        }
        m_vCalls.push_back("results " + strKinds);
    }
    std::vector<std::string> m_vCalls;
};

// Listen looks methods up by their name in a string, so a method missing from this list cannot be
// reached as a callback.
ENGINE_DESCRIBE(JQ_TestWarListener, METHOD(Done), METHOD(Ranks), METHOD(DailyRanks), METHOD(Results))

namespace {

using namespace solvane::testing;
using STEP = JQ_AccountCtrl::STEP;
using Calls = std::vector<std::string>;

// The part of a request target from the first strFrom on; empty without one.
std::string Tail(const std::string& strTarget, const std::string& strFrom)
{
    // Cutting the target at a known parameter lets a test compare the parameters from there on
    // without naming the ones in front of it.
    const auto iAt = strTarget.find(strFrom);
    return iAt == std::string::npos ? std::string() : strTarget.substr(iAt);
}

std::string ResultRow(int iResult)
{
    return Row({{"Result", std::to_string(iResult)}});
}

class GuildBattleCallsTest : public AccountRoadTest {
protected:
    // The calls of this fixture need a seated character with inventory room besides the login.
    // Character 900 comes back as lCharNo in the join request. The texts are loaded because the
    // tests compare boxes with the finished English sentences.
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadGameTexts());
        m_vAccount = JQ_GlobalChartMGR::CurrentAccount();
        ASSERT_TRUE(m_vAccount);
        LogIn(m_vAccount, 42);
        ASSERT_NO_FATAL_FAILURE(SeatCharacter(m_vAccount, 900));
        // Room in the inventory, or the road refuses these calls.
        m_vAccount->GetCharDB(0)->a_iInvenCountMAX(50);
        m_vListener = engine::Object::Create("Listener")->AddComponent<JQ_TestWarListener>();
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
        m_vCHAR = m_vAccount->GetCharacterDB();
        ASSERT_TRUE(m_vCHAR);
    }
    void TearDown() override
    {
        // The war state belongs to the class and not to one account, so it would outlast the test.
        // Without this reset, a test that switched to Plunder would change how the next one
        // starts.
        JQ_AccountCtrl::a_eWarState(JQ_GuildWarState::Territory);
        AccountRoadTest::TearDown();
    }

    Shared<engine::Callback> Listen(const char* strMethod)
    {
        return engine::Callback::Make(m_vListener, strMethod);
    }
    // The first and the last request of a call; empty when it was not sent.
    std::string FirstTarget(const std::string& strCall) const
    {
        const auto vTargets = Targets(strCall);
        return vTargets.empty() ? std::string() : vTargets.front();
    }
    std::string LastTarget(const std::string& strCall) const
    {
        const auto vTargets = Targets(strCall);
        return vTargets.empty() ? std::string() : vTargets.back();
    }

    // The routine runs on the listener and not on the account. The handle comes back even if a box
    // is holding the routine, so callers check IsDone themselves.
    engine::RoutineHandle Run(engine::Routine vRoutine) { return RunOn(m_vListener, std::move(vRoutine)); }

    // Presses the one-button box that must be open and waits for the call's end.
    void AnswerBox(const std::string& strText, engine::RoutineHandle& vRun)
    {
        // The call must still be held by its box at this point: the step is Wait until the button
        // is pressed, and only then may the routine end. The assertions here leave this helper
        // only, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_EQ(BoxText(), strText);
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
        PressOne(OpenBoxes()[0]);
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_TestWarListener> m_vListener;
    Shared<JQ_CharacterDB> m_vCHAR;
};

// The reply's tables are read by position: result, resources, stage rewards, then items. Type 307
// with count 1 ends up as one territory key, and the two rows of goods type 21 are kept as
// separate amounts, 100 and 50, rather than summed.
TEST_F(GuildBattleCallsTest, ATerritoryJoinFillsTheStagesRewardsAndSkipsItemsTheGameCannotMake)
{
    // A leftover gold reward from an earlier stage. It must be gone after the join, which the size
    // of 1 below shows.
    m_vCHAR->a_vStageAddRewards()[JQ_ShopGoodsType::gold].push_back(7);
    m_vServer->Answer(
        "jq_guild_territory_join",
        {Tables({{ResultRow(0)},
                 {Row({{"Type", "307"}, {"Count", "1"}})},
                 {Row({{"GoodsType", "21"}, {"Count", "100"}}), Row({{"GoodsType", "21"}, {"Count", "50"}})},
                 {Row({{"Item ID", "555"}}), Row({{"Item ID", std::to_string(iWeaponID)}})}})});
    ASSERT_TRUE(
        Run(m_vAccount->DoAPI_GUILD_TERRITORY_JOIN(120101, true, 43, 0, 45, 0, 0, Listen("Done"))).IsDone());
    EXPECT_EQ(QueryValue(FirstTarget("jq_guild_territory_join"), "btZiro"), "1");
    // Unused target slots go out as 0 in their own place: the arguments 43, 0, 45, 0, 0 are not
    // closed up.
    EXPECT_EQ(Tail(FirstTarget("jq_guild_territory_join"), "&lAccountNo"),
              "&lAccountNo=42&lCharNo=900&iStageID=120101&btZiro=1&lTargetNo1=43&lTargetNo2=0&lTargetNo3=45"
              "&lTargetNo4=0&lTargetNo5=0");
    EXPECT_EQ(m_vListener->m_vCalls, (Calls{"done"}));
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::Territory_key), 1);
    const auto& vRewards = m_vCHAR->a_vStageAddRewards();
    EXPECT_EQ(vRewards.size(), 1u) << "the join clears the last stage's rewards";
    EXPECT_EQ(vRewards.at(JQ_ShopGoodsType::territory_point), (std::vector<int>{100, 50}));
    // Item 555 makes no item and leaves no gap, so the weapon is at index 0. The gear list of a
    // guild member's detail behaves differently and keeps a null there.
    ASSERT_EQ(m_vCHAR->a_vStageITEMs().at(0).size(), 1u) << "the row that makes no item is skipped";
    EXPECT_TRUE(m_vCHAR->a_vStageITEMs().at(0)[0]);
}

// Both calls share the refusal for a missing key, -102, while -101 is tested as a shortage of odin
// for the join alone.
TEST_F(GuildBattleCallsTest, ARefusedJoinOrResultShowsItsBoxAndRunsNoFinish)
{
    struct Case {
        const char* strName;
        bool bJoin;
        int iResult;
        std::string strBox;
    };
    const std::vector<Case> vCases = {
        {"join, no odin", true, -101, "Not enough odin."},
        {"join, no key", true, -102, "An entry key is needed."},
        {"result, no key", false, -102, "An entry key is needed."},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        // The refused replies still carry a reward row of 9, so the empty reward map at the end
        // shows that nothing after the result was applied.
        m_vServer->Answer(
            vCase.bJoin ? "jq_guild_territory_join" : "jq_guild_territory_result",
            {Tables({{ResultRow(vCase.iResult)}, {}, {Row({{"GoodsType", "21"}, {"Count", "9"}})}})});
        auto vRun = Run(
            vCase.bJoin ? m_vAccount->DoAPI_GUILD_TERRITORY_JOIN(120101, false, 0, 0, 0, 0, 0, Listen("Done"))
                        : m_vAccount->DoAPI_GUILD_TERRITORY_RESULT(120101, 30, Listen("Done")));
        ASSERT_NO_FATAL_FAILURE(AnswerBox(vCase.strBox, vRun));
        EXPECT_TRUE(m_vListener->m_vCalls.empty());
        EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
        EXPECT_TRUE(m_vCHAR->a_vStageAddRewards().empty());
    }
}

// The points are passed as 0x1'0000'0005, which is 4294967301. The request keeps the low 32 bits,
// so iPoint goes out as 5.
TEST_F(GuildBattleCallsTest, ATerritoryResultSendsTheLow32BitsAndUsesUpThePotions)
{
    m_vAccount->a_iUsePotionCount(3);
    m_vAccount->a_btSelectedTerritoryID(2);
    m_vServer->Answer("jq_guild_territory_result",
                      {Tables({{ResultRow(0)}, {Row({{"Type", "1"}, {"Count", "80"}})}})});
    ASSERT_TRUE(
        Run(m_vAccount->DoAPI_GUILD_TERRITORY_RESULT(120101, 0x1'0000'0005, Listen("Done"))).IsDone());
    const auto strTarget = FirstTarget("jq_guild_territory_result");
    EXPECT_EQ(Tail(strTarget, "&iStageID"), "&iStageID=120101&btMapID=2&iPoint=5&iPotion=3");
    EXPECT_EQ(m_vListener->m_vCalls, (Calls{"done"}));
    // The potion count is sent first, as iPotion=3, and set to 0 by the successful result.
    // Clearing it earlier would report 0 potions.
    EXPECT_EQ(m_vAccount->a_iUsePotionCount(), 0);
    EXPECT_EQ(m_vAccount->a_lGold(), 80);

    // Odin is no question for a result: the reply is a plain failure.
    m_vServer->Answer("jq_guild_territory_result", {Tables({{ResultRow(-101)}})});
    // The box of a plain failure has two buttons, retry and give up. Giving up ends the routine
    // without a second "done".
    auto vRun = Run(m_vAccount->DoAPI_GUILD_TERRITORY_RESULT(120101, 1, Listen("Done")));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    PressTwo(OpenBoxes()[0], 2);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_EQ(m_vListener->m_vCalls.size(), 1u);
}

// Runs three starts in a row on one account: a good one, a good one without a guild, and a failed
// one. The guild object is kept aside, so its rank of 4 can be checked again after the failure.
TEST_F(GuildBattleCallsTest, APlunderStartKeepsTheStandingOnlyFromAGoodReplyForAGuild)
{
    auto vGuild = Shared<JQ_Guild>::Make();
    m_vAccount->a_vGuild(vGuild);
    // The old gold reward must make way for the new one: a size of 1 after the start means that
    // only the goods type from the reply is left.
    m_vCHAR->a_vStageAddRewards()[JQ_ShopGoodsType::gold].push_back(7);
    m_vServer->Answer("jq_guild_plunder_start",
                      {Tables({{Row({{"Result", "0"}, {"PlunderRank", "4"}, {"GuildPlunderPoint", "40"}})},
                               {},
                               {Row({{"GoodsType", "22"}, {"Count", "5"}})}})});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_PLUNDER_START(130101, false, false, Listen("Done"))).IsDone());
    EXPECT_EQ(QueryValue(LastTarget("jq_guild_plunder_start"), "btAttack"), "0");
    EXPECT_EQ(m_vListener->m_vCalls, (Calls{"done"}));
    EXPECT_EQ(vGuild->a_iPlunderRank(), 4);
    EXPECT_EQ(vGuild->a_iPlunderPoint(), 40);
    EXPECT_EQ(m_vCHAR->a_vStageAddRewards().size(), 1u);

    // Without a guild the standing has nowhere to go, and the start still succeeds.
    m_vAccount->a_vGuild(nullptr);
    // The reply scripted for the first start serves this one as well, so it still carries a
    // standing although the account has no guild to hold it.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_PLUNDER_START(130101, false, true, Listen("Done"))).IsDone());
    EXPECT_EQ(m_vListener->m_vCalls.size(), 2u);

    // A failing reply's standing is not kept; the failed start sends the player to the town.
    m_vAccount->a_vGuild(vGuild);
    m_vServer->Answer(
        "jq_guild_plunder_start",
        {Tables({{Row({{"Result", "-3"}, {"PlunderRank", "7"}, {"GuildPlunderPoint", "70"}})}})});
    auto vRun = Run(m_vAccount->DoAPI_GUILD_PLUNDER_START(130101, false, true, Listen("Done")));
    ASSERT_EQ(OpenBoxes().size(), 1u) << "the retry box";
    // The failing reply offered rank 7. Rank 4 is still the one from the first start, checked
    // while the retry box is open.
    EXPECT_EQ(vGuild->a_iPlunderRank(), 4);
    PressTwo(OpenBoxes()[0], 2);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_EQ(m_vListener->m_vCalls.size(), 2u);
    EXPECT_TRUE(m_vCHAR->a_vStageAddRewards().empty()) << "cleared before the start was sent";
}

// Outside the plunder phase the routine ends at once: no request, no used potions and no callback.
// The last follows from the single "done" after the one call made during the phase.
TEST_F(GuildBattleCallsTest, APlunderResultGoesOutOnlyInThePlunderPhaseWithItsFullPoints)
{
    m_vAccount->a_iUsePotionCount(2);
    m_vAccount->a_lPlunderGuildID(0x2'0000'0001);
    m_vServer->Answer("jq_guild_plunder_result", {Tables({{ResultRow(0)}})});
    for (const auto eState : {JQ_GuildWarState::Territory, JQ_GuildWarState::Nothing}) {
        JQ_AccountCtrl::a_eWarState(eState);
        ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_PLUNDER_RESULT(true, 1, 2, 3, Listen("Done"))).IsDone());
    }
    EXPECT_TRUE(Targets("jq_guild_plunder_result").empty());
    EXPECT_EQ(m_vAccount->a_iUsePotionCount(), 2);

    JQ_AccountCtrl::a_eWarState(JQ_GuildWarState::Plunder);
    ASSERT_TRUE(
        Run(m_vAccount->DoAPI_GUILD_PLUNDER_RESULT(true, 0x3'0000'0000, 0x4'0000'0000, 9, Listen("Done")))
            .IsDone());
    // These numbers keep their upper half, unlike the points of a territory result: 0x3'0000'0000
    // goes out as 12884901888, 0x4'0000'0000 as 17179869184, and the guild number 0x2'0000'0001 as
    // 8589934593.
    const auto strTarget = FirstTarget("jq_guild_plunder_result");
    EXPECT_EQ(Tail(strTarget, "&lGuildNo"),
              "&lGuildNo=8589934593&btMapID=0&btSuccess=1&iPoint=12884901888&iPotion=2"
              "&iPlunderPoint=17179869184&iBattlePoint=9");
    EXPECT_EQ(m_vListener->m_vCalls, (Calls{"done"}));
    EXPECT_EQ(m_vAccount->a_iUsePotionCount(), 0);

    m_vServer->Answer("jq_guild_plunder_result", {Tables({{ResultRow(-102)}})});
    auto vRun = Run(m_vAccount->DoAPI_GUILD_PLUNDER_RESULT(false, 0, 0, 0, Listen("Done")));
    ASSERT_NO_FATAL_FAILURE(AnswerBox("An entry key is needed.", vRun));
    EXPECT_EQ(m_vListener->m_vCalls.size(), 1u);
}

// The reads share one listener, and its notes are compared once at the end, so that check also
// covers the order of the callbacks and that each finished read ran its callback once.
TEST_F(GuildBattleCallsTest, TheStandingsReadsHandRowsOrNoneToTheirCallback)
{
    m_vServer->Answer("jq_daily_plunder_rank", {Tables({{Row({{"Rank", "1"}}), Row({{"Rank", "2"}})}})});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_DAILY_PLUNDER_RANK(Listen("Ranks"))).IsDone());
    EXPECT_FALSE(m_vAccount->a_bAPIResultFail());
    m_vServer->Answer("jq_plunder_battle_info", {Tables({{}})});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_PLUNDER_BATTLE_INFO(31, Listen("Ranks"))).IsDone());
    EXPECT_TRUE(m_vAccount->a_bAPIResultFail()) << "an empty read counts as failed";
    m_vServer->Answer("jq_plunder_daily_team_info", {Tables({{Row({{"TeamRank", "1"}})}})});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_PLUNDER_DAILY_TEAM_INFO(3, Listen("Ranks"))).IsDone());
    EXPECT_EQ(FirstTarget("jq_plunder_daily_team_info"),
              "/function/jq_plunder_daily_team_info.html?TOKEN=07&iTeam=3");

    // Three replies for the three rounds of the loop: rows with a map table give map 3, rows
    // without one give map 0, and an empty table still runs the callback with no rows and map 0.
    m_vServer->Answer("jq_plunder_daily_rank", {Tables({{Row({{"GuildNo", "5"}})}, {Row({{"MapID", "3"}})}}),
                                                Tables({{Row({{"GuildNo", "5"}})}}), Tables({{}})});
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Run(m_vAccount->DoAPI_PLUNDER_DAILY_RANK(42, 1, Listen("DailyRanks"))).IsDone());
    }
    EXPECT_EQ(FirstTarget("jq_plunder_daily_rank"),
              "/function/jq_plunder_daily_rank.html?TOKEN=07&lAccountNo=42&btType=1");

    // The plunder result request takes its guild number from the stored personal information and
    // not from an argument, so 31 must be in place before the call.
    auto vInfo = Shared<JQ_GuildPersonalInfomation>::Make();
    vInfo->FromJSON(StoredRows({{{"GuildNo", "31"}}})[0]);
    m_vAccount->a_vGuildPersonalInfo(vInfo);
    // A row's type comes from the table it sits in: the first table gives 0 and the second gives
    // 1. The first reply therefore reads "001", and the second, with one table, reads "0".
    m_vServer->Answer(
        "jq_guild_load_plunderresult",
        {Tables({{Row({{"GuildNo", "1"}}), Row({{"GuildNo", "2"}})}, {Row({{"GuildNo", "3"}})}}),
         Tables({{Row({{"GuildNo", "1"}})}})});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_LOAD_PLUNDERRESULT(2, Listen("Results"))).IsDone());
    ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_LOAD_PLUNDERRESULT(2, Listen("Results"))).IsDone());
    EXPECT_EQ(FirstTarget("jq_guild_load_plunderresult"),
              "/function/jq_guild_load_plunderresult.html?TOKEN=07&btTerritory=2&iGuildNo=31");

    EXPECT_EQ(m_vListener->m_vCalls, (Calls{"ranks 2", "ranks none", "ranks 1", "daily 1 map 3",
                                            "daily 1 map 0", "daily 0 map 0", "results 001", "results 0"}));
}

TEST_F(GuildBattleCallsTest, AStandingsListOfMoreThanAThousandRowsIsRefused)
{
    // One row over the limit of a thousand. The map table beside it is valid, so the row count is
    // what makes the reply fail, and the callback gets no shortened list.
    std::vector<std::string> vRows(1001, Row({{"GuildNo", "5"}}));
    m_vServer->Answer("jq_plunder_daily_rank", {Tables({vRows, {Row({{"MapID", "3"}})}})});
    auto vRun = Run(m_vAccount->DoAPI_PLUNDER_DAILY_RANK(42, 1, Listen("DailyRanks")));
    ASSERT_EQ(OpenBoxes().size(), 1u) << "the retry box of a failed reply";
    EXPECT_TRUE(m_vListener->m_vCalls.empty());
}

// The cases share one information record and run in order, so a case without success has to leave
// the value of the case before it: 2500, 2500, then 500, then 400.
TEST_F(GuildBattleCallsTest, AnExchangeCountsOnlyWithoutARefusalAndWithItsPointsRow)
{
    auto vInfo = Shared<JQ_GuildPersonalInfomation>::Make();
    vInfo->FromJSON(StoredRows({{{"MyPlunderPoint", "2500"}}})[0]);
    m_vAccount->a_vGuildPersonalInfo(vInfo);
    struct Case {
        const char* strName;
        std::string strReply;
        bool bDone;
        int iPoints;
    };
    // The refused reply offers 0 points, which must not be stored. A positive result counts as
    // success here, and so does an empty result table, as long as the points row is present.
    const std::vector<Case> vCases = {
        {"refused", Tables({{ResultRow(-1)}, {Row({{"PlunderPoint", "0"}})}}), false, 2500},
        {"no points row", Tables({{ResultRow(0)}}), false, 2500},
        {"positive result",
         Tables({{ResultRow(1)}, {Row({{"PlunderPoint", "500"}})}, {Row({{"Type", "307"}, {"Count", "2"}})}}),
         true, 500},
        {"no result", Tables({{}, {Row({{"PlunderPoint", "400"}})}}), true, 400},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        m_vListener->m_vCalls.clear();
        m_vServer->Answer("jq_plunderpoint_exchange", {vCase.strReply});
        ASSERT_TRUE(Run(m_vAccount->DoAPI_PLUNDERPOINT_EXCHANGE(Listen("Done"))).IsDone());
        // A refused exchange opens no box; the failure shows in the fail flag and in the callback
        // that stays away.
        EXPECT_TRUE(OpenBoxes().empty());
        EXPECT_EQ(m_vListener->m_vCalls, vCase.bDone ? Calls{"done"} : Calls{});
        EXPECT_EQ(m_vAccount->a_bAPIResultFail(), !vCase.bDone);
        EXPECT_EQ(vInfo->a_iPlunderPoint(), vCase.iPoints);
    }
    // The two keys come from the "positive result" case alone, through its row of type 307 with
    // count 2.
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::Territory_key), 2);
    EXPECT_EQ(FirstTarget("jq_plunderpoint_exchange"),
              "/function/jq_plunderpoint_exchange.html?TOKEN=07&lAccNo=42");
}

} // namespace
