// The guild-war territory calls over the scripted loopback server.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/foundation/JQ_Components.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildTerriRankMemberData.h"
#include "game/guild/JQ_GuildTerritoryOccupyDATA.h"
#include "game/guild/JQ_GuildTerritoryRankingDATA.h"
#include "tests/unit/api/AccountRoadFixture.h"

namespace {

using Territories = std::vector<Shared<JQ_GuildTerritoryMapData>>;
using Ranks = std::vector<Shared<JQ_GuildTerritoryRankingDATA>>;
using Members = std::vector<Shared<JQ_GuildTerriRankMemberData>>;

// Keeps what the guild-war screens would receive.
class JQ_TestGuildWarListener : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TestGuildWarListener, JQ_SimpleComp)
public:
    void OnTerritories(Territories vRows)
    {
        // One counter serves all four handlers, so a test that expects a single hand-over also
        // notices a second callback of another kind.
        ++m_iCalls;
        m_vTerritories = std::move(vRows);
    }
    void OnRanks(Ranks vRows, int iPage, int iWeeklyTime)
    {
        ++m_iCalls;
        m_vRanks = std::move(vRows);
        m_iPage = iPage;
        m_iWeeklyTime = iWeeklyTime;
    }
    void OnMembers(Members vRows)
    {
        ++m_iCalls;
        m_vMembers = std::move(vRows);
    }
    // Takes no arguments, for the tests that care only whether a callback ran and not what it
    // carried.
    void Done() { ++m_iCalls; }

    int m_iCalls = 0;
    Territories m_vTerritories;
    Ranks m_vRanks;
    Members m_vMembers;
    int m_iPage = 0;
    int m_iWeeklyTime = 0;
};

} // namespace

// Each handler that the tests below pass to ENGINE_CALLBACK is named in this list.
ENGINE_DESCRIBE(JQ_TestGuildWarListener, METHOD(OnTerritories), METHOD(OnRanks), METHOD(OnMembers),
                METHOD(Done))

namespace {

using STEP = JQ_AccountCtrl::STEP;
using Calls = std::vector<std::string>;
using solvane::testing::B64;
using solvane::testing::QueryValue;
using solvane::testing::ReplyBody;
using solvane::testing::Row;
using solvane::testing::Tables;

// Builds ranking rows with consecutive numbers: GuildRows(2) gives guild 100 at rank 1 and guild
// 101 at rank 2. The tests vary only the count, to land on either side of the page limit.
std::vector<std::string> GuildRows(int iCount)
{
    std::vector<std::string> vRows;
    for (int i = 0; i < iCount; ++i) {
        vRows.push_back(
            Row({{"Guild No", std::to_string(100 + i)}, {"Rank", std::to_string(i + 1)}, {"Point", "5"}}));
    }
    return vRows;
}

class GuildWarCallsTest : public solvane::testing::ApiTest {
protected:
    void SetUp() override
    {
        // Has to come first, because the lines below already use the inherited m_vServer.
        ApiTest::SetUp();
        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_AccountCtrl>();
        // This number comes back in the request targets (lAccountNo=42, lAccNo=42) and as the
        // AccNo and Member ID of the player's own rows.
        m_vAccount->a_lSerialNO(42);
        m_vListener = engine::Object::Create("Listener")->AddComponent<JQ_TestGuildWarListener>();
        // One scripted reply serves repeated requests: the member ranking test calls
        // jq_begin_update three times on this single answer.
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
        // The chart is a static list that outlives each test. It is emptied and filled with fresh
        // rows so that holders and war flags set by one test do not reach the next.
        auto& vTerritories = JQ_GuildChartDataMgr::m_vGuildTerritoryMapDATA;
        vTerritories.clear();
        for (const int iID : {1, 2, 3, 4}) {
            auto vRow = Shared<JQ_GuildTerritoryMapData>::Make();
            vRow->Load(solvane::testing::StoredRows({{{"iID", std::to_string(iID)}}})[0]);
            vTerritories.push_back(vRow);
        }
    }

