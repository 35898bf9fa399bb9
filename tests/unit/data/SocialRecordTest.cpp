/*
 * Feeds rows built in the tests to the chat log, whisper rooms, friend records and mailbox, then
 * reads the results back through their accessors. Fields become a JSON object in Row and an array
 * in Rows, and those go to a record's FromJSON or to a manager's bulk loader. The managers are
 * shared instances reached through a_inst(), so the fixtures set up their base first and only then
 * fetch them. The mail fixture adds a text table on top, because sender names and reward lines are
 * worded from localization keys. The last test loads chart rows as well, so that resource types
 * can be resolved to named items.
 */
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/social/JQ_ChatInfo.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/social/JQ_FriendInfo.h"
#include "game/social/JQ_FriendRequestResponse.h"
#include "game/social/JQ_Mail.h"
#include "game/social/JQ_MailMGR.h"
#include "game/social/JQ_WhisperRoom.h"
#include "tests/support/WorldTest.h"
#include "tests/unit/data/ChartFixture.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// A reply row with its values stored as the server stores them.
engine::Json Row(const Fields& vFields)
{
    // Every value goes in as text, numbers and dates included; the tests then compare the typed
    // values that come out of the readers.
    auto vNode = engine::Json::Object();
    for (const auto& [strKey, strValue] : vFields) {
        JQ_JSONCtrl::SetData(vNode, strKey, strValue);
    }
    return vNode;
}

// Keeps the order of the list, which matters to the tests on duplicates, paging and sorting. An
// empty list gives an empty array, not an empty node.
engine::Json Rows(const std::vector<Fields>& vRows)
{
    auto vArray = engine::Json::Array();
    for (const auto& vFields : vRows) {
        vArray.Add(Row(vFields));
    }
    return vArray;
}

// The parts must form a real date, since value() is taken without a check. The hour and minute
// default to midnight, which is what a date-only column is compared with.
engine::DateTime Date(int iYear, int iMonth, int iDay, int iHour = 0, int iMinute = 0)
{
    return engine::DateTime::FromParts(iYear, iMonth, iDay, iHour, iMinute).value();
}

// Fixture for tests that need the account and the chat manager. The base SetUp has to run before
// either is looked up.
class SocialTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        auto vChartMGR = JQ_GlobalChartMGR::a_inst();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the
        // members without checking them again.
        ASSERT_TRUE(vChartMGR);
        m_vAccount = vChartMGR->a_vAccountCtrl();
        ASSERT_TRUE(m_vAccount);
        m_vChatMGR = JQ_ChattingMGR::a_inst();
        ASSERT_TRUE(m_vChatMGR);
    }

    // IsMyWhisper is given only the partner and the sender byte, so the player's own number is set
    // here beforehand.
    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_ChattingMGR> m_vChatMGR;
};

// Sets just the group type and the text; the log tests look at nothing else.
Shared<JQ_ChatInfo> Line(GROUP_TYPE eType, const std::string& strMSG)
{
    auto vChat = Shared<JQ_ChatInfo>::Make();
    vChat->a_eType(eType);
    vChat->a_strMSG(strMSG);
    return vChat;
}

// Flattening the log to its texts lets one comparison cover content, length and order together.
std::vector<std::string> Texts(const std::vector<Shared<JQ_ChatInfo>>& vLog)
{
    std::vector<std::string> vTexts;
    for (const auto& vChat : vLog) {
        vTexts.push_back(vChat->a_strMSG());
    }
    return vTexts;
}

