/*
 * Sends guild notices with different actions through one handler and then checks the guild record,
 * the member list, the guild chat session and the chat log. Set-up adds a show-off row for several
 * guild kinds, because those notices take the format of their line from a row; the league lines
 * use fixed texts instead. What a notice changes depends on the guild and members the account
 * holds, so the tests put these in place before they call Guild().
 */
#include <gtest/gtest.h>

#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ShowoffData.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildPositionData.h"
#include "game/guild/JQ_GuildSkill.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_GUILD_ACK.h"
#include "game/social/JQ_ChatInfo.h"
#include "tests/unit/net/NoticesFixture.h"

namespace {

using solvane::testing::NoticesTest;

// Differs from kMe, so notices aimed at it concern another player.
constexpr std::int64_t kOther = 606;

class NoticesGuildTest : public NoticesTest {
protected:
    void SetUp() override
    {
        NoticesTest::SetUp();
        // Emptied after the base set-up, so that guild lines can come only from the rows added
        // below or by a test itself.
        JQ_ShowoffData::ClearShowOffData();
        int iID = 1;
        for (const auto& [eKind, strKey] : {std::pair{SHOW_KIND::Guild_Join, "fmt_guild_join"},
                                            std::pair{SHOW_KIND::Guild_Leave, "fmt_guild_leave"},
                                            std::pair{SHOW_KIND::Guild_SkillUp, "fmt_guild_skillup"},
                                            std::pair{SHOW_KIND::Guild_Position, "fmt_guild_position"},
                                            std::pair{SHOW_KIND::Guild_CoreAlive, "fmt_guild_core_alive"}}) {
            // btKind is the enum's number written as text, since Row takes text pairs. A kind
            // without a row writes no line, which is why the kick test adds its own.
            JQ_ShowoffData::Add(Row<JQ_ShowoffData>({{"iID", std::to_string(iID++)},
                                                     {"btType", "7"},
                                                     {"btKind", std::to_string(static_cast<int>(eKind))},
                                                     {"iValue", "0"},
                                                     {"strTextKEY", strKey}}));
        }
    }

    // The player's guild with four skills at level 5, in the Bronze league.
    Shared<JQ_Guild> GiveGuild()
    {
        auto vGuild = Shared<JQ_Guild>::Make();
        std::vector<Shared<JQ_GuildSkill>> vSkills;
        for (int i = 0; i < 4; ++i) {
            vSkills.push_back(Shared<JQ_GuildSkill>::Make());
            vSkills.back()->a_btLevel(5);
        }
        vGuild->a_vSKILLs(vSkills);
        // Team 5 lies in the Bronze league; the league test moves from here to 150, which is a
        // higher one.
        vGuild->a_iTeam(5);
        // The account shares this object, so a test can watch the handler's changes through the
        // returned pointer.
        m_vAccount->a_vGuild(vGuild);
        return vGuild;
    }

    // Dereferences the skill list, so the guild must have been given one.
    static std::vector<int> Levels(const Shared<JQ_Guild>& vGuild)
    {
        std::vector<int> vLevels;
        for (const auto& vSkill : *vGuild->a_vSKILLs()) {
            vLevels.push_back(vSkill->a_btLevel());
        }
        return vLevels;
    }

