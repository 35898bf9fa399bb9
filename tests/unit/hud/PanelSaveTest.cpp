// The stage gains saved over the game room: numbered requests, resent until their
// acknowledgement, and the gains the server holds.
#include <gtest/gtest.h>

#include "game/data/model/JQ_ItemBase.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/packets/CS_SAVESTAGEITEM_ACK.h"
#include "game/net/packets/CS_SAVESTAGEITEM_REQ.h"
#include "game/net/packets/CS_SAVESTAGERESOURCE_ACK.h"
#include "game/net/packets/CS_SAVESTAGERESOURCE_REQ.h"
#include "tests/unit/hud/PanelFixture.h"

namespace solvane::testing {

class PanelSaveTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        ASSERT_TRUE(OpenPanel(kSubjugate));
        ConnectGameRoom();
        m_vNet = JQ_ResMGR::a_inst()->a_vNetworkCtrl();
        // Joining the room may save the record already (the team set-up does); that
        // one is answered, and the numbers below count on from it.
        for (const auto iIndex : Pending()) {
            AckResource(iIndex, 0, 0);
        }
        m_iBase = m_vPanel->a_iResourceREQIndex();
        m_iBaseRecords = Sent<CS_SAVESTAGERESOURCE_REQ>(static_cast<std::size_t>(m_iBase)).size();
    }

    int N(int iOffset) const { return m_iBase + iOffset; }
    // The records sent by the test itself, once there are iCount of them.
    std::vector<CS_SAVESTAGERESOURCE_REQ> Records(std::size_t iCount)
    {
        auto vAll = Sent<CS_SAVESTAGERESOURCE_REQ>(m_iBaseRecords + iCount);
        vAll.erase(vAll.begin(), vAll.begin() + static_cast<std::ptrdiff_t>(m_iBaseRecords));
        return vAll;
    }

    // A drop added to the character's stage items, as the play scene adds it.
    Shared<JQ_ItemBase> Drop()
    {
        auto vItem = Shared<JQ_ItemBase>::Make();
        m_vCharDB->a_vStageITEMs()[0].push_back(vItem);
        return vItem;
    }

    void AckResource(int iIndex, std::int64_t lExp, std::int64_t lGold, int nResult = 0)
    {
        auto vAck = Shared<CS_SAVESTAGERESOURCE_ACK>::Make();
        vAck->nResult = nResult;
        vAck->nIndex = iIndex;
        vAck->lExp = lExp;
        vAck->lGold = lGold;
        m_vNet->OnCS_SAVE_STAGE_RESOURCE(m_vNet->GetHost(GROUP_TYPE::GAME_ROOM), vAck);
    }

    void AckItem(int iIndex, std::int64_t lGUID)
    {
        auto vAck = Shared<CS_SAVESTAGEITEM_ACK>::Make();
        vAck->nIndex = iIndex;
        vAck->lGUID = lGUID;
        m_vNet->OnCS_SAVE_STAGE_ITEM(m_vNet->GetHost(GROUP_TYPE::GAME_ROOM), vAck);
    }

    std::vector<int> Pending() const
    {
        std::vector<int> vIndices;
        for (const auto& [iIndex, eKind] : m_vPanel->a_dicSavePacket()) {
            vIndices.push_back(iIndex);
        }
        return vIndices;
    }

    Ref<JQ_NetworkCtrl> m_vNet;
    int m_iBase = 0;
    std::size_t m_iBaseRecords = 0;
};