TEST_F(SocialTest, TheChatLogKeepsTheLast45LinesAndTheAreaPurgeKeepsTheOrderOfTheRest)
{
    // Read before the test touches the manager, so these are its starting values.
    EXPECT_EQ(m_vChatMGR->a_eCurrentChatViewType(), GROUP_TYPE::COUNT);
    EXPECT_EQ(m_vChatMGR->a_eCurrentChatInputType(), GROUP_TYPE::CHAT_CHANNEL);
    const JQ_ChatInfo vBlank;
    EXPECT_EQ(vBlank.a_eShowKind(), SHOW_KIND::Count);
    EXPECT_EQ(vBlank.a_eShowType(), SHOW_TYPE::None);

    for (int i = 1; i <= 46; ++i) {
        m_vChatMGR->AddChatLog(Line(GROUP_TYPE{static_cast<std::uint8_t>(i % 5)}, std::to_string(i)));
    }
    // Held by reference, so the comparison after ClearLocalChat sees the purged log without
    // fetching it again.
    auto& vLog = m_vChatMGR->a_vChatLog();
    ASSERT_EQ(vLog.size(), 45U);
    EXPECT_EQ(vLog.front()->a_strMSG(), "2") << "the 46th line drops the oldest";
    EXPECT_EQ(vLog.back()->a_strMSG(), "46");

    m_vChatMGR->ClearLocalChat();
    std::vector<std::string> vExpected;
    for (int i = 2; i <= 46; ++i) {
        if (i % 5 != 0) {
            vExpected.push_back(std::to_string(i));
        }
    }
    EXPECT_EQ(Texts(vLog), vExpected) << "every area line goes, the others keep their order";
}

TEST_F(SocialTest, WhisperRoomsComeFromTheChatGroupRowsAndTheFirstRowOfAPartnerWins)
{
    EXPECT_FALSE(m_vChatMGR->GetWhisperNewCheck()) << "no rooms";
    // Four rows make two rooms: 11 and 12 share a partner, and 13 and 14 both lack TargetNo and so
    // share key 0. The partner number 9000000001 does not fit in 32 bits, so the key must stay
    // 64-bit all the way.
    m_vChatMGR->ResetWhisperRoomList(Rows({
        {{"ChatGroup", "11"},
         {"TargetNo", "9000000001"},
         {"Name", "Mira"},
         {"Text", "hi"},
         {"Date", "2026-03-04 05:06:07"},
         {"Sender", "2"},
         {"New", "0"}},
        {{"ChatGroup", "12"}, {"TargetNo", "9000000001"}, {"Name", "Later"}, {"New", "1"}},
        {{"ChatGroup", "13"}, {"Name", "No number"}},
        {{"ChatGroup", "14"}, {"Name", "No number either"}},
    }));
    auto& dicRooms = m_vChatMGR->a_dicWHISPERROOMs();
    ASSERT_EQ(dicRooms.size(), 2U);
    auto vRoom = dicRooms.at(9000000001);
    EXPECT_EQ(vRoom->a_iGroupID(), 11);
    EXPECT_EQ(vRoom->a_lTargetNo(), 9000000001);
    EXPECT_EQ(vRoom->a_strFinalNickName(), "Mira");
    EXPECT_EQ(vRoom->a_strFinalMSG(), "hi");
    EXPECT_EQ(vRoom->a_dtFinalWriteTime(), engine::DateTime::FromParts(2026, 3, 4, 5, 6, 7).value());
    EXPECT_EQ(vRoom->a_btFinalSender(), 2);
    EXPECT_EQ(vRoom->a_btNew(), 0);
    auto vNoNumber = dicRooms.at(0);
    EXPECT_EQ(vNoNumber->a_iGroupID(), 13)
        << "a row without a number keys 0, and the second such row is dropped";
    EXPECT_EQ(vNoNumber->a_btNew(), 0) << "a missing New reads as 0";
    EXPECT_EQ(vNoNumber->a_dtFinalWriteTime(), engine::DateTime::MinValue());
    // The dropped row 12 had New set to 1, so a false result also shows that it left nothing
    // behind in the room that won.
    EXPECT_FALSE(m_vChatMGR->GetWhisperNewCheck());

    // The handle refers to the room in the table, so setting its mark is enough for the manager's
    // check to find it.
    vNoNumber->a_btNew(1);
    EXPECT_TRUE(m_vChatMGR->GetWhisperNewCheck());

    // Two defaults differ here: a newly constructed room starts at 1, while a row read without New
    // gives 0.
    const JQ_WhisperRoom vFresh;
    EXPECT_EQ(vFresh.a_btNew(), 1) << "a room made for a new conversation is unread";
    EXPECT_EQ(vFresh.a_strFinalNickName(), "");
    vRoom->FromJSON(engine::Json());
    EXPECT_EQ(vRoom->a_strFinalNickName(), "Mira") << "an empty node changes nothing";

    // An empty array still rebuilds the table, unlike the empty node that FromJSON ignores.
    // dicRooms is a reference and shows the emptied table.
    m_vChatMGR->ResetWhisperRoomList(Rows({}));
    EXPECT_EQ(dicRooms.size(), 0U) << "the table is rebuilt, not merged";
}

