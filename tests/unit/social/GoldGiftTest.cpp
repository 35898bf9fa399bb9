// Gold gifts: the send-gold window's amount in whole steps, its checks before sending,
// what it sends; the receiver's confirmation, its fee check, the return and the cancel.

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/social/JQ_FriendRequestResponse.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/social/JQ_LetterBoxListItemCtrl.h"
#include "game/social/JQ_RecevieItemToPlayerConfirmCtrl.h"
#include "game/social/JQ_SendGoldRule.h"
#include "game/social/JQ_SendItemtoPlayerCtrl.h"
#include "tests/unit/social/MailFixture.h"

namespace solvane::testing {
namespace {

// The slider's change event calls ChangeQuantity on the Setting frame with the slider as argument,
// so setting the slider's value in a test updates the labels as a drag would. The Setting frame
// starts inactive and is shown once a target is picked.
constexpr const char* kSendWindow = R"({"name": "popup_send_item_to_player", "components": [
  {"class": "JQ_GameObjCtrl"}, {"class": "JQ_SendItemtoPlayerCtrl", "fields": {"m_vInnerFrame": [
    "#Setting:JQ_SendGoldToPlayerInnerFrameSetting", "#Select:JQ_SendGoldToPlayerInnerFrameSelect"]}}],
  "children": [
    {"name": "Select", "components": [{"class": "JQ_SendGoldToPlayerInnerFrameSelect", "fields": {
       "m_vGrid": "#Select/Grid", "m_vSearchInput": "#Select/Input"}}],
     "children": [{"name": "Grid", "components": [{"class": "Grid"}]},
       {"name": "Input", "components": [{"class": "TextInput"}]}]},
    {"name": "Setting", "active": false, "components": [{"class": "JQ_SendGoldToPlayerInnerFrameSetting",
       "fields": {"m_vGoldQuantitySlider": "#Setting/Slider",
        "m_vLabel": ["#Setting/L0", "#Setting/L1", "#Setting/L2", "#Setting/L3", "#Setting/L4"],
        "m_vCollectFee": "#Setting/Mark"}}],
     "children": [{"name": "Slider", "components": [{"class": "Slider", "fields": {"m_value": 0, "m_onChange": [
         {"target": "#Setting:JQ_SendGoldToPlayerInnerFrameSetting", "method": "ChangeQuantity",
          "args": ["#Setting/Slider:Slider"]}]}}]},
       {"name": "L0", "components": [{"class": "Label"}]}, {"name": "L1", "components": [{"class": "Label"}]},
       {"name": "L2", "components": [{"class": "Label"}]}, {"name": "L3", "components": [{"class": "Label"}]},
       {"name": "L4", "components": [{"class": "Label"}]}, {"name": "Mark", "active": false}]}]})";

// The three labels show the sender's name, the gold and the fee, in that order.
constexpr const char* kConfirm = R"({"name": "popup_receive_item_to_player", "components": [
  {"class": "JQ_RecevieItemToPlayerConfirmCtrl", "fields": {"m_vLabel": ["#L0", "#L1", "#L2"]}}],
  "children": [{"name": "L0", "components": [{"class": "Label"}]}, {"name": "L1", "components": [{"class": "Label"}]},
    {"name": "L2", "components": [{"class": "Label"}]}]})";

// The wealth format is quoted because it contains a comma, which would otherwise end the CSV
// field. It groups digits, so labels read "1,000" while the box texts show plain numbers such as
// 2000. The wording of messages 01 and 02 tells who pays the fee, and that of 05 and 06 whether
// one is asked.
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_ui_format_val,{0}\n"
                               "text_key_ui_format_level,Lv.{0}\n"
                               "text_key_Login_current,online\n"
                               "text_key_Logout_hour,{0} h ago\n"
                               "text_key_ui_send_gold_msg_01,I pay: {0} {1} {2}\n"
                               "text_key_ui_send_gold_msg_02,they pay: {0} {1} {2}\n"
                               "text_key_ui_send_gold_msg_03,leave?\n"
                               "text_key_ui_send_gold_msg_05,take {0} {1}\n"
                               "text_key_ui_send_gold_msg_06,take {0} {1} for {2}\n"
                               "text_key_ui_send_gold_msg_07,return?\n"
                               "text_key_ui_send_gold_msg_08,name?\n"
                               "text_key_ui_cant_find_myname,yourself\n"
                               "text_key_ui_gold_shortage,no gold\n"
                               "text_key_ui_ziro_shortage,no odin\n"
                               "text_key_ui_trade_cancel,later?\n";

