/*
 * Feeds hand-built chat, show-off, whisper and friend packets straight into the network
 * controller's handlers and checks what they leave behind: lines in the shared chat log, whisper
 * rooms in the chatting manager, the friend mark, and the user list on the current screen. Small
 * builders fill a packet, the handler runs, and the log is read afterwards through the fixture.
 * Expected texts come from the format rows that the fixture merges, so changing a row there
 * changes the results here. The parameterised suite sends one show-off packet per case.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/scene/Object.h"
#include "game/data/charts/JQ_ShowoffData.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_RightTopNotify.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_CHAT_ACK.h"
#include "game/net/packets/CS_FRIENDINSQUARE_ACK.h"
#include "game/net/packets/CS_FRIEND_ACK.h"
#include "game/net/packets/CS_SHOWOFF.h"
#include "game/net/packets/CS_WHISPER_ACK.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_ChatInfo.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/social/JQ_WhisperRoom.h"
#include "tests/unit/net/NoticesFixture.h"

namespace {

using solvane::testing::NoticesTest;

// Must differ from the fixture's kMe (5005): a whisper from this number is a partner's, one from
// kMe is the player's own echo.
constexpr std::int64_t kFriend = 808;

class NoticesChatTest : public NoticesTest {
protected:
    Shared<CS_CHAT_ACK> Chat(SHOW_TYPE eShowType, std::string strChat)
    {
        auto vMSG = Shared<CS_CHAT_ACK>::Make();
        vMSG->eType = GROUP_TYPE::CHAT_CHANNEL;
        vMSG->eShowType = eShowType;
        vMSG->strName = "Ann";
        vMSG->strChat = std::move(strChat);
        vMSG->lUnitID = 42;
        return vMSG;
    }

    Shared<CS_WHISPER_ACK> Whisper(std::int64_t lSender, std::string strName, std::string strText)
    {
        auto vMSG = Shared<CS_WHISPER_ACK>::Make();
        vMSG->lSender = lSender;
        vMSG->strSenderName = std::move(strName);
        vMSG->strText = std::move(strText);
        return vMSG;
    }

    // Hangs the window on m_vScreen, the current screen made in SetUp, and returns it so that a
    // test can select a room or switch whisper mode.
    Ref<JQ_ChatCtrl> OpenChatWindow()
    {
        auto vWindow = engine::Object::Create("Chat")->AddComponent<JQ_ChatCtrl>();
        m_vScreen->a_vChattingCTRL(vWindow);
        return vWindow;
    }

    Shared<JQ_WhisperRoom> Room(std::int64_t lTargetNo)
    {
        auto& dicRooms = JQ_ChattingMGR::a_inst()->a_dicWHISPERROOMs();
        // find() and not operator[], because indexing would insert an empty room and falsify the
        // checks on the number of rooms.
        const auto found = dicRooms.find(lTargetNo);
        return found == dicRooms.end() ? nullptr : found->second;
    }
};

TEST_F(NoticesChatTest, ChatLinesByShowType)
{
    auto vHost = Host(GROUP_TYPE::CHAT_CHANNEL);
    // These three leave no line: two by their show type, the third for want of a session, although
    // type None is logged further down when a session is given.
    m_vNet->OnCS_CHAT_ACK(vHost, Chat(SHOW_TYPE::QA, "question"));
    m_vNet->OnCS_CHAT_ACK(vHost, Chat(SHOW_TYPE::BMInfo, "advert"));
    m_vNet->OnCS_CHAT_ACK(nullptr, Chat(SHOW_TYPE::None, "no session"));
    EXPECT_TRUE(Log().empty());

    m_vNet->OnCS_CHAT_ACK(vHost, Chat(SHOW_TYPE::None, "hello"));
    // The packet's text is itself a text key here; the sample row ban_reason resolves it to "Muted
    // for spam".
    m_vNet->OnCS_CHAT_ACK(vHost, Chat(SHOW_TYPE::ChatBan, "ban_reason"));
    m_vNet->OnCS_CHAT_ACK(vHost, Chat(SHOW_TYPE::Announce, "server restarts"));
    // ASSERT ends the test on a wrong count, because the checks below index the log and could read
    // past its end.
    ASSERT_EQ(Log().size(), 3u);

    EXPECT_EQ(Log()[0]->a_strMSG(), "hello");
    EXPECT_EQ(Log()[0]->a_eType(), GROUP_TYPE::CHAT_CHANNEL);
    EXPECT_EQ(Log()[0]->a_strWritter(), "Ann");
    EXPECT_EQ(Log()[0]->a_lUnitID(), 42);
    // A chat ban shows its reason, not the key.
    EXPECT_EQ(Log()[1]->a_strMSG(), "Muted for spam");
    // An announcement is a system line without writer.
    EXPECT_EQ(Log()[2]->a_eType(), GROUP_TYPE::COUNT);
    EXPECT_EQ(Log()[2]->a_eShowType(), SHOW_TYPE::Announce);
    EXPECT_TRUE(Log()[2]->a_strWritter().empty());
}

// One show-off packet and the text it must give. An empty strExpected is not the same as a null
// one: with "" a line is logged without text, with null nothing is logged.
struct ShowoffCase {
    // Also becomes part of the generated test name, so it has to be unique and may hold only
    // letters, digits and underscores.
    const char* name;
    SHOW_TYPE eShowType;
    SHOW_KIND eKind;
    const char* strShowKey;
    std::uint8_t btAction;
    // Its meaning follows the kind: with Level it selects the class (3 gives "Warlock"), with MMO
    // it is the number printed ("12 kills by Bo").
    int iValue1;
    int iValue2;
    // Null: the line is dropped.
    const char* strExpected;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const ShowoffCase& vCase, std::ostream* os)
{
    *os << vCase.name;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in the Test base a second
// time beside the fixture's.
class NoticesShowoffTest : public NoticesChatTest, public ::testing::WithParamInterface<ShowoffCase> {};

TEST_P(NoticesShowoffTest, TextOfTheLine)
{
    const auto& vCase = GetParam();
    auto vMSG = Shared<CS_SHOWOFF>::Make();
    vMSG->lUserID = kFriend;
    vMSG->strName = "Bo";
    vMSG->eType = GROUP_TYPE::CHAT_CHANNEL;
    vMSG->eShowType = vCase.eShowType;
    vMSG->btShowKind = static_cast<std::uint8_t>(vCase.eKind);
    vMSG->strShowKey = vCase.strShowKey;
    vMSG->btAction = vCase.btAction;
    vMSG->iValue1 = vCase.iValue1;
    vMSG->iValue2 = vCase.iValue2;
    vMSG->strValue1 = "item_sword";
    // The show-off line needs no session.
    m_vNet->OnCS_SHOWOFF(nullptr, vMSG);

    // A dropped line must leave no entry at all, and the return keeps such a case away from the
    // index checks below.
    if (!vCase.strExpected) {
        EXPECT_TRUE(Log().empty());
        return;
    }
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0]->a_strMSG(), vCase.strExpected);
    EXPECT_EQ(Log()[0]->a_strWritter(), "Bo");
    EXPECT_EQ(Log()[0]->a_lUnitID(), kFriend);
}

// Placeholders are positional, so the writer's place depends on the text: fmt_level has the writer
// at {0} and the class at {1}, fmt_mmo has the count at {0} and the writer at {1}. An unknown
// class such as 9 leaves its place empty but keeps the line, while a format that cannot be filled
// loses the whole line.
INSTANTIATE_TEST_SUITE_P(
    Lines, NoticesShowoffTest,
    ::testing::Values(
        ShowoffCase{"CharLevel", SHOW_TYPE::Char, SHOW_KIND::Level, "fmt_level", 0, 3, 0, "Bo is a Warlock"},
        ShowoffCase{"CharLevelUnknownClass", SHOW_TYPE::Char, SHOW_KIND::Level, "fmt_level", 0, 9, 0,
                    "Bo is a "},
        ShowoffCase{"ChannelKills", SHOW_TYPE::Char, SHOW_KIND::MMO, "fmt_mmo", 0, 12, 0, "12 kills by Bo"},
        ShowoffCase{"SkillHasNoText", SHOW_TYPE::Skill, SHOW_KIND::Level, "fmt_plain", 0, 0, 0, ""},
        ShowoffCase{"AnnounceHasNoText", SHOW_TYPE::Announce, SHOW_KIND::Level, "fmt_plain", 0, 0, 0, ""},
        ShowoffCase{"UnknownKeyIsDropped", SHOW_TYPE::Char, SHOW_KIND::Level, "no_such_key", 0, 1, 0,
                    nullptr},
        ShowoffCase{"UnclosedPlaceholderIsDropped", SHOW_TYPE::Char, SHOW_KIND::Level, "fmt_bad_brace", 0, 1,
                    0, nullptr},
        ShowoffCase{"PlaceholderBeyondTheValuesIsDropped", SHOW_TYPE::Char, SHOW_KIND::Level, "fmt_too_many",
                    0, 1, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Item lines carry the grade in its colour; of the level kind's value only the
// upgrade level (below 1000) shows.
TEST_F(NoticesChatTest, ItemShowoffsMarkTheGradeAndPickTheirFormat)
{
    auto vMSG = Shared<CS_SHOWOFF>::Make();
    vMSG->strName = "Bo";
    vMSG->eType = GROUP_TYPE::CHAT_CHANNEL;
    vMSG->eShowType = SHOW_TYPE::Item;
    vMSG->btShowKind = static_cast<std::uint8_t>(SHOW_KIND::Level);
    vMSG->strShowKey = "fmt_item_level";
    // The grade. Its expected name "Mythic" stands under text_key_rarity7, so the key's number is
    // one above the grade.
    vMSG->iValue1 = 6;
    // 12015 leaves 15 after the thousands are taken off, which is the "+15" expected below.
    vMSG->iValue2 = 12015;
    vMSG->strValue1 = "item_sword";
    m_vNet->OnCS_SHOWOFF(nullptr, vMSG);

    // The grade kind with a mystery box and grade 6 takes the mythology text instead.
    vMSG->btShowKind = static_cast<std::uint8_t>(SHOW_KIND::Grade);
    // The same packet is sent again, so grade and item key carry over from the first call.
    // fmt_plain would read "a plain line"; the expected text shows that this key is passed over.
    vMSG->strShowKey = "fmt_plain";
    vMSG->btAction = 7;
    m_vNet->OnCS_SHOWOFF(nullptr, vMSG);

    // The colour is asked of the resource manager and not written out, so the check does not
    // depend on the palette. The closing "[-]" stands before the item name, which stays outside
    // the colour.
    const std::string strMark =
        "[" + JQ_ResMGR::GetRatingColorHex(JQ_ItemGradeType{6}) + "]" + "Mythic" + "[-]";
    EXPECT_EQ(LogTexts(),
              (std::vector<std::string>{"Bo " + strMark + " Sword +15", "Bo opened " + strMark + " Sword"}));
}

TEST_F(NoticesChatTest, WhisperFromANewPartnerOpensAnUnreadRoom)
{
    m_vNet->OnCS_WHISPER_ACK(Host(GROUP_TYPE::CHAT_CHANNEL), Whisper(kFriend, "Bo", "hi"));

    ASSERT_EQ(Log().size(), 1u);
    // The line goes under the manager's whisper group, not under the channel group of the session
    // it came on.
    EXPECT_EQ(Log()[0]->a_eType(), JQ_ChattingMGR::m_eWhisperGroup);
    EXPECT_EQ(Log()[0]->a_lUnitID(), kFriend);
    auto vRoom = Room(kFriend);
    ASSERT_TRUE(vRoom);
    EXPECT_EQ(vRoom->a_btNew(), 1);
    EXPECT_EQ(vRoom->a_strFinalNickName(), "Bo");
    EXPECT_EQ(vRoom->a_strFinalMSG(), "hi");
}

// The echo names the player as sender, so the packet built here does not say who the partner is.
// With no room selected in the window the line is still logged, but a room must not be opened
// under the player's own number.
TEST_F(NoticesChatTest, OwnWhisperEchoWithoutASelectedRoomOpensNoRoom)
{
    OpenChatWindow();
    m_vNet->OnCS_WHISPER_ACK(Host(GROUP_TYPE::CHAT_CHANNEL), Whisper(kMe, "Me", "to someone"));

    EXPECT_EQ(LogTexts(), std::vector<std::string>{"to someone"});
    EXPECT_TRUE(JQ_ChattingMGR::a_inst()->a_dicWHISPERROOMs().empty());
}

TEST_F(NoticesChatTest, OwnWhisperEchoGoesToTheSelectedRoomAndStaysRead)
{
    // The room starts as read, so a mark wrongly set by the echo would show.
    auto vRoom = Shared<JQ_WhisperRoom>::Make();
    vRoom->a_lTargetNo(kFriend);
    vRoom->a_strFinalNickName("Bo");
    vRoom->a_btNew(0);
    JQ_ChattingMGR::a_inst()->a_dicWHISPERROOMs().insert_or_assign(kFriend, vRoom);
    auto vWindow = OpenChatWindow();
    vWindow->a_vSelcetWhisperRoom(vRoom);
    vWindow->a_bWhisperMode(true);

    m_vNet->OnCS_WHISPER_ACK(Host(GROUP_TYPE::CHAT_CHANNEL), Whisper(kMe, "Me", "see you"));

    // A count of one proves that the echo did not open a second room under kMe.
    EXPECT_EQ(JQ_ChattingMGR::a_inst()->a_dicWHISPERROOMs().size(), 1u);
    EXPECT_EQ(vRoom->a_btNew(), 0);
    EXPECT_EQ(vRoom->a_strFinalMSG(), "see you");
    ASSERT_EQ(vRoom->a_vWHISPERs().size(), 1u);
    EXPECT_EQ(vRoom->a_vWHISPERs()[0]->a_strNickName(), "Me");

    // Out of whisper mode the partner's answer marks the room again.
    vWindow->a_bWhisperMode(false);
    // The room is already filed under kFriend, so the answer is appended as its second whisper.
    m_vNet->OnCS_WHISPER_ACK(Host(GROUP_TYPE::CHAT_CHANNEL), Whisper(kFriend, "Bo", "bye"));
    EXPECT_EQ(vRoom->a_btNew(), 1);
    EXPECT_EQ(vRoom->a_vWHISPERs().size(), 2u);
}

TEST_F(NoticesChatTest, FriendNoticesWriteTheirRowAndMarkRequestsAndAcceptances)
{
    // The rows are held statically; others left in the chart could match a type used here and add
    // lines.
    JQ_ShowoffData::ClearShowOffData();
    for (const int iType : {0, 2}) {
        // The type sits in iValue, where the packet's btType is matched; iID is just the type plus
        // one, giving 1 and 3.
        JQ_ShowoffData::Add(Row<JQ_ShowoffData>({{"iID", std::to_string(iType + 1)},
                                                 {"btType", "11"},
                                                 {"btKind", "14"},
                                                 {"iValue", std::to_string(iType)},
                                                 {"strTextKEY", "fmt_friend"}}));
    }
    auto vFriend = [](std::uint8_t btType) {
        auto vMSG = Shared<CS_FRIEND_ACK>::Make();
        vMSG->btType = btType;
        vMSG->strName = "Bo";
        return vMSG;
    };
    // Reads the flags anew on each call, so it can be asked before and after a notice. Only the
    // Friend bit is tested, as other marks may share the value.
    const auto bMarked = [] {
        return (static_cast<int>(JQ_ResMGR::a_eRightTopNotify()) &
                static_cast<int>(JQ_RightTopNotify::Friend)) != 0;
    };
    auto vHost = Host(GROUP_TYPE::CHAT_CHANNEL);

    // A refusal has a row: a line, but no mark.
    m_vNet->OnCS_FRIEND_ACK(vHost, vFriend(2));
    EXPECT_EQ(LogTexts(), std::vector<std::string>{"Bo friend event"});
    EXPECT_FALSE(bMarked());

    // An acceptance has no row: no line, but the mark.
    m_vNet->OnCS_FRIEND_ACK(vHost, vFriend(1));
    // This is still the refusal's line, and the checks on Log()[0] below read that one.
    EXPECT_EQ(Log().size(), 1u);
    EXPECT_TRUE(bMarked());
    EXPECT_EQ(Log()[0]->a_eType(), GROUP_TYPE::COUNT);
    EXPECT_EQ(Log()[0]->a_eShowKind(), SHOW_KIND::FriendNotify);
}

TEST_F(NoticesChatTest, FriendsInTheSquareReachTheScreen)
{
    // No session is needed: the list goes to the current screen, whose override stores it in
    // packet order.
    auto vMSG = Shared<CS_FRIENDINSQUARE_ACK>::Make();
    vMSG->lstFriend = {kFriend, 9};
    m_vNet->OnCS_FRIENDINSQUARE_ACK(nullptr, vMSG);
    EXPECT_EQ(m_vScreen->m_vUserIDs, (std::vector<std::int64_t>{kFriend, 9}));
}

} // namespace
