// The chat calls over the scripted loopback server: the whisper rooms, one page of a
// room's messages, and the odin of a server-wide message.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Text.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/social/JQ_WhisperRoom.h"
#include "tests/unit/api/ApiTestSupport.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;
using Calls = std::vector<std::string>;
using Tags = std::vector<std::string>;
using solvane::testing::B64;
using solvane::testing::ReplyBody;
using solvane::testing::Row;
using solvane::testing::Tables;

// Each test queues replies for a call word on m_vServer, starts an account routine and lets it run
// to its end or to a message box. The outcome is then read in three places: the tags the callback
// left on the listener, the state kept by the chatting manager or the account, and the request
// targets the server received. A reply built with ReplyBody(1, 0) stops the routine at a box,
// where button 1 sends the call again and button 2 gives up. Replies must be queued before the
// call, or the retry, that takes them.
std::string RoomRow(int iTargetNo, const std::string& strName)
{
    return Row(
        {{"ChatGroup", "3"}, {"TargetNo", std::to_string(iTargetNo)}, {"Name", strName}, {"New", "1"}});
}

// The row holds no nickname, so a name later read on a message has to come from the room it was
// put into.
std::string MessageRow(int iSerialNo, const std::string& strText)
{
    return Row({{"SerialNo", std::to_string(iSerialNo)}, {"Text", strText}, {"Sender", "1"}});
}

class ChatCallsTest : public solvane::testing::ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_AccountCtrl>();
        // The exact targets expected below contain this number, as lAccountNo=42 in the chat calls
        // and lAccNo=42 in the payment.
        m_vAccount->a_lSerialNO(42);
        m_vListener = engine::Object::Create("Listener")->AddComponent<JQ_TestTagListener>();
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
        m_vChattingMGR = JQ_ChattingMGR::a_inst();
        ASSERT_TRUE(m_vChattingMGR);
    }

    // Every finished call adds its tag to m_vDone, so comparing the whole list checks that a
    // callback ran, how often, and in which order.
    Shared<Callback> Tag(const std::string& strTag)
    {
        return ENGINE_CALLBACK(m_vListener, JQ_TestTagListener, Done, strTag);
    }
    // Runs a starter on the listener, as a screen does, until it ends or a box opens.
    engine::RoutineHandle Run(engine::Routine vRoutine) { return RunOn(m_vListener, std::move(vRoutine)); }
    // The popups on the screen that are no message box: the wait popup.
    std::size_t WaitPopups() const
    {
        std::size_t iCount = 0;
        for (const auto& vChild : m_vScreen->a_vPopupUIs()->Children()) {
            // The JQ_GameObjCtrl component tells the wait popup from a message box. Null and
            // destroyed children are skipped, so a popup on its way out is not counted.
            iCount += vChild && !vChild->IsDestroyed() && vChild->GetComponent<JQ_GameObjCtrl>() ? 1 : 0;
        }
        return iCount;
    }
    // A chat window on the screen, with two rooms of the table, of partners 7 and 8.
    Ref<JQ_ChatCtrl> OpenChatWindow()
    {
        auto vChat = engine::Object::Create("Chat")->AddComponent<JQ_ChatCtrl>();
        // The window has to be on the screen, because the message call is given only a room
        // number. Changing this window's selected room is all a test does to decide whether the
        // page is taken.
        m_vScreen->a_vChattingCTRL(vChat);
        auto& vRooms = m_vChattingMGR->a_dicWHISPERROOMs();
        // This is a reference to the manager's own table, so clearing it drops rooms left from
        // before and the inserts below are seen by the calls at once.
        vRooms.clear();
        for (const std::int64_t lTargetNo : {7, 8}) {
            auto vRoom = Shared<JQ_WhisperRoom>::Make();
            vRoom->a_lTargetNo(lTargetNo);
            vRoom->a_strFinalNickName("partner" + std::to_string(lTargetNo));
            vRooms.insert_or_assign(lTargetNo, vRoom);
        }
        return vChat;
    }
    Shared<JQ_WhisperRoom> Room(std::int64_t lTargetNo)
    {
        // Asking for a room that is not in the table fails here and does not add an empty one,
        // which would change the table under test.
        return m_vChattingMGR->a_dicWHISPERROOMs().at(lTargetNo);
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_TestTagListener> m_vListener;
    Ref<JQ_ChattingMGR> m_vChattingMGR;
};

