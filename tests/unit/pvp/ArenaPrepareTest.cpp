// The arena window's panel: the league, record and weekly reward by the character's
// values (and by values the screen does not know), fame and time formats, the fixed
// rewards of the fee chosen, the fee mode and the premium option.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_ArenaLeagueType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/pvp/JQ_ArenaRewardGradeType.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopPriceType.h"
#include "tests/unit/pvp/ArenaFixture.h"

namespace solvane::testing {
namespace {

using Labels = JQ_ArenaPrepareCtrl::JQ_ArenaPrepareLabels;

std::string L(Labels eLabel)
{
    return "L" + std::to_string(static_cast<int>(eLabel));
}

class ArenaPanelTest : public ArenaTest {
protected:
    void SetRecord(int iLeague, int iGrade, float fRemain)
    {
        m_vCharDB->a_eArenaleague(static_cast<JQ_ArenaLeagueType>(iLeague));
        m_vCharDB->a_eArenaRewardGrade(static_cast<JQ_ArenaRewardGradeType>(iGrade));
        m_vCharDB->a_fArenaRewardRemainTime(fRemain);
        m_vCharDB->a_iArenaPoint(1250);
        m_vCharDB->a_iArenaRanking(42);
        m_vCharDB->a_iArenaRecord({7, 3, 2, 4});
    }
};

TEST_F(ArenaPanelTest, ThePanelShowsTheRecordAndTheWeeklyRewardOfTheGrade)
{
    auto vRewards = LeagueRewards(0, 0);
    LoadCharts(vRewards);
    SetRecord(0, 3, 2 * 86400 + 3 * 3600 + 30);
    m_vAccount->SetResources(JQ_ResourceType::fame, 999999);
    Open();
    m_vArena->ResetArenaPrepare();
    EXPECT_EQ(Text(L(Labels::TierName)), "Bronze");
    EXPECT_TRUE(Shown("E0"));
    EXPECT_FALSE(Shown("E1"));
    EXPECT_EQ(Text(L(Labels::TotalBattlePointValue)), "1250");
    EXPECT_EQ(Text(L(Labels::RecordValue)), "7W 3L");
    EXPECT_EQ(Text(L(Labels::ConsecutiveValue)), "2");
    EXPECT_EQ(Text(L(Labels::Rank)), "42");
    EXPECT_EQ(Text(L(Labels::Fame)), "999,999");
    EXPECT_EQ(Text(L(Labels::NpcTalk)), "Welcome");
    // Grade 3 is the third row: gold 3000.
    EXPECT_EQ(Text(L(Labels::RewardValue)), "3,000");
    EXPECT_TRUE(Shown("Gold"));
    EXPECT_FALSE(Shown("Odin"));
    EXPECT_EQ(Text(L(Labels::RewardRemainTime)), "2d 3h left") << "seconds are not shown";
    auto vGauge = m_vRoot->Find("Gauge");
    EXPECT_NEAR(vGauge->GetComponent<engine::Sprite>()->FillAmount(),
                1.0f - (2 * 86400 + 3 * 3600 + 30) / 604800.0f, 1e-5f);
    EXPECT_TRUE(vGauge->GetComponent<engine::TouchCollider>()->IsEnabled());
    EXPECT_FALSE(Shown("Ready"));

    // Grade 0 names the tenth row (odin 100); the week is over; fame in thousands.
    SetRecord(0, 0, 90);
    m_vAccount->SetResources(JQ_ResourceType::fame, 1234567);
    m_vArena->ResetArenaPrepare();
    EXPECT_EQ(Text(L(Labels::RewardValue)), "100");
    EXPECT_TRUE(Shown("Odin"));
    EXPECT_FALSE(Shown("Gold"));
    EXPECT_EQ(Text(L(Labels::Fame)), "1234K");
    EXPECT_EQ(Text(L(Labels::RewardRemainTime)), "1m left");
    SetRecord(0, 0, 0);
    m_vArena->ResetArenaPrepare();
    EXPECT_EQ(vGauge->GetComponent<engine::Sprite>()->FillAmount(), 1.0f);
    EXPECT_FALSE(vGauge->GetComponent<engine::TouchCollider>()->IsEnabled());
    EXPECT_TRUE(Shown("Ready"));
    EXPECT_EQ(Text(L(Labels::RewardRemainTime)), " left") << "no part at all";
}

TEST_F(ArenaPanelTest, ValuesTheScreenDoesNotKnowLeaveTheirLabelsAlone)
{
    auto vRewards = LeagueRewards(0, 0);
    // League 1 has a row of an unknown reward type; league 2 has no rows at all.
    vRewards.push_back(
        {{"iID", "100"}, {"btLeague", "1"}, {"btGrade", "1"}, {"iRewardGold", "5"}, {"btRewardType", "2"}});
    LoadCharts(vRewards);
    SetRecord(0, 1, 600);
    Open();
    m_vArena->ResetArenaPrepare();
    ASSERT_EQ(Text(L(Labels::RewardValue)), "1,000");
    ASSERT_EQ(Text(L(Labels::TierName)), "Bronze");

    struct Case {
        int iLeague;
        int iGrade;
        std::string strTier;
        std::string strReward;
    };
    const std::vector<Case> vCases = {
        {255, 1, "Bronze", "1,000"}, // no league: tier and reward unchanged, no emblem
        {0, 12, "Bronze", "1,000"},  // a grade past the rows: the reward unchanged
        {2, 1, "Gold", "1,000"},     // a league without rows: the reward unchanged
        {1, 1, "Silver", "0"},       // an unknown reward type: 0, icons unchanged
    };
    for (const auto& vCase : vCases) {
        SetRecord(vCase.iLeague, vCase.iGrade, 600);
        m_vArena->ResetArenaPrepare();
        EXPECT_EQ(Text(L(Labels::TierName)), vCase.strTier) << vCase.iLeague;
        EXPECT_EQ(Text(L(Labels::RewardValue)), vCase.strReward) << vCase.iLeague << "/" << vCase.iGrade;
        EXPECT_TRUE(Shown("Gold")) << "icons stay as the last known row left them";
        EXPECT_EQ(Text(L(Labels::RecordValue)), "7W 3L") << "the rest of the panel is drawn";
    }
    SetRecord(255, 1, 600);
    m_vArena->ResetArenaPrepare();
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(Shown("E" + std::to_string(i))) << i;
    }
}

TEST_F(ArenaPanelTest, TheFeeModePicksTheButtonAndThePriceTheFixedRewardsFollowIt)
{
    LoadCharts(LeagueRewards(0, 0));
    // Normal rows pay arena keys (6), premium rows odin (1).
    LoadArenaShop({{static_cast<int>(JQ_ShopGoodsType::ArenaPoint), 6, 10, "pt"},
                   {static_cast<int>(JQ_ShopGoodsType::FamePoint), 6, 5, "fame"},
                   {static_cast<int>(JQ_ShopGoodsType::potion), 6, 1, "potion"},
                   {static_cast<int>(JQ_ShopGoodsType::ArenaPoint), 1, 20, "pt2"},
                   {static_cast<int>(JQ_ShopGoodsType::gold), 6, 999, "gold"}});
    SetRecord(0, 1, 600);
    auto vResMGR = JQ_ResMGR::a_inst();
    vResMGR->a_eArenaPremiumType(JQ_ShopPriceType::arenakey);
    vResMGR->a_bArenaDoNotSeeAgain(true);
    m_vAccount->SetResources(JQ_ResourceType::arena_key, 3);
    Open();
    m_vArena->ResetArenaPrepare();
    EXPECT_TRUE(Shown("B0"));
    EXPECT_FALSE(Shown("B1"));
    EXPECT_EQ(Text("Price"), "x1") << "keys per entry";
    EXPECT_EQ(Text(L(Labels::FixedRewardArenaPoint)), "10");
    EXPECT_EQ(Text(L(Labels::FixedRewardFamePoint)), "5");
    EXPECT_EQ(Text(L(Labels::FixedRewardPotion)), "1");
    EXPECT_EQ(m_vRoot->Find("F0")->GetComponent<engine::Sprite>()->SpriteName(), "pt");
    EXPECT_EQ(Text(L(Labels::PremiumZiroCost)), "x150") << "the price without a formula row";

    // Premium on (no box, the choice was made not to be asked): odin button and rows.
    m_vArena->OnClickPremiumBattle();
    EXPECT_TRUE(m_vScreen->m_vBoxes.empty());
    EXPECT_EQ(vResMGR->a_eArenaPremiumType(), JQ_ShopPriceType::ziro);
    EXPECT_TRUE(Shown("Premium"));
    EXPECT_FALSE(Shown("B0"));
    EXPECT_TRUE(Shown("B1"));
    EXPECT_EQ(Text("Price"), "x150");
    EXPECT_EQ(Text(L(Labels::FixedRewardArenaPoint)), "20");
    m_vArena->OnClickPremiumBattle();
    EXPECT_EQ(vResMGR->a_eArenaPremiumType(), JQ_ShopPriceType::arenakey);
    EXPECT_FALSE(Shown("Premium"));

    // Without keys the odin button shows whatever the option says.
    m_vAccount->SetResources(JQ_ResourceType::arena_key, 0);
    m_vArena->ResetPriceCheck();
    EXPECT_TRUE(Shown("B1"));
    EXPECT_EQ(Text("Price"), "x150");

    // Asked first: the box's button switches it on, and the box is the open request.
    vResMGR->a_bArenaDoNotSeeAgain(false);
    m_vArena->OnClickPremiumBattle();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(m_vArena->a_vRequestMsgUI(), m_vScreen->m_vBoxes[0].vObject);
    EXPECT_EQ(vResMGR->a_eArenaPremiumType(), JQ_ShopPriceType::arenakey);
    engine::Callback::InvokeAll(m_vScreen->m_vBoxes[0].vDelegates.at(0));
    EXPECT_EQ(vResMGR->a_eArenaPremiumType(), JQ_ShopPriceType::ziro);
}

TEST_F(ArenaPanelTest, TheTalkAdvancesToItsLastLineAndTheBackKeyClosesTheOpenBoxFirst)
{
    LoadCharts(LeagueRewards(0, 0));
    SetRecord(0, 1, 600);
    Open();
    m_vArena->ResetArenaPrepare();
    EXPECT_TRUE(Shown("Cursor"));
    m_vArena->NextNpcTalk();
    m_vArena->NextNpcTalk();
    EXPECT_EQ(Text(L(Labels::NpcTalk)), "Fight well");
    EXPECT_FALSE(Shown("Cursor"));

    JQ_ResMGR::a_inst()->a_bArenaDoNotSeeAgain(false);
    JQ_ResMGR::a_inst()->a_eArenaPremiumType(JQ_ShopPriceType::arenakey);
    m_vArena->OnClickPremiumBattle();
    ASSERT_TRUE(m_vArena->a_vRequestMsgUI());
    m_vArena->OnClose();
    Frames(1);
    EXPECT_FALSE(m_vArena->a_vRequestMsgUI());
    EXPECT_EQ(m_vCloseProbe->m_iCloses, 0);
    EXPECT_TRUE(m_vRoot->IsActiveSelf());
    m_vArena->OnClose();
    EXPECT_EQ(m_vCloseProbe->m_iCloses, 1);
    EXPECT_FALSE(m_vRoot->IsActiveSelf());
}

} // namespace
} // namespace solvane::testing
