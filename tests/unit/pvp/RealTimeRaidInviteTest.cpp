// The raid room's invitation popup against a loopback game room: who is asked about,
// which rows an answer leaves, and when a row goes.
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_FRIENDINSQUARE_REQ.h"
#include "game/net/packets/CS_FRIENDINVITE_REQ.h"
#include "game/pvp/JQ_InviteUserData.h"
#include "game/pvp/JQ_RealTimeRaidInviteCtrl.h"
#include "game/pvp/JQ_RealTimeRaidInviteItemCtrl.h"
#include "game/social/JQ_FriendInfo.h"
#include "tests/support/ChartRows.h"
#include "tests/support/UiTest.h"
#include "tests/unit/net/GameRoomFixture.h"

namespace solvane::testing {
namespace {

constexpr short kAskReq = static_cast<short>(CS_FRIENDINSQUARE_REQ::kID);
constexpr short kInviteReq = static_cast<short>(CS_FRIENDINVITE_REQ::kID);
// Each level takes 100 EXP: a total under 100 × L is level L.
constexpr std::int64_t kExpPerLevel = 100;

constexpr const char* kPopup = R"({"name": "popup", "components": [{"class": "JQ_RealTimeRaidInviteCtrl",
  "fields": {"m_vGrid": "#Grid:Grid", "m_vEmptyNote": "#Note:Label"}}], "children": [
  {"name": "Grid", "components": [{"class": "Grid"}]}, {"name": "Note", "components": [{"class": "Label"}]}]})";
constexpr const char* kRow = R"({"name": "ui_rtraid_invite_list_item", "components": [
  {"class": "JQ_RealTimeRaidInviteItemCtrl", "fields": {"m_vNickName": "#Name:Label"}}],
  "children": [{"name": "Name", "components": [{"class": "Label"}]}]})";

class RealTimeRaidInviteTest : public GameRoomTest {
protected:
    void SetUp() override
    {
        UseFreshPackageFolder();
        GameRoomTest::SetUp();
        WriteBuiltInTemplates(
            {{"Prefabs/Test/popup", kPopup}, {"Prefabs/UI/Common/ui_rtraid_invite_list_item", kRow}});
        ASSERT_TRUE(engine::Localization::Merge("KEY,English\ntext_key_ui_format_val,{0}\n"
                                                "text_key_ui_rtraid_invite_low_level,below {0}\n"
                                                "text_key_ui_rtraid_invite_empty,nobody now\n"
                                                "text_key_ui_rtraid_invite_all_sent,all sent\n")
                        .Ok());
        for (int iLevel = 1; iLevel <= 60; ++iLevel) {
            PushChartRow(JQ_ChartType::Level,
                         ReadChartRow<JQ_LevelData>(
                             {{"iID", std::to_string(iLevel)}, {"lEXP", std::to_string(kExpPerLevel)}}));
        }
        JQ_LevelData::ArrangeData();
        JQ_ResMGR::a_inst()->a_iCurrentStageID(2);
        auto vObject = SpawnTemplate("Prefabs/Test/popup");
        ASSERT_TRUE(vObject);
        m_vPopup = vObject->GetComponent<JQ_RealTimeRaidInviteCtrl>();
        m_vGrid = vObject->Find("Grid");
        m_vNote = vObject->Find("Note");
    }

    // What the empty list's note says; none while it is hidden.
    std::string Note() const
    {
        auto vLabel = m_vNote ? m_vNote->GetComponent<engine::Label>() : nullptr;
        return vLabel && m_vNote->IsActiveSelf() ? vLabel->Text() : "<hidden>";
    }

    static Shared<JQ_FriendInfo> Friend(std::int64_t lAccNo, const std::string& strName, int iLevel)
    {
        auto vFriend = Shared<JQ_FriendInfo>::Make();
        vFriend->a_lFriendAccNo(lAccNo);
        vFriend->a_strFriendName(strName);
        vFriend->a_lExp(kExpPerLevel * iLevel - 1);
        vFriend->a_eClassType(JQ_ClassType::saber);
        return vFriend;
    }

    // The names on the rows still standing, in order.
    std::vector<std::string> RowNames() const
    {
        std::vector<std::string> vNames;
        for (const auto& vChild : m_vGrid->Children()) {
            auto vRow = vChild && !vChild->IsDestroyed()
                            ? vChild->GetComponent<JQ_RealTimeRaidInviteItemCtrl>()
                            : nullptr;
            if (vRow && vRow->a_vInviteUserDATA()) {
                vNames.push_back(vRow->a_vInviteUserDATA()->m_strNickName);
            }
        }
        return vNames;
    }