    // Valid for 1 to 4 only, and relies on SetUp adding the rows in id order, so that id 3 sits at
    // index 2. The row returned is the one the account calls write to, which lets a test prepare
    // it and read the result afterwards.
    Shared<JQ_GuildTerritoryMapData> Territory(int iID)
    {
        return JQ_GuildChartDataMgr::m_vGuildTerritoryMapDATA[iID - 1];
    }
    // The routine runs on the listener's object. The handle tells whether it ended; tests that
    // expect a retry box keep it, because the routine is still pending while the box is open.
    engine::RoutineHandle Run(engine::Routine vRoutine) { return RunOn(m_vListener, std::move(vRoutine)); }
    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_TestGuildWarListener> m_vListener;
};

TEST_F(GuildWarCallsTest, TheTerritoryOverviewWritesEveryTerritoryAndHandsOverThoseAtWar)
{
    // Before: territory 3 has a holder and takes part; territory 4 takes part.
    Territory(3)->a_vOccupyDATA(Shared<JQ_GuildTerritoryOccupyDATA>::Make());
    Territory(3)->a_bEnable(true);
    Territory(4)->a_bEnable(true);
    // The four tables are told apart by position: holders, the player's own guild standing, the
    // weekly time, then the war flags. Territory 3 is missing from the first and the last, which
    // tests both what is cleared and what is kept.
    m_vServer->Answer(
        "jq_guild_load_territoryinfo",
        {Tables({{Row({{"Territory", "1"}, {"GuildNo", "9"}, {"GuildName", "Owls"}, {"Point", "700"}})},
                 {Row({{"Territory", "1"}, {"Rank", "1"}, {"Point", "50"}, {"UpperPoint", "60"}}),
                  Row({{"Territory", "2"}, {"Rank", "5"}, {"Point", "300"}, {"UpperPoint", "420"}}),
                  Row({{"Territory", "3"}, {"Rank", "3"}, {"Point", "500"}, {"UpperPoint", "450"}})},
                 {Row({{"iSecond", "3600"}})},
                 {Row({{"Territory", "2"}, {"Enable", "0"}}), Row({{"Territory", "4"}, {"Enable", "1"}}),
                  Row({{"Territory", "1"}, {"Enable", "1"}})}})});
    // The engine::Value() is the slot that the call fills with the territory list before the
    // callback runs. The closing 0 is sent as btType.
    ASSERT_TRUE(
        Run(m_vAccount->DoAPI_GUILD_LOAD_TERRITORYINFO(
                ENGINE_CALLBACK(m_vListener, JQ_TestGuildWarListener, OnTerritories, engine::Value()), 0))
            .IsDone());
    EXPECT_EQ(m_vServer->Calls(), (Calls{"jq_begin_update", "jq_guild_load_territoryinfo"}));
    EXPECT_EQ(Targets("jq_guild_load_territoryinfo")[0],
              "/function/jq_guild_load_territoryinfo.html?TOKEN=&lAccountNo=42&btType=0");

    ASSERT_TRUE(Territory(1)->a_vOccupyDATA());
    EXPECT_EQ(Territory(1)->a_vOccupyDATA()->a_strGuildName(), "Owls");
    EXPECT_FALSE(Territory(3)->a_vOccupyDATA()) << "a territory the reply names no holder for has none";
    // At rank 1 no guild stands above, so position and points both become -1. The UpperPoint of 60
    // in the row is not used; otherwise the points would read 10.
    EXPECT_EQ(Territory(1)->a_iUpperPosition(), -1);
    EXPECT_EQ(Territory(1)->a_lUpperTerritoryPoint(), -1);
    EXPECT_EQ(Territory(2)->a_iMyGuildPosition(), 5);
    EXPECT_EQ(Territory(2)->a_lMyGuildTerritoryPoint(), 300);
    // The position above is the own rank less one, 5 - 1 = 4, and the points are the gap to it,
    // 420 - 300 = 120.
    EXPECT_EQ(Territory(2)->a_iUpperPosition(), 4);
    EXPECT_EQ(Territory(2)->a_lUpperTerritoryPoint(), 120);
    // The own 500 points exceed the upper 450, yet the gap is 50 and not -50: the distance is kept
    // without its sign.
    EXPECT_EQ(Territory(3)->a_lUpperTerritoryPoint(), 50);
    EXPECT_EQ(m_vAccount->a_iTerritoryWeeklyTime(), 3600);
    EXPECT_FALSE(Territory(2)->a_bEnable());
    EXPECT_TRUE(Territory(3)->a_bEnable()) << "a territory the reply does not list keeps its flag";
    EXPECT_EQ(m_vListener->m_iCalls, 1);
    // The list follows the order of the reply's flag rows, 4 before 1, not the chart order.
    // Territory 3 is still enabled but has no row in that table, so it is not handed over.
    EXPECT_EQ(m_vListener->m_vTerritories, (Territories{Territory(4), Territory(1)}));
}

TEST_F(GuildWarCallsTest, AnOverviewWithoutATerritoryAtWarOrWithoutACallbackHandsNothingOver)
{
    // A starting value that no case expects, so the first case has to overwrite it.
    m_vAccount->a_iTerritoryWeeklyTime(99);
    struct Case {
        const char* strName;
        std::string strReply;
        bool bCallback;
        int iWeeklyTime;
    };
    // The cases share one account and their order matters. The first stores 60, the second has no
    // weekly row and resets it to 0, and the third keeps that 0 because its 70 is never read.
    const std::vector<Case> vCases = {
        {"none enabled",
         Tables({{}, {}, {Row({{"iSecond", "60"}})}, {Row({{"Territory", "2"}, {"Enable", "0"}})}}), true,
         60},
        {"no weekly row", Tables({{}, {}, {}, {}}), true, 0},
        {"no callback",
         Tables({{}, {}, {Row({{"iSecond", "70"}})}, {Row({{"Territory", "2"}, {"Enable", "1"}})}}), false,
         0},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        m_vServer->Answer("jq_guild_load_territoryinfo", {vCase.strReply});
        auto vCallback = vCase.bCallback ? ENGINE_CALLBACK(m_vListener, JQ_TestGuildWarListener,
                                                           OnTerritories, engine::Value())
                                         : nullptr;
        ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_LOAD_TERRITORYINFO(vCallback, 0)).IsDone());
        // The counter is not reset between cases, since no case may run the callback.
        EXPECT_EQ(m_vListener->m_iCalls, 0);
        EXPECT_EQ(m_vAccount->a_iTerritoryWeeklyTime(), vCase.iWeeklyTime);
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
    }
    EXPECT_FALSE(Territory(2)->a_bEnable()) << "without a callback nothing is read";
}

