// Who may promote, demote, expel and hand over in the member popup, what each button
// sends, and what a successful reply changes and announces.

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildManagementInnerFrame.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildMemberItemCtrl.h"
#include "game/guild/JQ_GuildMemberMgrCtrl.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildPositionData.h"
#include "tests/support/ChartRows.h"
#include "tests/unit/guild/GuildFixture.h"

namespace solvane::testing {
namespace {

using Position = JQ_GuildMemberPositionType;

// Fields refer to children by name and component, so a child renamed here must be renamed in the
// field list too, and in tests that read it by path, such as "Member/Position".
constexpr const char* kRow = R"({"name": "row", "components": [{"class": "JQ_GuildMemberItemCtrl", "fields": {
  "m_vMemberLabels": ["#Level:Label", "#Name:Label", "#Position:Label", "#Seen:Label", "#Honor:Label",
                      "#Rank:Label", "#Tier:Label"],
  "m_vSucceedOwnerBtn": "#Succeed"}}],
  "children": [{"name": "Level", "components": [{"class": "Label"}]}, {"name": "Name", "components": [{"class": "Label"}]},
    {"name": "Position", "components": [{"class": "Label"}]}, {"name": "Seen", "components": [{"class": "Label"}]},
    {"name": "Honor", "components": [{"class": "Label"}]}, {"name": "Rank", "components": [{"class": "Label"}]},
    {"name": "Tier", "components": [{"class": "Label"}]}, {"name": "Succeed", "active": false}]})";

// The popup starts inactive, so a test must activate it before it can watch it hide. Three buttons
// have a dimmed twin and the handover has none. Member is built from the row template, so both
// templates have to be registered.
constexpr const char* kPopup =
    R"({"name": "popup", "active": false, "components": [{"class": "JQ_GuildMemberMgrCtrl",
  "fields": {"m_vManagementButtons": ["#Ban", "#BanDim", "#Demote", "#DemoteDim", "#Promote", "#PromoteDim", "#Mandate"],
             "m_vMemberITEM": "#Member:JQ_GuildMemberItemCtrl"}}],
  "children": [{"name": "Ban"}, {"name": "BanDim"}, {"name": "Demote"}, {"name": "DemoteDim"},
    {"name": "Promote"}, {"name": "PromoteDim"}, {"name": "Mandate"},
    {"base": "Prefabs/Test/row", "name": "Member"}]})";

constexpr const char* kFrame =
    R"({"name": "frame", "components": [{"class": "JQ_GuildManagementInnerFrame"}]})";

// One line of the button table: the player's position, the other member's position, and which of
// the four actions the player should then be offered.
struct ButtonCase {
    Position eMine;
    Position eTheirs;
    bool bBan;
    bool bDemotion;
    bool bPromotion;
    bool bMandate;
};

// A test opens the popup on Bo, calls a button's handler directly and reads the recorded request
// from Calls(). Nothing answers by itself: Succeed() runs the stored callback, and only then are
// Bo's position, the buttons and Notices() expected to change.
class GuildPositionsTest : public GuildTest {
protected:
    Templates MoreTemplates() const override
    {
        return {{"Prefabs/Test/row", kRow}, {"Prefabs/Test/popup", kPopup}, {"Prefabs/Test/frame", kFrame}};
    }

    void SetUp() override
    {
        GuildTest::SetUp();
        m_vPopup = Spawn("Prefabs/Test/popup");
        m_vFrame = Spawn("Prefabs/Test/frame")->GetComponent<JQ_GuildManagementInnerFrame>();
        m_vCtrl = m_vPopup->GetComponent<JQ_GuildMemberMgrCtrl>();
    }

    // Opens the popup on Bo, of that position, as the frame does.
    void Open(Position eTheirs)
    {
        // Each opening makes a new member with the same id 7, so a position changed by an earlier
        // reply does not carry over into the next step.
        m_vBo = MakeMember(7, "Bo", eTheirs);
        // Activation comes before ResetCTRL because ResetCTRL may itself hide the popup; the other
        // way round, that hiding would be undone.
        m_vPopup->SetActive(true);
        m_vCtrl->ResetCTRL(m_vBo, m_vFrame);
    }