TEST(SendGoldRuleTest, OnlyARowWithAPositiveStepUpToItsMaximumAllowsGifts)
{
    struct Case {
        JQ_SendGoldRule vRule;
        int iSteps;
        std::int64_t lFeeOf30000;
    };
    // The values are step, fee per step and maximum. For the first row 1000000 / 10000 gives 100
    // steps, and 30000 gold is 3 steps at 5, so 15. The second row shows that the fee is not
    // capped by the maximum: 30 steps at 10 give 300. A maximum below one step, or a step of zero
    // or less, gives 0 for both, without a division by zero.
    const std::vector<Case> vCases = {
        {{10000, 5, 1000000}, 100, 15}, {{1000, 10, 1000}, 1, 300}, {{1000, 10, 999}, 0, 0},
        {{0, 10, 100000}, 0, 0},        {{-5, 10, 100000}, 0, 0},
    };
    for (const auto& vCase : vCases) {
        EXPECT_EQ(vCase.vRule.MaxSteps(), vCase.iSteps) << vCase.vRule.m_iMin << "/" << vCase.vRule.m_iMax;
        EXPECT_EQ(vCase.vRule.Fee(30000), vCase.lFeeOf30000)
            << vCase.vRule.m_iMin << "/" << vCase.vRule.m_iMax;
    }
}

// Tests call Start first and then OpenOnBo, which sets m_vWindow. Select, Setting, Slider and
// Shows all read that window, so a test that skips OpenOnBo has to set it itself.
class GoldGiftTest : public MailScreenTest {
protected:
    // The default rule is steps of 1000 gold, a fee of 10 per step and at most 100000 gold, which
    // makes 100 steps. An empty list stands for a formula without a usable row.
    void Start(const std::vector<std::string>& vSendGold = {"1000", "10", "100000"})
    {
        // A failed ASSERT in a helper returns from that helper alone. The wrapper makes this
        // function stop as well, and the tests wrap their calls of Start and OpenOnBo for the same
        // reason.
        ASSERT_NO_FATAL_FAILURE(StartScreen({{"Prefabs/Test/screen", kMailScreen},
                                             {"Prefabs/UI/Common/popup_send_item_to_player", kSendWindow},
                                             {"Prefabs/Test/confirm", kConfirm}},
                                            vSendGold, kTexts));
        m_vAccount->a_strNickName("Ann");
        // More gold than the default maximum of 100000, so a test that wants the gold check to
        // refuse has to lower this first.
        m_vAccount->SetResources(JQ_ResourceType::gold, 150000);
        m_vAccount->SetResources(JQ_ResourceType::ziro, 100);
        m_vTarget = Shared<JQ_FriendRequestResponse>::Make();
        m_vTarget->a_lUserID(77);
        m_vTarget->a_strUserName("Bo");
    }
    // Opens the window and picks Bo on its Select frame.
    void OpenOnBo()
    {
        m_vScreen->OpenSendGoldCTRL(nullptr);
        auto vWindow = m_vScreen->a_SendGoldCTRL();
        ASSERT_TRUE(vWindow);
        m_vWindow = vWindow->GetObject();
        // The target is handed over directly, as if chosen from the list. This is what hides the
        // list and brings up the Setting frame.
        Select()->OnSendGoldTartgetResponse(m_vTarget);
        ASSERT_TRUE(Setting()->GetObject()->IsActiveSelf());
    }
    Ref<JQ_SendGoldToPlayerInnerFrameSelect> Select() const
    {
        return m_vWindow->Find("Select")->GetComponent<JQ_SendGoldToPlayerInnerFrameSelect>();
    }
    Ref<JQ_SendGoldToPlayerInnerFrameSetting> Setting() const
    {
        return m_vWindow->Find("Setting")->GetComponent<JQ_SendGoldToPlayerInnerFrameSetting>();
    }
    Ref<engine::Slider> Slider() const
    {
        return m_vWindow->Find("Setting/Slider")->GetComponent<engine::Slider>();
    }
    // The amount and fee shown.
    std::string Shows() const
    {
        // L0 holds the amount and L1 the fee, so two steps of the default rule read "2,000 / 20".
        return TextOf(m_vWindow, "Setting/L0") + " / " + TextOf(m_vWindow, "Setting/L1");
    }

