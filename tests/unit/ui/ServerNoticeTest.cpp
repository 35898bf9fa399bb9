/*
 * Feeds advertisement packets to a screen and checks the two logs of the chat manager: the notices
 * to show and those the player has deleted. Receive wraps the text in a packet and hands it
 * straight to the screen's handler, with no connection involved.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "game/net/packets/CS_ADVERTISEMENT_ACK.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

class ServerNoticeTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_vScreen = engine::Object::Create("Screen")->AddComponent<JQ_UIBase>();
        m_vChatMGR = JQ_ChattingMGR::a_inst();
        ASSERT_TRUE(m_vChatMGR);
    }

    void Receive(const std::string& strAD)
    {
        auto vMSG = Shared<CS_ADVERTISEMENT_ACK>::Make();
        vMSG->strAD = strAD;
        m_vScreen->OnReceiveBMInfoMessage(vMSG);
    }

    Ref<JQ_UIBase> m_vScreen;
    Ref<JQ_ChattingMGR> m_vChatMGR;
};

TEST_F(ServerNoticeTest, TheNoticeLogTakesTheLinesThePlayerHasNotDeleted)
{
    using Lines = std::vector<std::string>;
    m_vChatMGR->a_vBMInfoLog() = {"Old line"};
    m_vChatMGR->a_vBMDeleteLog() = {"Shop closed"};

    // The escaped "\\" is a single backslash, which separates the lines. "Old line" goes too,
    // since each packet replaces the log, and "Shop closed" is dropped because it is in the delete
    // log.
    Receive("Double gold\\Shop closed");
    EXPECT_EQ(m_vChatMGR->a_vBMInfoLog(), Lines{"Double gold"});

    // Leading, doubled and trailing separators split into "", "Raid tonight", "", "Patch soon",
    // "", of which only the two texts remain.
    Receive("\\Raid tonight\\\\Patch soon\\");
    EXPECT_EQ(m_vChatMGR->a_vBMInfoLog(), (Lines{"Raid tonight", "Patch soon"})) << "no empty lines";
    EXPECT_EQ(m_vChatMGR->a_vBMDeleteLog(), Lines{"Shop closed"});

    Receive("");
    EXPECT_TRUE(m_vChatMGR->a_vBMInfoLog().empty());
    EXPECT_TRUE(m_vChatMGR->a_vBMDeleteLog().empty()) << "no notice at all forgets the deleted ones";
}

} // namespace
