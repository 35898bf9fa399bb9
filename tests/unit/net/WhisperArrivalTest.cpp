// Where an arriving whisper goes: the sender byte it is stored with, and which rooms
// take the message while a conversation is open.

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_WHISPER_ACK.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/social/JQ_WhisperRoom.h"
#include "tests/unit/net/NoticesFixture.h"

namespace {

using solvane::testing::NoticesTest;

// One partner with a smaller account number than the player's, one with a larger.
constexpr std::int64_t kLow = 808;
constexpr std::int64_t kHigh = 9009;

class WhisperArrivalTest : public NoticesTest {
protected:
    static auto& Rooms() { return JQ_ChattingMGR::a_inst()->a_dicWHISPERROOMs(); }

    void Arrive(std::int64_t lSender, const std::string& strName, const std::string& strText)
    {
        auto vMSG = Shared<CS_WHISPER_ACK>::Make();
        vMSG->lSender = lSender;
        vMSG->strSenderName = strName;
        vMSG->strText = strText;
        m_vNet->OnCS_WHISPER_ACK(Host(GROUP_TYPE::CHAT_CHANNEL), vMSG);
    }

    // A chat window with a conversation open; the room is filed only when asked.
    Shared<JQ_WhisperRoom> OpenRoom(std::int64_t lPartner, const std::string& strName, bool bFiled)
    {
        auto vRoom = Shared<JQ_WhisperRoom>::Make();
        vRoom->a_lTargetNo(lPartner);
        vRoom->a_strFinalNickName(strName);
        if (bFiled) {
            Rooms().insert_or_assign(lPartner, vRoom);
        }
        auto vWindow = engine::Object::Create("Chat")->AddComponent<JQ_ChatCtrl>();
        m_vScreen->a_vChattingCTRL(vWindow);
        vWindow->a_vSelcetWhisperRoom(vRoom);
        vWindow->a_bWhisperMode(true);
        return vRoom;
    }

    static Shared<JQ_WhisperRoom> Room(std::int64_t lPartner)
    {
        const auto found = Rooms().find(lPartner);
        return found == Rooms().end() ? nullptr : found->second;
    }
};

// A redraw tells the sides apart by the byte: both the player's and the partner's
// lines keep their writer, whichever account number is the smaller.
TEST_F(WhisperArrivalTest, EachMessageCarriesTheSenderByteOfItsWriter)
{
    for (const std::int64_t lPartner : {kLow, kHigh}) {
        Rooms().clear();
        auto vRoom = OpenRoom(lPartner, "Bo", true);
        Arrive(kMe, "Me", "mine");
        Arrive(lPartner, "Bo", "theirs");
        ASSERT_EQ(vRoom->a_vWHISPERs().size(), 2u) << lPartner;
        const auto& vMine = vRoom->a_vWHISPERs()[0];
        const auto& vTheirs = vRoom->a_vWHISPERs()[1];
        EXPECT_NE(vMine->a_btSender(), vTheirs->a_btSender()) << lPartner;
        EXPECT_TRUE(JQ_ChattingMGR::a_inst()->IsMyWhisper(lPartner, vMine->a_btSender())) << lPartner;
        EXPECT_FALSE(JQ_ChattingMGR::a_inst()->IsMyWhisper(lPartner, vTheirs->a_btSender())) << lPartner;
        EXPECT_EQ(vRoom->a_btFinalSender(), vTheirs->a_btSender()) << lPartner;
    }
}

TEST_F(WhisperArrivalTest, AWhisperFromSomeoneElseLeavesTheOpenRoomAndLoadsNothingIntoItsOwn)
{
    auto vOpen = OpenRoom(kLow, "Bo", true);
    auto vOther = Shared<JQ_WhisperRoom>::Make();
    vOther->a_lTargetNo(kHigh);
    Rooms().insert_or_assign(kHigh, vOther);

    Arrive(kHigh, "Cy", "over here");
    Arrive(4242, "Di", "hello");

    EXPECT_TRUE(vOpen->a_vWHISPERs().empty());
    EXPECT_TRUE(vOther->a_vWHISPERs().empty()) << "its page brings the message when it is opened";
    EXPECT_EQ(vOther->a_strFinalMSG(), "over here");
    EXPECT_EQ(vOther->a_btNew(), 1);
    auto vNew = Room(4242);
    ASSERT_TRUE(vNew);
    EXPECT_TRUE(vNew->a_vWHISPERs().empty());
    EXPECT_EQ(vNew->a_strFinalNickName(), "Di");
}

// A conversation started from the target popup has no room in the table: the first
// echo files the open room itself, so the window and the room list share one room.
TEST_F(WhisperArrivalTest, TheFirstEchoOfANewConversationFilesTheOpenRoomItself)
{
    auto vOpen = OpenRoom(kHigh, "Cy", false);
    Arrive(kMe, "Me", "hi");

    ASSERT_EQ(Room(kHigh), vOpen);
    EXPECT_EQ(Rooms().size(), 1u);
    ASSERT_EQ(vOpen->a_vWHISPERs().size(), 1u);
    EXPECT_EQ(vOpen->a_vWHISPERs()[0]->a_strMSG(), "hi");
    EXPECT_EQ(vOpen->a_strFinalMSG(), "hi");
    EXPECT_EQ(vOpen->a_strFinalNickName(), "Cy");
    EXPECT_EQ(vOpen->a_btNew(), 0) << "the player's own line, read where it was written";

    // So is a partner's answer to a conversation not filed yet.
    Rooms().clear();
    auto vAnother = OpenRoom(kLow, "Bo", false);
    Arrive(kLow, "Bo", "hey");
    ASSERT_EQ(Room(kLow), vAnother);
    EXPECT_EQ(vAnother->a_vWHISPERs().size(), 1u);
}

} // namespace