    Shared<JQ_FriendRequestResponse> m_vTarget;
    Ref<engine::Object> m_vWindow;
};

TEST_F(GoldGiftTest, TheAmountStartsAtOneStepAndMovesInWholeSteps)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(OpenOnBo());
    EXPECT_EQ(m_vAccount->m_iTargetLoads, 1) << "the Select frame asks for the targets";
    EXPECT_EQ(Setting()->a_iMaxSTEP(), 100);
    EXPECT_EQ(Shows(), "1,000 / 10") << "one step is shown, and would be sent, before the slider moves";
    EXPECT_EQ(TextOf(m_vWindow, "Setting/L3"), "Bo");
    EXPECT_EQ(TextOf(m_vWindow, "Setting/L4"), "online");

    Setting()->IncreaseQuantity(Slider());
    EXPECT_EQ(Shows(), "2,000 / 20");
    // Halfway from 1 to 100 is 1 + 99 * 0.5 = 50.5, cut to 50 steps. The slider itself keeps 0.5
    // and is not snapped to the place of step 50.
    Slider()->SetValue(0.5f);
    EXPECT_EQ(Shows(), "50,000 / 500") << "the interpolation from 1 to 100 at 0.5, truncated";
    EXPECT_FLOAT_EQ(Slider()->Value(), 0.5f);
    Slider()->SetValue(1.0f);
    Setting()->IncreaseQuantity(Slider());
    EXPECT_EQ(Shows(), "100,000 / 1,000") << "plus at the last step stays there";
    Slider()->SetValue(0.0f);
    Setting()->DecreaseQuantity(Slider());
    EXPECT_EQ(Shows(), "1,000 / 10") << "minus at the first step keeps one step";

    // Back to the list and in again: the steps start over.
    Slider()->SetValue(0.3f);
    Setting()->DoRevert();
    EXPECT_TRUE(Select()->GetObject()->IsActiveSelf());
    EXPECT_EQ(m_vAccount->m_iTargetLoads, 2);
    Select()->OnSendGoldTartgetResponse(m_vTarget);
    EXPECT_EQ(Shows(), "1,000 / 10");
}