    // Target and value change their meaning with the action: 5 takes a skill position and its new
    // level, 2 a member number and a position code, 10 the new team as target, and 0 the joining
    // player and the group.
    void Guild(std::uint8_t btAction, std::int64_t lTarget, int iValue, std::string strName = "Bo")
    {
        auto vMSG = Shared<CS_GUILD_ACK>::Make();
        vMSG->btAction = btAction;
        vMSG->lTarget = lTarget;
        vMSG->iValue = iValue;
        vMSG->strName = std::move(strName);
        m_vNet->OnCS_GUILD_ACK(Host(GROUP_TYPE::CHAT_GUILD), vMSG);
    }
};

TEST_F(NoticesGuildTest, ASkillRaisedAtAPositionTheGuildHasChangesThatSkillOnly)
{
    auto vGuild = GiveGuild();
    // Positions count from one: target 2 is index 1, so the levels go from {5, 5, 5, 5} to {5, 7,
    // 5, 5}.
    Guild(5, 2, 7);
    EXPECT_EQ(Levels(vGuild), (std::vector<int>{5, 7, 5, 5}));
    EXPECT_EQ(LogTexts(), std::vector<std::string>{"Bo raised a skill to 7"});

    // Positions from another player's notice that name no skill change nothing.
    for (const std::int64_t lTarget : {0LL, 5LL, -3LL, 4294967297LL}) {
        // 4294967297 is 2^32 + 1; cut to 32 bits it would be 1 and raise the first skill, so the
        // range has to be checked on the full 64-bit number. 5 lies just past the four skills, 0
        // just before the first.
        Guild(5, lTarget, 9);
        EXPECT_EQ(Levels(vGuild), (std::vector<int>{5, 7, 5, 5})) << lTarget;
    }
}

TEST_F(NoticesGuildTest, ASkillResetKeepsTheFirstSkill)
{
    auto vGuild = GiveGuild();
    Guild(4, 0, 0);
    EXPECT_EQ(Levels(vGuild), (std::vector<int>{5, 0, 0, 0}));

    // A guild with fewer skills resets those it has.
    vGuild->a_vSKILLs(
        std::vector<Shared<JQ_GuildSkill>>{Shared<JQ_GuildSkill>::Make(), Shared<JQ_GuildSkill>::Make()});
    (*vGuild->a_vSKILLs())[1]->a_btLevel(3);
    // Only the second skill shows the reset here, from 3 to 0; the first was made new and has
    // stood at 0 from the start.
    Guild(4, 0, 0);
    EXPECT_EQ(Levels(vGuild), (std::vector<int>{0, 0}));
}

TEST_F(NoticesGuildTest, WithoutAGuildRecordTheRecordEventsChangeNothing)
{
    // Makes sure of the starting point, as with a guild the four notices would take another path.
    // None of them may create a record either.
    ASSERT_FALSE(m_vAccount->a_vGuild());
    Guild(4, 0, 0);
    Guild(5, 1, 3);
    Guild(8, 2147483600, 10);
    Guild(10, 150, 0);
    EXPECT_FALSE(m_vAccount->a_vGuild());
    // Only the skill notice has a row here; the league change writes nothing.
    EXPECT_EQ(LogTexts(), std::vector<std::string>{"Bo raised a skill to 3"});
}

TEST_F(NoticesGuildTest, MembersComingAndGoingOutsideTheGuildScreen)
{
    // A non-zero group stands for membership in a guild chat; the leave line below depends on it.
    Host(GROUP_TYPE::CHAT_GUILD)->a_iGroupID(31);
    // Another player's join is only news on the guild screen.
    Guild(0, kOther, 31);
    EXPECT_TRUE(Log().empty());
    // Another player's leave is told anywhere.
    Guild(1, kOther, 0);
    EXPECT_EQ(LogTexts(), std::vector<std::string>{"Bo left"});
    // Without a guild group the leave is not told.
    Host(GROUP_TYPE::CHAT_GUILD)->a_iGroupID(0);
    Guild(1, kOther, 0);
    EXPECT_EQ(Log().size(), 1u);
    // Nothing at all without the session the notice came on.
    m_vNet->OnCS_GUILD_ACK(nullptr, Shared<CS_GUILD_ACK>::Make());
    EXPECT_EQ(Log().size(), 1u);
}

TEST_F(NoticesGuildTest, ThePlayerKickedOutLeavesTheGuildChatAndItsMembers)
{
    // Id 50 keeps clear of 1 to 5, which SetUp has used.
    JQ_ShowoffData::Add(Row<JQ_ShowoffData>({{"iID", "50"},
                                             {"btType", "7"},
                                             {"btKind", "5"},
                                             {"iValue", "0"},
                                             {"strTextKEY", "fmt_guild_kick"}}));
    GiveGuild();
    m_vAccount->a_vGuildMembers().push_back(Shared<JQ_GuildMember>::Make());
    Host(GROUP_TYPE::CHAT_GUILD)->a_iGroupID(31);

    // With the player as target the notice clears more than a line: the group falls back to 0, the
    // value that means no guild group, and the member list is emptied. The line is written all the
    // same.
    Guild(6, kMe, 0, "Me");
    EXPECT_EQ(Host(GROUP_TYPE::CHAT_GUILD)->a_iGroupID(), 0);
    EXPECT_TRUE(m_vAccount->a_vGuildMembers().empty());
    EXPECT_EQ(LogTexts(), std::vector<std::string>{"Me was sent away"});
}

TEST_F(NoticesGuildTest, JoiningWhileHoldingAGuildRecordDoesNothing)
{
    GiveGuild();
    Host(GROUP_TYPE::CHAT_GUILD)->a_iGroupID(12);
    // A join row exists and the target is the player, yet the held record stops the notice early:
    // the group stays 12 and does not become 31.
    Guild(0, kMe, 31);
    EXPECT_EQ(Host(GROUP_TYPE::CHAT_GUILD)->a_iGroupID(), 12);
    EXPECT_TRUE(Log().empty());
}

TEST_F(NoticesGuildTest, ALeagueChangeIsToldOnceAndMovesTheTeam)
{
    auto vGuild = GiveGuild();
    // The target carries the team. From 5 to 150 the league rises; 160 is in the same league as
    // 150, so not even the team number is taken over; 20 falls back to a lower league.
    Guild(10, 150, 0);
    EXPECT_EQ(vGuild->a_iTeam(), 150);
    ASSERT_EQ(LogTexts(), std::vector<std::string>{"League up"});
    EXPECT_EQ(Log()[0]->a_eType(), GROUP_TYPE::CHAT_GUILD);

    // Another team of the same league is no change.
    Guild(10, 160, 0);
    EXPECT_EQ(vGuild->a_iTeam(), 150);
    Guild(10, 20, 0);
    EXPECT_EQ(vGuild->a_iTeam(), 20);
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{"League up", "League down"}));
}

