// The mailbox: mails filed into tabs by what they hold, each tab's rows and marks, the
// receive-all selection, rows that leave as they expire, and what a row shows.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Localize.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/social/JQ_LetterBoxListItemCtrl.h"
#include "game/social/JQ_Mail.h"
#include "game/social/JQ_MailMGR.h"
#include "game/social/JQ_MailPreviewMsgCtrl.h"
#include "tests/unit/social/MailFixture.h"

namespace solvane::testing {
namespace {

// Writes one entry of the box's tab list. For i = 2 it binds m_Tab to "#T2", m_Select to "#T2/S"
// and m_NewMark to "#T2/N", so the names must agree with those TabNode produces.
std::string Tab(int i)
{
    const std::string strTab = "T" + std::to_string(i);
    return R"({"m_Tab": "#)" + strTab + R"(", "m_Select": "#)" + strTab + R"(/S", "m_NewMark": "#)" + strTab +
           R"(/N"})";
}

// S and N start inactive, so a selection or mark that a test finds shown was switched on by the
// box and not by the template.
std::string TabNode(int i)
{
    return R"({"name": "T)" + std::to_string(i) + R"(", "children": [{"name": "S", "active": false},
      {"name": "N", "active": false}]})";
}

// Assembles the box template from six tabs. The position in m_vTabs matches the number in the
// name, which is why the tests can address a tab as "T" plus its index.
std::string LetterBox()
{
    std::string strTabs;
    std::string strNodes;
    for (int i = 0; i < 6; ++i) {
        // The tab entries form a list of their own, so the first takes no comma. The nodes follow
        // the Grid child in an existing list, so each one starts with a comma.
        strTabs += (i ? ", " : "") + Tab(i);
        strNodes += ", " + TabNode(i);
    }
    return R"({"name": "popup_letterbox", "components": [{"class": "JQ_GameObjCtrl"},
      {"class": "JQ_LetterBoxCtrl", "fields": {"m_LetterCountLabel": "#Count", "m_vAllGetButton": "#AllGet",
       "m_vGrid": "#Grid", "m_vTabs": [)" +
           strTabs + R"(]}}],
      "children": [{"name": "Count", "components": [{"class": "Label"}]}, {"name": "AllGet"},
        {"name": "Grid", "components": [{"class": "Grid"}]})" +
           strNodes + "]}";
}

// Button is bound twice, once for its text and once for its click, so that one object carries the
// Localize and the ClickTrigger.
constexpr const char* kRow =
    R"({"name": "ui_listitem_letter", "components": [{"class": "JQ_LetterBoxListItemCtrl",
  "fields": {"m_vLetterTitle": "#Sender", "m_vLetterMsg": "#Message", "m_vTimeLimit": "#Time",
   "m_vContentIcon": ["#I0", "#I1", "#I2"], "m_vContentName": "#Name", "m_vContentQuantity": "#Quantity",
   "m_vButtonLocalize": "#Button", "m_vButtonTrigger": "#Button"}}],
  "children": [{"name": "Sender", "components": [{"class": "Label"}]},
    {"name": "Message", "components": [{"class": "Label"}]}, {"name": "Time", "components": [{"class": "Label"}]},
    {"name": "I0", "components": [{"class": "Sprite"}]}, {"name": "I1", "components": [{"class": "Sprite"}]},
    {"name": "I2", "components": [{"class": "Sprite"}]}, {"name": "Name", "components": [{"class": "Label"}]},
    {"name": "Quantity", "components": [{"class": "Label"}]},
    {"name": "Button", "components": [{"class": "Label"}, {"class": "Localize"}, {"class": "ClickTrigger"}]}]})";

// The timer field is bound to a bare "#", the notice object itself, which carries the JQ_TimerCtrl
// next to the message control.
constexpr const char* kNotice = R"({"name": "popup_mail_preview_msg", "components": [
  {"class": "JQ_MailPreviewMsgCtrl", "fields": {"m_vMSG": "#Label", "m_vTimer": "#"}}, {"class": "JQ_TimerCtrl"}],
  "children": [{"name": "Label", "components": [{"class": "Label"}, {"class": "Localize"}]}]})";

// The wealth format is quoted because it holds a comma, which would otherwise end the column.
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_format_val_per_val,{0}/{1}\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_ui_format_accpet_gold,Gold {0}\n"
                               "text_key_ui_format_accpet_ziro,Odin {0}\n"
                               "text_key_ui_format_accpet_item,{0} x{1}\n"
                               "text_key_ui_recevie_fee,Fee {0}\n"
                               "text_key_format_damge_unit,{0}K\n"
                               "text_key_days,{0} days\n"
                               "text_key_hours,{0}h \n"
                               "text_key_minutes,{0}m \n"
                               "text_key_minute_under,soon\n"
                               "text_key_ui_defore_accept,Receive\n"
                               "text_key_ui_info_confirm,View\n"
                               "text_key_gift,Gift\n"
                               "text_key_event,Event {0}\n"
                               "text_key_res_gold,Gold\n"
                               "text_key_res_odin,Odin\n"
                               "text_key_res_key,Daily key\n";

