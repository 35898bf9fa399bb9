/*
 * Sends chat lines, whispers and show-offs through JQ_ChatCtrl and checks on which session, as
 * which packet and with which fields they reach a local test peer. SetUp points the game room,
 * channel and guild sessions at that one peer, LogInAll connects them, and Await and Body collect
 * and decode the frames. The chat log is read as well: sending leaves it empty, while a line
 * relayed by the peer or a player notice adds to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ShowoffData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/lib/Crypt.h"
#include "game/net/packets/CC_CHAT.h"
#include "game/net/packets/CC_PROTOCOL.h"
#include "game/net/packets/CS_BROADCASTING.h"
#include "game/net/packets/CS_CHAT_REQ.h"
#include "game/net/packets/CS_SHOWOFF.h"
#include "game/net/packets/CS_WHISPERDEL_REQ.h"
#include "game/net/packets/CS_WHISPERVIEW_REQ.h"
#include "game/net/packets/CS_WHISPER_REQ.h"
#include "game/net/packets/SHOW_ACTION_TYPE.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_ChatInfo.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/social/JQ_WhisperRoom.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/WorldTest.h"
#include "tests/unit/net/GameRoomFixture.h"
#include "tests/unit/net/NetTestPeer.h"

namespace {

// A networked screen that opens no wait boxes; relayed lines take the screen base's road.
class JQ_ChatTestScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_ChatTestScreen, JQ_UIBase)
public:
    bool a_bUseNET() override { return true; }
    void BeginNetworkWaitUI() override {}
    void CloseNetworkWaitUI() override {}
};

} // namespace

// This stands at global scope, so the unnamed namespace is closed before it and opened again after
// it.
ENGINE_DESCRIBE(JQ_ChatTestScreen)

namespace {

using solvane::testing::NetTestPeer;

// The account's own serial number, which show-offs have to carry as their user id.
constexpr std::int64_t kSerialNO = 77;

template <class T> short IdOf()
{
    return static_cast<short>(T::kID);
}

class ChatTrafficTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        solvane::testing::SetTestScramblingKeys();

        m_vNet = JQ_ResMGR::a_inst()->a_vNetworkCtrl();
        auto vAccount = JQ_GlobalChartMGR::a_inst()->a_vAccountCtrl();
        vAccount->a_lSerialNO(kSerialNO);
        vAccount->a_strNickName("Tester");
        for (const auto eType : {GROUP_TYPE::GAME_ROOM, GROUP_TYPE::CHAT_CHANNEL, GROUP_TYPE::CHAT_GUILD}) {
            // This only stores the address. No connection is opened until ReConnect, which is why
            // a test that skips LogInAll sees no accepted socket at the peer.
            m_vNet->SetConnectionInfo(eType, "127.0.0.1", m_peer.Port());
        }
        engine::Object::Create("Screen")->AddComponent<JQ_ChatTestScreen>();
        m_vChatMGR = JQ_ChattingMGR::a_inst();
    }

    bool WaitUntil(const std::function<bool()>& condition, double fSeconds = 5.0)
    {
        return FramesUntil(condition, fSeconds);
    }

    void LogInAll()
    {
        m_vNet->ResetGuildID(5);
        for (const auto eType : {GROUP_TYPE::GAME_ROOM, GROUP_TYPE::CHAT_CHANNEL, GROUP_TYPE::CHAT_GUILD}) {
            m_vNet->ReConnect(eType);
        }
        // The guild session is the last one asked to connect, and its being usable is what ends
        // the wait. A failed ASSERT returns from this helper only, not from the test that called
        // it.
        ASSERT_TRUE(WaitUntil([this] { return m_vNet->CanUSE(GROUP_TYPE::CHAT_GUILD); }));
    }

    // The frames of that id once `iCount` of them have arrived.
    std::vector<NetTestPeer::Received> Await(short wID, std::size_t iCount)
    {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
        // timeout the frames that did arrive are still returned, and there may also be more than
        // asked for, so callers check the size before they index.
        EXPECT_TRUE(WaitUntil([&] { return m_peer.Frames(wID).size() >= iCount; }))
            << "frames of id " << wID << " that arrived: " << m_peer.Frames(wID).size();
        return m_peer.Frames(wID);
    }

    // The frame is not const because reading moves its position. The rewind to just behind the
    // header lets the same frame be decoded again.
    template <class T> static T Body(NetTestPeer::Received& vFrame)
    {
        T vBody;
        vFrame.vPacket.Rewind(W6NetLib::CPacket::m_wHeaderSize);
        vFrame.vPacket.Read(vBody);
        return vBody;
    }

    // Takes a broadcast apart in the order it is laid out: the header is skipped, then the
    // pre-data is read, then the carrier. The pre-data read has to stay although it is expected to
    // be empty. The carrier is given the sub id first, and the result is checked for null by the
    // caller.
    static Shared<CC_CHAT> RelayedLine(NetTestPeer::Received& vFrame)
    {
        EXPECT_EQ(vFrame.vPacket.GetSubData(), static_cast<short>(CC_PROTOCOL::CC_CHAT));
        CS_BROADCASTING vCarrier(vFrame.vPacket.GetSubData());
        vFrame.vPacket.Rewind(W6NetLib::CPacket::m_wHeaderSize);
        EXPECT_TRUE(vFrame.vPacket.ReadPreData().empty()) << "a chat line names no single target";
        vFrame.vPacket.Read(vCarrier);
        return vCarrier.sub.As<CC_CHAT>();
    }

    NetTestPeer m_peer;
    Ref<JQ_NetworkCtrl> m_vNet;
    Ref<JQ_ChattingMGR> m_vChatMGR;
};

TEST_F(ChatTrafficTest, AreaChannelAndGuildLinesAreRelayedOnTheirOwnSessionUnderTheNickname)
{
    LogInAll();
    // The fourth argument, the guild flag, is 0 for all of these lines, so each stays on its own
    // group's session and goes out as a broadcast. With the flag set, the next test gets a server
    // request instead.
    JQ_ChatCtrl::SendChat(GROUP_TYPE::CHAT_CHANNEL, "on the channel", SHOW_TYPE::None, 0, SHOW_KIND::Count);
    JQ_ChatCtrl::SendChat(GROUP_TYPE::CHAT_GUILD, "to the guild", SHOW_TYPE::Guild, 0, SHOW_KIND::Guild_Help);
    JQ_ChatCtrl::SendChat(GROUP_TYPE::GAME_ROOM, "in the area", SHOW_TYPE::None, 0, SHOW_KIND::Count);

    auto vFrames = Await(IdOf<CS_BROADCASTING>(), 3);
    ASSERT_EQ(vFrames.size(), 3u);
    struct Expected {
        GROUP_TYPE eSession;
        const char* strMSG;
        SHOW_TYPE eShowType;
        SHOW_KIND eKind;
    };
    const Expected vExpected[] = {
        {GROUP_TYPE::CHAT_CHANNEL, "on the channel", SHOW_TYPE::None, SHOW_KIND::Count},
        {GROUP_TYPE::CHAT_GUILD, "to the guild", SHOW_TYPE::Guild, SHOW_KIND::Guild_Help},
        {GROUP_TYPE::GAME_ROOM, "in the area", SHOW_TYPE::None, SHOW_KIND::Count},
    };
    // Each session has a socket of its own, so only the session tells the frames apart.
    for (const auto& vWant : vExpected) {
        SCOPED_TRACE(vWant.strMSG);
        // Frames from different sockets can arrive in any order, so each expected line is looked
        // up and not matched by index.
        auto vFrame = std::find_if(vFrames.begin(), vFrames.end(),
                                   [&](const auto& vGot) { return vGot.eType == vWant.eSession; });
        ASSERT_NE(vFrame, vFrames.end());
        auto vLine = RelayedLine(*vFrame);
        ASSERT_TRUE(vLine);
        EXPECT_EQ(vLine->m_eTYPE, vWant.eSession);
        EXPECT_EQ(vLine->m_strMSG, vWant.strMSG);
        EXPECT_EQ(vLine->m_strNAME, "Tester");
        EXPECT_EQ(vLine->m_eShowType, vWant.eShowType);
        EXPECT_EQ(vLine->m_eShowKind, vWant.eKind);
        EXPECT_EQ(vLine->m_lUnitID, 0) << "not a networked scene";
    }
    // None of the lines may also have gone out as a server chat request.
    EXPECT_TRUE(m_peer.Frames(IdOf<CS_CHAT_REQ>()).empty());
    // Sent lines wait for the relay to come back.
    EXPECT_TRUE(m_vChatMGR->a_vChatLog().empty());
}

TEST_F(ChatTrafficTest, WorldLinesAndLinesForTheGuildGoToTheServerOnTheChatChannelAsWorldLines)
{
    LogInAll();
    // COUNT serves as the group of a world line here, not as a mere number of groups.
    JQ_ChatCtrl::SendChat(GROUP_TYPE::COUNT, "to everyone", SHOW_TYPE::None, 0, SHOW_KIND::Count);
    // The area is asked for, but the guild flag of 1 wins: the request leaves on the chat channel
    // with COUNT as its group.
    JQ_ChatCtrl::SendChat(GROUP_TYPE::GAME_ROOM, "help us", SHOW_TYPE::Guild, 1, SHOW_KIND::Guild_Help);

    auto vFrames = Await(IdOf<CS_CHAT_REQ>(), 2);
    ASSERT_EQ(vFrames.size(), 2u);
    const std::pair<const char*, std::uint8_t> vExpected[] = {{"to everyone", 0}, {"help us", 1}};
    // Both requests travel on the same session, so they arrive in sending order and can be
    // compared by index.
    for (std::size_t i = 0; i < vFrames.size(); ++i) {
        EXPECT_EQ(vFrames[i].eType, GROUP_TYPE::CHAT_CHANNEL);
        const auto vReq = Body<CS_CHAT_REQ>(vFrames[i]);
        EXPECT_EQ(vReq.eType, GROUP_TYPE::COUNT);
        EXPECT_EQ(vReq.strChat, vExpected[i].first);
        EXPECT_EQ(vReq.btGuild, vExpected[i].second);
        EXPECT_EQ(vReq.lUnitID, 0);
    }
    EXPECT_TRUE(m_peer.Frames(IdOf<CS_BROADCASTING>()).empty());
    EXPECT_TRUE(m_vChatMGR->a_vChatLog().empty());
}

TEST_F(ChatTrafficTest, WhisperRequestsGoOnTheChatChannelAndTheSentLineWaitsForItsEcho)
{
    LogInAll();
    auto vWindow = engine::Object::Create("Chat")->AddComponent<JQ_ChatCtrl>();
    vWindow->SendWhisper(4242, "psst");
    vWindow->SendWhisperView(4242);
    // A target of 0 is not filtered out: it goes to the server as a request of its own, which is
    // why two views are awaited.
    vWindow->SendWhisperView(0);
    auto vRoom = Shared<JQ_WhisperRoom>::Make();
    // DeleteRoom takes its target from the room, so this number is what the delete request must
    // carry.
    vRoom->a_lTargetNo(4242);
    vWindow->DeleteRoom(vRoom);

    auto vWhispers = Await(IdOf<CS_WHISPER_REQ>(), 1);
    auto vViews = Await(IdOf<CS_WHISPERVIEW_REQ>(), 2);
    auto vDeletes = Await(IdOf<CS_WHISPERDEL_REQ>(), 1);
    ASSERT_EQ(vWhispers.size(), 1u);
    EXPECT_EQ(vWhispers[0].eType, GROUP_TYPE::CHAT_CHANNEL);
    const auto vWhisper = Body<CS_WHISPER_REQ>(vWhispers[0]);
    EXPECT_EQ(vWhisper.lTarget, 4242);
    EXPECT_EQ(vWhisper.strText, "psst");
    ASSERT_EQ(vViews.size(), 2u);
    EXPECT_EQ(vViews[0].eType, GROUP_TYPE::CHAT_CHANNEL);
    EXPECT_EQ(Body<CS_WHISPERVIEW_REQ>(vViews[0]).lTargetID, 4242);
    EXPECT_EQ(Body<CS_WHISPERVIEW_REQ>(vViews[1]).lTargetID, 0);
    ASSERT_EQ(vDeletes.size(), 1u);
    EXPECT_EQ(vDeletes[0].eType, GROUP_TYPE::CHAT_CHANNEL);
    EXPECT_EQ(Body<CS_WHISPERDEL_REQ>(vDeletes[0]).lTarget, 4242);
    EXPECT_TRUE(m_vChatMGR->a_vChatLog().empty());
}

TEST_F(ChatTrafficTest, AShowOffKeepsItsRowsGroupWhileTheChatChannelCarriesItForTheGuild)
{
    LogInAll();
    // Straight to the area, and as a line the guild also hears, which the channel carries.
    JQ_ChatCtrl::SendShowoff(GROUP_TYPE::GAME_ROOM, SHOW_TYPE::Char, kSerialNO, "Tester",
                             "text_key_show_level", 0, 30, 0, "", "", 0, SHOW_KIND::Level);
    // The guild flag of 1, just before the kind, moves this one to the chat channel; the show-off
    // above has 0 and stays on the game room.
    JQ_ChatCtrl::SendShowoff(GROUP_TYPE::GAME_ROOM, SHOW_TYPE::Item, kSerialNO, "Tester",
                             "text_key_show_item", 2, 5, 7, "text_key_item_sword", "", 1, SHOW_KIND::Grade);

    auto vFrames = Await(IdOf<CS_SHOWOFF>(), 2);
    ASSERT_EQ(vFrames.size(), 2u);
    // The two frames come over different sockets, so their order is not fixed. The swap puts the
    // game room's frame first, and the checks after it may then use indices. If neither frame came
    // on the game room, the first check fails.
    if (vFrames[0].eType != GROUP_TYPE::GAME_ROOM) {
        std::swap(vFrames[0], vFrames[1]);
    }
    EXPECT_EQ(vFrames[0].eType, GROUP_TYPE::GAME_ROOM);
    EXPECT_EQ(Body<CS_SHOWOFF>(vFrames[0]).strShowKey, "text_key_show_level");
    EXPECT_EQ(vFrames[1].eType, GROUP_TYPE::CHAT_CHANNEL);
    const auto vItem = Body<CS_SHOWOFF>(vFrames[1]);
    EXPECT_EQ(vItem.lUserID, kSerialNO);
    EXPECT_EQ(vItem.strName, "Tester");
    // The body still names the area, the group passed in, although the chat channel carried the
    // frame.
    EXPECT_EQ(vItem.eType, GROUP_TYPE::GAME_ROOM);
    EXPECT_EQ(vItem.eShowType, SHOW_TYPE::Item);
    EXPECT_EQ(vItem.btShowKind, static_cast<std::uint8_t>(SHOW_KIND::Grade));
    EXPECT_EQ(vItem.btGuild, 1);
    EXPECT_EQ(vItem.strShowKey, "text_key_show_item");
    EXPECT_EQ(vItem.btAction, 2);
    EXPECT_EQ(vItem.iValue1, 5);
    EXPECT_EQ(vItem.iValue2, 7);
    EXPECT_EQ(vItem.strValue1, "text_key_item_sword");
    EXPECT_EQ(vItem.strValue2, "");
    EXPECT_TRUE(m_vChatMGR->a_vChatLog().empty());
}

// A show-off row as the chart stores it.
void AddShowoffRow(int iID, SHOW_TYPE eType, SHOW_KIND eKind, int iValue, GROUP_TYPE eGroup,
                   const std::string& strTextKEY, int iNotifyToGuild)
{
    // Numbers are stored as strings too, enum values by their number, and Load turns the node into
    // the row's fields.
    auto vNode = engine::Json::Object();
    for (const auto& [strKey, strValue] : std::vector<std::pair<std::string, std::string>>{
             {"iID", std::to_string(iID)},
             {"btType", std::to_string(static_cast<int>(eType))},
             {"btKind", std::to_string(static_cast<int>(eKind))},
             {"iValue", std::to_string(iValue)},
             {"btGroup", std::to_string(static_cast<int>(eGroup))},
             {"strTextKEY", strTextKEY},
             {"btNotifyToGuild", std::to_string(iNotifyToGuild)}}) {
        JQ_JSONCtrl::SetData(vNode, strKey, strValue);
    }
    auto vRow = Shared<JQ_ShowoffData>::Make();
    vRow->Load(vNode);
    JQ_ShowoffData::Add(vRow);
}

TEST_F(ChatTrafficTest, AShowOffGoesOutOnlyWithARowATextAndAFittingTarget)
{
    // Both languages hold the same text, so the result does not depend on which one is active. The
    // key show_untranslated is left out for the row that must stay silent.
    ASSERT_TRUE(engine::Localization::Merge("KEY,한국어,English\n"
                                            "show_item,{0} got {1} {2},{0} got {1} {2}\n"
                                            "show_level,{0} the {1},{0} the {1}\n"
                                            "show_res,{0} found {2} {1},{0} found {2} {1}\n"));
    // The row's value of 2 is a lower bound for grades: the check with 3 below matches it, the one
    // with 1 does not.
    AddShowoffRow(1, SHOW_TYPE::Item, SHOW_KIND::Grade, 2, GROUP_TYPE::GAME_ROOM, "show_item", 1);
    AddShowoffRow(2, SHOW_TYPE::Char, SHOW_KIND::Level, 10, GROUP_TYPE::COUNT, "show_level", 0);
    AddShowoffRow(3, SHOW_TYPE::Resource, SHOW_KIND::Level, 0, GROUP_TYPE::GAME_ROOM, "show_res", 0);
    // A row whose key has no text announces nothing.
    AddShowoffRow(4, SHOW_TYPE::Char, SHOW_KIND::Level, 20, GROUP_TYPE::COUNT, "show_untranslated", 0);
    LogInAll();

    auto vGear = Shared<JQ_GearItem>::Make();
    vGear->a_eGrade(static_cast<JQ_ItemGradeType>(3));
    // Of the seven checks that follow, three send something: this one with a gear item, the level
    // 10 and the resource with an amount. The other four each lack one thing that a show-off
    // needs.
    JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Item, SHOW_KIND::Grade, SHOW_ACTION_TYPE::Mix, 3, vGear);
    // The row fits, but a string is no gear item, so nothing is sent.
    JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Item, SHOW_KIND::Grade, SHOW_ACTION_TYPE::Mix, 3,
                              std::string("no item"));
    // Grade value 1 lies below the row's 2, so no row is found.
    JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Item, SHOW_KIND::Grade, SHOW_ACTION_TYPE::None, 1, vGear);
    JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Char, SHOW_KIND::Level, SHOW_ACTION_TYPE::None, 10, {});
    // Level 20 has a row without a text. It does not fall back to the row for level 10, or a
    // fourth frame would arrive.
    JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Char, SHOW_KIND::Level, SHOW_ACTION_TYPE::None, 20, {});
    // The amount is passed as a 64-bit integer and comes out as the second value: 2 and 500 in the
    // packet.
    JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Resource, SHOW_KIND::Level, SHOW_ACTION_TYPE::MysteryBox, 2,
                              std::int64_t{500});
    // The same resource check with an empty target sends nothing, as there is no amount to
    // announce.
    JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Resource, SHOW_KIND::Level, SHOW_ACTION_TYPE::MysteryBox, 2, {});

    auto vFrames = Await(IdOf<CS_SHOWOFF>(), 3);
    // Await returns as soon as three frames are there. Ten more frames give an unwanted fourth
    // time to arrive, and the list is then fetched again for the exact count.
    Frames(10);
    vFrames = m_peer.Frames(IdOf<CS_SHOWOFF>());
    ASSERT_EQ(vFrames.size(), 3u);
    for (auto& vFrame : vFrames) {
        const auto vMSG = Body<CS_SHOWOFF>(vFrame);
        SCOPED_TRACE(vMSG.strShowKey);
        EXPECT_EQ(vMSG.lUserID, kSerialNO);
        EXPECT_EQ(vMSG.strName, "Tester");
        EXPECT_EQ(vMSG.strValue2, "");
        // The frames come over more than one session, so the text key and not the position decides
        // which expectations apply.
        if (vMSG.strShowKey == "show_item") {
            // The guild hears it too, so the chat channel carries it in the row's group.
            EXPECT_EQ(vFrame.eType, GROUP_TYPE::CHAT_CHANNEL);
            EXPECT_EQ(vMSG.eType, GROUP_TYPE::GAME_ROOM);
            EXPECT_EQ(vMSG.btGuild, 1);
            EXPECT_EQ(vMSG.btAction, static_cast<std::uint8_t>(SHOW_ACTION_TYPE::Mix));
            EXPECT_EQ(vMSG.iValue1, 3);
            EXPECT_EQ(vMSG.iValue2, 3);
        } else if (vMSG.strShowKey == "show_level") {
            EXPECT_EQ(vFrame.eType, GROUP_TYPE::CHAT_CHANNEL);
            // The row's group is COUNT, and as with a world chat line the chat channel carries it,
            // here with the guild flag at 0.
            EXPECT_EQ(vMSG.eType, GROUP_TYPE::COUNT);
            EXPECT_EQ(vMSG.btGuild, 0);
            // For a level show-off the first value is a class, not the level 10 that was passed to
            // the check.
            EXPECT_EQ(vMSG.iValue1, 4) << "no selected character fits a class";
        } else {
            EXPECT_EQ(vMSG.strShowKey, "show_res");
            // The row has the area as its group and no notice to the guild, so this one stays on
            // the game room's session.
            EXPECT_EQ(vFrame.eType, GROUP_TYPE::GAME_ROOM);
            EXPECT_EQ(vMSG.eShowType, SHOW_TYPE::Resource);
            EXPECT_EQ(vMSG.iValue1, 2);
            EXPECT_EQ(vMSG.iValue2, 500);
        }
    }
}

TEST_F(ChatTrafficTest, APlayerNoticeIsAnAreaInfoLineUnderTheOwnNickname)
{
    ASSERT_TRUE(engine::Localization::Merge("KEY,한국어,English\n"
                                            "text_key_chat_notice_player_leave,{0} left,{0} left\n"));
    // No login is needed: a notice goes straight into the local log, and its number picks the text
    // into which the name is put.
    JQ_ChatCtrl::PlayNotice(2, "Bob");
    // Number 9 has no text, yet it still adds a line, so the log holds two and the second is
    // empty.
    JQ_ChatCtrl::PlayNotice(9, "Bob");
    ASSERT_EQ(m_vChatMGR->a_vChatLog().size(), 2u);
    const auto& vLine = m_vChatMGR->a_vChatLog()[0];
    EXPECT_EQ(vLine->a_eType(), GROUP_TYPE::GAME_ROOM);
    EXPECT_EQ(vLine->a_eShowType(), SHOW_TYPE::Info);
    EXPECT_EQ(vLine->a_strWritter(), "Tester");
    EXPECT_EQ(vLine->a_strMSG(), "Bob left");
    EXPECT_EQ(m_vChatMGR->a_vChatLog()[1]->a_strMSG(), "") << "an unknown notice has no text";
}

TEST_F(ChatTrafficTest, ARelayedChannelLineLandsInTheLogWithItsWriterAndKind)
{
    LogInAll();
    // Builds the line as another player's message would come back through the relay, with a writer
    // and a unit id that differ from the account's own.
    auto vLine = Shared<CC_CHAT>::Make();
    vLine->m_eTYPE = GROUP_TYPE::CHAT_CHANNEL;
    vLine->m_lUnitID = 31;
    vLine->m_strNAME = "Other";
    vLine->m_strMSG = "hi there";
    vLine->m_eShowKind = SHOW_KIND::Count;
    CS_BROADCASTING vCarrier;
    vCarrier.sub = vLine;
    W6NetLib::CPacket vRelay(IdOf<CS_BROADCASTING>());
    // The sub id tells the receiver what the carrier holds, the same id that RelayedLine reads, so
    // it has to match the type put into sub.
    vRelay.SetSubData(static_cast<short>(CC_PROTOCOL::CC_CHAT));
    vRelay.Write(vCarrier);
    // The packet is moved into the call and must not be used afterwards.
    ASSERT_TRUE(m_peer.SendFrame(GROUP_TYPE::CHAT_CHANNEL, std::move(vRelay)));

    // The line is handled while frames run, so the log is polled. The ASSERT also guards the call
    // to back(), which needs a log that is not empty.
    ASSERT_TRUE(WaitUntil([this] { return !m_vChatMGR->a_vChatLog().empty(); }));
    const auto& vChat = m_vChatMGR->a_vChatLog().back();
    EXPECT_EQ(vChat->a_eType(), GROUP_TYPE::CHAT_CHANNEL);
    EXPECT_EQ(vChat->a_strWritter(), "Other");
    EXPECT_EQ(vChat->a_strMSG(), "hi there");
    EXPECT_EQ(vChat->a_lUnitID(), 31);
    EXPECT_EQ(vChat->a_eShowKind(), SHOW_KIND::Count);
}

TEST_F(ChatTrafficTest, WithoutALiveSessionOrForAnUnknownGroupNothingGoesOut)
{
    // Sessions exist but never connected: every send is dropped without a fault.
    JQ_ChatCtrl::SendChat(GROUP_TYPE::CHAT_CHANNEL, "lost", SHOW_TYPE::None, 0, SHOW_KIND::Count);
    JQ_ChatCtrl::SendChat(GROUP_TYPE::COUNT, "lost", SHOW_TYPE::None, 0, SHOW_KIND::Count);
    // 7 and -1 are used as groups that do not exist, one for a chat line and one for a show-off;
    // both have to be ignored.
    JQ_ChatCtrl::SendChat(GROUP_TYPE{7}, "nowhere", SHOW_TYPE::None, 0, SHOW_KIND::Count);
    JQ_ChatCtrl::SendShowoff(GROUP_TYPE{-1}, SHOW_TYPE::Char, kSerialNO, "Tester", "k", 0, 0, 0, "", "", 0,
                             SHOW_KIND::Level);
    Frames(3);
    // No accepted socket means that a send does not open a connection by itself either.
    EXPECT_EQ(m_peer.Accepted(), 0);
    // A dropped line leaves no trace in the log, just like a line that was sent.
    EXPECT_TRUE(m_vChatMGR->a_vChatLog().empty());
}

} // namespace
