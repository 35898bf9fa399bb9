// The member row: the last-seen texts, the takeover button of an absent leader, and
// the takeover itself, whose notice names the new leader.

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildMemberItemCtrl.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildTerriRankMemberData.h"
#include "tests/unit/guild/GuildFixture.h"

namespace solvane::testing {
namespace {

using Position = JQ_GuildMemberPositionType;

constexpr int kDay = 86400;

// Succeed starts inactive, so it shows only if the row turns it on. The seven labels are matched
// by place, as in the array, and not by the order of the children.
constexpr const char* kRow = R"({"name": "row", "components": [{"class": "JQ_GuildMemberItemCtrl", "fields": {
  "m_vMemberLabels": ["#Level:Label", "#Name:Label", "#Position:Label", "#Seen:Label", "#Honor:Label",
                      "#Rank:Label", "#Tier:Label"],
  "m_vSucceedOwnerBtn": "#Succeed"}}],
  "children": [{"name": "Level", "components": [{"class": "Label"}]}, {"name": "Name", "components": [{"class": "Label"}]},
    {"name": "Position", "components": [{"class": "Label"}]}, {"name": "Seen", "components": [{"class": "Label"}]},
    {"name": "Honor", "components": [{"class": "Label"}]}, {"name": "Rank", "components": [{"class": "Label"}]},
    {"name": "Tier", "components": [{"class": "Label"}]}, {"name": "Succeed", "active": false}]})";

class GuildMemberRowTest : public GuildTest {
protected:
    Templates MoreTemplates() const override { return {{"Prefabs/Test/row", kRow}}; }

    // The player is made an ordinary member, so a takeover in these tests starts from someone who
    // does not lead the guild.
    void SetUp() override
    {
        GuildTest::SetUp();
        m_vRowOBJ = Spawn("Prefabs/Test/row");
        m_vRow = m_vRowOBJ->GetComponent<JQ_GuildMemberItemCtrl>();
        SetMyPosition(Position::member);
    }

    engine::Ref<engine::Object> m_vRowOBJ;
    Ref<JQ_GuildMemberItemCtrl> m_vRow;
};

TEST_F(GuildMemberRowTest, LastSeenTexts)
{
    // The values sit on both sides of each change of unit: 59 and 60 seconds, 3599 and 3600, 86399
    // and 86400. Parts of a unit are dropped: 3599 / 60 is 59.98 and reads "59 min", and 8 days
    // and 5 seconds read "8 d".
    const std::pair<int, std::string> vCases[] = {{0, "Online"},    {59, "moments ago"},  {60, "1 min"},
                                                  {3599, "59 min"}, {3600, "1 h"},        {86399, "23 h"},
                                                  {kDay, "1 d"},    {8 * kDay + 5, "8 d"}};
    for (const auto& [iSeconds, strText] : vCases) {
        m_vRow->ResetITEM(MakeMember(9, "Cy", Position::member, iSeconds), m_vAccount->a_vGuild(), nullptr);
        EXPECT_EQ(TextOf(m_vRowOBJ, "Seen"), strText) << iSeconds;
    }
}

TEST_F(GuildMemberRowTest, TakeoverButtonShowsForALeaderAwayAWeek)
{
    const struct {
        Position ePosition;
        int iSeconds;
        bool bShown;
    } vCases[] = {{Position::owner, 7 * kDay - 60, false},
                  {Position::owner, 7 * kDay, true},
                  {Position::subowner, 30 * kDay, false},
                  {Position::owner, 0, false}};
    // One row serves all the cases, so the third also proves that ResetITEM hides a button which
    // the second had shown.
    for (const auto& vCase : vCases) {
        m_vRow->ResetITEM(MakeMember(9, "Cy", vCase.ePosition, vCase.iSeconds), m_vAccount->a_vGuild(),
                          nullptr);
        EXPECT_EQ(Shown(m_vRowOBJ, "Succeed"), vCase.bShown) << vCase.iSeconds;
    }
}

// The takeover has three stages: the click opens a question, "yes" sends the request, and the
// server's reply sends the notice. The checks between them make sure that no stage runs early.
TEST_F(GuildMemberRowTest, TakeoverAnnouncesThePlayerAsTheNewLeader)
{
    auto vCy = MakeMember(9, "Cy", Position::owner, 8 * kDay);
    m_vRow->ResetITEM(vCy, m_vAccount->a_vGuild(), nullptr);
    m_vRow->OnClickSucceedOwner();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].strMSG, "Take over Oak Hall?");
    EXPECT_EQ(Boxes()[0].vKEYs, (std::vector<std::string>{"text_key_ui_ok", "text_key_ui_cancel"}));
    // Nothing may go to the server before the player confirms.
    EXPECT_TRUE(Calls().empty());

    PressYes(0);
    ASSERT_EQ(Calls().size(), 1u);
    // Action 5 names the player's own account: the server checks the leader's absence.
    EXPECT_EQ(Calls()[0].vArgs, (std::vector<std::int64_t>{5, kGuildNo, kMe, 255, 0}));
    // The request alone announces nothing. If the server refuses, the guild must not have been
    // told of a new leader.
    EXPECT_TRUE(Notices().empty());

    Calls()[0].vCallback->Invoke();
    // The notice carries the player's number and name, Ann, although the row shows Cy, the leader
    // being replaced.
    EXPECT_EQ(Notices(), (std::vector<JQ_GuildTestSession::Notice>{{2, kMe, 255, "Ann"}}));
}

TEST_F(GuildMemberRowTest, TakeoverFromARankingRowNeedsNoMember)
{
    auto vRank = Shared<JQ_GuildTerriRankMemberData>::Make();
    m_vRow->ResetITEM(vRank, m_vAccount->a_vGuild());
    // The request is sent directly, without the question box, so this test covers the sending and
    // its reply alone.
    m_vRow->SendChangeAPI();
    ASSERT_EQ(Calls().size(), 1u);
    Calls()[0].vCallback->Invoke();
    EXPECT_EQ(Notices(), (std::vector<JQ_GuildTestSession::Notice>{{2, kMe, 255, "Ann"}}));
    // A row filled from ranking data holds no guild member, so the name in the notice has to come
    // from somewhere other than the row's member.
    EXPECT_FALSE(m_vRow->a_vGuildMember());
}

TEST_F(GuildMemberRowTest, APositionWithoutARowShowsNoName)
{
    m_vRow->ResetITEM(MakeMember(9, "Cy", Position::elder), m_vAccount->a_vGuild(), nullptr);
    EXPECT_EQ(TextOf(m_vRowOBJ, "Position"), "Elder");
    // The same row showed "Elder" just before, so the check below also proves that the old text is
    // cleared. The cast makes a position value that the position table has no row for.
    m_vRow->ResetITEM(MakeMember(9, "Cy", static_cast<Position>(150)), m_vAccount->a_vGuild(), nullptr);
    EXPECT_EQ(TextOf(m_vRowOBJ, "Position"), "");
}

} // namespace
} // namespace solvane::testing