using eTab = JQ_LetterBoxCtrl::eLetterTabType;

class MailBoxTest : public MailScreenTest {
protected:
    // Has to run before mails are loaded or the box is opened. The default send-gold values give
    // the fee checked below: 5 for each 10,000 sent. The wrapper passes a fatal failure in
    // StartScreen on, since such a failure leaves just the function it happens in.
    void Start(const std::vector<std::string>& vSendGold = {"10000", "5", "1000000"})
    {
        ASSERT_NO_FATAL_FAILURE(StartScreen({{"Prefabs/Test/screen", kMailScreen},
                                             {"Prefabs/UI/Common/popup_letterbox", LetterBox()},
                                             {"Prefabs/UI/Common/ui_listitem_letter", kRow},
                                             {"Prefabs/Test/notice", kNotice}},
                                            vSendGold, kTexts));
    }
    // Reports the mail load as complete, then takes the box from the screen. Mails a test wants
    // listed are loaded before this call. Without a box, m_vBoxObj becomes null and Listed and
    // Shown cannot be used, so the tests assert on the result first.
    Ref<JQ_LetterBoxCtrl> Open()
    {
        m_vScreen->OnLoadMailComplete();
        auto vBox = m_vScreen->a_vLetterBoxCTRL();
        m_vBoxObj = vBox ? vBox->GetObject() : nullptr;
        return vBox;
    }
    // The GUIDs of the listed rows, in list order.
    std::vector<std::int64_t> Listed() const
    {
        // A grid child without a row control or a mail is recorded as -1 instead of being skipped,
        // so a stray or unfilled row breaks the comparison.
        std::vector<std::int64_t> vGUIDs;
        for (const auto& vChild : m_vBoxObj->Find("Grid")->Children()) {
            auto vRow = vChild->GetComponent<JQ_LetterBoxListItemCtrl>();
            vGUIDs.push_back(vRow && vRow->a_vMail() ? vRow->a_vMail()->a_lGUID() : -1);
        }
        return vGUIDs;
    }
    bool Shown(const std::string& strPath) const { return m_vBoxObj->Find(strPath)->IsActiveSelf(); }
    // A row filled from one mail.
    Ref<engine::Object> RowOf(const MailRow& vFields)
    {
        auto vRow = Spawn("Prefabs/UI/Common/ui_listitem_letter");
        vRow->GetComponent<JQ_LetterBoxListItemCtrl>()->ResetItem(MakeMail(vFields),
                                                                  m_vScreen->a_vLetterBoxCTRL());
        return vRow;
    }

    // Set by Open; Listed and Shown look their paths up beneath it.
    Ref<engine::Object> m_vBoxObj;
};

TEST_F(MailBoxTest, MailsAreFiledByWhatTheyHoldAndEachTabListsItsOwn)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // Mails 1 to 4 share a type and differ by resource, which decides their tab. Mail 5 holds
    // resource 1 just as mail 1 does, but its type 100 sends it to the gift tab. Mails 6 and 7
    // turn up in none of the lists checked below, though the total still includes them.
    LoadMails({{{"GUID", "1"},
                {"Mail Type", "4"},
                {"Resource ID", "1"},
                {"Count", "500"},
                {"Expire Time", ExpireIn(10)}},
               {{"GUID", "2"},
                {"Mail Type", "4"},
                {"Resource ID", "101"},
                {"Count", "5"},
                {"Expire Time", ExpireIn(20)}},
               {{"GUID", "3"},
                {"Mail Type", "4"},
                {"Resource ID", "303"},
                {"Count", "1"},
                {"Expire Time", ExpireIn(30)}},
               {{"GUID", "4"},
                {"Mail Type", "4"},
                {"Resource ID", "201"},
                {"Count", "1"},
                {"Expire Time", ExpireIn(40)}},
               {{"GUID", "5"},
                {"Mail Type", "100"},
                {"Resource ID", "1"},
                {"Count", "1000"},
                {"Expire Time", ExpireIn(50)}},
               {{"GUID", "6"}, {"Mail Type", "4"}, {"Resource ID", "204"}, {"Count", "1"}},
               {{"GUID", "7"}, {"Mail Type", "4"}, {"Resource ID", "0"}, {"Count", "1"}}});
    auto vBox = Open();
    ASSERT_TRUE(vBox);

    // No tab has been selected yet, so this is the tab the box opens on by itself.
    EXPECT_EQ(vBox->a_eTabType(), eTab::Letter_Present);
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{1, 2}))
        << "gold and a mineral are presents, soonest first";
    EXPECT_EQ(TextOf(m_vBoxObj, "Count"), "7/300") << "every mail counts, filed or not";
    EXPECT_TRUE(Shown("AllGet"));
    // Marks: the tabs that hold mail; nothing is ever filed under minerals or summons here.
    const std::vector<bool> vMarks = {true, false, true, true, false, true};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Shown("T" + std::to_string(i) + "/N"), vMarks[i]) << "tab " << i;
    }

    // Tabs are selected by their object, not by index. Besides filling the list, the change has to
    // move the selection mark from T0 to T5.
    vBox->SelectTab(m_vBoxObj->Find("T5"));
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{5}));
    EXPECT_TRUE(Shown("T5/S"));
    EXPECT_FALSE(Shown("T0/S"));
    EXPECT_FALSE(Shown("AllGet")) << "gifts are decided one by one";
    vBox->SelectTab(m_vBoxObj->Find("T2"));
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{3}));
    EXPECT_TRUE(Shown("AllGet"));
    vBox->SelectTab(m_vBoxObj->Find("T3"));
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{4}));
}