TEST_F(ChatCallsTest, TheChatGroupsRebuildTheRoomTableAndAFailureRetriesTheSameCall)
{
    struct Case {
        const char* strName;
        std::vector<std::string> vReplies;
        std::vector<std::int64_t> vRooms;
    };
    // The cases share one table and their order matters. The table still holds 7 and 8 when the
    // third case starts, so its expected {9} shows that a load replaces the old rooms and does not
    // add to them.
    const std::vector<Case> vCases = {
        {"no rooms", {Tables({{}})}, {}},
        {"two partners, the first row of one wins",
         {Tables({{RoomRow(7, "Ann"), RoomRow(8, "Bo"), RoomRow(7, "Later")}})},
         {7, 8}},
        {"failed, then retried", {ReplyBody(1, 0), Tables({{RoomRow(9, "Cy")}})}, {9}},
        {"not Base64, then retried",
         {R"({"result": ")" + B64(0) + R"(", "table0": [{"TargetNo": "??"}]})", Tables({{RoomRow(9, "Cy")}})},
         {9}},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        m_vListener->m_vDone.clear();
        m_vServer->Answer("jq_load_chat_group", vCase.vReplies);
        auto vRun = Run(m_vAccount->DoAPI_LOAD_CHAT_GROUP(Tag("rooms")));
        // Two queued replies mean that the first one fails. For "failed, then retried" the routine
        // stops at one box with no callback run, button 1 sends the call again, and the second
        // reply brings room 9.
        if (vCase.vReplies.size() > 1) {
            ASSERT_EQ(OpenBoxes().size(), 1u);
            EXPECT_EQ(BoxText(), "text_key_error_connect");
            EXPECT_TRUE(m_vListener->m_vDone.empty());
            PressTwo(OpenBoxes()[0], 1);
            ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        }
        ASSERT_TRUE(vRun.IsDone());
        // A retried case also leaves exactly one tag, as the failed attempt runs no callback.
        EXPECT_EQ(m_vListener->m_vDone, Tags{"rooms"});
        std::vector<std::int64_t> vRooms;
        for (const auto& [lTargetNo, vRoom] : m_vChattingMGR->a_dicWHISPERROOMs()) {
            vRooms.push_back(lTargetNo);
        }
        EXPECT_EQ(vRooms, vCase.vRooms);
    }
    // Room 9 is left over from the last case, so a case added after it has to keep that room or
    // this check must move.
    EXPECT_EQ(Room(9)->a_strFinalNickName(), "Cy");
    EXPECT_EQ(Targets("jq_load_chat_group")[0], "/function/jq_load_chat_group.html?TOKEN=&lAccountNo=42");
}

// The failed guild call keeps its box open and with it the account's single road, so the rooms
// call has to queue behind it.
TEST_F(ChatCallsTest, TheChatGroupsWaitForAHeldRoadAndLeaveItsOutcomeAlone)
{
    m_vServer->Answer("jq_guild_load", {ReplyBody(1, 0)});
    m_vServer->Answer("jq_load_chat_group", {Tables({{RoomRow(7, "Ann")}})});
    auto vGuild = Run(m_vAccount->DoAPI_GUILD_LOAD(Tag("guild")));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    // Started directly on the account, so both routines are alive together and the test itself
    // decides how many frames pass before it looks.
    auto vRooms = m_vAccount->StartRoutine(m_vAccount->DoAPI_LOAD_CHAT_GROUP(Tag("rooms")));
    Frames(10);
    EXPECT_TRUE(Targets("jq_load_chat_group").empty()) << "nothing is sent while the road is held";
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
    EXPECT_FALSE(vGuild.IsDone());

    // Retry: the held guild road goes on with its own call, not ended by the rooms.
    m_vServer->Answer("jq_guild_load", {Tables({{Row({{"GuildNo", "0"}})}, {}, {}})});
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return vGuild.IsDone() && vRooms.IsDone(); }));
    // The order matters as much as the tags: the waiting call finishes after the one that held the
    // road.
    EXPECT_EQ(m_vListener->m_vDone, (Tags{"guild", "rooms"}));
    EXPECT_EQ(m_vChattingMGR->a_dicWHISPERROOMs().size(), 1u);
    EXPECT_FALSE(m_vAccount->a_bAPIProcess());
}

