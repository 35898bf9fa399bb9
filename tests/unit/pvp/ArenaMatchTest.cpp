// The arena's road from a start button: the required stage and the odin check, the
// search with its single bot call, a live player, nobody, a bot's placement, the
// payment and the stage; cancelling, and a window closed during a search.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/api/core/JQ_ResourceType.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/shop/JQ_ShopPriceType.h"
#include "game/units/JQ_BOT.h"
#include "game/units/JQ_RelationType.h"
#include "tests/unit/pvp/ArenaFixture.h"

namespace solvane::testing {
namespace {

class ArenaMatchTest : public ArenaTest {
protected:
    void SetUp() override
    {
        ArenaTest::SetUp();
        JQ_ResMGR::a_inst()->a_eArenaPremiumType(JQ_ShopPriceType::arenakey);
    }

    void BotReply(std::int64_t lTargetNo, int iSerialNo, const std::string& strNick)
    {
        m_vArena->Arena_1vs1_bot_result(lTargetNo, iSerialNo, strNick, 250, JQ_GearSetType{},
                                        JQ_ClassType::saber, "Guild", 3, {}, {}, {}, {});
    }
};

TEST_F(ArenaMatchTest, AKeyEntrySearchesThenAsksForOneBotAndPaysWhatTheBotReplyNames)
{
    LoadCharts({});
    m_vAccount->SetResources(JQ_ResourceType::arena_key, 3);
    JQ_ResMGR::a_inst()->a_bArenaPremiumStart(true);
    Open();
    m_vArena->OnStartUseKEY();
    Frames(1);
    ASSERT_EQ(m_vAccount->Names(), std::vector<std::string>{"check_fee"});
    EXPECT_EQ(m_vAccount->m_vCalls[0].vArgs, (std::vector<std::int64_t>{11, 1, 0}));
    EXPECT_FALSE(JQ_ResMGR::a_inst()->a_bArenaPremiumStart()) << "a key entry clears the premium start";

    AcceptFee(0, 0);
    EXPECT_FALSE(Shown("B0"));
    EXPECT_FALSE(Shown("B1"));
    EXPECT_FALSE(Shown("Price")) << "the start buttons' price goes with them";
    EXPECT_TRUE(Shown("B2"));
    EXPECT_TRUE(Shown("Wait"));
    // The information reply drawn during the search keeps the start buttons hidden.
    m_vArena->ResetArenaPrepare();
    EXPECT_FALSE(Shown("B0"));
    EXPECT_FALSE(Shown("B1"));
    EXPECT_FALSE(Shown("Price"));

    // Five seconds without the formula row, then one bot call.
    Frames(270);
    EXPECT_EQ(m_vAccount->Names().size(), 1u);
    Frames(60);
    EXPECT_EQ(m_vAccount->Names(), (std::vector<std::string>{"check_fee", "bot"}));
    EXPECT_EQ(m_vAccount->m_vCalls[1].vArgs, (std::vector<std::int64_t>{kAccountNo, 11}));
    Frames(360);
    EXPECT_EQ(m_vAccount->Names().size(), 2u) << "once per wait";

    BotReply(0, 44, "Rival");
    Frames(2);
    EXPECT_EQ(m_vCharDB->a_iArenaSerialNo(), 44);
    ASSERT_EQ(m_vAccount->Names().back(), "payment");
    EXPECT_EQ(m_vAccount->m_vCalls.back().vArgs, (std::vector<std::int64_t>{11, 1, 44, 0}));
    auto vBots = JQ_ResMGR::a_inst()->a_vBOTs();
    ASSERT_EQ(vBots.size(), 1u);
    EXPECT_EQ(vBots[0]->a_strBotNickName(), "Rival");
    EXPECT_EQ(vBots[0]->a_eBotClassType(), JQ_ClassType::saber);
    EXPECT_EQ(vBots[0]->a_vPosition(), glm::vec3(0.0f)) << "a stage without two bot rows";
    EXPECT_EQ(vBots[0]->a_fRange(), 12.0f);
    EXPECT_EQ(vBots[0]->a_eRelationType(), JQ_RelationType::enemy);

    // The payment reply's success: the arena stage loads.
    m_vArena->ArenaStart();
    EXPECT_EQ(m_vStage->m_vLoads, std::vector<int>{kArenaStage});
    EXPECT_FALSE(Shown("Wait"));
}

TEST_F(ArenaMatchTest, TheBotStandsWhereTheSecondOfExactlyTwoBotRowsSays)
{
    const ChartRow vFirst = {
        {"iID", "1"}, {"iStageID", "110101"}, {"fRange", "5"}, {"fStartX", "-3"}, {"btRelation", "1"}};
    const ChartRow vSecond = {{"iID", "2"},     {"iStageID", "110101"}, {"fRange", "8"},    {"fStartX", "3"},
                              {"fStartZ", "2"}, {"fRotY", "180"},       {"btRelation", "1"}};
    LoadCharts({}, {vFirst, vSecond});
    Open();
    AcceptFee(0, 0);
    BotReply(0, 9, "Rival");
    auto vBots = JQ_ResMGR::a_inst()->a_vBOTs();
    ASSERT_EQ(vBots.size(), 1u);
    EXPECT_EQ(vBots[0]->a_vPosition(), glm::vec3(3.0f, 0.0f, 2.0f));
    EXPECT_EQ(vBots[0]->a_fRange(), 8.0f);
    EXPECT_EQ(vBots[0]->a_vRotation().y, 180.0f);
}

TEST_F(ArenaMatchTest, NobodyToFightShowsTheMismatchBoxWhoseButtonReturnsToIdle)
{
    LoadCharts({});
    m_vAccount->SetResources(JQ_ResourceType::arena_key, 1);
    Open();
    // Nobody: the bot reply's empty name, and a negative target in either reply.
    const std::vector<std::pair<std::string, std::function<void()>>> vNobody{
        {"bot reply without a name", [&] { BotReply(0, 0, ""); }},
        {"bot reply naming a negative target", [&] { BotReply(-1, 5, "Rival"); }},
        {"waiting reply naming a negative target", [&] { m_vArena->Arena_1vs1_waiting_result(-1, 5); }},
    };
    for (const auto& [strCase, vReply] : vNobody) {
        SCOPED_TRACE(strCase);
        m_vScreen->m_vBoxes.clear();
        AcceptFee(0, 0);
        vReply();
        Frames(2);
        ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
        EXPECT_EQ(m_vScreen->m_vBoxes[0].strMSG, "text_key_arena_mismatch");
        EXPECT_FALSE(m_vScreen->m_vBoxes[0].bTimer);
        EXPECT_TRUE(Shown("B2"));
        engine::Callback::InvokeAll(m_vScreen->m_vBoxes[0].vDelegates.at(0));
        EXPECT_TRUE(Shown("B0"));
        EXPECT_TRUE(Shown("Price"));
        EXPECT_FALSE(Shown("B2"));
        EXPECT_FALSE(Shown("Wait"));
        EXPECT_FALSE(m_vArena->IsSearching());
        EXPECT_EQ(m_vArena->a_fMatchWatingTime(), -1.0f);
        EXPECT_TRUE(JQ_ResMGR::a_inst()->a_vBOTs().empty());
        for (const auto& strCall : m_vAccount->Names()) {
            EXPECT_NE(strCall, "payment");
        }
    }
}

TEST_F(ArenaMatchTest, ClosingDuringAnUnmatchedSearchCancelsItAMadeMatchGoesOn)
{
    LoadCharts({});
    m_vAccount->SetResources(JQ_ResourceType::arena_key, 1);
    Open();
    AcceptFee(0, 0);
    m_vArena->OnClose();
    Frames(1);
    EXPECT_EQ(m_vAccount->Names().back(), "cancel");
    EXPECT_FALSE(m_vArena->IsSearching());
    EXPECT_EQ(m_vArena->a_fMatchWatingTime(), -1.0f);
    // Reopened: idle, the start button back.
    m_vArena->InitRequestArenaDATA(m_vMain, m_vArena->CreateEventDelegate(m_vCloseProbe, "ArenaPrepareEnd"));
    EXPECT_TRUE(Shown("B0"));
    EXPECT_FALSE(Shown("B2"));

    // Paired with a live player (serial set): closing leaves the match to its payment,
    // which the hub runs on the account controller while the window is hidden.
    AcceptFee(0, 0);
    m_vCharDB->a_iArenaSerialNo(61);
    const auto iCalls = m_vAccount->m_vCalls.size();
    m_vArena->OnClose();
    Frames(1);
    EXPECT_EQ(m_vAccount->m_vCalls.size(), iCalls) << "no cancel for a made match";
    // Reopened while the made match goes on: no start button beside Cancel.
    m_vArena->InitRequestArenaDATA(m_vMain, m_vArena->CreateEventDelegate(m_vCloseProbe, "ArenaPrepareEnd"));
    EXPECT_FALSE(Shown("B0"));
    EXPECT_FALSE(Shown("B1"));
    EXPECT_TRUE(Shown("B2"));
    m_vAccount->StartRoutine(m_vArena->ArenaPayment());
    Frames(2);
    ASSERT_EQ(m_vAccount->Names().back(), "payment");
    EXPECT_EQ(m_vAccount->m_vCalls.back().vArgs[2], 61);
    m_vArena->ArenaStart();
    EXPECT_EQ(m_vStage->m_vLoads, std::vector<int>{kArenaStage});
}

TEST_F(ArenaMatchTest, TheChecksBeforeAnyCallTheRequiredStageAndTheOdin)
{
    LoadCharts({}, {}, true);
    JQ_ResMGR::a_inst()->a_eArenaPremiumType(JQ_ShopPriceType::ziro);
    m_vAccount->SetResources(JQ_ResourceType::ziro, 149);
    Open();
    m_vArena->OnStartUseKEY();
    m_vArena->OnStartUseZiro();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 2u);
    EXPECT_FALSE(m_vScreen->m_vBoxes[0].bTimer) << "the key entry's box is kept";
    EXPECT_EQ(m_vArena->a_vRequestMsgUI(), m_vScreen->m_vBoxes[0].vObject);
    EXPECT_TRUE(m_vScreen->m_vBoxes[1].bTimer) << "the odin entry's box is timed";
    EXPECT_EQ(m_vScreen->m_vBoxes[1].strMSG, "text_key_ui_required_stage");