TEST_F(GoldGiftTest, SendingChecksGoldAndTheSendersOdinThenNamesTheGift)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // Two steps cost 20 odin, so 5 is too little once the sender pays. The gold held is enough,
    // which leaves the fee as the one reason to refuse.
    m_vAccount->SetResources(JQ_ResourceType::ziro, 5);
    ASSERT_NO_FATAL_FAILURE(OpenOnBo());
    Setting()->IncreaseQuantity(Slider());

    Setting()->TrySend();
    ASSERT_EQ(m_vScreen->m_vTexts.size(), 1u);
    EXPECT_EQ(m_vScreen->m_vTexts.back(), "I pay: Bo 2000 20");
    Setting()->TrySend();
    EXPECT_EQ(m_vScreen->m_vTexts.size(), 1u) << "no second box while one is open";
    // The question comes first and the resources are checked on confirming it, so the shortage box
    // follows the confirmation box.
    m_vScreen->Press(0);
    EXPECT_EQ(m_vScreen->m_vTexts.back(), "no odin") << "the sender pays 20 odin and holds 5";
    EXPECT_TRUE(m_vAccount->m_vSent.empty());

    // With the receiver paying, the sender's odin does not matter.
    Setting()->OnCollectFee(m_vWindow->Find("Setting/Mark"));
    EXPECT_TRUE(Setting()->a_isCollectFee());
    Setting()->OnSend();
    ASSERT_EQ(m_vAccount->m_vSent.size(), 1u);
    EXPECT_EQ(m_vAccount->m_vSent[0].eType, JQ_MailType::Exchange_FeeCollect);
    EXPECT_EQ(m_vAccount->m_vSent[0].lTarget, 77);
    EXPECT_EQ(m_vAccount->m_vSent[0].iCount, 2000);
    // A new gift refers to no mail; a returned one carries the number of the mail it answers.
    EXPECT_EQ(m_vAccount->m_vSent[0].lMailNo, 0);

    // More than is held: the gold box and nothing sent.
    m_vAccount->SetResources(JQ_ResourceType::gold, 1500);
    Setting()->DoRevert();
    Select()->OnSendGoldTartgetResponse(m_vTarget);
    Setting()->IncreaseQuantity(Slider());
    Setting()->OnSend();
    EXPECT_EQ(m_vScreen->m_vTexts.back(), "no gold");
    EXPECT_EQ(m_vAccount->m_vSent.size(), 1u);
}

TEST_F(GoldGiftTest, WithoutAUsableFormulaRowNothingCanBeSent)
{
    // No formula row gives zero steps, and then even the question box must not open: both TrySend
    // and OnSend end without a text or a call.
    ASSERT_NO_FATAL_FAILURE(Start({}));
    ASSERT_NO_FATAL_FAILURE(OpenOnBo());
    EXPECT_EQ(Setting()->a_iMaxSTEP(), 0);
    EXPECT_EQ(Shows(), "0 / 0");
    Setting()->IncreaseQuantity(Slider());
    Setting()->TrySend();
    Setting()->OnSend();
    EXPECT_TRUE(m_vScreen->m_vTexts.empty());
    EXPECT_TRUE(m_vAccount->m_vSent.empty());
}

TEST_F(GoldGiftTest, AMaximumBeyondTheIntRangeReadsAsTheLargestInt)
{
    // 5e12 does not fit an int and has to be held at 2147483647 when read. Divided by the step of
    // 1000 that still leaves 2147483 steps.
    ASSERT_NO_FATAL_FAILURE(Start({"1000", "10", "5e12"}));
    const JQ_SendGoldRule vRule = JQ_SendGoldRule::Read();
    EXPECT_EQ(vRule.m_iMax, std::numeric_limits<int>::max());
    EXPECT_EQ(vRule.MaxSteps(), std::numeric_limits<int>::max() / 1000);
}

TEST_F(GoldGiftTest, TheSearchRefusesAnEmptyNameAndOnesOwn)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    m_vScreen->OpenSendGoldCTRL(nullptr);
    // No target is picked in this test, so the window is stored by hand for Select to find it.
    m_vWindow = m_vScreen->a_SendGoldCTRL()->GetObject();
    auto vInput = m_vWindow->Find("Select/Input")->GetComponent<engine::TextInput>();
    Select()->TrySearchUser(vInput);
    // The search takes either the input widget or a plain string; the own name is tried through
    // the string form, the empty one through the widget.
    Select()->TrySearchUser(std::string("Ann"));
    EXPECT_EQ(m_vScreen->m_vTexts, (std::vector<std::string>{"name?", "yourself"}));
    EXPECT_TRUE(m_vAccount->m_vSearched.empty());
    vInput->SetValue("Bo");
    Select()->TrySearchUser(vInput);
    EXPECT_EQ(m_vAccount->m_vSearched, (std::vector<std::string>{"Bo"}));
}