TEST_F(NoticesGuildTest, APositionChangeNamesTheNewPositionAndOnlyAKnownOne)
{
    // The table is static, and insert_or_assign replaces an elder row that is already there, where
    // insert would keep the old one.
    JQ_GuildChartDataMgr::m_dicGuildPositionDATA.insert_or_assign(
        JQ_GuildMemberPositionType::elder,
        Row<JQ_GuildPositionData>(
            {{"iID", "2"}, {"btPositionCode", "100"}, {"strGuildMemberPositionKEY", "pos_elder"}}));
    auto vMember = Shared<JQ_GuildMember>::Make();
    vMember->a_lMemberID(kOther);
    m_vAccount->a_vGuildMembers().push_back(vMember);

    Guild(2, kOther, 100);
    EXPECT_EQ(vMember->a_eMemberPosition(), JQ_GuildMemberPositionType::elder);
    // A value beyond a byte is no position: no record takes it, wrapped or not.
    Guild(2, kOther, 356);
    // 356 is 256 + 100, so cut to a byte it would be elder again and this check could not tell.
    // The single log line expected at the end does: a wrapped value would have written a second
    // one.
    EXPECT_EQ(vMember->a_eMemberPosition(), JQ_GuildMemberPositionType::elder);
    // 50 is stored as it came, but a line names only a known position.
    Guild(2, kOther, 50);
    EXPECT_EQ(static_cast<int>(vMember->a_eMemberPosition()), 50);
    ASSERT_EQ(LogTexts(), std::vector<std::string>{"Bo is now Elder"});
    // The writer is the account's own nickname, while the packet's name "Bo" appears only in the
    // text.
    EXPECT_EQ(Log()[0]->a_strWritter(), "Me");
    EXPECT_EQ(Log()[0]->a_eShowKind(), SHOW_KIND::Guild_Position);
}

TEST_F(NoticesGuildTest, ACoreAliveLineIsAPlainGuildLineWithTheAlivePoints)
{
    JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA.insert_or_assign(
        JQ_GuildTerritoryBasicType::GuildCoreAlivePoint, 25.0f);
    // The points come from the territory table, and 25.0f prints without a fraction. Neither the
    // packet's value 0 nor its name reaches the line.
    Guild(9, 3, 0, "not a number");
    ASSERT_EQ(LogTexts(), std::vector<std::string>{"Core holds: 25 points"});
    EXPECT_EQ(Log()[0]->a_eType(), GROUP_TYPE::CHAT_GUILD);
    EXPECT_TRUE(Log()[0]->a_strWritter().empty());
    EXPECT_EQ(Log()[0]->a_eShowType(), SHOW_TYPE::None);
    // The row's kind is not passed on to this line, unlike the position line, which keeps
    // Guild_Position.
    EXPECT_EQ(Log()[0]->a_eShowKind(), SHOW_KIND::Count);
}

} // namespace
