// The friend list calls feeding the battlefield's invite column, and the game room
// asked which of those friends are already there.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/packets/CS_FRIENDINSQUARE_REQ.h"
#include "game/pvp/JQ_BattlefieldPlayerListCtrl.h"
#include "game/social/JQ_FriendInfo.h"
#include "game/stage/JQ_PlayUI.h"
#include "tests/support/UiTest.h"
#include "tests/unit/api/AccountRoadFixture.h"
#include "tests/unit/net/GameRoomFixture.h"
#include "tests/unit/net/NetTestPeer.h"

// The game room's loopback peer and its keys, built into this program once.
#include "tests/unit/net/GameRoomFixture.cpp"
#include "tests/unit/net/NetTestPeer.cpp"

// A play screen that starts nothing of a stage; the test hands it its panel.
class JQ_TestFieldPlay : public JQ_PlayUI {
    ENGINE_CLASS(JQ_TestFieldPlay, JQ_PlayUI)
public:
    bool a_bUseNET() override { return true; }
    void SetPanel(Ref<JQ_GamePanelCtrl> vPanel) { m_vGamePanel = std::move(vPanel); }

protected:
    void OnStart() override { JQ_UIBaseMMO::OnStart(); }
    void OnFrame() override {}
};

ENGINE_DESCRIBE(JQ_TestFieldPlay)

namespace {

using namespace solvane::testing;

constexpr short kAskReq = static_cast<short>(CS_FRIENDINSQUARE_REQ::kID);

// The panel with the battlefield list and its left column.
constexpr const char* kPanel = R"({"name": "Panel", "components": [{"class": "JQ_GamePanelCtrl",
  "fields": {"m_vBattlefieldPlayerListCtrl": "#List:JQ_BattlefieldPlayerListCtrl"}}],
  "children": [{"name": "List", "components": [{"class": "JQ_BattlefieldPlayerListCtrl",
    "fields": {"m_vLComponentList": "#List/Left:JQ_BFPlayerListComponentCtrl"}}],
    "children": [{"name": "Left", "components": [{"class": "JQ_BFPlayerListComponentCtrl",
      "fields": {"m_eLocation": 0}}]}]}]})";

std::string Friend(int iID, int iGameDB, int iLoginDate)
{
    return Row({{"Friend ID", std::to_string(iID)},
                {"Friend Name", "P" + std::to_string(iID)},
                {"Game DB", std::to_string(iGameDB)},
                {"Login Date", std::to_string(iLoginDate)},
                {"Heart Date", "0"}});
}

class BattlefieldFriendCallsTest : public AccountRoadTest {
protected:
    std::vector<std::pair<std::string, std::string>> ExtraTemplates() const override
    {
        return {{"Prefabs/Test/panel", kPanel}};
    }

    void SetUp() override
    {
        AccountRoadTest::SetUp();
        SetTestScramblingKeys();
        m_vAccount = JQ_GlobalChartMGR::CurrentAccount();
        ASSERT_TRUE(m_vAccount);
        LogIn(m_vAccount, 42);
        m_vPlay = engine::Object::Create("Play")->AddComponent<JQ_TestFieldPlay>();
        auto vPanel = SpawnTemplate("Prefabs/Test/panel");
        ASSERT_TRUE(vPanel);
        m_vPlay->SetPanel(vPanel->GetComponent<JQ_GamePanelCtrl>());
        Frames(2);
        ASSERT_EQ(JQ_UIBase::a_vCurrentUI(), m_vPlay);
        m_vColumn = vPanel->Find("List/Left")->GetComponent<JQ_BFPlayerListComponentCtrl>();
        ASSERT_TRUE(m_vColumn);
        m_vNet = JQ_ResMGR::a_inst()->a_vNetworkCtrl();
        m_vNet->SetConnectionInfo(GROUP_TYPE::GAME_ROOM, "127.0.0.1", m_peer.Port());
        m_vNet->ReConnect(GROUP_TYPE::GAME_ROOM);
        ASSERT_TRUE(RunUntil([&] { return m_vNet->CanUSE(GROUP_TYPE::GAME_ROOM); }));
    }

    // The friend lists the peer was asked about, in order.
    std::vector<std::vector<std::int64_t>> Asked()
    {
        std::vector<std::vector<std::int64_t>> vAsked;
        for (auto& vFrame : m_peer.Frames(kAskReq)) {
            vFrame.vPacket.Rewind(W6NetLib::CPacket::m_wHeaderSize);
            CS_FRIENDINSQUARE_REQ vAsk;
            vFrame.vPacket.Read(vAsk);
            vAsked.push_back(vAsk.lstFriend);
        }
        return vAsked;
    }

    NetTestPeer m_peer;
    Ref<JQ_NetworkCtrl> m_vNet;
    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_TestFieldPlay> m_vPlay;
    Ref<JQ_BFPlayerListComponentCtrl> m_vColumn;
};

// Online friends go to the column and take their level and class; each database's
// character list then asks the room about its friends, also when it named none.
TEST_F(BattlefieldFriendCallsTest, TheColumnTakesOnlineFriendsAndEachDatabaseAsksTheRoom)
{
    m_vServer->Answer("jq_load_friend_game",
                      {Tables({{Friend(1, 3, 0), Friend(2, 3, 600), Friend(4, 5, 0)}})});
    m_vServer->Answer("jq_friendcharlist",
                      {Tables({{Row({{"Friend No", "1"}, {"Exp", "250"}, {"Class ID", "2"}}),
                                Row({{"Friend No", "2"}, {"Exp", "90"}, {"Class ID", "1"}})}}),
                       Tables({{}})});
    auto vRun = RunOn(m_vAccount, m_vAccount->DoAPI_LOAD_FRIEND_GAME(nullptr, nullptr));
    ASSERT_TRUE(vRun.IsDone());
    ASSERT_TRUE(RunUntil([&] { return m_peer.Frames(kAskReq).size() == 2; }));
    EXPECT_EQ(Asked(), (std::vector<std::vector<std::int64_t>>{{1, 2}, {}}));

    const auto& vFriends = m_vColumn->a_vRecieveFriendList();
    ASSERT_EQ(vFriends.size(), 2u) << "the friend last seen 600 s ago is left out";
    EXPECT_EQ(vFriends[0]->a_lFriendAccNo(), 1);
    EXPECT_EQ(vFriends[0]->a_lExp(), 250);
    EXPECT_EQ(vFriends[1]->a_lFriendAccNo(), 4);
    EXPECT_EQ(vFriends[1]->a_lExp(), 0);
}

} // namespace
