// The chat displays of a screen: the preview box, the notice banner and the chat
// window's list, each fed by the chat log as lines arrive.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/packets/CS_CHAT_ACK.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_ChatInfo.h"
#include "game/social/JQ_ChatItemCtrl.h"
#include "game/social/JQ_ChatNoticeCtrl.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/social/JQ_WhisperRoom.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/UiTest.h"

namespace {

using namespace solvane::testing;

// Each filter key comes in two forms: the plain one fills the name label and the "_msg" one the
// message label. "[News]{0}" has no space before its placeholder, so with nothing to fill in it
// reads exactly "[News]", which the first test compares against.
constexpr const char* kTable = "KEY,English\n"
                               "text_key_chat_filter_area,[Area] {0}\n"
                               "text_key_chat_filter_channel,[Channel] {0}\n"
                               "text_key_chat_filter_guild,[Guild] {0}\n"
                               "text_key_chat_filter_world,[World] {0}\n"
                               "text_key_chat_filter_whisper,[Whisper] {0}\n"
                               "text_key_chat_filter_area_msg,{0}\n"
                               "text_key_chat_filter_channel_msg,{0}\n"
                               "text_key_chat_filter_guild_msg,{0}\n"
                               "text_key_chat_filter_world_msg,{0}\n"
                               "text_key_chat_filter_whisper_msg,{0}\n"
                               "text_key_chat_filter_show_off,[News]{0}\n"
                               "text_key_chat_filter_show_off_msg,{0}\n"
                               "text_key_chat_filter_show_off_notice_msg,[Notice] {0}\n"
                               "text_key_chat_notice,Notice\n"
                               "text_key_chat_notice_msg,{0}\n"
                               "text_key_chat_datetime,{0}m ago\n"
                               "text_key_chat_guild,Guild\n"
                               "text_key_ui_inven_tab_all,All\n";

// strExtra is spliced straight in after the last field, still inside the "fields" object, so it
// must be empty or begin with a comma, as in `, "m_text": "-"`. The closing brackets after it end
// the fields, the component, the component list and the node, in that order.
std::string LabelNode(const std::string& strName, const std::string& strExtra = {})
{
    return R"({"name": ")" + strName + R"(", "components": [{"class": "Label", "fields": {"m_fontSize": 20,
             "m_pivot": 3, "m_overflow": 2)" +
           strExtra + "}}]}";
}

// A screen with a preview of three lines in a box 100 wide, and a notice banner.
constexpr const char* kScreen = R"({"name": "Screen", "components": [{"class": "JQ_UIBase",
  "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups"}}],
  "children": [{"name": "Popups"}, {"name": "Root", "children": [
    {"name": "Preview", "components": [{"class": "JQ_ChatPreViewCtrl", "fields": {
       "m_vChatLabel": ["#Root/Preview/N0:Label", "#Root/Preview/N1:Label", "#Root/Preview/N2:Label"],
       "m_vChatMsg": ["#Root/Preview/Clip/M0:Label", "#Root/Preview/Clip/M1:Label", "#Root/Preview/Clip/M2:Label"],
       "m_vPanel": "#Root/Preview/Clip:Panel", "m_vPlunderOBJ": "", "m_vPlunderOBJOutline": ""}}],
     "children": [@N0, @N1, @N2, {"name": "Clip", "components": [{"class": "Panel", "fields":
       {"m_clipping": 1, "m_clipRegion": [0, 0, 100, 60]}}], "children": [@M0, @M1, @M2]}]},
    {"name": "Notice", "components": [{"class": "JQ_ChatNoticeCtrl", "fields": {
       "m_vLabel": ["#Root/Notice/Back/Title:Label", "#Root/Notice/Back/Message:Label"],
       "m_vBack": "#Root/Notice/Back:Sprite"}}],
     "children": [{"name": "Back", "active": false, "components": [{"class": "Sprite"}],
       "children": [@Title, @Message]}]}]}]})";

// References are paths that start below the template's own root, so "#Message:Label" is the Label
// on the child Message, while "#:TouchCollider" has an empty path and means the component on the
// root itself. The @ marks are not JSON and must pass through Fill before the template is used.
constexpr const char* kRow = R"({"name": "ui_chat_item", "components": [{"class": "TouchCollider"},
  {"class": "JQ_ChatItemCtrl", "fields": {"m_vChatItem": "#Message:Label", "m_vTargetNickName": "#Target:Label",
   "m_vMyNickName": "#Mine:Label", "m_vDateTime": "#Time:Label", "m_vUI": "", "m_vCollider": "#:TouchCollider"}}],
  "children": [@RowMessage, @Target, @Mine, @Time]})";