TEST_F(GuildWarCallsTest, ARankingPageOfAtMostTwentyGuildsReachesTheScreen)
{
    m_vAccount->a_iTerritoryWeeklyTime(99);
    struct Case {
        const char* strName;
        std::string strReply;
        std::size_t iRows;
        int iPage;
        int iWeeklyTime;
    };
    // Twenty rows are the most a page may hold. With twenty-one, or without a weekly row, the
    // callback still runs but its slots keep the -7 passed in and no ranks arrive. The weekly time
    // then stays at the 120 stored by the first case, so 130 is not taken over either.
    const std::vector<Case> vCases = {
        {"twenty", Tables({{Row({{"Page", "2"}})}, GuildRows(20), {Row({{"iSecond", "120"}})}}), 20, 2, 120},
        {"twenty-one", Tables({{Row({{"Page", "3"}})}, GuildRows(21), {Row({{"iSecond", "130"}})}}), 0, -7,
         120},
        {"no weekly row", Tables({{Row({{"Page", "4"}})}, GuildRows(2), {}}), 0, -7, 120},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        // The listener is shared by the cases, so the count and the twenty rows of the first case
        // are dropped before the next one is judged.
        m_vListener->m_iCalls = 0;
        m_vListener->m_vRanks.clear();
        m_vServer->Answer("jq_guild_load_territoryrank", {vCase.strReply});
        // The screen's own values stay in slots the reply does not fill.
        auto vCallback =
            ENGINE_CALLBACK(m_vListener, JQ_TestGuildWarListener, OnRanks, engine::Value(), -7, -7);
        ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_LOAD_TERRITORYRANK(2, -1, vCallback)).IsDone());
        EXPECT_EQ(m_vListener->m_iCalls, 1);
        EXPECT_EQ(m_vListener->m_vRanks.size(), vCase.iRows);
        EXPECT_EQ(m_vListener->m_iPage, vCase.iPage);
        EXPECT_EQ(m_vAccount->a_iTerritoryWeeklyTime(), vCase.iWeeklyTime);
    }
    EXPECT_EQ(Targets("jq_guild_load_territoryrank")[0],
              "/function/jq_guild_load_territoryrank.html?TOKEN=&lAccNo=42&btTerritory=2&iPage=-1");
}

