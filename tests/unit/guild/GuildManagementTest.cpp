// The management frame: its member list from the account, the player's own row, the
// member popup on another row's touch, the ranking pages, and the settings popup's
// may-dissolve flag, which follows the account's member list.

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildBasicType.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildManagementInnerFrame.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildMemberItemCtrl.h"
#include "game/guild/JQ_GuildMemberMgrCtrl.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildRecruitCondition.h"
#include "game/guild/JQ_GuildRecruitLevelData.h"
#include "game/guild/JQ_GuildSettingMgrCtrl.h"
#include "game/guild/JQ_GuildTerriRankMemberData.h"
#include "tests/support/ChartRows.h"
#include "tests/unit/guild/GuildFixture.h"

namespace solvane::testing {
namespace {

using Position = JQ_GuildMemberPositionType;
using Category = JQ_GuildManagementInnerFrame::JQ_CategoryType;

// The entries of m_vMemberLabels are matched by place: level, name, position. Each "#Child:Type"
// entry points at the child of that name below, so renaming a child means changing its entry too.
constexpr const char* kRow = R"({"name": "row", "components": [{"class": "JQ_GuildMemberItemCtrl", "fields": {
  "m_vMemberLabels": ["#Level:Label", "#Name:Label", "#Position:Label"]}}],
  "children": [{"name": "Level", "components": [{"class": "Label"}]}, {"name": "Name", "components": [{"class": "Label"}]},
    {"name": "Position", "components": [{"class": "Label"}]}]})";

// The ranking row wires no fields, since the ranking test counts these rows and reads no text from
// them.
constexpr const char* kRankRow = R"({"name": "rank", "components": [{"class": "JQ_PersonalRankItemCtrl"}]})";

// Three of the frame's information labels are wired, and Members has to stay the sixth entry, so
// the entries before it must keep their places. The Level label starts as "-", which lets a test
// tell a label the frame left alone from one it wrote.
constexpr const char* kFrame = R"({"name": "frame", "components": [{"class": "JQ_GuildManagementInnerFrame",
  "fields": {"m_vGuildMemberListGrid": "#Grid:Grid", "m_vInfomationLabels": ["#Name:Label", "#Level:Label", "", "",
             "", "#Members:Label"]}}],
  "children": [{"name": "Grid", "components": [{"class": "Grid"}]}, {"name": "Name", "components": [{"class": "Label"}]},
    {"name": "Level", "components": [{"class": "Label", "fields": {"m_text": "-"}}]},
    {"name": "Members", "components": [{"class": "Label"}]}]})";

// The popup starts inactive, so finding it active later proves that a row's click opened it. Its
// Member child is built from the same row template as the grid's rows.
constexpr const char* kPopup =
    R"({"name": "popup", "active": false, "components": [{"class": "JQ_GuildMemberMgrCtrl",
  "fields": {"m_vMemberITEM": "#Member:JQ_GuildMemberItemCtrl"}}],
  "children": [{"base": "Prefabs/UI/Guild/ui_guild_member_item", "name": "Member"}]})";

class GuildManagementTest : public GuildTest {
protected:
    // SetUp spawns the two Prefabs/Test entries by path. The member item path is also the base
    // named in kPopup, so the two spellings must agree.
    Templates MoreTemplates() const override
    {
        return {{"Prefabs/UI/Guild/ui_guild_member_item", kRow},
                {"Prefabs/UI/Guild/ui_guild_personal_rank_item", kRankRow},
                {"Prefabs/Test/frame", kFrame},
                {"Prefabs/Test/popup", kPopup}};
    }

    void SetUp() override
    {
        GuildTest::SetUp();
        // This is the second number of the member count: three members read as "3/30".
        JQ_GuildChartDataMgr::m_dicBasicDATA[JQ_GuildBasicType::MaxinumMember] = 30;
        m_vFrameOBJ = Spawn("Prefabs/Test/frame");
        m_vFrame = m_vFrameOBJ->GetComponent<JQ_GuildManagementInnerFrame>();
        m_vPopup = Spawn("Prefabs/Test/popup")->GetComponent<JQ_GuildMemberMgrCtrl>();
        m_vSetting = engine::Object::Create("Setting")->AddComponent<JQ_GuildSettingMgrCtrl>();
        m_vView = engine::Object::Create("View")->AddComponent<JQ_GuildBaseView>();
        // The view gets the settings controller and the member popup and null for the rest. Tests
        // hand this view to the frame, which reaches both through it, so it has to be filled
        // before the first ResetInnerFrame.
        m_vView->ResetView(nullptr, m_vSetting, nullptr, nullptr, m_vPopup, nullptr, nullptr, nullptr,
                           nullptr);
        // The player was a member when the guild was loaded; the list says leader.
        SetMyPosition(Position::member);
    }