// Header and Older start inactive, so a test that finds Older active knows the window switched it
// on. The objects named here are looked up by the tests as well: Rows reads Table, and other tests
// read Current and Older.
constexpr const char* kWindow = R"({"name": "popup_chat", "components": [{"class": "Panel", "fields":
  {"m_clipping": 1, "m_clipRegion": [0, 0, 800, 300]}}, {"class": "ScrollView"},
  {"class": "JQ_ChatCtrl", "fields": {"m_vTable": "#Table:Table", "m_vScroll": "#:ScrollView", "m_vPanel": "#:Panel",
   "m_vCurrentFilterLabel": "#Current:Label", "m_vWhisperTargetSet": "#Header", "m_vWhisperPrevList": "#Older"}}],
  "children": [{"name": "Table", "components": [{"class": "Table"}]}, @Current, {"name": "Header", "active": false},
    {"name": "Older", "active": false}]})";

// Turns the @ marks of a template into label nodes, for example @Mine into a node named "Mine". A
// new mark in a template also has to be added to the list of names below, or it stays in the text
// and breaks the JSON.
std::string Fill(std::string strJSON)
{
    // A row measures one line of its message when it is made.
    if (const auto at = strJSON.find("@RowMessage"); at != std::string::npos) {
        // The node is named "Message" like the banner's, but it carries a text and a height of 23.
        // That height is the iOne which the row placement test calculates with, so the two numbers
        // have to change together.
        strJSON.replace(at, std::string("@RowMessage").size(),
                        LabelNode("Message", R"(, "m_text": "-", "m_height": 23)"));
    }
    for (const char* strName :
         {"N0", "N1", "N2", "M0", "M1", "M2", "Title", "Message", "Target", "Mine", "Time", "Current"}) {
        const std::string strMark = std::string("@") + strName;
        // The search starts from the front again after each replacement. It ends because a label
        // node contains no @ mark; a replacement that held its own mark would keep this loop
        // running forever.
        for (auto at = strJSON.find(strMark); at != std::string::npos; at = strJSON.find(strMark)) {
            strJSON.replace(at, strMark.size(), LabelNode(strName));
        }
    }
    return strJSON;
}

// Makes a line without logging it; a display sees it once the test hands it to AddChatLog. With
// GROUP_TYPE::COUNT the show type decides the kind: None is a world line, Item a show-off line and
// Announce an announcement.
Shared<JQ_ChatInfo> Line(GROUP_TYPE eType, const std::string& strMSG, const std::string& strWriter = "Ann",
                         SHOW_TYPE eShowType = SHOW_TYPE::None)
{
    auto vChat = Shared<JQ_ChatInfo>::Make();
    vChat->a_eType(eType);
    vChat->a_strMSG(strMSG);
    vChat->a_strWritter(strWriter);
    vChat->a_eShowType(eShowType);
    return vChat;
}

// The same kind of announcement as a packet, for tests that give it to the banner directly through
// ReceiveCS_MSG and so leave the chat log out of it.
Shared<CS_CHAT_ACK> Notice(const std::string& strText)
{
    auto vMSG = Shared<CS_CHAT_ACK>::Make();
    vMSG->eType = GROUP_TYPE::COUNT;
    vMSG->eShowType = SHOW_TYPE::Announce;
    vMSG->strChat = strText;
    return vMSG;
}

