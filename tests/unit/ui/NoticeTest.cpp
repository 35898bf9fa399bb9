/*
 * Hands server packets to the screen's base class by direct calls and checks what comes of them:
 * chat log lines, announcements, the boss and battle records and the maintenance banner. The
 * fixture spawns a small screen with a popup layer and an announcement grid, links the
 * announcement control to it and keeps the chat manager. Boss and Status build packets; Lines and
 * AnnouncementsShown read the results back. Many checks need no frame at all, while scrolling and
 * the countdown advance with Frames.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/hub/JQ_BattleSchedule.h"
#include "game/hub/JQ_BattleScheduleType.h"
#include "game/hub/JQ_SubjugateBossAppear.h"
#include "game/net/packets/CC_ARENAGIVEUP.h"
#include "game/net/packets/CC_CHAT.h"
#include "game/net/packets/CC_PROTOCOL.h"
#include "game/net/packets/CS_BATTLEFIELDSTATUS_ACK.h"
#include "game/net/packets/CS_BOSSSPAWN_ACK.h"
#include "game/net/packets/CS_BROADCASTING.h"
#include "game/social/JQ_ChatInfo.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/ui/JQ_BMInfoMessageCtrl.h"
#include "game/ui/JQ_BMInfoMessageItemCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

// The hour and minute texts end in a space and the seconds text does not, because the parts are
// joined as they stand: 3725 s gives "1h " + "2m " + "5s".
constexpr const char* kTable = "KEY,English\n"
                               "text_key_hours,{0}h \n"
                               "text_key_minutes,{0}m \n"
                               "text_key_seconds,{0}s\n"
                               "text_key_ui_battle_status_msg0,Battle over\n"
                               "text_key_ui_battle_status_msg1,Battle in {0}\n"
                               "text_key_ui_battle_status_msg2,Battle ends in {0}\n"
                               "text_key_auto_update_02,Maintenance in {0}\n";

class NoticeTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(kTable).Ok());
        // The tests spawn only the first of these templates themselves. The other two are asked
        // for by the code under test, so their paths must stay as that code spells them.
        UseTemplates({
            {"Prefabs/Test/screen", R"({"name": "Screen", "components": [{"class": "JQ_UIBase",
                "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups"}}],
              "children": [{"name": "Root"}, {"name": "Popups"},
                {"name": "Announce", "components": [{"class": "JQ_BMInfoMessageCtrl",
                    "fields": {"m_vScrollView": null, "m_vGrid": "#Announce/Grid"}}],
                 "children": [{"name": "Grid", "components": [{"class": "Grid"}]}]}]})"},
            {"Prefabs/UI/Common/ui_item_announce", R"({"name": "ui_item_announce",
                "components": [{"class": "Panel", "fields": {"m_clipping": 1, "m_clipRegion": [0, 0, 200, 40]}},
                               {"class": "JQ_BMInfoMessageItemCtrl",
                                "fields": {"m_vMsgLabel": "#Text", "m_vPanel": "#", "m_fMaxStopTime": 1}}],
                "children": [{"name": "Text", "components": [{"class": "Label", "fields": {"m_overflow": 2}}]}]})"},
            {"Prefabs/Base/UI/Common/popup_autoupdate_msg", R"({"name": "popup_autoupdate_msg",
                "components": [{"class": "JQ_AutoUpdateMsgCtrl", "fields": {"m_vMsg": "#Text"}}],
                "children": [{"name": "Text", "components": [{"class": "Label"}]}]})"},
        });
        auto vObject = Spawn("Prefabs/Test/screen");
        ASSERT_TRUE(vObject);
        m_vScreen = vObject->GetComponent<JQ_UIBase>();
        // The template does not link the announcement control to the screen, so this has to happen
        // before a test checks for announcements.
        m_vScreen->a_vBMInfoCTRL(vObject->Find("Announce")->GetComponent<JQ_BMInfoMessageCtrl>());
        m_vChatMGR = JQ_ChattingMGR::a_inst();
        ASSERT_TRUE(m_vChatMGR);
    }

    // Asks each entry for its text anew, so the result follows the language set at the time of the
    // call. The oldest line comes first.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> vLines;
        for (const auto& vChat : m_vChatMGR->a_vChatLog()) {
            vLines.push_back(vChat->a_strMSG());
        }
        return vLines;
    }

    // In the tests below, action 1 is an appearance and 0 a removal; a removal is sent with 0 for
    // map and channel.
    static Shared<CS_BOSSSPAWN_ACK> Boss(std::uint8_t btAction, int iMapID, int iChannel)
    {
        auto vMSG = Shared<CS_BOSSSPAWN_ACK>::Make();
        vMSG->btAction = btAction;
        vMSG->iMapID = iMapID;
        vMSG->iChannel = iChannel;
        return vMSG;
    }

    // The boss list may have any length here; the tests send none, two and three counts.
    static Shared<CS_BATTLEFIELDSTATUS_ACK> Status(std::uint8_t btStatus, int iSecond,
                                                   std::vector<int> vBosses)
    {
        auto vMSG = Shared<CS_BATTLEFIELDSTATUS_ACK>::Make();
        vMSG->btStatus = btStatus;
        vMSG->iSecond = iSecond;
        vMSG->lstBossCount = std::move(vBosses);
        return vMSG;
    }

    std::vector<std::string> AnnouncementsShown() const
    {
        std::vector<std::string> vShown;
        auto vGrid = m_vScreen->GetObject()->Find("Announce/Grid");
        for (const auto& vChild : vGrid->Children()) {
            // A dismissed line can stay among the children until a frame has run, so destroyed
            // ones are left out.
            if (!vChild->IsDestroyed()) {
                vShown.push_back(vChild->GetComponent<JQ_BMInfoMessageItemCtrl>()->a_strText());
            }
        }
        return vShown;
    }

    Ref<JQ_UIBase> m_vScreen;
    Ref<JQ_ChattingMGR> m_vChatMGR;
};

TEST_F(NoticeTest, BossNoticesOfAnUnknownActionOrRepeatedAreDropped)
{
    m_vScreen->OnCS_BOSSSPAWN_ACK(Boss(2, 30100, 7));
    ASSERT_TRUE(JQ_GameMGR::a_vSubjugateBossAppear()) << "the stage manager starts with an empty record";
    EXPECT_EQ(JQ_GameMGR::a_vSubjugateBossAppear()->m_btAction, 0) << "an action that names no notice";

    m_vScreen->OnCS_BOSSSPAWN_ACK(Boss(1, 30100, 200003));
    // Kept across the packets that follow: the record is changed in place, so this same pointer
    // shows the removal further down.
    auto vBoss = JQ_GameMGR::a_vSubjugateBossAppear();
    ASSERT_TRUE(vBoss);
    EXPECT_EQ(vBoss->m_btAction, 1);
    EXPECT_EQ(vBoss->m_iMapID, 30100);

    // The action decides, not the place: 1 follows 1, so the notice is dropped although its map
    // and channel are new.
    m_vScreen->OnCS_BOSSSPAWN_ACK(Boss(1, 30200, 5));
    EXPECT_EQ(vBoss->m_iMapID, 30100) << "a second appearance in a row is dropped";

    // A removal names no place: it reports the last spawn's.
    auto vRemoval = Boss(0, 0, 0);
    m_vScreen->OnCS_BOSSSPAWN_ACK(vRemoval);
    EXPECT_EQ(vBoss->m_btAction, 0);
    // The handler writes the last spawn's map and channel back into the packet it was given, which
    // held 0 for both.
    EXPECT_EQ(vRemoval->iMapID, 30100);
    EXPECT_EQ(vRemoval->iChannel, 200003);
    EXPECT_TRUE(Lines().empty()) << "no stage row for the map, so no line";
}

TEST_F(NoticeTest, BattlefieldStatusLinesOnlyForANewKnownStatus)
{
    m_vScreen->OnChangeBattleFieldStatus(Status(1, 3725, {}));
    // The seconds differ, 125 against 3725, yet no line is added, so it is the status byte that
    // makes a notice new.
    m_vScreen->OnChangeBattleFieldStatus(Status(1, 125, {}));
    EXPECT_EQ(Lines(), std::vector<std::string>{"Battle in 1h 2m 5s"}) << "the same status again adds none";

    m_vScreen->OnChangeBattleFieldStatus(Status(2, 59, {4, 5}));
    // Units that are zero are left out: 59 gives "59s" and not "0h 0m 59s".
    EXPECT_EQ(Lines().back(), "Battle ends in 59s");
    // Counts the packet does not name are 0, so {4, 5} becomes {4, 5, 0}.
    EXPECT_EQ(m_vScreen->a_iBattleFieldBossCount(), (std::array<int, 3>{4, 5, 0}));

    // A status byte the client does not know: the counts reset, nothing else changes.
    m_vScreen->OnChangeBattleFieldStatus(Status(9, 10, {1, 1, 1}));
    EXPECT_EQ(m_vScreen->a_iBattleFieldBossCount(), (std::array<int, 3>{0, 0, 0}));
    // This is the state that status 2 set before; the unknown 9 must not replace it.
    EXPECT_EQ(JQ_AccountCtrl::a_eBattleStatus(), JQ_BattleStatusType::start);
    EXPECT_EQ(Lines().size(), 2u);

    m_vScreen->OnChangeBattleFieldStatus(Status(0, 0, {}));
    EXPECT_EQ(Lines().back(), "Battle over");
}

TEST_F(NoticeTest, SystemLinesReadInTheLanguageOfTheMoment)
{
    // This table adds a Korean column. SetLanguage takes the names in the heading row.
    ASSERT_TRUE(engine::Localization::Load("KEY,한국어,English\n"
                                           "text_key_hours,{0}시간 ,{0}h \n"
                                           "text_key_minutes,{0}분 ,{0}m \n"
                                           "text_key_seconds,{0}초,{0}s\n"
                                           "text_key_ui_battle_status_msg1,전장 {0},Battle in {0}\n")
                    .Ok());
    engine::Localization::SetLanguage("한국어");
    m_vScreen->OnChangeBattleFieldStatus(Status(1, 3725, {}));
    EXPECT_EQ(Lines(), std::vector<std::string>{"전장 1시간 2분 5초"});

    engine::Localization::SetLanguage("English");
    // Nothing was written since the last read: a system line is kept in a form that can be put
    // into words again, not as finished text.
    EXPECT_EQ(Lines(), std::vector<std::string>{"Battle in 1h 2m 5s"}) << "the line the Korean client wrote";

    // A line another player wrote stays as written.
    auto vChat = Shared<JQ_ChatInfo>::Make();
    vChat->a_strMSG("안녕");
    m_vChatMGR->AddChatLog(vChat);
    engine::Localization::SetLanguage("한국어");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"전장 1시간 2분 5초", "안녕"}));
}

TEST_F(NoticeTest, SchedulesNeedBothEntriesOfBothLists)
{
    // The first list holds starts and the second durations; index 0 is battlefield and 1 is
    // plunder. Battlefield has both its values here, 3600 and 600, but the missing second start
    // makes the whole packet void.
    m_vScreen->OnBattleSchedule({3600}, {600, 900});
    EXPECT_FALSE(m_vScreen->GetBattleScheduleByType(JQ_BattleScheduleType::battlefield));

    // The surplus third start does no harm. Plunder takes index 1 of both lists, so it starts at
    // 7200 and lasts 900.
    m_vScreen->OnBattleSchedule({3600, 7200, 1}, {600, 900});
    auto vPlunder = m_vScreen->GetBattleScheduleByType(JQ_BattleScheduleType::plunder);
    ASSERT_TRUE(vPlunder);
    EXPECT_EQ(vPlunder->m_iStart, 7200);
    EXPECT_EQ(vPlunder->m_iDuration, 900);
    // count names no schedule, so the lookup has to give an empty result.
    EXPECT_FALSE(m_vScreen->GetBattleScheduleByType(JQ_BattleScheduleType::count));
}

// A chat line needs the CC_CHAT sub id and a chat body together. The first three calls have the
// right id but no body, another packet's body and no carrier at all.
TEST_F(NoticeTest, OnlyARelayedChatBodyMakesAChatLine)
{
    auto vCarrier = Shared<CS_BROADCASTING>::Make();
    m_vScreen->OnSESSION_MSG(vCarrier, CC_PROTOCOL::CC_CHAT);
    vCarrier->sub = Shared<CC_ARENAGIVEUP>::Make();
    m_vScreen->OnSESSION_MSG(vCarrier, CC_PROTOCOL::CC_CHAT);
    m_vScreen->OnSESSION_MSG(nullptr, CC_PROTOCOL::CC_CHAT);
    EXPECT_TRUE(Lines().empty());

    auto vChat = Shared<CC_CHAT>::Make();
    vChat->m_eTYPE = GROUP_TYPE::CHAT_GUILD;
    vChat->m_strNAME = "Arden";
    vChat->m_strMSG = "Help!";
    vChat->m_lUnitID = 42;
    vChat->m_eShowType = SHOW_TYPE::Guild;
    vChat->m_eShowKind = SHOW_KIND::Guild_Help;
    vCarrier->sub = vChat;
    m_vScreen->OnSESSION_MSG(vCarrier, CC_PROTOCOL::CC_ARENAGIVEUP);
    EXPECT_TRUE(Lines().empty()) << "another sub id";
    // Only the id differs from the call before, so the id was what held the line back.
    m_vScreen->OnSESSION_MSG(vCarrier, CC_PROTOCOL::CC_CHAT);
    ASSERT_EQ(m_vChatMGR->a_vChatLog().size(), 1u);
    const auto& vLine = m_vChatMGR->a_vChatLog().front();
    EXPECT_EQ(vLine->a_strMSG(), "Help!");
    EXPECT_EQ(vLine->a_strWritter(), "Arden");
    EXPECT_EQ(vLine->a_eType(), GROUP_TYPE::CHAT_GUILD);
    EXPECT_EQ(vLine->a_lUnitID(), 42);
    EXPECT_EQ(vLine->a_eShowKind(), SHOW_KIND::Guild_Help);
}

// Writes "0" to "49". The five oldest are dropped, which leaves "5" to "49", or 45 lines, and that
// has to equal m_iChatLogMAX.
TEST_F(NoticeTest, TheChatLogKeepsItsNewestLines)
{
    for (int i = 0; i < 50; ++i) {
        auto vChat = Shared<CC_CHAT>::Make();
        vChat->m_strMSG = std::to_string(i);
        m_vScreen->OnCC_CHAT(vChat);
    }
    const auto vLines = Lines();
    ASSERT_EQ(vLines.size(), JQ_ChattingMGR::m_iChatLogMAX);
    EXPECT_EQ(vLines.front(), "5");
    EXPECT_EQ(vLines.back(), "49");
}

TEST_F(NoticeTest, ADismissedAnnouncementLeavesTheBox)
{
    // The accessor gives a reference, so the log can be assigned directly; CheckServerADMessage
    // then turns it into lines in the grid.
    m_vChatMGR->a_vBMInfoLog() = {"Double gold this weekend"};
    m_vScreen->CheckServerADMessage();
    EXPECT_EQ(AnnouncementsShown(), std::vector<std::string>{"Double gold this weekend"});

    auto vLine =
        m_vScreen->GetObject()->Find("Announce/Grid")->Child(0)->GetComponent<JQ_BMInfoMessageItemCtrl>();
    // Dismissing takes the line out of the grid and moves its text from the info log to the delete
    // log, all before another frame runs.
    vLine->RemoveAtList();
    EXPECT_TRUE(AnnouncementsShown().empty());
    EXPECT_TRUE(m_vChatMGR->a_vBMInfoLog().empty());
    EXPECT_EQ(m_vChatMGR->a_vBMDeleteLog(), std::vector<std::string>{"Double gold this weekend"});
}

// The item template clips at a width of 200. "Hi" fits into that and sixty W do not.
TEST_F(NoticeTest, OnlyAnAnnouncementWiderThanItsPanelScrolls)
{
    m_vChatMGR->a_vBMInfoLog() = {"Hi"};
    m_vScreen->CheckServerADMessage();
    auto vText = m_vScreen->GetObject()->Find("Announce/Grid")->Child(0)->Find("Text");
    const auto fStart = vText->LocalPosition().x;
    Frames(30);
    EXPECT_EQ(vText->LocalPosition().x, fStart);

    m_vChatMGR->a_vBMInfoLog() = {std::string(60, 'W')};
    m_vScreen->CheckServerADMessage();
    // One frame lets the replaced "Hi" line go, so that Child(0) is the new line; the text object
    // is looked up again for the same reason.
    Frames(1);
    vText = m_vScreen->GetObject()->Find("Announce/Grid")->Child(0)->Find("Text");
    Frames(30);
    EXPECT_LT(vText->LocalPosition().x, 0.0f);
}

// Samples after 30, 90 and 210 frames read 5, 4 and 2. At sixty frames a second these fall at 0.5,
// 1.5 and 3.5 s, midway between two steps, so a frame more or less does not matter.
TEST_F(NoticeTest, TheMaintenanceNoticeCountsDownFromFive)
{
    JQ_TimeMGR::a_inst();
    Frames(1);
    // Both arguments are null, so the notice has to open without reading either.
    m_vScreen->OnCS_MAINTAIN_ACK(nullptr, nullptr);
    auto vBanner = m_vScreen->a_vPopupUIs()->Find("popup_autoupdate_msg");
    ASSERT_TRUE(vBanner);
    auto vText = vBanner->Find("Text")->GetComponent<engine::Label>();
    EXPECT_EQ(vText->Text(), "Maintenance in 5");
    Frames(30);
    EXPECT_EQ(vText->Text(), "Maintenance in 5");
    Frames(60);
    EXPECT_EQ(vText->Text(), "Maintenance in 4");
    Frames(120);
    EXPECT_EQ(vText->Text(), "Maintenance in 2");

    // A second notice while the banner stands must not add another one to the popup layer.
    m_vScreen->OnCS_MAINTAIN_ACK(nullptr, nullptr);
    EXPECT_EQ(m_vScreen->a_vPopupUIs()->ChildCount(), 1) << "one banner a scene";
}

} // namespace