    // Cleared: now only the odin is short, and the shop box opens.
    auto vRecord = m_vCharDB->GetStageDB(kRequiredStage);
    ASSERT_TRUE(vRecord);
    vRecord->a_eResult(JQ_StageResult::NotBad);
    m_vArena->OnStartUseZiro();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 3u);
    EXPECT_EQ(m_vScreen->m_vBoxes[2].strMSG, "text_key_ui_warning_go_shop");
    Frames(1);
    EXPECT_TRUE(m_vAccount->m_vCalls.empty());

    m_vAccount->SetResources(JQ_ResourceType::ziro, 150);
    m_vArena->OnStartUseZiro();
    Frames(1);
    ASSERT_EQ(m_vAccount->Names(), std::vector<std::string>{"check_fee"});
    EXPECT_EQ(m_vAccount->m_vCalls[0].vArgs[1], 0) << "odin is fee 0";
    EXPECT_TRUE(JQ_ResMGR::a_inst()->a_bArenaPremiumStart());
}

TEST_F(ArenaMatchTest, ALivePlayerOutOfReachOfTheGameRoomSendsTheSearchBackToTheQueue)
{
    LoadCharts({});
    Open();
    // No game-room session here: the player cannot be asked, the queue is.
    AcceptFee(88, 12);
    Frames(1);
    EXPECT_EQ(m_vCharDB->a_iArenaSerialNo(), 12);
    EXPECT_EQ(m_vArena->a_fMatchWatingTime(), -1.0f) << "no countdown while a live player is named";
    ASSERT_EQ(m_vAccount->Names(), std::vector<std::string>{"waiting"});
    EXPECT_EQ(m_vAccount->m_vCalls[0].vArgs, std::vector<std::int64_t>{11});
    // The waiting reply names nobody: the wait runs to its bot call.
    m_vArena->Arena_1vs1_waiting_result(0, 0);
    Frames(305);
    EXPECT_EQ(m_vAccount->Names(), (std::vector<std::string>{"waiting", "bot"}));
    // A bot reply naming a live player does not start a bot fight.
    BotReply(88, 13, "Rival");
    EXPECT_TRUE(JQ_ResMGR::a_inst()->a_vBOTs().empty());
    EXPECT_EQ(m_vCharDB->a_iArenaSerialNo(), 13);
    EXPECT_TRUE(m_vArena->IsSearching());
}