TEST_F(SocialTest, WhisperPagesArriveNewestFirstAndAreHeldOldestFirst)
{
    JQ_WhisperRoom vRoom;
    // The name must be in the room before messages arrive, because the message rows carry none and
    // take the partner's from the room.
    vRoom.FromJSON(Row({{"TargetNo", "77"}, {"Name", "Rook"}}));

    // Builds a page with serial numbers counting down from iNewest: Page(100, 3) gives 100, 99,
    // 98.
    auto Page = [](int iNewest, int iCount) {
        std::vector<Fields> vRows;
        for (int i = 0; i < iCount; ++i) {
            const int iSerial = iNewest - i;
            vRows.push_back({{"SerialNo", std::to_string(iSerial)},
                             {"Text", "m" + std::to_string(iSerial)},
                             {"Date", "2026-01-01 10:00:00"},
                             {"Sender", "1"}});
        }
        return Rows(vRows);
    };

    vRoom.AddWhisperList(Page(119, 19));
    ASSERT_EQ(vRoom.a_vWHISPERs().size(), 19U);
    EXPECT_EQ(vRoom.a_vWHISPERs().front()->a_lUniqueID(), 101);
    EXPECT_EQ(vRoom.a_vWHISPERs().back()->a_lUniqueID(), 119);
    EXPECT_EQ(vRoom.a_vWHISPERs().front()->a_strNickName(), "Rook") << "the room's partner";
    EXPECT_EQ(vRoom.a_vWHISPERs().front()->a_strMSG(), "m101");
    EXPECT_EQ(vRoom.a_vWHISPERs().front()->a_btSender(), 1);
    EXPECT_EQ(vRoom.GetNextUniqueID(), 0) << "19 messages: no older page";

    // The page 100, 99, 98 is turned round and put ahead of 101, so indexes 0 to 2 hold 98 to 100
    // and index 3 holds the former front.
    vRoom.AddWhisperList(Page(100, 3));
    ASSERT_EQ(vRoom.a_vWHISPERs().size(), 22U);
    EXPECT_EQ(vRoom.a_vWHISPERs().front()->a_lUniqueID(), 98) << "an older page goes in front";
    EXPECT_EQ(vRoom.a_vWHISPERs()[3]->a_lUniqueID(), 101);
    // With 22 messages held, the result is the ID of the oldest one, where the next older page
    // would continue. With 19 it was 0.
    EXPECT_EQ(vRoom.GetNextUniqueID(), 98);

    vRoom.ClearWhisperList();
    EXPECT_TRUE(vRoom.a_vWHISPERs().empty());
    EXPECT_EQ(vRoom.GetNextUniqueID(), 0);

    // The name argument is ignored along with the node when the node is empty, so the nickname
    // stays blank.
    JQ_Whisper vWhisper;
    vWhisper.a_strMSG("kept");
    vWhisper.FromJSON(engine::Json(), "Someone");
    EXPECT_EQ(vWhisper.a_strMSG(), "kept");
    EXPECT_EQ(vWhisper.a_strNickName(), "");
}