// The request always names room 7, and only the room selected when the reply is handled differs
// between the cases.
TEST_F(ChatCallsTest, AMessagePageGoesOnlyIntoTheRoomItWasAskedFor)
{
    auto vChat = OpenChatWindow();
    m_vServer->Answer("jq_load_chat_message", {Tables({{MessageRow(12, "new"), MessageRow(11, "old")}})});
    struct Case {
        const char* strName;
        std::int64_t lOpenWhenAnswered;
        std::size_t iInRoom7;
    };
    // The case that fills room 7 stays last, because each turn empties that room and the checks
    // after the loop read its two messages.
    const std::vector<Case> vCases = {
        {"another room was opened meanwhile", 8, 0},
        {"no room is open", 0, 0},
        {"the asked room is open", 7, 2},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        m_vListener->m_vDone.clear();
        Room(7)->ClearWhisperList();
        vChat->a_vSelcetWhisperRoom(Room(7));
        // Run would carry the routine to its end. StartRoutine returns with the request still
        // open, which leaves a gap to switch rooms in before the reply is handled.
        auto vRun = m_vListener->StartRoutine(m_vAccount->DoAPI_LOAD_CHAT_MESSAGE(7, 0, Tag("page")));
        EXPECT_EQ(WaitPopups(), 1u);
        vChat->a_vSelcetWhisperRoom(vCase.lOpenWhenAnswered == 0 ? nullptr : Room(vCase.lOpenWhenAnswered));
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        EXPECT_EQ(m_vListener->m_vDone, Tags{"page"});
        EXPECT_EQ(Room(7)->a_vWHISPERs().size(), vCase.iInRoom7);
        EXPECT_TRUE(Room(8)->a_vWHISPERs().empty());
        // The wait popup is given one frame after the routine's end to leave the screen.
        Frames(1);
        EXPECT_EQ(WaitPopups(), 0u);
    }
    // The page arrives newest first and is held oldest first, with the partner's name.
    ASSERT_EQ(Room(7)->a_vWHISPERs().size(), 2u);
    // The reply lists serial 12 "new" before 11 "old", so index 0 must hold 11 and index 1 must
    // hold 12.
    EXPECT_EQ(Room(7)->a_vWHISPERs()[0]->a_strMSG(), "old");
    EXPECT_EQ(Room(7)->a_vWHISPERs()[1]->a_strNickName(), "partner7");
    EXPECT_EQ(Targets("jq_load_chat_message")[0],
              "/function/jq_load_chat_message.html?TOKEN=&lAccountNo=42&iGroupID=7&lSerialNo=0");
}

TEST_F(ChatCallsTest, AFailedMessagePageOffersRetryAndItsCallbackRunsOnce)
{
    auto vChat = OpenChatWindow();
    vChat->a_vSelcetWhisperRoom(Room(8));
    m_vServer->Answer("jq_load_chat_message", {ReplyBody(1, 0), Tables({{MessageRow(3, "hi")}})});
    auto vRun = Run(m_vAccount->DoAPI_LOAD_CHAT_MESSAGE(8, 30, Tag("page")));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_TRUE(m_vListener->m_vDone.empty());
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_EQ(m_vListener->m_vDone, Tags{"page"});
    EXPECT_EQ(Room(8)->a_vWHISPERs().size(), 1u);
    const auto vSent = Targets("jq_load_chat_message");
    ASSERT_EQ(vSent.size(), 2u);
    // The retry has to repeat the whole target, including the serial 30 the page starts from, or
    // it would load another page.
    EXPECT_EQ(vSent[0], vSent[1]);
    EXPECT_NE(vSent[0].find("&lSerialNo=30"), std::string::npos);
}