    Ref<JQ_RealTimeRaidInviteCtrl> m_vPopup;
    Ref<engine::Object> m_vGrid;
    Ref<engine::Object> m_vNote;
};

// Friends from the raid's level up are asked about, the player's own account among
// them; each answer replaces the rows, and the own account never gets one.
TEST_F(RealTimeRaidInviteTest, AsksAboutFriendsAtTheRaidLevelAndEachAnswerReplacesTheRows)
{
    LogInGameRoom();
    m_vPopup->OnFriendListReponse({Friend(501, "Mia", 50), Friend(502, "Low", 49), nullptr,
                                   Friend(kSerialNO, "Me", 55), Friend(503, "Noa", 60)});
    ASSERT_TRUE(WaitUntil([&] { return !m_peer.Frames(kAskReq).empty(); }, 2.0));
    auto vAsked = BodiesOf(kAskReq);
    ASSERT_EQ(vAsked.size(), 1u);
    CS_FRIENDINSQUARE_REQ vAsk;
    vAsked.front().Read(vAsk);
    EXPECT_EQ(vAsk.lstFriend, (std::vector<std::int64_t>{501, kSerialNO, 503}));

    m_vPopup->SetInviteList({503});
    Frames(1);
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Mia"});
    // A second answer for the same request lists the rows once.
    m_vPopup->SetInviteList({});
    Frames(1);
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Mia"});
    m_vPopup->OnFriendListReponse({Friend(501, "Mia", 50), Friend(503, "Noa", 60)});
    m_vPopup->SetInviteList({});
    Frames(1);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Mia", "Noa"}));
}

// Without a logged-in game room nothing goes out and the row stays; once logged in an
// invitation names the room and the row goes.
TEST_F(RealTimeRaidInviteTest, ARowGoesOnlyOnceItsInvitationIsSent)
{
    m_vPopup->OnFriendListReponse({Friend(501, "Mia", 50)});
    m_vPopup->SetInviteList({});
    Frames(1);
    ASSERT_EQ(RowNames(), std::vector<std::string>{"Mia"});
    auto vRow = m_vGrid->Children().front()->GetComponent<JQ_RealTimeRaidInviteItemCtrl>();
    vRow->OnInvite();
    Frames(2);
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Mia"});

    LogInGameRoom();
    vRow->OnInvite();
    ASSERT_TRUE(WaitUntil([&] { return !m_peer.Frames(kInviteReq).empty(); }, 2.0));
    Frames(2);
    EXPECT_TRUE(RowNames().empty());
    auto vSent = BodiesOf(kInviteReq);
    ASSERT_EQ(vSent.size(), 1u);
    CS_FRIENDINVITE_REQ vInvite;
    vSent.front().Read(vInvite);
    EXPECT_EQ(vInvite.lTargetID, 501);
    EXPECT_EQ(vInvite.nGroupID, GameRoom()->a_iGroupID());
    EXPECT_EQ(vInvite.nMapID, 2);
}

// An empty list says why: everyone below the raid's level, or nobody the server lets
// come; the note goes while rows show, and says the invitation went once the last one
// is invited.
TEST_F(RealTimeRaidInviteTest, AnEmptyListSaysWhy)
{
    const struct {
        const char* name;
        std::vector<Shared<JQ_FriendInfo>> vFriends;
        std::vector<std::int64_t> vLeftOut;
        std::string strNote;
    } vCases[] = {
        {"every friend below the level", {Friend(501, "Low", 49), Friend(502, "Lower", 3)}, {}, "below 50"},
        {"no friends", {}, {}, "nobody now"},
        {"everyone at the level left out",
         {Friend(501, "Mia", 50), Friend(502, "Low", 49)},
         {501},
         "nobody now"},
        {"a row to show", {Friend(501, "Mia", 50), Friend(502, "Low", 49)}, {}, "<hidden>"},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.name);
        m_vPopup->OnFriendListReponse(vCase.vFriends);
        m_vPopup->SetInviteList(vCase.vLeftOut);
        Frames(1);
        EXPECT_EQ(Note(), vCase.strNote);
    }

    LogInGameRoom();
    m_vGrid->Children().front()->GetComponent<JQ_RealTimeRaidInviteItemCtrl>()->OnInvite();
    ASSERT_TRUE(WaitUntil([&] { return !m_peer.Frames(kInviteReq).empty(); }, 2.0));
    Frames(2);
    EXPECT_TRUE(RowNames().empty());
    EXPECT_EQ(Note(), "all sent") << "the invitation went; nobody is missing from the town";
}

} // namespace
} // namespace solvane::testing