TEST_F(SocialTest, TheSenderByteNamesThePartyByTheOrderOfTheAccountNumbers)
{
    m_vAccount->a_lSerialNO(500);
    struct Case {
        std::int64_t lTarget;
        std::uint8_t btSender;
        bool bMine;
    };
    // The own number is 500. Against 700 the partner's byte is 2, against 300 or -5 it is 1: the
    // lower account number is party 1. A whisper counts as mine unless the byte is the partner's,
    // which is why the stray values 0 and 3 come out true.
    for (const auto& vCase :
         {Case{700, 1, true}, Case{700, 2, false}, Case{300, 2, true}, Case{300, 1, false},
          Case{300, 0, true}, Case{700, 3, true}, Case{-5, 2, true}}) {
        EXPECT_EQ(m_vChatMGR->IsMyWhisper(vCase.lTarget, vCase.btSender), vCase.bMine)
            << "target " << vCase.lTarget << ", sender " << int(vCase.btSender);
    }
}

TEST(FriendRecordTest, AFriendRowReadsItsKeysAndTheCharacterRowFillsTheRest)
{
    JQ_FriendInfo vFriend;
    EXPECT_EQ(vFriend.a_eClassType(), JQ_ClassType::none);
    // Set ahead of the read, so that a field left alone can be told from one reset to its default.
    // The row carries an Exp of 99 that must not replace 1234.
    vFriend.a_lExp(1234);
    vFriend.a_eClassType(JQ_ClassType{2});
    vFriend.FromJSON(Row({{"Friend ID", "8000000002"},
                          {"Friend Name", "Sol"},
                          {"Login Date", "360"},
                          {"Heart Date", "86400"},
                          {"Exp", "99"}}));
    EXPECT_EQ(vFriend.a_lFriendAccNo(), 8000000002);
    EXPECT_EQ(vFriend.a_strFriendName(), "Sol");
    EXPECT_EQ(vFriend.a_iGameDB(), 0) << "no Game DB";
    // Login Date and Heart Date are plain integers in these rows, not date text as in mail.
    EXPECT_EQ(vFriend.a_iLastLoginTime(), 360);
    EXPECT_EQ(vFriend.a_iHeartSendTime(), 86400);
    EXPECT_EQ(vFriend.a_lExp(), 1234) << "the reader leaves experience and class";
    EXPECT_EQ(vFriend.a_eClassType(), JQ_ClassType{2});

    // The account number decides the match. On a mismatch the call returns false and writes
    // nothing.
    EXPECT_FALSE(vFriend.TryTailDATA(8000000003, 5, JQ_ClassType{3}));
    EXPECT_EQ(vFriend.a_lExp(), 1234);
    EXPECT_TRUE(vFriend.TryTailDATA(8000000002, 0, JQ_ClassType::none));
    EXPECT_EQ(vFriend.a_lExp(), 0) << "a match overwrites, even with 0";
    EXPECT_EQ(vFriend.a_eClassType(), JQ_ClassType::none);

    // Several neighbouring arguments are integers and easy to swap. The checks pin the name as
    // third, the game DB as fourth and the heart time as last.
    vFriend.Init(1, 2, "Bot", 3, JQ_ClassType{1}, 4, 5);
    EXPECT_EQ(vFriend.a_strFriendName(), "Bot");
    EXPECT_EQ(vFriend.a_iGameDB(), 3);
    EXPECT_EQ(vFriend.a_iHeartSendTime(), 5);

    // This record reads the same key names into its own fields, so Friend ID becomes the user ID,
    // and it takes Raid Date in addition.
    JQ_FriendRequestResponse vPlayer;
    vPlayer.FromJSON(Row({{"Friend ID", "42"},
                          {"Friend Name", "Ayla"},
                          {"Game DB", "7"},
                          {"Login Date", "0"},
                          {"Heart Date", "10"},
                          {"Raid Date", "20"}}));
    EXPECT_EQ(vPlayer.a_lUserID(), 42);
    EXPECT_EQ(vPlayer.a_strUserName(), "Ayla");
    EXPECT_EQ(vPlayer.a_iGameDB(), 7);
    EXPECT_EQ(vPlayer.a_iLoginDate(), 0);
    EXPECT_EQ(vPlayer.a_iHeartDate(), 10);
    EXPECT_EQ(vPlayer.a_iRaidDate(), 20);
    // Despite its name this call writes: on a matching ID it stores the experience and class
    // before returning true, otherwise it changes nothing.
    EXPECT_FALSE(vPlayer.CanUpdateTailInfo(43, 9, JQ_ClassType{1}));
    EXPECT_EQ(vPlayer.a_lExp(), 0);
    EXPECT_TRUE(vPlayer.CanUpdateTailInfo(42, 9, JQ_ClassType{1}));
    EXPECT_EQ(vPlayer.a_lExp(), 9);
    EXPECT_EQ(vPlayer.a_eClassType(), JQ_ClassType{1});
    vPlayer.FromJSON(engine::Json());
    EXPECT_EQ(vPlayer.a_strUserName(), "Ayla");
}