TEST_F(GuildWarCallsTest, ARankingReplyThatFailsOrIsDamagedHoldsTheRoadAndRunsNoCallback)
{
    // The first reply reports a failure. The second reports none but carries a Page value written
    // raw instead of through Row, which cannot be read. Both have to end in the same retry box.
    for (const auto& strReply : {ReplyBody(1, 0), Tables({{R"({"Page": "%%"})"}, GuildRows(1), {}})}) {
        SCOPED_TRACE(strReply);
        m_vServer->Answer("jq_guild_load_territoryrank", {strReply});
        auto vRun = Run(m_vAccount->DoAPI_GUILD_LOAD_TERRITORYRANK(
            2, 1, ENGINE_CALLBACK(m_vListener, JQ_TestGuildWarListener, OnRanks, engine::Value(), 0, 0)));
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
        // Button 2 ignores the failure and ends the routine; button 1, used in the member ranking
        // test, retries.
        PressTwo(OpenBoxes()[0], 2);
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        EXPECT_EQ(m_vListener->m_iCalls, 0);
        m_vAccount->a_bDBSync(true);
    }
}

TEST_F(GuildWarCallsTest, TheMemberRankingReachesTheScreenOnceWithTheMembersCharacters)
{
    // The guild number is not an argument of the member ranking call. It is taken from this
    // personal information and appears as iGuildNo=31 in both the ranking and the character
    // request.
    auto vInfo = Shared<JQ_GuildPersonalInfomation>::Make();
    vInfo->FromJSON(solvane::testing::StoredRows({{{"GuildNo", "31"}}})[0]);
    m_vAccount->a_vGuildPersonalInfo(vInfo);

    // An empty ranking runs the callback with its slots as they were.
    m_vServer->Answer("jq_guild_load_terrimemberrank", {Tables({{}})});
    auto vEmpty = ENGINE_CALLBACK(m_vListener, JQ_TestGuildWarListener, Done);
    ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_LOAD_TERRIMEMBERRANK(0, vEmpty)).IsDone());
    EXPECT_EQ(m_vListener->m_iCalls, 1);
    EXPECT_EQ(Targets("jq_guild_load_terrimemberrank")[0],
              "/function/jq_guild_load_terrimemberrank.html?TOKEN=&btTerritory=0&iGuildNo=31");
    // Without ranked members there is nobody to look up, so the second request is left out.
    EXPECT_TRUE(Targets("jq_guild_load_charinfo").empty());

    m_vListener->m_iCalls = 0;
    // Ranking rows and character rows are joined by AccNo and Member ID. Account 42 is in both and
    // gets its 900 experience, 43 has no character row and stays at 0, and 77 is not ranked and
    // adds no member.
    m_vServer->Answer("jq_guild_load_terrimemberrank",
                      {Tables({{Row({{"Rank", "1"}, {"AccNo", "42"}, {"Name", "Me"}, {"Grade", "255"}}),
                                Row({{"Rank", "2"}, {"AccNo", "43"}, {"Name", "You"}})}})});
    // The first answer fails: its retry box starts the road over, ranking and all.
    m_vServer->Answer(
        "jq_guild_load_charinfo",
        {ReplyBody(1, 0), Tables({{Row({{"Member ID", "42"}, {"Exp", "900"}, {"Class ID", "2"}}),
                                   Row({{"Member ID", "77"}, {"Exp", "5"}})}})});
    auto vRun = Run(m_vAccount->DoAPI_GUILD_LOAD_TERRIMEMBERRANK(
        0, ENGINE_CALLBACK(m_vListener, JQ_TestGuildWarListener, OnMembers, engine::Value())));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_FALSE(vRun.IsDone()) << "the character information holds the ranking's road";
    EXPECT_EQ(m_vListener->m_iCalls, 0);
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));

    // The first two calls belong to the empty ranking. The next three are the round whose
    // character request failed, and the last three are the retry, which begins again at
    // jq_begin_update instead of repeating only the failed request.
    EXPECT_EQ(m_vServer->Calls(),
              (Calls{"jq_begin_update", "jq_guild_load_terrimemberrank", "jq_begin_update",
                     "jq_guild_load_terrimemberrank", "jq_guild_load_charinfo", "jq_begin_update",
                     "jq_guild_load_terrimemberrank", "jq_guild_load_charinfo"}));
    EXPECT_EQ(Targets("jq_guild_load_charinfo")[0],
              "/function/jq_guild_load_charinfo.html?TOKEN=&iGuildNo=31&btType=0");
    // The failed round never reached the callback, so the retry accounts for the only call.
    EXPECT_EQ(m_vListener->m_iCalls, 1);
    ASSERT_EQ(m_vListener->m_vMembers.size(), 2u);
    EXPECT_EQ(m_vListener->m_vMembers[0]->a_strNickName(), "Me");
    EXPECT_EQ(m_vListener->m_vMembers[0]->a_lExp(), 900);
    EXPECT_EQ(m_vListener->m_vMembers[0]->a_eClassType(), static_cast<JQ_ClassType>(2));
    EXPECT_EQ(m_vListener->m_vMembers[1]->a_lExp(), 0) << "a member without a row keeps none";
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
    EXPECT_FALSE(m_vAccount->a_bAPIProcess());
    EXPECT_FALSE(m_vAccount->a_bAPIResultFail());
}

