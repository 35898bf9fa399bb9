// The chat window's paid server message: the odin checks before paying, the payment
// over the scripted server, and the send once it is confirmed.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateReader.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/lib/Crypt.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_ChattingMGR.h"
#include "tests/unit/api/ApiTestSupport.h"

namespace {

using solvane::testing::ReplyBody;

// Builds a chat window from a small template and drives it as a player would, by filling the text
// input and calling the window's select methods. A server message goes through the window's own
// checks first, then through a jq_use_ziro payment, and the input is cleared only after the server
// confirms it. The tests follow this through the open boxes, the payment requests, the account's
// odin and the text left in the input. Sending needs LogInChatChannel first, or the window stops
// at a connection error.
constexpr const char* kChatTemplate = R"({"name": "Chat", "components": [{"class": "JQ_ChatCtrl",
    "fields": {"m_vChatInput": "#Input:TextInput"}}],
    "children": [{"name": "Input", "components": [{"class": "TextInput"}]}]})";

// The odin left after a payment, as the server's resource table gives it.
std::string PaidReply(int iOdinLeft)
{
    // Cell values travel as Base64 text: PaidReply(0) yields Type "Mg==" and Count "MA==". The
    // count is the new balance, not the amount spent.
    return ReplyBody(0, 0,
                     R"(, "table1": [{"Type": ")" + engine::Base64Encode("2") + R"(", "Count": ")" +
                         engine::Base64Encode(std::to_string(iOdinLeft)) + "\"}]");
}

class ChatServerMessageTest : public solvane::testing::ApiTest {
protected:
    void SetUp() override
    {
        // The test world has no deployment settings; any tables do, as nothing connects.
        W6NetLib::Crypt::SetKeys({1, 2, 3, 4, 5, 6, 7, 8}, {});
        ApiTest::SetUp();
        // The window is never handed an account, so the test sets up the shared one from the chart
        // manager; odin given to a freshly created account would not reach the window's checks.
        m_vAccount = JQ_GlobalChartMGR::a_inst()->a_vAccountCtrl();
        ASSERT_TRUE(m_vAccount);
        m_vAccount->a_lSerialNO(42);
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});

        auto vData = engine::Json::Parse(kChatTemplate);
        ASSERT_TRUE(vData.Ok()) << vData.error;
        engine::TemplateReader vReader(nullptr);
        auto vTemplate = vReader.ReadTemplate(vData.tree, "Chat");
        ASSERT_TRUE(vTemplate.Ok()) << vTemplate.Error();
        // The window and its input are taken from the instantiated copy, not from the template, so
        // the tests act on live objects.
        auto vObject = engine::Object::Instantiate(Ref<engine::Object>(vTemplate.Value()));
        m_vChat = vObject->GetComponent<JQ_ChatCtrl>();
        m_vInput = vObject->GetComponentInChildren<engine::TextInput>();
        ASSERT_TRUE(m_vChat && m_vInput);
    }

    // The chat channel logged in, as far as the window can tell; it has no socket, so
    // what it sends goes nowhere.
    void LogInChatChannel()
    {
        // Calls the session's login handler directly, with no packet involved. The helper has no
        // counterpart that logs out, so the channel stays logged in for the rest of the test.
        JQ_ResMGR::a_inst()->a_vNetworkCtrl()->GetHost(GROUP_TYPE::CHAT_CHANNEL)->OnLogin(12, 0);
    }

    // The odin payments asked of the server, as request targets.
    std::vector<std::string> Payments() const
    {
        std::vector<std::string> vTargets;
        for (const auto& vRequest : m_vServer->Requests()) {
            // Other calls reach the same server, so only targets with the payment's call word
            // count.
            if (solvane::testing::CallWord(vRequest.target) == "jq_use_ziro") {
                vTargets.push_back(vRequest.target);
            }
        }
        return vTargets;
    }
    std::string OpenBoxText() const
    {
        const auto vBoxes = OpenBoxes();
        // With no box open this returns a readable marker, so a failed check prints something
        // useful and the empty list is never indexed.
        return vBoxes.empty() ? "<no box>"
                              : vBoxes[0]->Find("Message")->GetComponent<engine::Label>()->Text();
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_ChatCtrl> m_vChat;
    Ref<engine::TextInput> m_vInput;
};

