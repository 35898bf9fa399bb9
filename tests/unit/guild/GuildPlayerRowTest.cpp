// The player row of the request and invitation lists: its buttons by kind and
// authority, the recruit level an invitation needs, and what an acceptance announces.

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildPlayerListItemCtrl.h"
#include "game/guild/JQ_GuildRecruitCondition.h"
#include "game/guild/JQ_GuildRecruitLevelData.h"
#include "game/guild/JQ_GuildUserDATA.h"
#include "tests/support/ChartRows.h"
#include "tests/unit/guild/GuildFixture.h"

namespace {

// A counter for the invitation callback.
class JQ_GuildInviteCounter : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildInviteCounter, JQ_SimpleComp)
public:
    void OnInvited() { ++m_iCount; }
    int m_iCount = 0;
};

} // namespace

// Describes OnInvited to the engine. The invitation test binds the same method through
// ENGINE_CALLBACK, so a rename has to be made in both places.
ENGINE_DESCRIBE(JQ_GuildInviteCounter, METHOD(OnInvited))

namespace solvane::testing {
namespace {

using ItemType = JQ_GuildPlayerListItemType;

// The button bundle is matched by place: the usable refuse and accept, then invite, then the
// disabled pair. All five children start active, so a button missing from Buttons() was hidden by
// ResetITEM.
constexpr const char* kRow =
    R"({"name": "row", "components": [{"class": "JQ_GuildPlayerListItemCtrl", "fields": {
  "m_vLabel": ["#Level:Label", "#Name:Label", "#Seen:Label"],
  "m_vCtrlButtonBundle": ["#RefuseOn", "#AcceptOn", "#Invite", "#RefuseOff", "#AcceptOff"]}}],
  "children": [{"name": "Level", "components": [{"class": "Label"}]}, {"name": "Name", "components": [{"class": "Label"}]},
    {"name": "Seen", "components": [{"class": "Label"}]}, {"name": "RefuseOn"}, {"name": "AcceptOn"},
    {"name": "Invite"}, {"name": "RefuseOff"}, {"name": "AcceptOff"}]})";

class GuildPlayerRowTest : public GuildTest {
protected:
    static constexpr std::int64_t kUser = 31;
    // Each level takes 100 EXP.
    static constexpr std::int64_t kExpPerLevel = 100;

    Templates MoreTemplates() const override { return {{"Prefabs/Test/row", kRow}}; }

    void SetUp() override
    {
        GuildTest::SetUp();
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on to compare
        // messages without this text.
        ASSERT_TRUE(engine::Localization::Merge(
            "KEY,English\ntext_key_ui_guild_join_condition_002,{0} needs level {1}\n"));
        for (int iLevel = 1; iLevel <= 20; ++iLevel) {
            PushChartRow(JQ_ChartType::Level,
                         ReadChartRow<JQ_LevelData>(
                             {{"iID", std::to_string(iLevel)}, {"lEXP", std::to_string(kExpPerLevel)}}));
        }
        // The level table is arranged after its twenty rows are in. Levels are worked out from
        // EXP, so this has to come before a row shows or checks a player's level.
        JQ_LevelData::ArrangeData();
        // The guild's recruit level is list position 1: level 10.
        JQ_GuildChartDataMgr::m_dicRecruitConditionDATA[JQ_GuildRecruitCondition::Recruit_Level] = {
            ReadChartRow<JQ_GuildRecruitLevelData>({{"iID", "1"}, {"iLevel", "1"}}),
            ReadChartRow<JQ_GuildRecruitLevelData>({{"iID", "2"}, {"iLevel", "10"}})};
        // Positions count from 0, so 1 picks the second row, whose iLevel is 10, and not the row
        // whose iID is 1.
        m_vAccount->a_vGuild()->a_btGuildRecruitLevel(1);
        m_vRowOBJ = Spawn("Prefabs/Test/row");
        m_vRow = m_vRowOBJ->GetComponent<JQ_GuildPlayerListItemCtrl>();
        m_vCounter = engine::Object::Create("Counter")->AddComponent<JQ_GuildInviteCounter>();
    }

