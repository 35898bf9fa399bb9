/*
 * Drives the guild territory notices: war state and weekend, rewards per territory, and the
 * plunder result. The handlers match packet numbers against chart rows in static tables, so set-up
 * clears the guild tables and the tests add the rows they need before the call. Results are read
 * from the account's static state, the chat log, the screen's refresh counter and the new-mail
 * flag. Several cases fix what happens without a matching row: the line is dropped, or a fallback
 * value is used.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/data/charts/JQ_GuildTerritoryRewardData.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildPlunderRewardData.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/guild/JQ_GuildWarState.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_PLUNDERRESULT_ACK.h"
#include "game/net/packets/CS_TERRITORYREWARD_ACK.h"
#include "game/net/packets/CS_TERRITORY_ACK.h"
#include "game/social/JQ_ChatInfo.h"
#include "game/social/JQ_MailMGR.h"
#include "tests/unit/net/NoticesFixture.h"

namespace {

using engine::DayOfWeek;
using solvane::testing::NoticesTest;

class NoticesTerritoryTest : public NoticesTest {
protected:
    void SetUp() override
    {
        NoticesTest::SetUp();
        // The tables outlive a single test; without this, rows pushed by one test would still be
        // found in the next.
        JQ_GuildChartDataMgr::ClearGuildData();
    }

    void Territory(JQ_GuildWarState eState, std::uint8_t btTheEnd)
    {
        auto vMSG = Shared<CS_TERRITORY_ACK>::Make();
        vMSG->btBattle = static_cast<std::uint8_t>(eState);
        vMSG->btTheEnd = btTheEnd;
        m_vNet->OnCS_TERRITORY_ACK(Host(GROUP_TYPE::CHAT_GUILD), vMSG);
    }

    // Gives each rank its own numbers, so a line shows which row was used: league 1 with three
    // rows gets ids 101 to 103, stones 10, 20, 30 and keys 1, 2, 3. Beyond 100 rows the ids would
    // run into those of the next league.
    static void AddPlunderRewards(int iLeague, int iCount)
    {
        for (int i = 1; i <= iCount; ++i) {
            JQ_GuildChartDataMgr::m_vGuildPlunderRewardData.push_back(
                Row<JQ_GuildPlunderRewardData>({{"iID", std::to_string(iLeague * 100 + i)},
                                                {"iLeague", std::to_string(iLeague)},
                                                {"iRank", std::to_string(i)},
                                                {"iStoneCount", std::to_string(i * 10)},
                                                {"iKeyPoint", std::to_string(i)}}));
        }
    }

    void PlunderResult(int iTeam, int iRank)
    {
        auto vMSG = Shared<CS_PLUNDERRESULT_ACK>::Make();
        vMSG->iTeam = iTeam;
        vMSG->iRank = iRank;
        vMSG->iBattlePoint = 40;
        m_vNet->OnCS_PLUNDERRESULT_ACK(nullptr, vMSG);
    }
};

TEST_F(NoticesTerritoryTest, TheWeekendEndsOnTheDayGiven)
{
    using Days = std::array<DayOfWeek, 2>;
    // Days count from Sunday as 0, and the weekend is the given day with the one before it. 0
    // therefore has to wrap back to Saturday, while 5 gives Thursday and Friday.
    Territory(JQ_GuildWarState::Territory, 0);
    EXPECT_EQ(JQ_AccountCtrl::a_eWeekEnd(), (Days{DayOfWeek::Saturday, DayOfWeek::Sunday}));
    Territory(JQ_GuildWarState::Territory, 5);
    EXPECT_EQ(JQ_AccountCtrl::a_eWeekEnd(), (Days{DayOfWeek::Thursday, DayOfWeek::Friday}));
    // A day that is none of the week leaves the weekend as it was.
    Territory(JQ_GuildWarState::Territory, 9);
    EXPECT_EQ(JQ_AccountCtrl::a_eWeekEnd(), (Days{DayOfWeek::Thursday, DayOfWeek::Friday}));
}

TEST_F(NoticesTerritoryTest, PlunderIsAnnouncedOnceAndTheGuildScreenRefreshesOnChange)
{
    // The state is static, so it is set first; otherwise a leftover Plunder would make the first
    // notice no change at all.
    JQ_AccountCtrl::a_eWarState(JQ_GuildWarState::Territory);
    Territory(JQ_GuildWarState::Plunder, 0);
    Territory(JQ_GuildWarState::Plunder, 0);
    EXPECT_EQ(JQ_AccountCtrl::a_eWarState(), JQ_GuildWarState::Plunder);
    ASSERT_EQ(LogTexts(), std::vector<std::string>{"Plunder begins"});
    EXPECT_EQ(Log()[0]->a_eType(), GROUP_TYPE::COUNT);
    // Two notices but one refresh, as the second brought the state that was already set.
    EXPECT_EQ(m_vScreen->m_iUpdateGuildUIs, 1);

    // Without the session only the plunder scene's timer may start; no state changes.
    auto vMSG = Shared<CS_TERRITORY_ACK>::Make();
    m_vNet->OnCS_TERRITORY_ACK(nullptr, vMSG);
    EXPECT_EQ(JQ_AccountCtrl::a_eWarState(), JQ_GuildWarState::Plunder);
}

TEST_F(NoticesTerritoryTest, TerritoryRewardsTellOccupationAndFamePerTerritory)
{
    // The fame paid where the rank has no reward row.
    JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA.insert_or_assign(
        JQ_GuildTerritoryBasicType::UnRankingReward, 3.0f);
    JQ_GuildChartDataMgr::m_vGuildTerritoryMapDATA.push_back(
        Row<JQ_GuildTerritoryMapData>({{"iID", "4"}, {"strMapNameKEY", "map_north"}}));
    for (const char* strFame : {"100", "50"}) {
        // The place in the list is the rank: the first row, fame 100, serves rank 1 and the
        // second, fame 50, rank 2. The ids play no part in that.
        JQ_GuildChartDataMgr::m_vGuildRewardDATA.push_back(
            Row<JQ_GuildTerritoryRewardData>({{"iID", strFame}, {"fRewardFame", strFame}}));
    }
    auto vMSG = Shared<CS_TERRITORYREWARD_ACK>::Make();
    // Territory 9 has no map row; the last territory has no rank, as a cut body leaves it.
    vMSG->lstTerritory = {4, 4, 9, 4, 4, 4};
    vMSG->lstRank = {1, 2, 1, 0, 7};
    m_vNet->OnCS_TERRITORY_REWARD_ACK(nullptr, vMSG);

    // Pair by pair: (4, 1) gives the occupation line and fame 100, (4, 2) fame 50, (9, 1) nothing,
    // (4, 0) and (4, 7) the fallback of 3 each, and the sixth territory is skipped for want of a
    // rank. Only rank 1 is told as an occupation.
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{"Plunder ended", "Took North Keep", "Fame 100", "Fame 50",
                                                    "Fame 3", "Fame 3"}));
    for (const auto& vChat : Log()) {
        EXPECT_EQ(vChat->a_eType(), GROUP_TYPE::CHAT_GUILD);
    }
    EXPECT_TRUE(JQ_MailMGR::a_inst()->a_bNewMail());
}

TEST_F(NoticesTerritoryTest, TerritoryRewardsWithoutAKnownTerritoryBringNoMail)
{
    auto vMSG = Shared<CS_TERRITORYREWARD_ACK>::Make();
    vMSG->lstTerritory = {9};
    vMSG->lstRank = {1};
    m_vNet->OnCS_TERRITORY_REWARD_ACK(nullptr, vMSG);
    // The end of the plunder is told even when no territory yields a reward; the mail flag needs a
    // reward.
    EXPECT_EQ(LogTexts(), std::vector<std::string>{"Plunder ended"});
    EXPECT_FALSE(JQ_MailMGR::a_inst()->a_bNewMail());
}

TEST_F(NoticesTerritoryTest, PlunderResultTakesTheRowOfTheRankInItsLeague)
{
    AddPlunderRewards(1, 3);
    AddPlunderRewards(2, 1);
    // Team 5 falls in league 1 and 120 in league 2, so rank 2 of the first takes 20 stones and 2
    // keys.
    PlunderResult(5, 2);
    // A rank beyond the rows takes the last row.
    PlunderResult(5, 9);
    PlunderResult(120, 1);
    // Rank 9 is printed as it came, though stones and keys are those of the third row.
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{"Bronze rank 2 points 40 stones 20 keys 2",
                                                    "Bronze rank 9 points 40 stones 30 keys 3",
                                                    "Master rank 1 points 40 stones 10 keys 1"}));
}

TEST_F(NoticesTerritoryTest, PlunderResultWithoutARewardRowAddsNoLine)
{
    AddPlunderRewards(1, 2);
    // Ranks below 1 are not moved to the nearest row, as ranks past the end are; they write no
    // line.
    PlunderResult(5, 0);
    PlunderResult(5, -4);
    // The Master league has no rows here.
    PlunderResult(300, 1);
    EXPECT_TRUE(Log().empty());
}

} // namespace