// Each test gets a freshly spawned screen and an emptied chat manager, feeds lines or notices in,
// and reads the result back from the labels by path. The helpers look everything up from m_vScreen
// at the time of the call, so they follow a test that replaces the screen.
class ChatDisplaysTest : public UiTest {
protected:
    // The order matters: the texts and templates have to be in place before the screen is spawned
    // from them, and a frame has to run before the current UI is asked for. A failed ASSERT here
    // keeps the test body from running.
    void SetUp() override
    {
        UseFreshPackageFolder();
        UiTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(kTable).Ok());
        UseTemplates({{"Prefabs/Test/screen", Fill(kScreen)},
                      {"Prefabs/UI/Common/ui_chat_item", Fill(kRow)},
                      {"Prefabs/UI/Common/popup_chat", Fill(kWindow)}});
        m_vScreen = Spawn("Prefabs/Test/screen");
        Frames(1);
        ASSERT_TRUE(JQ_UIBase::a_vCurrentUI());
        m_vChatMGR = JQ_ChattingMGR::a_inst();
        ASSERT_TRUE(m_vChatMGR);
        // The log, the kept notice and the chosen view belong to the manager and not to the
        // screen, so they are reset by hand. Otherwise a line from before could take a preview
        // slot or a window row.
        m_vChatMGR->a_vChatLog().clear();
        m_vChatMGR->a_vChatNoticeLog(nullptr);
        // COUNT serves as the view of all lines here, the same value the window's All button sets.
        m_vChatMGR->a_eCurrentChatViewType(GROUP_TYPE::COUNT);
    }

    // Gives null when the path leads to no object, so a caller that uses the label directly relies
    // on the path being right.
    Ref<engine::Label> LabelAt(const std::string& strPath) const
    {
        auto vObject = m_vScreen->Find(strPath);
        return vObject ? vObject->GetComponent<engine::Label>() : nullptr;
    }

    std::string Text(const std::string& strPath) const
    {
        auto vLabel = LabelAt(strPath);
        return vLabel ? vLabel->Text() : "<none>";
    }

    Ref<JQ_ChatNoticeCtrl> Banner() const
    {
        // The Notice node must exist, since the result of Find is used unchecked.
        return m_vScreen->Find("Root/Notice")->GetComponent<JQ_ChatNoticeCtrl>();
    }

    // The messages of the chat window's rows, top to bottom.
    std::vector<std::string> Rows() const
    {
        // Without an open window or a table the list stays empty, just as for a window with no
        // rows. Tests therefore assert that the window exists before they trust an empty result.
        std::vector<std::string> vTexts;
        auto vWindow = JQ_UIBase::a_vCurrentUI()->a_vChattingCTRL();
        auto vTable = vWindow ? vWindow->GetObject()->Find("Table") : nullptr;
        for (const auto& vRow : vTable ? vTable->Children() : std::vector<Ref<engine::Object>>()) {
            // Tests read the rows right after a change, with no frame in between, so children
            // already marked as destroyed are left out of the count.
            if (vRow && !vRow->IsDestroyed()) {
                vTexts.push_back(vRow->Find("Message")->GetComponent<engine::Label>()->Text());
            }
        }
        return vTexts;
    }

    Ref<engine::Object> m_vScreen;
    Ref<JQ_ChattingMGR> m_vChatMGR;
};

// Four lines are logged for three slots, yet none falls off, because the announcement takes no
// slot. From the newest down, the slots hold the whisper, the show-off line and the channel line.
TEST_F(ChatDisplaysTest, ThePreviewShowsTheNewestLineFirstAndLeavesAnnouncementsToTheBanner)
{
    m_vChatMGR->AddChatLog(Line(GROUP_TYPE::CHAT_CHANNEL, "hello", "Ann"));
    m_vChatMGR->AddChatLog(Line(GROUP_TYPE::COUNT, "Bo found a blade", "Bo", SHOW_TYPE::Item));
    m_vChatMGR->AddChatLog(Line(JQ_ChattingMGR::m_eWhisperGroup, "psst", "Cy"));
    m_vChatMGR->AddChatLog(Line(GROUP_TYPE::COUNT, "Maintenance at noon", "", SHOW_TYPE::Announce));

    EXPECT_EQ(Text("Root/Preview/N0"), "[Whisper] Cy");
    EXPECT_EQ(Text("Root/Preview/Clip/M0"), "psst");
    EXPECT_EQ(Text("Root/Preview/N1"), "[News]") << "a show-off line names no writer";
    EXPECT_EQ(Text("Root/Preview/Clip/M1"), "Bo found a blade");
    EXPECT_EQ(Text("Root/Preview/N2"), "[Channel] Ann");
    EXPECT_EQ(Text("Root/Preview/Clip/M2"), "hello");
    EXPECT_EQ(m_vChatMGR->a_vChatLog().size(), 4U) << "the announcement is still in the log";

    // The fifth line pushes the rest down by one: "psst" goes to slot 1, "Bo found a blade" to
    // slot 2, and "hello" leaves the preview.
    m_vChatMGR->AddChatLog(Line(GROUP_TYPE::COUNT, "all of you", "Di"));
    EXPECT_EQ(Text("Root/Preview/N0"), "[World] Di");
    EXPECT_EQ(Text("Root/Preview/Clip/M2"), "Bo found a blade") << "the oldest line falls off";
}