TEST_F(MailBoxTest, ReceiveAllSelectsTheTabsRowsAndDropsAnEarlierStonePick)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // Mails 11 and 12 belong to the tab the box opens on, while 13, with resource 303, belongs to
    // another. Receive-all must therefore select 11 and 12 and leave 13 out.
    LoadMails({{{"GUID", "11"}, {"Resource ID", "1"}, {"Count", "5"}, {"Expire Time", ExpireIn(10)}},
               {{"GUID", "12"}, {"Resource ID", "2"}, {"Count", "5"}, {"Expire Time", ExpireIn(20)}},
               {{"GUID", "13"}, {"Resource ID", "303"}, {"Count", "5"}}});
    auto vBox = Open();
    ASSERT_TRUE(vBox);
    // Plants a pick left over from some other mail, so that the 0 expected after GetAllMailReward
    // proves it was dropped.
    m_vMailMGR->a_iSelectID(901);
    vBox->GetAllMailReward();
    EXPECT_EQ(m_vMailMGR->a_lSelectedGUIDs(), (std::vector<std::int64_t>{11, 12}));
    EXPECT_EQ(m_vMailMGR->a_iSelectID(), 0) << "the pick belonged to another mail";
}

TEST_F(MailBoxTest, AMailThatExpiresWhileTheBoxIsOpenLeavesItsList)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // ExpireIn counts in minutes, so 0.5 / 60 is half a second, while mail 22 has an hour left.
    LoadMails({{{"GUID", "21"}, {"Resource ID", "1"}, {"Count", "5"}, {"Expire Time", ExpireIn(0.5 / 60.0)}},
               {{"GUID", "22"}, {"Resource ID", "1"}, {"Count", "5"}, {"Expire Time", ExpireIn(60)}}});
    ASSERT_TRUE(Open());
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{21, 22}));
    // Runs well past the half second without reopening the box or selecting a tab, so the row and
    // the count have to change through the box's own updating.
    FramesFor(1.5);
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{22}));
    EXPECT_EQ(TextOf(m_vBoxObj, "Count"), "1/300");
}