// Adds the mail manager and the texts that mail code looks up. Tests that need other wording load
// their own table.
class MailTest : public SocialTest {
protected:
    void SetUp() override
    {
        SocialTest::SetUp();
        // The keys must be spelled exactly as the mail code asks for them, accpet included. {0}
        // takes the amount, so gold with 1000 reads "Gold 1000".
        ASSERT_TRUE(engine::Localization::Load("KEY,English\n"
                                               "text_key_ui_game_master,Game Master\n"
                                               "text_key_ui_format_accpet_gold,Gold {0}\n"
                                               "text_key_ui_format_accpet_ziro,Odin {0}\n"
                                               "text_key_ui_format_accpet_life,Life {0}\n")
                        .Ok());
        m_vMailMGR = JQ_MailMGR::a_inst();
        ASSERT_TRUE(m_vMailMGR);
    }

    // Returns the GUIDs in mailbox order, so comparing them checks sorting as well as membership.
    std::vector<std::int64_t> GUIDs() const
    {
        std::vector<std::int64_t> vGUIDs;
        for (const auto& vMail : m_vMailMGR->a_vMail()) {
            vGUIDs.push_back(vMail->a_lGUID());
        }
        return vGUIDs;
    }

    Ref<JQ_MailMGR> m_vMailMGR;
};

TEST_F(MailTest, AMailRowReadsEveryKeyAndAMissingOrUnreadableDateNeverExpires)
{
    // A mail that was never read has the earliest expiry, whereas a mail read from a row without a
    // usable date gets the latest.
    const JQ_Mail vBlank;
    EXPECT_EQ(vBlank.a_eResourceType(), JQ_ResourceType::count);
    EXPECT_EQ(vBlank.a_dtExpireTime(), engine::DateTime::MinValue());

    JQ_Mail vMail;
    // The mail type name keeps its {0} unfilled, the resource ID becomes an enum value, and a date
    // without a time is read as midnight.
    vMail.FromJSON(Row({{"GUID", "5000000001"},
                        {"Send AccountNo", "77"},
                        {"Send Nickname", "Ayla"},
                        {"Mail Type", "101"},
                        {"Mail Type Name", "Gift: {0}"},
                        {"Title", "for you"},
                        {"Message", "enjoy"},
                        {"Expire Time", "2026-05-06 07:08:00"},
                        {"Resource ID", "1"},
                        {"Shop ID", "6711"},
                        {"Count", "1000"},
                        {"Mail Check Time", "2026-05-01"},
                        {"Item Receive Time", "soon"}}));
    EXPECT_EQ(vMail.a_lGUID(), 5000000001);
    EXPECT_EQ(vMail.a_lSendAccountNo(), 77);
    EXPECT_EQ(vMail.a_strSendNickname(), "Ayla");
    EXPECT_EQ(vMail.a_eMailType(), JQ_MailType::Exchange_FeePayment);
    EXPECT_EQ(vMail.a_strMailType(), "Gift: {0}");
    EXPECT_EQ(vMail.a_strTitle(), "for you");
    EXPECT_EQ(vMail.a_strMessage(), "enjoy");
    EXPECT_EQ(vMail.a_dtExpireTime(), Date(2026, 5, 6, 7, 8));
    EXPECT_EQ(vMail.a_eResourceType(), JQ_ResourceType::gold);
    EXPECT_EQ(vMail.a_iShopID(), 6711);
    EXPECT_EQ(vMail.a_iCount(), 1000);
    EXPECT_EQ(vMail.a_dtCheckTime(), Date(2026, 5, 1));
    EXPECT_EQ(vMail.a_dtReceiveTime(), engine::DateTime::MaxValue()) << "unreadable text";

    JQ_Mail vSystem;
    // Sender account 0 marks mail of the game: the nickname in the row is passed over for the
    // localized name.
    vSystem.FromJSON(Row({{"GUID", "1"}, {"Send AccountNo", "0"}, {"Send Nickname", "Impostor"}}));
    EXPECT_EQ(vSystem.a_strSendNickname(), "Game Master") << "mail of the game names the game master";
    EXPECT_EQ(vSystem.a_dtExpireTime(), engine::DateTime::MaxValue()) << "no expiry";
    // A missing Resource ID reads as 0, which is the item value of the enum, and no resource row
    // is looked up for it.
    EXPECT_EQ(vSystem.a_eResourceType(), JQ_ResourceType::item);
    EXPECT_FALSE(vSystem.GetResourceData()) << "resource 0 is none";

    vSystem.FromJSON(engine::Json());
    EXPECT_EQ(vSystem.a_lGUID(), 1);
}