TEST_F(ChatDisplaysTest, ALineWiderThanTheBoxWaitsAtItsStartScrollsAndPausesThereAgainWhileAShortOneStays)
{
    // The short line goes in first, so the long one, being newer, lands in slot 0 and the short
    // one moves to slot 1.
    m_vChatMGR->AddChatLog(Line(GROUP_TYPE::CHAT_CHANNEL, "hi"));
    m_vChatMGR->AddChatLog(
        Line(GROUP_TYPE::CHAT_CHANNEL, "a line far too long to fit in the little preview box at once"));
    auto vLong = LabelAt("Root/Preview/Clip/M0");
    auto vShort = LabelAt("Root/Preview/Clip/M1");
    // The rest of the test depends on one line being wider than the box's 100 and the other
    // narrower, so the measured widths are checked first.
    ASSERT_GT(vLong->Width(), 100);
    ASSERT_LT(vShort->Width(), 100);

    // A new line first waits two seconds at its start, so that its beginning is read.
    Frames(60);
    EXPECT_FLOAT_EQ(vLong->GetObject()->LocalPosition().x, 0.0f) << "waiting at its start";
    // By now 181 frames have run: at 60 a second, a little over 120 for the wait and about 60 of
    // motion, which makes 35 units. The tolerance of 1.5 allows for two frames or so, at roughly
    // 0.58 units each.
    Frames(61 + 60);
    EXPECT_NEAR(vLong->GetObject()->LocalPosition().x, -35.0f, 1.5f) << "35 units a second";
    EXPECT_FLOAT_EQ(vShort->GetObject()->LocalPosition().x, 0.0f);

    // Once its end stands 50 inside the box's right edge, the line jumps back and waits
    // two seconds there (after the one frame of motion that starts every pass).
    const float fGone = static_cast<float>(vLong->Width()) - 100.0f + 50.0f;
    // 35 units of the way are already done. For a width of 400, fGone is 350, the remaining 315
    // units take 9 seconds or 540 frames, and two more frames carry the line past its jump back.
    Frames(static_cast<int>((fGone - 35.0f) / 35.0f * 60.0f) + 2);
    const float fRestart = vLong->GetObject()->LocalPosition().x;
    EXPECT_NEAR(fRestart, 0.0f, 1.0f);
    Frames(60);
    // Compared with fRestart and not with zero, because the one frame of motion may leave the line
    // slightly off its start.
    EXPECT_FLOAT_EQ(vLong->GetObject()->LocalPosition().x, fRestart) << "still waiting";
    // This makes 150 frames since the restart: 120 of waiting and about 30 of motion, or some 17
    // units, well beyond the 5 asked for.
    Frames(90);
    EXPECT_LT(vLong->GetObject()->LocalPosition().x, -5.0f) << "moving again after two seconds";
}

// The count stands for finished passes. It reads 4 during the fifth pass, and the end of that pass
// hides the banner and sets the count back to 0.
TEST_F(ChatDisplaysTest, TheBannerRunsANoticeFivePassesAndANewNoticeStartsTheCountAgain)
{
    auto vBanner = Banner();
    vBanner->ReceiveCS_MSG(Notice("first"), false);
    EXPECT_TRUE(m_vScreen->Find("Root/Notice/Back")->IsActiveSelf());
    EXPECT_EQ(Text("Root/Notice/Back/Title"), "Notice");
    EXPECT_EQ(Text("Root/Notice/Back/Message"), "first");
    EXPECT_TRUE(m_vChatMGR->a_vChatNoticeLog());

    // The second notice arrives in the middle of the first one's run, so the 0 that follows can
    // only come from a restart and not from a count that had never moved.
    ASSERT_TRUE(FramesUntil([] { return JQ_ChatNoticeCtrl::a_iScrollCount() == 3; }));
    vBanner->ReceiveCS_MSG(Notice("second"), false);
    EXPECT_EQ(JQ_ChatNoticeCtrl::a_iScrollCount(), 0);
    EXPECT_EQ(Text("Root/Notice/Back/Message"), "second");

    // Reaching 4 after the restart shows that the second notice gets its full run; had the old
    // count of 3 been kept, the banner would have closed after two more passes.
    ASSERT_TRUE(FramesUntil([] { return JQ_ChatNoticeCtrl::a_iScrollCount() == 4; }));
    ASSERT_TRUE(FramesUntil([this] { return !m_vScreen->Find("Root/Notice/Back")->IsActiveSelf(); }));
    EXPECT_EQ(JQ_ChatNoticeCtrl::a_iScrollCount(), 0);
    EXPECT_EQ(Text("Root/Notice/Back/Message"), "");
    // With the kept notice gone, a later banner has nothing to take up again.
    EXPECT_FALSE(m_vChatMGR->a_vChatNoticeLog()) << "the notice is done with";
}