    // Builds a player who stands exactly at the start of the given level: level 5 gets (5 - 1) *
    // 100 = 400 EXP. The JSON carries the number and name, and the EXP is set after FromJSON. Keep
    // iLevel between 1 and 20, the levels SetUp fills in.
    static Shared<JQ_GuildUserDATA> User(int iLevel)
    {
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, JQ_GuildUserDATA::m_strUserNoKEY, std::to_string(kUser));
        JQ_JSONCtrl::SetData(vNode, JQ_GuildUserDATA::m_strUserNameKEY, "Eve");
        auto vUser = Shared<JQ_GuildUserDATA>::Make();
        vUser->FromJSON(vNode);
        vUser->a_lExp((iLevel - 1) * kExpPerLevel);
        return vUser;
    }

    // Returns the names of the shown buttons in the order of the list below, so expected values
    // must be written in that order too.
    std::vector<std::string> Buttons() const
    {
        std::vector<std::string> vShown;
        for (const char* strName : {"RefuseOn", "AcceptOn", "Invite", "RefuseOff", "AcceptOff"}) {
            if (Shown(m_vRowOBJ, strName)) {
                vShown.push_back(strName);
            }
        }
        return vShown;
    }

    engine::Ref<engine::Object> m_vRowOBJ;
    Ref<JQ_GuildPlayerListItemCtrl> m_vRow;
    Ref<JQ_GuildInviteCounter> m_vCounter;
};

TEST_F(GuildPlayerRowTest, ButtonsFollowKindAndAuthority)
{
    // One row is reset three times in this test, so each ResetITEM must hide the buttons of the
    // former kind as well as show its own.
    m_vRow->ResetITEM(ItemType::Request_mgr, kGuildNo, User(5), true, nullptr);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"RefuseOn", "AcceptOn"}));
    EXPECT_EQ(TextOf(m_vRowOBJ, "Level"), "Lv.5");
    m_vRow->ResetITEM(ItemType::Request_mgr, kGuildNo, User(5), false, nullptr);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"RefuseOff", "AcceptOff"}));
    // The invite button shows although the authority flag is false, so that flag switches the
    // request buttons alone.
    m_vRow->ResetITEM(ItemType::Invite, kGuildNo, User(5), false, nullptr);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Invite"}));
}

TEST_F(GuildPlayerRowTest, InvitationNeedsTheGuildsRecruitLevel)
{
    auto vInvited = ENGINE_CALLBACK(m_vCounter, JQ_GuildInviteCounter, OnInvited);
    // Level 9 is one short of the guild's level 10. The invitation ends in a message box, and the
    // check on Calls() makes sure no request goes out beside it.
    m_vRow->ResetITEM(ItemType::Invite, kGuildNo, User(9), false, vInvited);
    m_vRow->OnInvite();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].strMSG, "Eve needs level 10");
    EXPECT_TRUE(Calls().empty());

    // Level 10 is just enough: the limit itself is allowed.
    m_vRow->ResetITEM(ItemType::Invite, kGuildNo, User(10), false, vInvited);
    m_vRow->OnInvite();
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].vArgs, (std::vector<std::int64_t>{2, kUser, kGuildNo}));
    // The counter stays at 0 until the server has answered. The reply then runs the caller's
    // callback and removes the row.
    EXPECT_EQ(m_vCounter->m_iCount, 0);
    Calls()[0].vCallback->Invoke();
    EXPECT_EQ(m_vCounter->m_iCount, 1);
    EXPECT_TRUE(m_vRowOBJ->IsDestroyed());
    // An invitation changes no membership yet, so it sends no notice, unlike the acceptance in the
    // next test.
    EXPECT_TRUE(Notices().empty());
}

TEST_F(GuildPlayerRowTest, AcceptanceIsAnnouncedRefusalIsNot)
{
    m_vRow->ResetITEM(ItemType::Request_mgr, kGuildNo, User(5), true, nullptr);
    // Both requests are sent from the same row and left unanswered. Sending does not remove the
    // row, which is why the second one can still go out.
    m_vRow->OnRefuse();
    m_vRow->OnAccept();
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].vArgs, (std::vector<std::int64_t>{0, kUser, kGuildNo}));
    EXPECT_EQ(Calls()[1].vArgs, (std::vector<std::int64_t>{3, kUser, kGuildNo}));
    EXPECT_FALSE(m_vRowOBJ->IsDestroyed());

    // Call 1 is the acceptance. Its reply announces Eve by number and name and then the row is
    // gone, so nothing should use m_vRow after this.
    Calls()[1].vCallback->Invoke();
    EXPECT_EQ(Notices(), (std::vector<JQ_GuildTestSession::Notice>{{0, kUser, kGuildNo, "Eve"}}));
    EXPECT_TRUE(m_vRowOBJ->IsDestroyed());
}

} // namespace
} // namespace solvane::testing