TEST_F(PanelSaveTest, RequestsShareOneCounterAndALostRecordGoesAgainWithTheNewestTotals)
{
    m_vCharDB->AddGold(500);
    m_vPanel->SendPacket_Reward(JQ_SendResourceType::Resource, 0);
    auto vItem = Drop();
    m_vPanel->AddItem();
    EXPECT_EQ(vItem->a_iSavedIndex(), N(2)) << "an item after the first record takes the next number";
    EXPECT_EQ(Pending(), (std::vector<int>{N(1), N(2)}));

    // Neither answer came: the next attempt repeats both and starts nothing new.
    m_vCharDB->AddGold(300);
    m_vPanel->SendPacket_Reward(JQ_SendResourceType::Resource, 0);
    // The record went out first, again before the item, and again now.
    auto vRecords = Records(3);
    ASSERT_EQ(vRecords.size(), 3u);
    EXPECT_EQ(vRecords[0].nIndex, N(1));
    EXPECT_EQ(vRecords[0].lGold, 500);
    EXPECT_EQ(vRecords[2].nIndex, N(1)) << "the same number";
    EXPECT_EQ(vRecords[2].lGold, 800) << "with the totals of that moment";
    EXPECT_EQ(vRecords[2].nStageID, kSubjugate);
    EXPECT_EQ(Sent<CS_SAVESTAGEITEM_REQ>(2).size(), 2u);
    EXPECT_EQ(m_vPanel->a_iResourceREQIndex(), N(2));

    // The server's figure is what counts as saved; what came after it is not.
    AckItem(N(2), 9001);
    EXPECT_EQ(vItem->a_lGUID(), 9001);
    AckResource(N(1), 0, 800);
    EXPECT_TRUE(Pending().empty());
    m_vCharDB->AddGold(200);
    EXPECT_EQ(m_vPanel->GetNotSavedGold(), 200);
    m_vPanel->SendPacket_Reward(JQ_SendResourceType::Resource, 0);
    EXPECT_EQ(Pending(), (std::vector<int>{N(3)}));
}

TEST_F(PanelSaveTest, EveryDropWithoutANumberIsSavedNotOnlyTheNewest)
{
    // A boosted drop adds copies at once; one dropped earlier found no game room.
    auto vEarlier = Drop();
    auto vFirst = Drop();
    auto vCopy = Drop();
    m_vPanel->AddItem();
    EXPECT_EQ(vEarlier->a_iSavedIndex(), N(1));
    EXPECT_EQ(vFirst->a_iSavedIndex(), N(2));
    EXPECT_EQ(vCopy->a_iSavedIndex(), N(3));
    const auto vItems = Sent<CS_SAVESTAGEITEM_REQ>(3);
    ASSERT_EQ(vItems.size(), 3u);
    EXPECT_EQ(vItems[2].nIndex, N(3));

    // While items wait for their answers the minute's save repeats them, no record.
    Frames(1, 0.0f);
    m_vPanel->ResetTimer();
    PanelFrame(30.0f);
    PanelFrame(30.5f);
    EXPECT_EQ(Sent<CS_SAVESTAGEITEM_REQ>(6).size(), 6u);
    EXPECT_TRUE(Records(0).empty());
    EXPECT_EQ(Pending(), (std::vector<int>{N(1), N(2), N(3)}));
}

TEST_F(PanelSaveTest, AnAnsweredItemLeavesThePendingRequestsEvenWhenItsDropIsGone)
{
    Drop();
    m_vPanel->AddItem();
    EXPECT_EQ(Pending(), (std::vector<int>{N(1)}));
    m_vCharDB->a_vStageITEMs()[0].clear();
    AckItem(N(1), 9002);
    EXPECT_TRUE(Pending().empty());
    m_vPanel->SendPacket_Reward(JQ_SendResourceType::Resource, 0);
    EXPECT_EQ(Pending(), (std::vector<int>{N(2)})) << "the record is no longer held back";
}

TEST_F(PanelSaveTest, TheMinuteSaveFiresAboveSixtySecondsAndRestartsFromZero)
{
    Frames(1, 0.0f);
    m_vPanel->ResetTimer();
    PanelFrame(60.0f);
    EXPECT_TRUE(Pending().empty()) << "exactly 60 is not above it";
    PanelFrame(0.5f);
    EXPECT_EQ(Pending(), (std::vector<int>{N(1)}));
    AckResource(N(1), 0, 0);
    PanelFrame(59.0f);
    EXPECT_TRUE(Pending().empty()) << "the excess is not carried over";
    PanelFrame(1.5f);
    EXPECT_EQ(Pending(), (std::vector<int>{N(2)}));
}

TEST_F(PanelSaveTest, AFailedRecordLeavesNothingUnsaved)
{
    m_vCharDB->AddGold(700);
    m_vPanel->SendPacket_Reward(JQ_SendResourceType::Resource, 0);
    AckResource(N(1), 0, 0, 5);
    EXPECT_EQ(m_vPanel->GetNotSavedGold(), 0);
    EXPECT_EQ(m_vPanel->GetNotSavedExp(), 0);
    EXPECT_EQ(Pending(), (std::vector<int>{N(1)}));
}

} // namespace solvane::testing