TEST_F(GuildWarCallsTest, IgnoringAFailedCharacterInformationEndsTheRankingWithoutItsCallback)
{
    // One ranked member is enough to make the call go on to the character request, which an empty
    // ranking would skip.
    m_vServer->Answer("jq_guild_load_terrimemberrank", {Tables({{Row({{"Rank", "1"}, {"AccNo", "42"}})}})});
    m_vServer->Answer("jq_guild_load_charinfo", {Tables({{R"({"Member ID": "%%"})"}})});
    auto vRun = Run(m_vAccount->DoAPI_GUILD_LOAD_TERRIMEMBERRANK(
        0, ENGINE_CALLBACK(m_vListener, JQ_TestGuildWarListener, OnMembers, engine::Value())));
    ASSERT_EQ(OpenBoxes().size(), 1u) << "a damaged reply takes the retry box";
    PressTwo(OpenBoxes()[0], 2);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    // The ranking itself was read correctly, but its callback depends on the character request as
    // well, so ignoring that failure drops both.
    EXPECT_EQ(m_vListener->m_iCalls, 0);
    EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
    EXPECT_FALSE(m_vAccount->a_bAPIProcess());
}

TEST_F(GuildWarCallsTest, SavingTheTargetTerritoriesTakesTheServersChoice)
{
    // One guild object is used by all cases, so the targets of a successful save remain visible in
    // the cases that must not change them.
    auto vGuild = Shared<JQ_Guild>::Make();
    struct Case {
        const char* strName;
        bool bGuild;
        std::string strReply;
        bool bSaved;
        std::array<int, 2> vTargets;
    };
    // A missing Result counts as success, while -1 refuses the save and leaves the earlier {4, 1}
    // in place. Without a guild the save fails even though the server reports 0.
    const std::vector<Case> vCases = {
        {"chosen", true, Tables({{Row({{"Result", "0"}, {"Terri1", "3"}, {"Terri2", "5"}})}}), true, {3, 5}},
        {"no result key", true, Tables({{Row({{"Terri1", "4"}, {"Terri2", "1"}})}}), true, {4, 1}},
        {"refused", true, Tables({{Row({{"Result", "-1"}, {"Terri1", "2"}})}}), false, {4, 1}},
        {"no guild", false, Tables({{Row({{"Result", "0"}, {"Terri1", "2"}})}}), false, {4, 1}},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        m_vListener->m_iCalls = 0;
        m_vAccount->a_vGuild(vCase.bGuild ? vGuild : nullptr);
        m_vServer->Answer("jq_guild_save_recommandterritory", {vCase.strReply});
        ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_SAVE_RECOMMANDTERRITORY(
                            -1, -1, ENGINE_CALLBACK(m_vListener, JQ_TestGuildWarListener, Done)))
                        .IsDone());
        EXPECT_EQ(m_vListener->m_iCalls, vCase.bSaved ? 1 : 0);
        EXPECT_EQ(m_vAccount->a_bAPIResultFail(), !vCase.bSaved);
        // A refusal only sets the fail flag. The retry box is for replies that fail as a whole, as
        // in the next test.
        EXPECT_TRUE(OpenBoxes().empty());
        EXPECT_EQ(vGuild->a_iTargetTerritory()[0], vCase.vTargets[0]);
        EXPECT_EQ(vGuild->a_iTargetTerritory()[1], vCase.vTargets[1]);
    }
    EXPECT_EQ(Targets("jq_guild_save_recommandterritory")[0],
              "/function/jq_guild_save_recommandterritory.html?TOKEN=&lAccNo=42&btTerri1=-1&btTerri2=-1");
    // Unlike the loading calls, the save goes out without a jq_begin_update before it.
    EXPECT_TRUE(Targets("jq_begin_update").empty());
}