TEST_F(ChatCallsTest, OdinIsSpentOnlyAsTheServerSaysAndTheCallbackRunsOnlyWhenPaid)
{
    m_vAccount->SetResources(JQ_ResourceType::ziro, 100);
    struct Case {
        const char* strName;
        std::string strReply;
        bool bPaid;
        std::int64_t lOdin;
    };
    // The balance carries over from case to case: 100 becomes 90 with the first reply, stays 90
    // because the refused reply's Count of 1 is not taken, and becomes 80 with the third. Only the
    // first row has a MaxTime, and the third is accepted without one.
    const std::vector<Case> vCases = {
        {"paid",
         ReplyBody(0, 0,
                   ", \"table1\": [" +
                       Row({{"Type", "2"}, {"Count", "90"}, {"MaxTime", "2099-01-01 00:00:00"}}) + "]"),
         true, 90},
        {"refused", ReplyBody(0, -1, ", \"table1\": [" + Row({{"Type", "2"}, {"Count", "1"}}) + "]"), false,
         90},
        // A refusal does not stick to the next payment.
        {"paid after a refusal",
         ReplyBody(0, 0, ", \"table1\": [" + Row({{"Type", "2"}, {"Count", "80"}}) + "]"), true, 80},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        m_vListener->m_vDone.clear();
        m_vServer->Answer("jq_use_ziro", {vCase.strReply});
        auto vRun = Run(m_vAccount->DoAPI_USE_ZIRO(10, Tag("send")));
        ASSERT_TRUE(vRun.IsDone()) << BoxText();
        // A refusal still ends the routine normally, so the missing tag is the caller's only sign
        // that nothing was paid.
        EXPECT_EQ(m_vListener->m_vDone, vCase.bPaid ? Tags{"send"} : Tags{});
        EXPECT_EQ(m_vAccount->a_lZiro(), vCase.lOdin);
        EXPECT_TRUE(OpenBoxes().empty()) << "a refused payment shows no box";
        EXPECT_FALSE(m_vAccount->a_bAPIResultFail());
        EXPECT_TRUE(m_vAccount->a_bDBSync());
    }
    const auto strSent = Targets("jq_use_ziro")[0];
    // The device id is read at run time, so the expected target fits whatever machine runs the
    // test.
    EXPECT_EQ(strSent, "/function/jq_use_ziro.html?TOKEN=&strDeviceID=" + engine::DeviceId::Instance().Get() +
                           "&lAccNo=42&lZiro=10");
}

// The refused call comes first on purpose: if its result were kept on the account, the offline
// call, which gets no reply to overwrite it, would wrongly skip its callback.
TEST_F(ChatCallsTest, AnOfflineOdinCallIsNotHeldBackByAnEarlierRefusal)
{
    m_vServer->Answer("jq_use_ziro", {ReplyBody(0, -1)});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_USE_ZIRO(10, Tag("refused"))).IsDone());
    EXPECT_TRUE(m_vListener->m_vDone.empty());

    // Offline no reply comes, so only this call's own outcome may decide.
    JQ_ResMGR::a_inst()->a_bOFFLINE(true);
    ASSERT_TRUE(Run(m_vAccount->DoAPI_USE_ZIRO(10, Tag("offline"))).IsDone());
    // The flag sits on the shared resource manager, so it is put back before anything else runs.
    JQ_ResMGR::a_inst()->a_bOFFLINE(false);
    EXPECT_EQ(m_vListener->m_vDone, Tags{"offline"});
    // The one request is the refused call's, so the offline call ran its callback without reaching
    // the server.
    EXPECT_EQ(Targets("jq_use_ziro").size(), 1u);
}

// Unlike a refusal, ReplyBody(0, -1), which ends quietly, this failure opens a box. Button 2 ends
// the routine unpaid, with no tag and the balance still at 100.
TEST_F(ChatCallsTest, AnOdinCallThatFailsToArriveRunsNoCallbackWhenIgnored)
{
    m_vAccount->SetResources(JQ_ResourceType::ziro, 100);
    m_vServer->Answer("jq_use_ziro", {ReplyBody(1, 0)});
    auto vRun = Run(m_vAccount->DoAPI_USE_ZIRO(10, Tag("send")));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(), "text_key_error_connect");
    PressTwo(OpenBoxes()[0], 2);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_TRUE(m_vListener->m_vDone.empty());
    EXPECT_EQ(m_vAccount->a_lZiro(), 100);
}

} // namespace