TEST_F(MailBoxTest, ARowShowsItsCaptionAmountTimeAndButton)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Open());
    // strButton is not compared with a shown text. It chooses the expected key: "View" stands for
    // the confirm key and anything else for the accept key.
    struct Case {
        MailRow vFields;
        std::string strMessage;
        std::string strQuantity;
        std::string strButton;
    };
    // Types 100 and 101 must both ask for a view, but the fee line belongs to 100. The count 12345
    // reads "12K" on the type 102 gold row and "12,345" on the type 4 row with resource 2, while
    // the message spells it out in full both times. "Event {0}" takes the mail's title, and a type
    // name that is no text key, "plain words", appears as it is.
    const std::vector<Case> vCases = {
        // A gift whose receiver pays: one line, the caption set off from the amount, then
        // the fee (30,000 / 10,000 x 5).
        {{{"Mail Type", "100"},
          {"Mail Type Name", "text_key_gift"},
          {"Resource ID", "1"},
          {"Count", "30000"}},
         "Gift: Gold 30000\nFee 15",
         "30K",
         "View"},
        {{{"Mail Type", "101"}, {"Mail Type Name", "text_key_gift"}, {"Resource ID", "1"}, {"Count", "999"}},
         "Gift\nGold 999",
         "999",
         "View"},
        {{{"Mail Type", "102"},
          {"Mail Type Name", "text_key_gift"},
          {"Resource ID", "1"},
          {"Count", "12345"}},
         "Gift\nGold 12345",
         "12K",
         "Receive"},
        {{{"Mail Type", "4"},
          {"Mail Type Name", "text_key_event"},
          {"Title", "May"},
          {"Resource ID", "2"},
          {"Count", "12345"}},
         "Event May\nOdin 12345",
         "12,345",
         "Receive"},
        {{{"Mail Type", "4"}, {"Mail Type Name", "plain words"}, {"Resource ID", "303"}, {"Count", "2"}},
         "plain words\nDaily key x2",
         "2",
         "Receive"},
    };
    for (const auto& vCase : vCases) {
        // Each case gets a new row, so nothing shown by an earlier case can carry over.
        auto vRow = RowOf(vCase.vFields);
        EXPECT_EQ(TextOf(vRow, "Message"), vCase.strMessage);
        EXPECT_EQ(TextOf(vRow, "Quantity"), vCase.strQuantity) << vCase.strMessage;
        EXPECT_EQ(vRow->Find("Button")->GetComponent<engine::Localize>()->Key(),
                  vCase.strButton == "View" ? "text_key_ui_info_confirm" : "text_key_ui_defore_accept")
            << vCase.strMessage;
    }

    // The unit texts end in a blank of their own (as the shipped ones do): every part
    // is parted from the next by one blank, and an empty part leaves no gap.
    const std::vector<std::pair<double, std::string>> vLeft = {
        {6 * 1440 + 22 * 60 + 37.5, "6 days 22h 37m"},
        {2 * 1440 + 5.5, "2 days 5m"},
        {3 * 60 + 0.5, "3h"},
        {0.5, "soon"},
    };
    // The extra half minute in each case keeps the result steady: the time that passes between
    // making the mail and filling the row cannot pull 37 minutes down to 36. Zero parts drop out,
    // so 2 days and 5 minutes shows no hours, and less than a whole minute reads "soon".
    for (const auto& [dMinutes, strText] : vLeft) {
        EXPECT_EQ(TextOf(RowOf({{"Resource ID", "1"}, {"Expire Time", ExpireIn(dMinutes)}}), "Time"),
                  strText);
    }
    // A mail without an expire time still shows a time counted in days; the exact number is left
    // open.
    EXPECT_NE(TextOf(RowOf({{"Resource ID", "1"}}), "Time").find(" days "), std::string::npos);
}

TEST_F(MailBoxTest, WithoutTheSendGoldRowAGiftShowsNoFee)
{
    // The braces pass an empty list and do not fall back on the default values, so the screen
    // starts without send-gold data.
    ASSERT_NO_FATAL_FAILURE(Start({}));
    ASSERT_TRUE(Open());
    auto vRow = RowOf({{"Mail Type", "100"},
                       {"Mail Type Name", "text_key_gift"},
                       {"Resource ID", "1"},
                       {"Count", "30000"}});
    // The fee line stays and reads 0, where the same mail costs 15 with the row present.
    EXPECT_EQ(TextOf(vRow, "Message"), "Gift: Gold 30000\nFee 0");
}

TEST_F(MailBoxTest, TheNoticeNamesItsKindOnceAndNoKindRemovesIt)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    auto vNotice = Spawn("Prefabs/Test/notice");
    m_vAccount->a_iLevelupMail(2);
    // The kind is read from the account and passed by the caller, and ResetCTRL then sets the
    // account's value back to 0. That is what keeps the same notice from being given twice.
    vNotice->GetComponent<JQ_MailPreviewMsgCtrl>()->ResetCTRL(m_vAccount->a_iLevelupMail(), 5.0f);
    EXPECT_EQ(vNotice->Find("Label")->GetComponent<engine::Localize>()->Key(),
              "text_key_ui_mail_preview_msg_01");
    EXPECT_FLOAT_EQ(vNotice->GetComponent<JQ_TimerCtrl>()->a_vTimer().a_fTime(), 5.0f);
    EXPECT_EQ(m_vAccount->a_iLevelupMail(), 0) << "told once";

    // The account now holds 0, so this second call is the case without a kind, made on a notice
    // that is already showing.
    vNotice->GetComponent<JQ_MailPreviewMsgCtrl>()->ResetCTRL(m_vAccount->a_iLevelupMail(), 5.0f);
    Frames(1);
    // The reference turns false once its object is gone, which is why a frame is run before the
    // check.
    EXPECT_FALSE(vNotice) << "no kind, no notice";
}

} // namespace
} // namespace solvane::testing