// The notice is kept by the chat manager and the count is read through the class, so neither goes
// away with the destroyed screen. The new banner picks both up without receiving a packet.
TEST_F(ChatDisplaysTest, ABannerOnTheNextScreenGoesOnWithThePassesLeft)
{
    Banner()->ReceiveCS_MSG(Notice("carry on"), false);
    ASSERT_TRUE(FramesUntil([] { return JQ_ChatNoticeCtrl::a_iScrollCount() == 3; }));
    engine::Object::Destroy(m_vScreen);
    // A frame runs between destroying the old screen and spawning the new one, so that the two do
    // not overlap.
    Frames(1);

    m_vScreen = Spawn("Prefabs/Test/screen");
    Frames(1);
    EXPECT_EQ(Text("Root/Notice/Back/Message"), "carry on");
    EXPECT_EQ(JQ_ChatNoticeCtrl::a_iScrollCount(), 3);
    // Three of the five passes were made on the old screen, so the new banner hides after the two
    // that are left.
    ASSERT_TRUE(FramesUntil([this] { return !m_vScreen->Find("Root/Notice/Back")->IsActiveSelf(); }));
}

// Text that the client names by key follows the language, while text typed by a player or sent by
// the server stays as it came. The labels around both kinds change with the language.
TEST_F(ChatDisplaysTest, ALanguageSwitchRereadsThePreviewsLinesAndTheNoticeOnShow)
{
    ASSERT_TRUE(engine::Localization::Load("KEY,한국어,English\n"
                                           "text_key_chat_filter_world,[전체] {0},[World] {0}\n"
                                           "text_key_chat_filter_world_msg,{0},{0}\n"
                                           "text_key_chat_notice,공지,Notice\n"
                                           "text_key_chat_notice_msg,{0},{0}\n"
                                           "text_key_war,약탈이 시작됐습니다,The plunder has begun\n")
                    .Ok());
    // The language is picked by the heading of its column in the table.
    engine::Localization::SetLanguage("한국어");
    auto vLine = Line(GROUP_TYPE::COUNT, "", "");
    // The message holds the key and not the finished sentence, which is what lets the same logged
    // line be written again in another language.
    vLine->a_strMSG(JQ_ChatText::Key("text_key_war"));
    m_vChatMGR->AddChatLog(vLine);
    m_vChatMGR->AddChatLog(Line(GROUP_TYPE::COUNT, "안녕", "Bo"));
    Banner()->ReceiveCS_MSG(Notice("점검 안내"), false);
    // One pass is awaited first, so that the later check for 1 can tell a kept count from one that
    // the switch set back to 0.
    ASSERT_TRUE(FramesUntil([] { return JQ_ChatNoticeCtrl::a_iScrollCount() == 1; }));
    EXPECT_EQ(Text("Root/Preview/Clip/M1"), "약탈이 시작됐습니다");

    engine::Localization::SetLanguage("English");
    // No frame runs between the switch and these checks, so the displays must rewrite their labels
    // during SetLanguage itself. The space at the end remains because the line has an empty
    // writer.
    EXPECT_EQ(Text("Root/Preview/N1"), "[World] ");
    EXPECT_EQ(Text("Root/Preview/Clip/M1"), "The plunder has begun")
        << "the client's own line, written again";
    EXPECT_EQ(Text("Root/Preview/N0"), "[World] Bo");
    EXPECT_EQ(Text("Root/Preview/Clip/M0"), "안녕") << "a player's line stays as written";
    EXPECT_EQ(Text("Root/Notice/Back/Title"), "Notice");
    EXPECT_EQ(Text("Root/Notice/Back/Message"), "점검 안내") << "the server's text is the server's";
    EXPECT_EQ(JQ_ChatNoticeCtrl::a_iScrollCount(), 1) << "the passes made still count";

    // The chat window opened after the switch lists the line in English too.
    JQ_UIBase::a_vCurrentUI()->OpenChattingCTRL();
    Frames(1);
    ASSERT_TRUE(JQ_UIBase::a_vCurrentUI()->a_vChattingCTRL());
    // The window lists the oldest line at the top, the reverse of the preview, where the newest
    // comes first.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"The plunder has begun", "안녕"}));
}