TEST_F(MailTest, TheMailboxIsSortedByExpiryAndExpiredMailLeavesOnTheNextFrame)
{
    // Mails 2 and 4 have no usable date and both get the latest expiry, so they sort last and keep
    // their row order between them. Mail 3 has the earliest possible date and comes first.
    m_vMailMGR->LoadMailData(Rows({
        {{"GUID", "1"}, {"Expire Time", "2030-01-01"}},
        {{"GUID", "2"}},
        {{"GUID", "3"}, {"Expire Time", "0001-01-01 00:00:00"}},
        {{"GUID", "4"}, {"Expire Time", "not a date"}},
        {{"GUID", "5"}, {"Expire Time", "2029-01-01"}},
    }));
    EXPECT_EQ(GUIDs(), (std::vector<std::int64_t>{3, 5, 1, 2, 4}));
    EXPECT_TRUE(m_vMailMGR->a_bNewMail());
    EXPECT_TRUE(m_vMailMGR->ContainsMail(3));

    // The server clock has not been set, so it runs from the first moment; mail of
    // that moment is past as soon as time has gone by.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Expiry is applied while frames run, not by LoadMailData, which is why mail 3 was still in
    // the box above.
    Frames(2);
    EXPECT_EQ(GUIDs(), (std::vector<std::int64_t>{5, 1, 2, 4}));
    EXPECT_FALSE(m_vMailMGR->ContainsMail(3));

    m_vMailMGR->DeleteMail(999);
    EXPECT_EQ(GUIDs().size(), 4U) << "an unknown GUID changes nothing";
    // Deleting 5, 1 and 2 leaves mail 4, so the new-mail mark has to survive each of these steps.
    for (const std::int64_t lGUID : {5, 1, 2}) {
        m_vMailMGR->DeleteMail(lGUID);
        EXPECT_TRUE(m_vMailMGR->a_bNewMail()) << "mail remains";
    }
    m_vMailMGR->DeleteMail(4);
    EXPECT_FALSE(m_vMailMGR->a_bNewMail()) << "the last mail clears the mark";

    m_vMailMGR->LoadMailData(Rows({{{"GUID", "8"}}}));
    EXPECT_EQ(GUIDs(), std::vector<std::int64_t>{8}) << "a load replaces the mailbox";
}