TEST_F(ArenaMatchTest, TheTutorialEntryPaysAsTheTutorialAndRunsItsEndOnceWhenTheStageLoads)
{
    LoadCharts({});
    Open();
    m_vArena->IsTutorial(true);
    m_vArena->a_vTutorialEnd(m_vArena->CreateEventDelegate(m_vCloseProbe, "ArenaPrepareEnd"));
    AcceptFee(0, 0);
    BotReply(0, 21, "Ann's shadow");
    Frames(2);
    ASSERT_EQ(m_vAccount->Names().back(), "payment");
    EXPECT_EQ(m_vAccount->m_vCalls.back().vArgs[3], 1) << "the tutorial flag";
    m_vArena->ArenaStart();
    m_vArena->ArenaStart();
    EXPECT_EQ(m_vCloseProbe->m_iCloses, 1) << "the tutorial's next step runs once";
    EXPECT_FALSE(m_vArena->IsTutorial());
    EXPECT_EQ(m_vStage->m_vLoads.size(), 2u);

    // Opening the window again forgets a tutorial that did not start.
    m_vArena->IsTutorial(true);
    m_vArena->InitRequestArenaDATA(m_vMain, nullptr);
    EXPECT_FALSE(m_vArena->IsTutorial());
}

} // namespace
} // namespace solvane::testing