    // Changes the account's list and nothing else. Rows and labels are checked after a following
    // ResetInnerFrame, while MayDissolve needs no reset to see the new list.
    void SetMembers(const std::vector<Shared<JQ_GuildMember>>& vMembers)
    {
        m_vAccount->a_vGuildMembers() = vMembers;
    }

    // Opens the settings through the frame before reading the flag, so the answer belongs to the
    // account's list as it is at this call and not to an earlier opening.
    bool MayDissolve()
    {
        m_vFrame->OnGuildManagement();
        return m_vSetting->a_CanDestroy();
    }

    // Returns the row controllers in the grid's child order, so index 0 is the first member of the
    // list. The grid is read anew on each call, so a result taken before a reset should not be
    // reused after it.
    std::vector<Ref<JQ_GuildMemberItemCtrl>> Rows() const
    {
        std::vector<Ref<JQ_GuildMemberItemCtrl>> vRows;
        for (const auto& vChild : m_vFrameOBJ->Find("Grid")->Children()) {
            vRows.push_back(vChild->GetComponent<JQ_GuildMemberItemCtrl>());
        }
        return vRows;
    }

    // The object is kept beside its controller because Find, TextOf and the child checks work on
    // the object.
    engine::Ref<engine::Object> m_vFrameOBJ;
    Ref<JQ_GuildManagementInnerFrame> m_vFrame;
    Ref<JQ_GuildMemberMgrCtrl> m_vPopup;
    Ref<JQ_GuildSettingMgrCtrl> m_vSetting;
    Ref<JQ_GuildBaseView> m_vView;
};

TEST_F(GuildManagementTest, LoadedMembersShowAtOnceAndOnlyOthersOpenThePopup)
{
    // Bo is held in a variable so that the popup's member can be compared with this very object at
    // the end.
    auto vBo = MakeMember(7, "Bo", Position::member);
    SetMembers({MakeMember(kMe, "Ann", Position::owner), vBo, MakeMember(9, "Cy", Position::elder)});
    m_vFrame->ResetInnerFrame(m_vView);
    Frames(1);
    // The account already holds members, so the frame has nothing to ask the server for. The next
    // test covers the empty list, where it does ask.
    EXPECT_TRUE(Calls().empty());
    // Rows are named by their index in the list, counted from 0.
    EXPECT_EQ(ChildNames(m_vFrameOBJ->Find("Grid")), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(TextOf(m_vFrameOBJ, "Name"), "Oak Hall");
    EXPECT_EQ(TextOf(m_vFrameOBJ, "Members"), "3/30");
    // The player's own row gives the player's position, and cannot be touched.
    EXPECT_EQ(m_vAccount->a_vGuildPersonalInfo()->a_ePosition(), Position::owner);
    const auto vRows = Rows();
    ASSERT_EQ(vRows.size(), 3u);
    EXPECT_FALSE(vRows[0]->a_bTouchable());
    // The click is called directly, past the touch flag checked above, so the row's own handler
    // must also refuse to open the popup for the player.
    vRows[0]->OnClickITEM();
    EXPECT_FALSE(m_vPopup->GetObject()->IsActiveSelf());

    vRows[1]->OnClickITEM();
    EXPECT_TRUE(m_vPopup->GetObject()->IsActiveSelf());
    EXPECT_EQ(m_vPopup->a_vMember(), vBo);
}

// Walks one frame through four states: no list, two members, a ranking page, and a list of one.
// The flag may turn true in the last alone.
TEST_F(GuildManagementTest, MayDissolveFollowsTheAccountsMemberList)
{
    // Nothing loaded yet: the frame asks for the members, and the guild is no empty one.
    m_vFrame->ResetInnerFrame(m_vView);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].strCall, "load_member");
    EXPECT_EQ(Calls()[0].vArgs[0], kGuildNo);
    EXPECT_EQ(Calls()[0].vArgs[1], kMe);
    // An empty list means not loaded yet. Treating it like a list of one would offer to dissolve a
    // guild whose members are still unknown.
    EXPECT_FALSE(MayDissolve());

    SetMembers({MakeMember(kMe, "Ann", Position::owner), MakeMember(7, "Bo", Position::member)});
    m_vFrame->ResetInnerFrame(m_vView);
    Frames(1);
    EXPECT_EQ(TextOf(m_vFrameOBJ, "Members"), "2/30");
    EXPECT_FALSE(MayDissolve());

    // A ranking page of one row does not make a guild of two dissolvable.
    m_vFrame->OnNextCategory();
    // One step forward from the basic page leads to last week's ranking, which sends its own
    // request.
    EXPECT_EQ(m_vFrame->a_eCurrentCategory(), Category::lastweekrank);
    ASSERT_EQ(Calls().back().strCall, "terri_member_rank");
    EXPECT_EQ(Calls().back().vArgs[0], 255);
    auto vRank = Shared<JQ_GuildTerriRankMemberData>::Make();
    // The reply list goes into slot 0 before Invoke, because the callback takes its slots as they
    // stand when it runs.
    Calls().back().vCallback->SetSlot(0, Shared<engine::Value::List>::Make(engine::Value::List{vRank}));
    Calls().back().vCallback->Invoke();
    Frames(1);
    // The two member rows have given way to one ranking row, yet the count label below still reads
    // 2 of 30. Row count and member count are therefore separate things.
    EXPECT_EQ(m_vFrameOBJ->Find("Grid")->ChildCount(), 1);
    EXPECT_EQ(TextOf(m_vFrameOBJ, "Members"), "2/30");
    EXPECT_FALSE(MayDissolve());

    // No ResetInnerFrame follows, and the frame is still on the ranking page. The flag turns true
    // from the account's list alone.
    SetMembers({MakeMember(kMe, "Ann", Position::owner)});
    EXPECT_TRUE(MayDissolve());
}

