/*
 * Checks what the result window shows for different stages and outcomes: clear, pause, death and
 * fail views with their buttons, prices and reward rates. Account resources and character state
 * are set before ResetStageResult, which builds the view from them, and parts are then read back
 * by the fixture's short names. The fail view takes a second step: ActiveFailUI is called after a
 * reset with a failed result. The last suite counts how often that step reports the stage to the
 * test account.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/ui/JQ_AutoUpdateMsgType.h"
#include "tests/unit/hud/ResultWindowFixture.h"

namespace {

using R = JQ_StageResult;

class ResultViewsTest : public solvane::testing::ResultWindowTest {};

TEST_F(ResultViewsTest, DungeonClearsShowNoGainsAndTheKayaTowerItsRetry)
{
    OpenWindow(kKaya);
    m_vWindow->ResetStageResult(R::Good, true, m_vMain);
    // L4 exp, L5 gold, L14 and L15 their titles, L2 and L3 the level labels.
    for (const char* strName : {"L4", "L5", "L14", "L15", "L2", "L3", "S4", "S7", "DecoBack", "BottomLine"}) {
        // The stage is won with a grade, and still the grade marks stay off along with the gains:
        // the kind of stage decides here, not the result.
        EXPECT_FALSE(Shown(strName)) << strName;
    }
    EXPECT_TRUE(Shown("ClearTitle"));
    EXPECT_TRUE(Shown("S9"));
    EXPECT_FALSE(Shown("S1")) << "the kaya tower retries its floor, not the stage";
}

TEST_F(ResultViewsTest, AGuildBattleClearStandsInTheGradesBox)
{
    for (const int iStage : {kTerritory, kPlunder}) {
        OpenWindow(iStage);
        // Hidden by hand first, so that finding it shown proves that the reset turned it on.
        Part("ClearTitle")->SetActive(false);
        m_vWindow->ResetStageResult(R::Perfect, true, m_vMain);
        EXPECT_TRUE(Shown("ClearTitle")) << iStage;
        EXPECT_FALSE(Shown("S4")) << iStage << " shows no grade";
    }
}

TEST_F(ResultViewsTest, ABattlefieldTeamThatLostItsBossIsToldSoWithNoGrade)
{
    for (const bool bLost : {false, true}) {
        OpenWindow(kBattlefield);
        // The flag goes in before the reset, which reads it when it picks between the grade mark
        // and the notice of the loss. The two exclude each other.
        m_vWindow->a_bBattleFieldLost(bLost);
        m_vWindow->ResetStageResult(R::Perfect, true, m_vMain);
        EXPECT_EQ(Shown("S4"), !bLost) << "the grade mark, lost " << bLost;
        EXPECT_EQ(Shown("Lost"), bLost);
    }
}

TEST_F(ResultViewsTest, TheFirstTutorialStageLeadsOnlyBackToTheLobby)
{
    OpenWindow(kIntro);
    m_vWindow->ResetStageResult(R::Perfect, true, m_vMain);
    EXPECT_TRUE(Shown("S0"));
    EXPECT_FALSE(Shown("S1"));
    EXPECT_FALSE(Shown("S2"));

    // The mission is the counterpart: the same perfect result shows both buttons that the first
    // stage hides.
    OpenWindow(kMission);
    m_vWindow->ResetStageResult(R::Perfect, true, m_vMain);
    EXPECT_TRUE(Shown("S1"));
    EXPECT_TRUE(Shown("S2")) << "the stage has a next stage";
}

TEST_F(ResultViewsTest, ARealTimeRaidClearCountsAsPerfect)
{
    OpenWindow(kRealTimeRaid);
    // The result goes in as NotBad, yet the experience label below must come out in red, the
    // colour of a perfect clear.
    m_vWindow->ResetStageResult(R::NotBad, true, m_vMain);
    EXPECT_EQ(Part("L4")->GetComponent<engine::Label>()->Color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(Text("L16"), "") << "its further buttons empty the rate again";
    EXPECT_FALSE(Shown("S0")) << "the raid is left through the pause group's exit";
    EXPECT_TRUE(Shown("P0"));
}

TEST_F(ResultViewsTest, OnlyPerfectAndGoodShowTheirRewardRate)
{
    for (const auto& [eResult, strText] : std::vector<std::pair<R, std::string>>{
             {R::Perfect, "x1.5"}, {R::Good, "x1.2"}, {R::NotBad, ""}, {R::Failed, ""}}) {
        OpenWindow(kMission);
        // Called without ResetStageResult, so the text comes from the given result alone. In a
        // full reset a later step may empty it again, as the raid test above shows.
        m_vWindow->ResetMagnification(eResult);
        EXPECT_EQ(Text("L16"), strText) << static_cast<int>(eResult);
    }
}

TEST_F(ResultViewsTest, AGuildTerritoryClearTurnsItsHiddenRetryIntoTheBattlesEnd)
{
    OpenWindow(kTerritory);
    // Added before the reset, which needs a button on the part to rewire. Afterwards its click
    // list holds exactly one handler, so a click runs the battle's end and nothing else.
    auto vButton = Part("S1")->AddComponent<engine::Button>();
    m_vWindow->ResetStageResult(R::Perfect, true, m_vMain);
    EXPECT_FALSE(Shown("S1"));
    EXPECT_FALSE(Shown("S8"));
    ASSERT_EQ(vButton->OnClickList().size(), 1u);
    EXPECT_EQ(vButton->OnClickList()[0]->Method(), "OnFinishGuildTerritory");
}

TEST_F(ResultViewsTest, APaidRevivalNeedsOdinUpToItsCost)
{
    // The two sides of the limit: the revival costs 50, so a balance of 50 still pays and 49 does
    // not. The price is shown either way, in L12 on the enabled button and in L13 on the disabled
    // one.
    for (const auto& [lOdin, bPaid] : std::vector<std::pair<std::int64_t, bool>>{{50, true}, {49, false}}) {
        m_vAccount->SetResources(JQ_ResourceType::ziro, lOdin);
        OpenWindow(kMission);
        m_vWindow->ResetStageResult(R::Failed, false, m_vMain);
        EXPECT_EQ(Shown("D1"), bPaid) << lOdin;
        EXPECT_EQ(Shown("D2"), !bPaid) << lOdin;
        EXPECT_EQ(Text(bPaid ? "L12" : "L13"), "50");
        EXPECT_EQ(m_vWindow->a_iRevivalCostZiro(), 50);
    }
}

TEST_F(ResultViewsTest, EveryDeathViewButTheRealTimeRaidsShowsTheFallenTitleAndItsCount)
{
    // The title, the counter and the caution hang under the death label.
    for (const int iStage : {kMission, kSubjugate, kTerritory, kRaid, kBattlefield}) {
        OpenWindow(iStage);
        m_vWindow->ResetStageResult(R::Failed, false, m_vMain);
        EXPECT_TRUE(Shown("D0")) << iStage;
    }
}

TEST_F(ResultViewsTest, ADeathEndsAConsecutiveRunAndOfflineOffersGivingUp)
{
    JQ_GameMGR::a_bConsecutivelyFlag(true);
    OpenWindow(kMission);
    m_vWindow->ResetStageResult(R::Failed, false, m_vMain);
    // The reset itself has cleared the flag that was set above; the test does not touch it in
    // between.
    EXPECT_FALSE(JQ_GameMGR::a_bConsecutivelyFlag());
    EXPECT_TRUE(Shown("D4"));
    EXPECT_FALSE(Shown("D3")) << "the exit is for the game room";
    EXPECT_EQ(m_vWindow->m_iDeathToFail, 0) << "the stage sets no revival limit";
}

TEST_F(ResultViewsTest, TheFailViewOffersThePreviousStageForEnoughAdventurePoints)
{
    // Five points are just enough for the previous stage and four are not, so exactly one of F2
    // and F3 shows. The retry price in L20 reads 7 in both cases, whatever the balance.
    for (const auto& [lPoints, strShown] :
         std::vector<std::pair<std::int64_t, std::string>>{{5, "F2"}, {4, "F3"}}) {
        m_vAccount->SetResources(JQ_ResourceType::adv_point, lPoints);
        OpenWindow(kMissionNext);
        m_vWindow->ResetStageResult(R::Failed, false, m_vMain);
        m_vWindow->ActiveFailUI();
        EXPECT_TRUE(Shown(strShown)) << lPoints;
        EXPECT_FALSE(Shown(strShown == "F2" ? "F3" : "F2")) << lPoints;
        EXPECT_TRUE(Shown("F7"));
        EXPECT_EQ(Text("L20"), "7") << "the retry costs the stage's adventure points";
    }
}

TEST_F(ResultViewsTest, TheRetryPriceStandsBesideTheIconOfWhatItCosts)
{
    for (const auto& [iStage, strIcon] :
         std::vector<std::pair<int, std::string>>{{kMission, "icon_heart"}, {kDaily, "icon_key"}}) {
        OpenWindow(iStage);
        m_vWindow->ResetStageResult(R::Failed, false, m_vMain);
        m_vWindow->ActiveFailUI();
        EXPECT_EQ(Part("RetryIcon")->GetComponent<engine::Sprite>()->SpriteName(), strIcon) << iStage;
    }
}

TEST_F(ResultViewsTest, TheFailViewDropsTheRewardRowsButATerritoryKeepsThem)
{
    OpenWindow(kMission);
    m_vWindow->ResetStageResult(R::Failed, false, m_vMain);
    // The row is added between the two steps, so its removal can only be the work of ActiveFailUI.
    // No frame runs before the check: the grid must be empty as soon as the call returns.
    engine::Object::Create("Row", Part("Grid"));
    m_vWindow->ActiveFailUI();
    EXPECT_TRUE(Part("Grid")->Children().empty());

    OpenWindow(kTerritory);
    m_vWindow->ResetStageResult(R::Failed, false, m_vMain);
    engine::Object::Create("Row", Part("Grid"));
    m_vWindow->ActiveFailUI();
    EXPECT_EQ(Part("Grid")->Children().size(), 1u);
}

TEST_F(ResultViewsTest, APausedSubjugationShowsTheMonstersKilled)
{
    OpenWindow(kSubjugate);
    // Set before the reset, which copies the count into the label.
    m_vMain->a_iMonsterKILL(12);
    m_vWindow->ResetStageResult(R::Pause, true, m_vMain);
    EXPECT_TRUE(Shown("Monsters"));
    EXPECT_EQ(Text("Monsters"), "12");
    EXPECT_FALSE(Shown("RankDeco"));
}

TEST_F(ResultViewsTest, ALostPlunderConnectionHidesTheTitlesAndZeroesTheGold)
{
    OpenWindow(kPlunder);
    // Called on a window that has had no reset, so the view must cope without a stage result.
    m_vWindow->FailNetWorkUI(JQ_StageType::plunder);
    EXPECT_FALSE(Shown("ClearTitle"));
    EXPECT_EQ(Text("L5"), "0");
}

} // namespace

namespace {

class ResultFailReportTest : public solvane::testing::ResultWindowTest {};

TEST_F(ResultFailReportTest, AWaitingUpdateFinishesTheStageOncePerWindow)
{
    OpenWindow(kMission);
    // The play object belongs to the window just opened, so the panel and the waiting update have
    // to be set again after each OpenWindow.
    m_vPlay->SetPanel(engine::Object::Create("Panel")->AddComponent<JQ_GamePanelCtrl>());
    m_vPlay->a_eAutoUpdate(JQ_AutoUpdateMsgType::After_Completion_Progress);
    m_vWindow->ResetStageResult(R::Failed, false, m_vMain);
    // Offline the fail view is built again each frame while the character stays dead.
    m_vWindow->ActiveFailUI();
    m_vWindow->ActiveFailUI();
    m_vWindow->ActiveFailUI();
    // Three calls on one window give one report. Without a guard kept per window the count would
    // be 3.
    EXPECT_EQ(m_vTestAccount->m_iStageResults, 1);

    OpenWindow(kMission);
    m_vPlay->SetPanel(engine::Object::Create("Panel")->AddComponent<JQ_GamePanelCtrl>());
    m_vWindow->ResetStageResult(R::Failed, false, m_vMain);
    m_vWindow->ActiveFailUI();
    // The test account outlives the first window, so the total still holds its one report. Staying
    // at 1 means that the second window added none.
    EXPECT_EQ(m_vTestAccount->m_iStageResults, 1)
        << "without a waiting update the player chooses the way out";
}

} // namespace