TEST_F(ChatDisplaysTest, TheWindowListsTheLinesOfItsViewWithWorldLinesInEveryView)
{
    m_vChatMGR->AddChatLog(Line(GROUP_TYPE::CHAT_GUILD, "guild line"));
    m_vChatMGR->AddChatLog(Line(GROUP_TYPE::CHAT_CHANNEL, "channel line"));
    m_vChatMGR->AddChatLog(Line(GROUP_TYPE::COUNT, "world line"));
    // The view is chosen before the window opens, so this checks the list built on opening; the
    // lines logged further down check what is added to an open window.
    m_vChatMGR->a_eCurrentChatViewType(GROUP_TYPE::CHAT_GUILD);
    m_vChatMGR->a_eCurrentChatInputType(GROUP_TYPE::CHAT_GUILD);

    JQ_UIBase::a_vCurrentUI()->OpenChattingCTRL();
    Frames(1);
    ASSERT_TRUE(JQ_UIBase::a_vCurrentUI()->a_vChattingCTRL());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"guild line", "world line"}));
    // The window is opened under the object that the screen names as m_vPopupUIs, hence the path
    // through Popups.
    EXPECT_EQ(Text("Popups/popup_chat/Current"), "Guild");

    m_vChatMGR->AddChatLog(Line(GROUP_TYPE::CHAT_CHANNEL, "not for this view"));
    m_vChatMGR->AddChatLog(Line(GROUP_TYPE::CHAT_GUILD, "new guild line"));
    // The rows are read without running a frame, so a logged line has to reach the open window
    // within AddChatLog. The channel line is left out and the guild line joins at the bottom.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"guild line", "world line", "new guild line"}));

    // The whisper view without an open room lists rooms, not lines.
    JQ_UIBase::a_vCurrentUI()->a_vChattingCTRL()->OnWhisperMode();
    m_vChatMGR->AddChatLog(Line(JQ_ChattingMGR::m_eWhisperGroup, "psst"));
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(m_vChatMGR->a_eCurrentChatViewType(), JQ_ChattingMGR::m_eWhisperGroup);
}

// The player's own line stands on the right with the time left of the name; another's is its mirror.
TEST_F(ChatDisplaysTest, ARowPlacesItsNameAndTimeOnTheWritersSide)
{
    for (const bool bMine : {true, false}) {
        auto vRow = Spawn("Prefabs/UI/Common/ui_chat_item");
        // This frame lets the row measure its one-line text "-". It has to come before SetLog, or
        // the height for one line would be taken from the two-line message.
        Frames(1);
        auto vItem = vRow->GetComponent<JQ_ChatItemCtrl>();
        auto Label = [&](const char* strName) { return vRow->Find(strName)->GetComponent<engine::Label>(); };
        vItem->SetLog("text_key_chat_filter_channel_msg", "two\nlines");
        // Both names get a leftover text, so that the check for an empty name on the other side
        // proves the row clears it.
        Label("Mine")->SetText("old");
        Label("Target")->SetText("old");
        Frames(1); // the message is measured by layout
        const int iLines = vItem->CalcLineCount();
        ASSERT_EQ(iLines, 2);

        if (bMine) {
            vItem->SetMyChatPosition("Ann");
        } else {
            vItem->SetTargetChatPosition("Bo");
        }
        auto vName = Label(bMine ? "Mine" : "Target");
        auto vOther = Label(bMine ? "Target" : "Mine");
        auto vTime = Label("Time");
        const int iOne = 23; // the message height the row measured when made
        EXPECT_EQ(Label("Message")->Alignment(),
                  bMine ? engine::TextAlignment::Right : engine::TextAlignment::Left);
        EXPECT_EQ(vName->Text(), bMine ? "Ann" : "Bo");
        EXPECT_EQ(vOther->Text(), "");
        const glm::vec3 vNamePos = vName->GetObject()->LocalPosition();
        // The divisions are between whole numbers: with 2 lines and a height of 23 this is 2 * 11
        // - 5 = 17. Calculated in floats it would be 17.25 and the comparison would fail.
        EXPECT_FLOAT_EQ(vNamePos.y, static_cast<float>(iLines * (iOne / 2) - iOne / 4)) << bMine;
        // The time stands off by the widths of both labels together. A name 30 wide and a time 20
        // wide put it at -50 for the player's own line and at 50 for another's.
        const float fBeside = static_cast<float>(vName->Width() + vTime->Width());
        EXPECT_FLOAT_EQ(vTime->GetObject()->LocalPosition().x, bMine ? -fBeside : fBeside) << bMine;
        EXPECT_FLOAT_EQ(vTime->GetObject()->LocalPosition().y, vNamePos.y) << bMine;
        engine::Object::Destroy(vRow);
    }
}