TEST_F(GuildWarCallsTest, TheSaveWaitsForAHeldRoadAndItsOwnBoxOffersRetryOrIgnore)
{
    // The save needs a guild to write to; without one it would end as failed, as the "no guild"
    // case above shows.
    m_vAccount->a_vGuild(Shared<JQ_Guild>::Make());
    m_vServer->Answer("jq_guild_load_territoryrank", {ReplyBody(1, 0)});
    m_vServer->Answer("jq_guild_save_recommandterritory", {ReplyBody(1, 0)});
    auto vRank = Run(m_vAccount->DoAPI_GUILD_LOAD_TERRITORYRANK(
        1, 1, ENGINE_CALLBACK(m_vListener, JQ_TestGuildWarListener, OnRanks, engine::Value(), 0, 0)));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    // The save is only started here, and the frames are driven by hand below, because it cannot
    // get anywhere until the ranking lets go.
    auto vSave = m_vListener->StartRoutine(m_vAccount->DoAPI_GUILD_SAVE_RECOMMANDTERRITORY(
        1, 2, ENGINE_CALLBACK(m_vListener, JQ_TestGuildWarListener, Done)));
    // These frames give the save a chance to send too early; without them the empty request list
    // would prove nothing.
    Frames(10);
    EXPECT_TRUE(Targets("jq_guild_save_recommandterritory").empty())
        << "nothing is sent while the road is held";
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);

    // The ranking's ignore ends only the ranking; then the save's own box comes up.
    PressTwo(OpenBoxes()[0], 2);
    // Both conditions are needed: the end of the ranking does not mean that the save has already
    // been sent and failed, and the code below reads the first open box.
    ASSERT_TRUE(RunUntil([&] { return vRank.IsDone() && !OpenBoxes().empty(); }));
    EXPECT_EQ(Targets("jq_guild_save_recommandterritory").size(), 1u);
    EXPECT_FALSE(vSave.IsDone());
    // Replaces the failing answer before the retry is pressed, or the second request would fail
    // like the first.
    m_vServer->Answer("jq_guild_save_recommandterritory",
                      {Tables({{Row({{"Terri1", "1"}, {"Terri2", "2"}})}})});
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return vSave.IsDone(); }));
    EXPECT_EQ(Targets("jq_guild_save_recommandterritory").size(), 2u);
    EXPECT_EQ(m_vListener->m_iCalls, 1) << "only the save's callback ran";
    EXPECT_EQ(m_vAccount->a_vGuild()->a_iTargetTerritory()[1], 2);
    EXPECT_FALSE(m_vAccount->a_bAPIProcess());
}

} // namespace