    // Names come back in the order of the list below, whatever the popup's own order, so expected
    // lists must be written in this order too.
    std::vector<std::string> LiveButtons() const
    {
        std::vector<std::string> vShown;
        for (const char* strName :
             {"Ban", "BanDim", "Demote", "DemoteDim", "Promote", "PromoteDim", "Mandate"}) {
            if (Shown(m_vPopup, strName)) {
                vShown.push_back(strName);
            }
        }
        return vShown;
    }

    // Answers the last call as a good reply.
    void Succeed()
    {
        // Keeps back() from running on an empty list. A fatal assertion leaves only this helper,
        // so the calling test carries on after the failure.
        ASSERT_FALSE(Calls().empty());
        Calls().back().vCallback->Invoke();
    }

    engine::Ref<engine::Object> m_vPopup;
    Ref<JQ_GuildManagementInnerFrame> m_vFrame;
    Ref<JQ_GuildMemberMgrCtrl> m_vCtrl;
    Shared<JQ_GuildMember> m_vBo;
};

TEST_F(GuildPositionsTest, ButtonsFollowPositionsAndAuthorities)
{
    const ButtonCase vCases[] = {
        // A member can be promoted but not demoted; only the leader hands over.
        {Position::owner, Position::member, true, false, true, true},
        {Position::owner, Position::elder, true, true, true, true},
        // A deputy cannot be promoted; positions compare as numbers.
        {Position::owner, Position::subowner, true, true, false, true},
        {Position::subowner, Position::elder, true, true, true, false},
        // Nobody acts on an equal or higher position.
        {Position::subowner, Position::subowner, false, false, false, false},
        {Position::subowner, Position::owner, false, false, false, false},
        {Position::owner, Position::owner, false, false, false, true},
        // The elder's row grants neither positions nor expulsion.
        {Position::elder, Position::member, false, false, false, false},
        {Position::member, Position::member, false, false, false, false},
    };
    for (const auto& vCase : vCases) {
        // at() throws for a position without a row, so the fixture must supply one for each
        // position used as eMine.
        const auto vRow = JQ_GuildChartDataMgr::m_dicGuildPositionDATA.at(vCase.eMine);
        const auto vButtons = JQ_GuildMemberMgrCtrl::GetButtons(vCase.eMine, vCase.eTheirs, vRow);
        SCOPED_TRACE(::testing::Message() << int(vCase.eMine) << " on " << int(vCase.eTheirs));
        EXPECT_EQ(vButtons.bBan, vCase.bBan);
        EXPECT_EQ(vButtons.bDemotion, vCase.bDemotion);
        EXPECT_EQ(vButtons.bPromotion, vCase.bPromotion);
        EXPECT_EQ(vButtons.bMandate, vCase.bMandate);
    }
    // A position the table has no row for grants nothing but the leader's handover.
    const auto vNone = JQ_GuildMemberMgrCtrl::GetButtons(Position::owner, Position::member, nullptr);
    // With a null row the handover must still be offered, since it depends on being the leader and
    // not on a granted right.
    EXPECT_FALSE(vNone.bBan || vNone.bDemotion || vNone.bPromotion);
    EXPECT_TRUE(vNone.bMandate);
}

TEST_F(GuildPositionsTest, PositionRightWithoutBanLeavesExpulsionDimmed)
{
    // A deputy whose row grants positions but not expulsion.
    auto& dicPositions = JQ_GuildChartDataMgr::m_dicGuildPositionDATA;
    // Replaces the deputy's row before the popup opens, because opening it is what works out the
    // buttons.
    dicPositions[Position::subowner] = ReadChartRow<JQ_GuildPositionData>(
        {{"iID", "3"}, {"btPositionCode", "200"}, {"btCanPositionChange", "1"}, {"btCanMemberBan", "0"}});
    SetMyPosition(Position::subowner);
    Open(Position::elder);
    // Expulsion shows its dimmed twin, while the handover is missing altogether because the player
    // is not the leader.
    EXPECT_EQ(LiveButtons(), (std::vector<std::string>{"BanDim", "Demote", "Promote"}));
    EXPECT_EQ(TextOf(m_vPopup, "Member/Position"), "Elder");
}