// The basic page and rankstate are the two ends of the cycle: one step back from basic lands on
// rankstate, and one step forward from there returns to basic.
TEST_F(GuildManagementTest, CategoriesWrapAround)
{
    SetMembers({MakeMember(kMe, "Ann", Position::owner)});
    m_vFrame->ResetInnerFrame(m_vView);
    m_vFrame->OnPrevCategory();
    EXPECT_EQ(m_vFrame->a_eCurrentCategory(), Category::rankstate);
    EXPECT_EQ(Calls().back().vArgs[0], 0);
    m_vFrame->OnNextCategory();
    EXPECT_EQ(m_vFrame->a_eCurrentCategory(), Category::basic);
}

TEST_F(GuildManagementTest, ARecruitLevelOffTheListLeavesItsLabel)
{
    // The text takes the level as {0}, so a recruit level of 10 reads "Level 10 and up".
    ASSERT_TRUE(engine::Localization::Merge("KEY,English\ntext_key_ui_recruit_level,Level {0} and up\n"));
    // The guild stores a position in this list, not a level. With one row, position 0 gives level
    // 10 and position 3 is past the end.
    JQ_GuildChartDataMgr::m_dicRecruitConditionDATA[JQ_GuildRecruitCondition::Recruit_Level] = {
        ReadChartRow<JQ_GuildRecruitLevelData>({{"iID", "1"}, {"iLevel", "10"}})};
    SetMembers({MakeMember(kMe, "Ann", Position::owner)});
    // The order matters. "3" runs first, while the label still holds the template's "-"; after "0"
    // it would hold "Level 10 and up", and an untouched label would show that instead.
    for (const auto& [strLevel, strShown] :
         {std::pair<std::string, std::string>{"3", "-"}, {"0", "Level 10 and up"}}) {
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, JQ_Guild::m_strGuildNameKEY, "Oak Hall");
        JQ_JSONCtrl::SetData(vNode, JQ_Guild::m_strRecruitLevelKEY, strLevel);
        m_vAccount->a_vGuild()->FromJSON(vNode);
        m_vFrame->ResetInnerFrame(m_vView);
        EXPECT_EQ(TextOf(m_vFrameOBJ, "Level"), strShown) << strLevel;
    }
}

} // namespace
} // namespace solvane::testing