// A room with messages numbered from the oldest, each written by the partner.
TEST_F(ChatDisplaysTest, AnOpenRoomListsItsMessagesOffersOlderOnesFromAFullPageAndIsClearedOnLeaving)
{
    JQ_UIBase::a_vCurrentUI()->OpenChattingCTRL();
    Frames(1);
    auto vWindow = JQ_UIBase::a_vCurrentUI()->a_vChattingCTRL();
    ASSERT_TRUE(vWindow);
    auto vOlder = vWindow->GetObject()->Find("Older");
    ASSERT_TRUE(vOlder);

    // The two counts lie on either side of a full page of 20: with 19 messages there is no offer
    // of older ones, with 20 there is.
    for (const int iCount : {19, 20}) {
        auto vRoom = Shared<JQ_WhisperRoom>::Make();
        vRoom->a_lTargetNo(700);
        vRoom->a_strFinalNickName("Cy");
        for (int i = 0; i < iCount; ++i) {
            auto vWhisper = Shared<JQ_Whisper>::Make();
            vWhisper->a_lUniqueID(100 + i);
            vWhisper->a_strNickName("Cy");
            vWhisper->a_strMSG("m" + std::to_string(i));
            vRoom->a_vWHISPERs().push_back(vWhisper);
        }
        // The room from the previous round is removed, so that the manager knows just the one
        // under test, filed under its partner's number.
        m_vChatMGR->a_dicWHISPERROOMs().clear();
        m_vChatMGR->a_dicWHISPERROOMs().try_emplace(700, vRoom);
        // The room starts out as new without being told to, which gives the later check for 0 its
        // meaning.
        ASSERT_EQ(vRoom->a_btNew(), 1);

        // The order counts: whisper mode without a chosen room shows the list of rooms, so the
        // room is selected next, and its messages are listed last.
        vWindow->OnWhisperMode();
        vWindow->a_vSelcetWhisperRoom(vRoom);
        vWindow->ResetWhisperList(vRoom);
        const auto vRows = Rows();
        ASSERT_EQ(vRows.size(), static_cast<std::size_t>(iCount));
        EXPECT_EQ(vRows.front(), "m0");
        EXPECT_EQ(vRows.back(), "m" + std::to_string(iCount - 1));
        EXPECT_EQ(vRoom->a_btNew(), 0) << "showing the room reads it";
        EXPECT_EQ(vOlder->IsActiveSelf(), iCount == 20) << iCount << " messages";

        // Another view leaves whisper mode and lets the room's messages go.
        vWindow->OnClickAllButton();
        EXPECT_FALSE(vWindow->a_bWhisperMode());
        EXPECT_FALSE(vWindow->a_vSelcetWhisperRoom());
        // The test shares the room with the manager and the window, so it can see that the message
        // list itself was emptied and not merely the rows on screen.
        EXPECT_TRUE(vRoom->a_vWHISPERs().empty());
        EXPECT_FALSE(vOlder->IsActiveSelf());
        EXPECT_EQ(m_vChatMGR->a_eCurrentChatViewType(), GROUP_TYPE::COUNT);
    }
}

} // namespace
