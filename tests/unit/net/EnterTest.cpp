/*
 * Checks how the game screen handles entries and leaves in a game room: when and whom it answers,
 * what it puts into its own entry and what it takes from a peer's. The fixture logs in to the
 * room; a test then passes messages in through the test peer or calls the screen directly, and
 * reads back what was sent or built. Messages take effect some time after they are sent, so tests
 * wait on a condition for what has to happen and let a fixed time pass for what must not. Chart
 * rows are loaded before anything that refers to them.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/net/packets/CC_ENTER.h"
#include "game/net/packets/CC_ITEM.h"
#include "game/net/packets/CC_PROTOCOL.h"
#include "game/net/packets/CC_SKILL.h"
#include "game/net/packets/CS_LEAVE_ACK.h"
#include "tests/unit/net/MMOFixture.h"

namespace {

using solvane::testing::MMOTest;
using solvane::testing::NetTestPeer;

constexpr std::int64_t kPeer = 4242;
// No class row has this id.
constexpr int kUnknownClass = 99;

class EnterTest : public MMOTest {
protected:
    // The main character is set before the login, so it is there when messages of the room begin
    // to arrive.
    void SetUp() override
    {
        MMOTest::SetUp();
        m_vMain = NewChar("Main");
        m_vScreen->SetMainChar(m_vMain);
        LogInGameRoom();
    }

    // By default the class has no row, so the entry builds no character. A test that wants one
    // sets m_iClassID to a loaded row. With bReply the sender asks for an entry in return.
    Shared<CC_ENTER> Snapshot(std::int64_t lUnitID, bool bReply)
    {
        auto vMSG = Shared<CC_ENTER>::Make();
        vMSG->m_lUnitID = lUnitID;
        vMSG->m_iClassID = kUnknownClass;
        vMSG->m_bReply = bReply;
        vMSG->m_strNickName = "Peer";
        return vMSG;
    }

    // A body of another type gives a default entry, so a mix-up shows as a failed expectation and
    // not as a null access.
    CC_ENTER SentEntry(NetTestPeer::Received& vFrame)
    {
        CS_BROADCASTING vCarrier(vFrame.vPacket.GetSubData());
        vFrame.vPacket.Read(vCarrier);
        auto vBody = vCarrier.sub.As<CC_ENTER>();
        return vBody ? *vBody : CC_ENTER();
    }

    Ref<JQ_CharacterCtrl> m_vMain;
};

TEST_F(EnterTest, ABroadcastEntryWithAClassWithoutRowBuildsNobodyButIsStillAnswered)
{
    ASSERT_TRUE(Relay(Snapshot(kPeer, true), CC_PROTOCOL::CC_ENTER));
    ASSERT_TRUE(WaitUntil([this] { return !SentRelays(CC_PROTOCOL::CC_ENTER).empty(); }));
    auto vSent = SentRelays(CC_PROTOCOL::CC_ENTER);
    ASSERT_EQ(vSent.size(), 1u);
    // The first member of each pair is the target of the relay; zero is the whole room.
    EXPECT_EQ(vSent[0].first, kPeer) << "the answer goes to the newcomer alone";
    const auto vAnswer = SentEntry(vSent[0].second);
    // If answers asked for answers, two clients would go on replying to each other.
    EXPECT_FALSE(vAnswer.m_bReply) << "an answer asks for no answer";
    EXPECT_EQ(vAnswer.m_strNickName, "Tester");
    EXPECT_FALSE(m_vScreen->FindCHAR(kPeer));
}

TEST_F(EnterTest, RepliesAndTheOwnEntryAreNotAnswered)
{
    ASSERT_TRUE(Relay(Snapshot(kPeer, false), CC_PROTOCOL::CC_ENTER));
    // This one does ask for an answer, but it carries the main character's own ID, as when the
    // room relays an entry back to its sender.
    ASSERT_TRUE(Relay(Snapshot(m_vMain->a_lUnitID(), true), CC_PROTOCOL::CC_ENTER));
    // An absence cannot be waited for, so a wrong answer gets this much time to appear.
    Settle(300);
    EXPECT_TRUE(SentRelays(CC_PROTOCOL::CC_ENTER).empty());
}

TEST_F(EnterTest, SendingToTheRoomAsksForAnswersAndToOnePlayerDoesNot)
{
    m_vScreen->SendCC_ENTER(0);
    m_vScreen->SendCC_ENTER(kPeer);
    ASSERT_TRUE(WaitUntil([this] { return SentRelays(CC_PROTOCOL::CC_ENTER).size() == 2; }));
    auto vSent = SentRelays(CC_PROTOCOL::CC_ENTER);
    // The sends are told apart by position: the first went to the room and the second to one
    // player.
    EXPECT_EQ(vSent[0].first, 0);
    EXPECT_TRUE(SentEntry(vSent[0].second).m_bReply);
    EXPECT_EQ(vSent[1].first, kPeer);
    EXPECT_FALSE(SentEntry(vSent[1].second).m_bReply);
}

TEST_F(EnterTest, ALeaveRemovesThatPlayerAndNeverTheMainCharacter)
{
    m_vScreen->AddChar(m_vMain->a_lUnitID(), m_vMain);
    m_vScreen->AddChar(kPeer, NewChar("Peer"));
    CS_LEAVE_ACK vOwn;
    vOwn.lUserID = m_vMain->a_lUnitID();
    CS_LEAVE_ACK vPeer;
    vPeer.lUserID = kPeer;
    // The own leave goes ahead of the peer's, so by the time the peer is gone, a wrong removal of
    // the main character would be due as well.
    ASSERT_TRUE(m_peer.Send(GROUP_TYPE::GAME_ROOM, static_cast<short>(CS_LEAVE_ACK::kID), vOwn));
    ASSERT_TRUE(m_peer.Send(GROUP_TYPE::GAME_ROOM, static_cast<short>(CS_LEAVE_ACK::kID), vPeer));
    ASSERT_TRUE(WaitUntil([this] { return !m_vScreen->FindCHAR(kPeer); }));
    Settle();
    EXPECT_EQ(m_vScreen->FindCHAR(m_vMain->a_lUnitID()), m_vMain);
}

// One chart row of key and text pairs, as the charts store them.
void LoadRow(JQ_ChartType eType, const std::vector<std::pair<std::string, std::string>>& vPairs)
{
    // The array holds a single row, which becomes the whole chart. A second call for the same type
    // would therefore drop the first row.
    auto vRows = engine::Json::Array();
    auto vRow = engine::Json::Object();
    for (const auto& [strKey, strValue] : vPairs) {
        JQ_JSONCtrl::SetData(vRow, strKey, strValue);
    }
    vRows.Add(std::move(vRow));
    JQ_GlobalChartMGR::a_inst()->GetChartDB(eType)->Load(vRows, eType);
}

TEST_F(EnterTest, AnEntryFillsOnlyTheSkillLevelsTheSkillHasAndOptionsThatHaveARating)
{
    // Without this row the entry would build nobody and there would be no record to look at.
    LoadRow(JQ_ChartType::Class, {{"iID", "1"}});
    LoadRow(JQ_ChartType::CharSkill,
            {{"iID", "301"}, {"iStatCount", "2"}, {"btUseStat0", "1"}, {"btUseStat1", "2"}});
    LoadRow(JQ_ChartType::Item, {{"iID", "501"}, {"btType", "0"}});
    LoadRow(JQ_ChartType::ItemOption, {{"iID", "601"}, {"btStatID", "1"}});

    auto vMSG = Snapshot(kPeer, false);
    vMSG->m_iClassID = 1;
    auto vSkill = Shared<CC_SKILL>::Make();
    vSkill->m_iSkillID = 301;
    // Four levels are sent, but iStatCount of skill 301 is 2, so 5 and 6 are kept and 7 and 8 are
    // dropped.
    vSkill->m_vLevels = {5, 6, 7, 8};
    vMSG->m_vSKILLs.push_back(vSkill);
    // A cut body: two options, one rating.
    auto vItem = Shared<CC_ITEM>::Make();
    vItem->m_iItemID = 501;
    vItem->m_iOption = {601, 601};
    vItem->m_fOptionRate = {0.5f};
    vMSG->m_vITEMs.push_back(vItem);
    ASSERT_TRUE(Relay(vMSG, CC_PROTOCOL::CC_ENTER));
    // Waits for the peer's record, where the skills and items of the entry end up.
    ASSERT_TRUE(WaitUntil([this] { return !m_vScreen->m_vPeerDBs.empty(); }));

    const auto& vDB = m_vScreen->m_vPeerDBs.front();
    ASSERT_TRUE(vDB);
    ASSERT_TRUE(vDB->a_dicSKILLs().contains(301));
    EXPECT_EQ(vDB->a_dicSKILLs().at(301)->a_iSkillLevel(), (std::vector<int>{5, 6}));
    ASSERT_EQ(vDB->a_vITEMs().size(), 1u);
    const auto& dicOptions = vDB->a_vITEMs().front()->a_dicItemOptions();
    ASSERT_EQ(dicOptions.size(), 1u);
    // The rating 0.5 belongs to the first option; the second has none and adds nothing.
    EXPECT_FLOAT_EQ(dicOptions.begin()->second->a_fOptionRating(), 0.5f);
}

TEST_F(EnterTest, TheOwnEntryListsOnlyTheLearnedSkills)
{
    LoadRow(JQ_ChartType::Class, {{"iID", "1"}});
    // Two passive rows of HP in one load: a load replaces the chart.
    auto vRows = engine::Json::Array();
    for (const char* strID : {"301", "302"}) {
        auto vRow = engine::Json::Object();
        JQ_JSONCtrl::SetData(vRow, "iID", strID);
        JQ_JSONCtrl::SetData(vRow, "iStatCount", "1");
        JQ_JSONCtrl::SetData(vRow, "btUseStat0", "2");
        vRows.Add(std::move(vRow));
    }
    JQ_GlobalChartMGR::a_inst()->GetChartDB(JQ_ChartType::CharSkill)->Load(vRows, JQ_ChartType::CharSkill);
    // The record and its skills are made from chart rows, so both loads have to come first.
    auto vRecord = JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(
        JQ_GlobalChartMGR::a_inst()->GetData<JQ_ClassData>(JQ_ChartType::Class, 1));
    ASSERT_TRUE(vRecord);
    for (const int iSkillID : {301, 302}) {
        auto vSkill = JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(
            JQ_GlobalChartMGR::a_inst()->GetData<JQ_CharSkillData>(JQ_ChartType::CharSkill, iSkillID));
        ASSERT_TRUE(vSkill);
        // Both skills have the same kind of row, so this flag alone decides that 301 is listed and
        // 302 is not.
        vSkill->a_IsLearning(iSkillID == 301);
        vRecord->AddSKILL(vSkill, true);
    }
    // Gives the main character the record from which its entry is filled, so it has to come before
    // the send.
    m_vMain->ResetDB(vRecord, nullptr, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), -1, 0);

    m_vScreen->SendCC_ENTER(0);
    ASSERT_TRUE(WaitUntil([this] { return !SentRelays(CC_PROTOCOL::CC_ENTER).empty(); }));
    auto vSent = SentRelays(CC_PROTOCOL::CC_ENTER);
    const auto vEntry = SentEntry(vSent[0].second);
    ASSERT_EQ(vEntry.m_vSKILLs.size(), 1u) << "a skill not yet learned would count on the peer's side";
    EXPECT_EQ(vEntry.m_vSKILLs.front()->m_iSkillID, 301);
}

} // namespace