TEST_F(ChatServerMessageTest, RefusalsBeforePayingShowTheirBoxAndKeepTheInput)
{
    struct Case {
        const char* strName;
        std::int64_t lOdin;
        const char* strText;
        bool bChannel;
        const char* strBox;
    };
    // The case without a channel must come first, as the later ones log it in for good. A message
    // costs 50 odin: 49 is one short, while the last case has exactly 50, so only the empty text
    // can stop it.
    const Case vCases[] = {
        // Paying for a line that the missing channel would drop is refused.
        {"no chat channel", 500, "hello", false, "text_key_error_connect"},
        {"one odin short", 49, "hello", true, "text_key_error_ziro_shortage"},
        {"nothing typed", 50, "", true, "text_key_ui_input_message"},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        if (vCase.bChannel) {
            LogInChatChannel();
        }
        m_vAccount->SetResources(JQ_ResourceType::ziro, vCase.lOdin);
        m_vInput->SetValue(vCase.strText);
        m_vChat->SelectSendServerMessage();
        // A few frames let the box open, and would also let a wrongly started payment reach the
        // server before the checks.
        Frames(5);
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_EQ(OpenBoxText(), vCase.strBox);
        // The box has to be gone before the next case, which expects exactly one and reads the
        // first.
        engine::Object::Destroy(OpenBoxes()[0]);
        Frames(2);
        EXPECT_TRUE(Payments().empty());
        EXPECT_EQ(m_vAccount->a_lZiro(), vCase.lOdin);
        EXPECT_EQ(m_vInput->Value(), vCase.strText);
    }
}

TEST_F(ChatServerMessageTest, OdinEqualToTheCostPaysAndTheInputClearsOnceThePaymentIsConfirmed)
{
    LogInChatChannel();
    m_vAccount->SetResources(JQ_ResourceType::ziro, 50);
    m_vServer->Answer("jq_use_ziro", {PaidReply(0)});
    m_vInput->SetValue("to everyone");
    m_vChat->SelectSendServerMessage();
    // Waits for both signs, since the request goes out before the reply that clears the input.
    ASSERT_TRUE(RunUntil([&] { return !Payments().empty() && m_vInput->Value().empty(); })) << OpenBoxText();
    EXPECT_NE(Payments()[0].find("&lZiro=50"), std::string::npos);
    EXPECT_EQ(m_vAccount->a_lZiro(), 0);
    EXPECT_TRUE(OpenBoxes().empty());
    EXPECT_TRUE(JQ_ChattingMGR::a_inst()->a_vChatLog().empty()) << "the line comes back from the server";
}

TEST_F(ChatServerMessageTest, ARefusedPaymentSendsNothingAndKeepsTheInput)
{
    LogInChatChannel();
    m_vAccount->SetResources(JQ_ResourceType::ziro, 100);
    m_vServer->Answer("jq_use_ziro", {ReplyBody(0, -1)});
    m_vInput->SetValue("to everyone");
    m_vChat->SelectSendServerMessage();
    // The process flag is also down before the payment starts, so waiting for it alone could end
    // at once. A recorded payment together with a lowered flag means the refusal was handled.
    ASSERT_TRUE(RunUntil([&] { return !Payments().empty() && !m_vAccount->a_bAPIProcess(); }));
    // Extra frames give a wrongly triggered send or clear the time to show up.
    Frames(5);
    EXPECT_EQ(m_vInput->Value(), "to everyone");
    EXPECT_EQ(m_vAccount->a_lZiro(), 100);
}

// No channel is logged in here, and unlike the paid message, a normal send then opens no box and
// still clears the input.
TEST_F(ChatServerMessageTest, NormalSendAndCancelClearTheInputAndAnEmptyInputSendsNothing)
{
    m_vInput->SetValue("");
    m_vChat->SelectSendNormalMessage();
    EXPECT_EQ(m_vInput->Value(), "");
    m_vInput->SetValue("hi");
    m_vChat->SelectSendNormalMessage();
    EXPECT_EQ(m_vInput->Value(), "") << "cleared also when no session carries it";
    m_vInput->SetValue("never mind");
    m_vChat->Select_Cancel();
    EXPECT_EQ(m_vInput->Value(), "");
    EXPECT_TRUE(OpenBoxes().empty());
}

} // namespace