class GiftConfirmTest : public GoldGiftTest {
protected:
    // A gift from Bo (account 55) in the mailbox, and its confirmation over a mailbox.
    Ref<JQ_RecevieItemToPlayerConfirmCtrl> Confirm(const std::string& strType, std::int64_t lOdin)
    {
        m_vAccount->SetResources(JQ_ResourceType::ziro, lOdin);
        // Type "100" is a gift whose fee is asked of the receiver, "101" one whose sender has
        // paid. The mail number 31 and the sender's account 55 are what the tests look for in the
        // calls that follow.
        LoadMails({{{"GUID", "31"},
                    {"Mail Type", strType},
                    {"Send AccountNo", "55"},
                    {"Send Nickname", "Bo"},
                    {"Resource ID", "1"},
                    {"Count", "30000"}}});
        // One mailbox is kept over repeated calls, while the popup is spawned anew each time, so a
        // test may call Confirm again after the last popup was closed.
        if (!m_vBox) {
            m_vBox = engine::Object::Create("LetterBox")->AddComponent<JQ_LetterBoxCtrl>();
        }
        m_vPopup = Spawn("Prefabs/Test/confirm");
        auto vConfirm = m_vPopup->GetComponent<JQ_RecevieItemToPlayerConfirmCtrl>();
        vConfirm->ResetCTRL(ENGINE_CALLBACK(m_vBox, JQ_LetterBoxCtrl, DoRecevieGoldInfoPopupClose),
                            m_vMailMGR->a_vMail().front(), nullptr, m_vBox);
        return vConfirm;
    }

    Ref<JQ_LetterBoxCtrl> m_vBox;
    Ref<engine::Object> m_vPopup;
};

TEST_F(GiftConfirmTest, AcceptingAskedFeeNeedsTheOdinAndSelectsOnlyThisGift)
{
    ASSERT_NO_FATAL_FAILURE(Start({"10000", "5", "1000000"}));
    // 30000 gold is 3 steps of 10000 at 5 odin each, so the fee is 15 and 14 is short by one.
    auto vConfirm = Confirm("100", 14);
    EXPECT_EQ(TextOf(m_vPopup, "L0") + " " + TextOf(m_vPopup, "L1") + " " + TextOf(m_vPopup, "L2"),
              "Bo 30,000 15");
    // Marker values from other mails: 999 has to survive the refusal, and an accepted gift has to
    // replace it with 31 and clear the pick 901.
    m_vMailMGR->a_lSelectedGUIDs() = {999};
    m_vMailMGR->a_iSelectID(901);

    vConfirm->TryReceipt();
    EXPECT_EQ(m_vScreen->m_vTexts.back(), "take Bo 30000 for 15");
    m_vScreen->Press(0);
    EXPECT_EQ(m_vScreen->m_vTexts.back(), "no odin") << "15 odin asked, 14 held";
    EXPECT_EQ(m_vMailMGR->a_lSelectedGUIDs(), (std::vector<std::int64_t>{999}))
        << "nothing is asked of the server";

    // Exactly the fee is enough. OnReceipt is called directly, without the question.
    vConfirm = Confirm("100", 15);
    vConfirm->OnReceipt();
    EXPECT_EQ(m_vMailMGR->a_lSelectedGUIDs(), (std::vector<std::int64_t>{31}));
    EXPECT_EQ(m_vMailMGR->a_iSelectID(), 0) << "the pick belonged to another mail";

    // A gift whose sender paid asks no fee.
    vConfirm = Confirm("101", 0);
    EXPECT_EQ(vConfirm->a_lFee(), 0);
    vConfirm->TryReceipt();
    EXPECT_EQ(m_vScreen->m_vTexts.back(), "take Bo 30000");
}