TEST_F(MailTest, TheRewardTextHasALineForEachReceivedResourceAndTheTakenMailsGo)
{
    // None of these mails has an expiry, so they can leave only through the reward result.
    m_vMailMGR->LoadMailData(Rows({{{"GUID", "10"}}, {{"GUID", "11"}}, {{"GUID", "12"}}}));
    // The resource table and the GUID list below are the inputs of ResetGetRewardApiResult; the
    // test fills both by hand through references.
    auto& dicResult = m_vMailMGR->a_dicResultResources();
    dicResult.insert_or_assign(JQ_ResourceType::gold, 1000);
    dicResult.insert_or_assign(JQ_ResourceType::ziro, 5);
    // A type without a resource row has no line.
    dicResult.insert_or_assign(JQ_ResourceType{9999}, 3);
    dicResult.insert_or_assign(JQ_ResourceType::adv_point, 2);
    // 404 is not in the mailbox and must be passed over without disturbing the removal of 10 and
    // 12.
    m_vMailMGR->a_vResultMailGUID() = {10, 12, 404};

    m_vMailMGR->ResetGetRewardApiResult();
    // Each line starts with its own line break, so the text begins with one. The adv_point amount
    // is worded with the life format.
    EXPECT_EQ(m_vMailMGR->a_strResultMSG(), "\nGold 1000\nOdin 5\nLife 2");
    EXPECT_EQ(GUIDs(), std::vector<std::int64_t>{11});

    dicResult.clear();
    m_vMailMGR->ResetGetRewardApiResult();
    EXPECT_EQ(m_vMailMGR->a_strResultMSG(), "") << "the text starts over";
}

// With resource rows loaded: a mail finds the row of what it carries, and a received
// resource of another type takes the item line with the row's localized name.
class MailResourceTest : public solvane::testing::ChartTest {};

TEST_F(MailResourceTest, AResourceWithARowGetsTheItemLineWithItsName)
{
    // The rows have to be written before LoadAll reads the charts. No row has type 102, which
    // makes the ice_halcon cases below miss.
    WritePatched("jq_item_chart", {{"JQ_RESOURCE_ITEM_CHART",
                                    {{{"iID", "3"}, {"iType", "101"}, {"strNameKey", "text_key_fire"}},
                                     {{"iID", "9"}, {"iType", "501"}, {"strNameKey", "text_key_box"}}}}});
    ASSERT_TRUE(LoadAll());
    ASSERT_TRUE(engine::Localization::Load("KEY,English\n"
                                           "text_key_fire,Fire Stone\n"
                                           "text_key_box,Box Key\n"
                                           "text_key_ui_format_accpet_gold,Gold {0}\n"
                                           "text_key_ui_format_accpet_item,{0} x{1}\n")
                    .Ok());

    JQ_Mail vMail;
    vMail.FromJSON(Row({{"GUID", "1"}, {"Resource ID", "101"}, {"Count", "4"}}));
    ASSERT_TRUE(vMail.GetResourceData());
    // The row's iID is 3 while the mail asked for 101, so the lookup goes by iType and not by iID.
    EXPECT_EQ(vMail.GetResourceData()->a_iID(), 3);
    // Reading a second row into the same mail must change the answer, so the first row found may
    // not linger.
    vMail.FromJSON(Row({{"GUID", "1"}, {"Resource ID", "102"}}));
    EXPECT_FALSE(vMail.GetResourceData()) << "a type without a row";

    auto vMailMGR = JQ_MailMGR::a_inst();
    ASSERT_TRUE(vMailMGR);
    auto& dicResult = vMailMGR->a_dicResultResources();
    dicResult.insert_or_assign(JQ_ResourceType::fire_halcon, 4);
    dicResult.insert_or_assign(JQ_ResourceType::ice_halcon, 7);
    // 2500000000 is above the signed 32-bit limit of 2147483647, so amounts need 64 bits up to the
    // printed text. Gold has a format of its own and needs no item row.
    dicResult.insert_or_assign(JQ_ResourceType::gold, 2500000000);
    dicResult.insert_or_assign(JQ_ResourceType::mysterybox_key, 2);
    vMailMGR->ResetGetRewardApiResult();
    // Fire Stone, type 101, stands ahead of gold, type 1: the lines follow the order of insertion,
    // not the numeric order of the types.
    EXPECT_EQ(vMailMGR->a_strResultMSG(), "\nFire Stone x4\nGold 2500000000\nBox Key x2")
        << "map order, plain decimal, no line for a type without a row";
}

} // namespace