TEST_F(GuildPositionsTest, PromotionSendsTheStepAndAnnouncesItOnSuccess)
{
    // The player's position is left as the fixture sets it; the Mandate button expected next shows
    // that this is the leader.
    Open(Position::elder);
    EXPECT_EQ(LiveButtons(), (std::vector<std::string>{"Ban", "Demote", "Promote", "Mandate"}));
    m_vCtrl->OnPromotion();
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].strCall, "save_member");
    // The first value is 1 for a change of position, as in the handover below, and 3 for an
    // expulsion. Then come the guild, Bo's id 7 and the code of the new position: an elder goes up
    // to 200.
    EXPECT_EQ(Calls()[0].vArgs, (std::vector<std::int64_t>{1, kGuildNo, 7, 200, 0}));
    // Until the reply nothing changes and nothing is announced.
    EXPECT_EQ(m_vBo->a_eMemberPosition(), Position::elder);
    EXPECT_TRUE(Notices().empty());

    Succeed();
    EXPECT_EQ(m_vBo->a_eMemberPosition(), Position::subowner);
    EXPECT_EQ(TextOf(m_vPopup, "Member/Position"), "Deputy");
    // The reply must redraw the buttons as well as the label: Bo is now a deputy, who cannot be
    // promoted further, so Promote gives way to its dimmed twin.
    EXPECT_EQ(LiveButtons(), (std::vector<std::string>{"Ban", "Demote", "PromoteDim", "Mandate"}));
    EXPECT_EQ(Notices(), (std::vector<JQ_GuildTestSession::Notice>{{2, 7, 200, "Bo"}}));
}

TEST_F(GuildPositionsTest, StepsThatDoNotExistSendNothing)
{
    // A plain member has no lower step, a deputy has no higher one by promotion, and the leader
    // has neither, so these four presses must leave the call list empty.
    Open(Position::member);
    m_vCtrl->OnDemotion();
    Open(Position::subowner);
    m_vCtrl->OnPromotion();
    Open(Position::owner);
    m_vCtrl->OnPromotion();
    m_vCtrl->OnDemotion();
    EXPECT_TRUE(Calls().empty());

    Open(Position::subowner);
    m_vCtrl->OnDemotion();
    ASSERT_EQ(Calls().size(), 1u);
    // The fourth value is the new position's code: one step down from the deputy's 200 is 100.
    EXPECT_EQ(Calls()[0].vArgs[3], 100);
}

TEST_F(GuildPositionsTest, HandoverAndExpulsion)
{
    Open(Position::member);
    m_vCtrl->OnMandate();
    ASSERT_EQ(Calls().size(), 1u);
    // The handover travels as an ordinary change of position, told apart from a promotion only by
    // the code 255.
    EXPECT_EQ(Calls()[0].vArgs, (std::vector<std::int64_t>{1, kGuildNo, 7, 255, 0}));
    Succeed();
    EXPECT_EQ(Notices().back(), (JQ_GuildTestSession::Notice{2, 7, 255, "Bo"}));

    Open(Position::member);
    m_vCtrl->OnBan();
    // An expulsion has no new position to send, so that place holds 0. The popup must stay open
    // until the reply, as the call could still fail.
    EXPECT_EQ(Calls().back().vArgs, (std::vector<std::int64_t>{3, kGuildNo, 7, 0, 0}));
    EXPECT_TRUE(m_vPopup->IsActiveSelf());
    Succeed();
    // The third value of this notice is the guild number, where a position notice carries the new
    // code.
    EXPECT_EQ(Notices().back(), (JQ_GuildTestSession::Notice{6, 7, kGuildNo, "Bo"}));
    EXPECT_FALSE(m_vPopup->IsActiveSelf());
}

TEST_F(GuildPositionsTest, OpenedFromElsewhereThePopupHides)
{
    m_vPopup->SetActive(true);
    // The second argument is the opener. Here it is the popup's own control in place of the
    // management frame, which must be enough to hide the popup even with a valid member.
    m_vCtrl->ResetCTRL(MakeMember(7, "Bo", Position::member), m_vCtrl);
    EXPECT_FALSE(m_vPopup->IsActiveSelf());
    m_vPopup->SetActive(true);
    m_vCtrl->ResetCTRL(nullptr, m_vFrame);
    EXPECT_FALSE(m_vPopup->IsActiveSelf());
}

} // namespace
} // namespace solvane::testing