TEST_F(GiftConfirmTest, ReturningSendsTheSameGoldBackWithTheMatchingKind)
{
    ASSERT_NO_FATAL_FAILURE(Start({"10000", "5", "1000000"}));
    for (const auto& [strKind, eReturn] :
         std::vector<std::pair<std::string, JQ_MailType>>{{"100", JQ_MailType::Exchange_Return_FeeCollect},
                                                          {"101", JQ_MailType::Exchange_Return_FeePayment}}) {
        // The account holds no odin in either case, so a return must not depend on the fee. The
        // gold goes back to account 55 under the number of the received mail.
        Confirm(strKind, 0)->TryReturn();
        EXPECT_EQ(m_vScreen->m_vTexts.back(), "return?");
        m_vScreen->Press(0);
        ASSERT_FALSE(m_vAccount->m_vSent.empty());
        const auto& vSent = m_vAccount->m_vSent.back();
        EXPECT_EQ(vSent.eType, eReturn) << strKind;
        EXPECT_EQ(vSent.lTarget, 55);
        EXPECT_EQ(vSent.iCount, 30000);
        EXPECT_EQ(vSent.lMailNo, 31);
    }
}

TEST_F(GiftConfirmTest, CancelClosesAnOpenBoxFirstAndLeavingKeepsTheGift)
{
    ASSERT_NO_FATAL_FAILURE(Start({"10000", "5", "1000000"}));
    auto vConfirm = Confirm("101", 0);
    // Hidden by hand so that its showing again at the end can be put down to the popup's closing.
    m_vBox->GetObject()->SetActive(false);
    vConfirm->TryReceipt();
    const auto iBoxes = m_vScreen->m_vTexts.size();
    // The first cancel only closes the open receipt question. It takes a second one to ask about
    // leaving, which is why the number of boxes is compared before and after.
    vConfirm->TryCancel();
    EXPECT_EQ(m_vScreen->m_vTexts.size(), iBoxes) << "the open box closes, no question";
    EXPECT_FALSE(vConfirm->a_bRequestOpen());
    vConfirm->TryCancel();
    EXPECT_EQ(m_vScreen->m_vTexts.back(), "later?");
    m_vScreen->Press(0);
    // The popup is gone only after a frame; the reference to it then reads as null.
    Frames(1);
    EXPECT_FALSE(m_vPopup) << "the popup goes";
    EXPECT_TRUE(m_vBox->GetObject()->IsActiveSelf()) << "the mailbox shows again";
    EXPECT_EQ(m_vMailMGR->a_vMail().size(), 1u) << "the gift waits";

    // A decided gift's row goes, and the mailbox deletes its mail.
    vConfirm = Confirm("101", 0);
    auto vRow = engine::Object::Create("Row")->AddComponent<JQ_LetterBoxListItemCtrl>();
    vRow->ResetItem(m_vMailMGR->a_vMail().front(), m_vBox);
    // Passing the row marks the gift as decided: row and mail both go, unlike the cancel above,
    // which kept the mail.
    vConfirm->OnClosePopupUI(vRow);
    Frames(1);
    EXPECT_FALSE(vRow);
    EXPECT_TRUE(m_vMailMGR->a_vMail().empty());
}

TEST_F(GiftConfirmTest, WithoutAMailThePopupLeavesAndKeepsEveryMail)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // Called for what it sets up, a loaded mail and a mailbox. The popup under test is a second
    // one, spawned below and given no mail.
    ASSERT_NO_FATAL_FAILURE(Confirm("101", 0));
    m_vBox->GetObject()->SetActive(false);
    auto vPopup = Spawn("Prefabs/Test/confirm");
    vPopup->GetComponent<JQ_RecevieItemToPlayerConfirmCtrl>()->ResetCTRL(
        ENGINE_CALLBACK(m_vBox, JQ_LetterBoxCtrl, DoRecevieGoldInfoPopupClose), nullptr, nullptr, m_vBox);
    Frames(1);
    EXPECT_FALSE(vPopup);
    EXPECT_TRUE(m_vBox->GetObject()->IsActiveSelf());
    // With no mail of its own the popup closes and brings back the mailbox, but it must not take
    // the stored mail for the one to delete.
    EXPECT_EQ(m_vMailMGR->a_vMail().size(), 1u);
}

} // namespace
} // namespace solvane::testing
