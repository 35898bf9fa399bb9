/*
 * Drives the result window through stage outcomes and checks which parts show, what their labels
 * read and how its exit and revival counters move. A test opens a window for one of the fixture's
 * stages, sets up the character, calls ResetStageResult and runs frames where the per-frame logic
 * matters. The first suite covers the choice of view, the title, the tweens, the accessors and the
 * countdowns of a stage played alone. The second covers deaths in plunder, territory and real-time
 * raid stages and starts the game clock once the view is set. Both suites undo static state before
 * the fixture's own teardown.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/stage/JQ_GameMGR.h"
#include "tests/unit/hud/ResultWindowFixture.h"

namespace {

using R = JQ_StageResult;
using eLabelGroups = JQ_ResultCtrl::eLabelGroups;

class ResultStateTest : public solvane::testing::ResultWindowTest {
protected:
    void TearDown() override
    {
        // The flag is static and outlives the window, so a test that turned it on would pass it to
        // the next one in the same process.
        JQ_GameMGR::a_bConsecutivelyFlag(false);
        ResultWindowTest::TearDown();
    }
};

TEST_F(ResultStateTest, TheResultChoosesTheView)
{
    struct Case {
        R eResult;
        bool bSuccess;
        // Names of the fixture's parts. A part that stands in neither list is not checked for that
        // result.
        std::vector<std::string> vShown;
        std::vector<std::string> vHidden;
    };
    // S4 perfect, S5 good, S0 lobby; D0 death label, D4 give up; P0 to P2 the pause buttons.
    const std::vector<Case> vCases = {
        {R::Perfect, true, {"S4", "S0"}, {"S5", "D0", "P0"}},
        {R::NotBad, true, {"S6", "S0"}, {"S4", "D0", "P0"}},
        {R::Failed, false, {"D0", "D4"}, {"S0", "S4", "P0"}},
        {R::Pause, true, {"P0", "P1", "P2"}, {"S0", "S4", "D0"}},
    };
    for (const auto& vCase : vCases) {
        OpenWindow(kMission);
        m_vWindow->ResetStageResult(vCase.eResult, vCase.bSuccess, m_vMain);
        EXPECT_EQ(m_vWindow->a_eResult(), vCase.eResult);
        for (const auto& strName : vCase.vShown) {
            EXPECT_TRUE(Shown(strName)) << strName << " for result " << static_cast<int>(vCase.eResult);
        }
        for (const auto& strName : vCase.vHidden) {
            EXPECT_FALSE(Shown(strName)) << strName << " for result " << static_cast<int>(vCase.eResult);
        }
        // The window and the play object of this case go before the next one opens its own, and a
        // frame passes in between, so that the cases do not share a scene.
        engine::Object::Destroy(m_vWindow->GetObject());
        engine::Object::Destroy(m_vPlay->GetObject());
        Frames(1);
    }
}

TEST_F(ResultStateTest, AWindowStartsWithoutAResultAndAResetWithoutGroupsDoesNothing)
{
    OpenWindow(kMission);
    EXPECT_EQ(m_vWindow->a_eResult(), R::None);
    EXPECT_TRUE(m_vWindow->a_bSuccess());
    // This probe sits on a plain object instead of the fixture's window, so its groups are not
    // bound. Reading None afterwards shows that the reset left the result untouched instead of
    // storing Perfect.
    auto vBare = engine::Object::Create("Bare")->AddComponent<JQ_ResultProbe>();
    vBare->ResetStageResult(R::Perfect, true, m_vMain);
    EXPECT_EQ(vBare->a_eResult(), R::None);
}

TEST_F(ResultStateTest, TheTitleIsLocalizedWhenTheTableKnowsTheNameAndRawOtherwise)
{
    OpenWindow(kMission);
    m_vWindow->ResetStageResult(R::Perfect, true, m_vMain);
    auto vLocalize = Part("L0")->GetComponent<engine::Localize>();
    ASSERT_TRUE(vLocalize);
    EXPECT_EQ(Text("L0"), "Green Hill");

    // The table is replaced by one with a single key, so the stage's name can't be found in it.
    // The label then shows the key itself and carries no Localize component that could translate
    // it.
    engine::Localization::Clear();
    ASSERT_TRUE(engine::Localization::Load("KEY,English\ntext_key_ui_format_val,{0}\n").Ok());
    OpenWindow(kDaily);
    m_vWindow->ResetStageResult(R::Perfect, true, m_vMain);
    EXPECT_FALSE(Part("L0")->GetComponent<engine::Localize>());
    EXPECT_EQ(Text("L0"), "text_key_stage_name");
}

TEST_F(ResultStateTest, GradeTweensPlayTheirGradeAndDefeatsThePlainTween)
{
    OpenWindow(kMission);
    m_vWindow->PlayTween(R::Good);
    EXPECT_TRUE(Part("Mark1")->GetComponent<engine::TweenScale>()->IsEnabled());
    EXPECT_FALSE(Part("Mark0")->GetComponent<engine::TweenScale>()->IsEnabled());
    EXPECT_FALSE(Part("MarkF")->GetComponent<engine::TweenScale>()->IsEnabled());
    // The second call goes to the same window: a defeat has a mark of its own, MarkF, which the
    // grade before it left off.
    m_vWindow->PlayTween(R::Failed);
    EXPECT_TRUE(Part("MarkF")->GetComponent<engine::TweenScale>()->IsEnabled());
}

TEST_F(ResultStateTest, AccessorsAnswerNoneOutsideTheirArrays)
{
    OpenWindow(kMission);
    EXPECT_TRUE(m_vWindow->GetLabels(eLabelGroups::plunder_notice));
    // The count enumerator is one past the last valid index, and the cast of -1 below lies before
    // the first, so both ends of the range check are covered. The answer is an empty reference.
    EXPECT_FALSE(m_vWindow->GetLabels(eLabelGroups::count));
    EXPECT_FALSE(m_vWindow->GetSuccessUI(JQ_ResultCtrl::eSuccessGroups::count));
    EXPECT_FALSE(m_vWindow->GetArenaUI(static_cast<JQ_ResultCtrl::eArenaGroups>(-1)));
    EXPECT_EQ(m_vWindow->GetArenaUI(JQ_ResultCtrl::eArenaGroups::successive_restore_title), Part("A35"));
}

TEST_F(ResultStateTest, GradesHaveTheirColoursAndEveryOtherResultTheSameOne)
{
    OpenWindow(kMission);
    EXPECT_EQ(m_vWindow->GetResultColor(R::Good), glm::vec4(0, 1, 0, 1));
    // 204/255 is 0.8 and 102/255 is 0.4. The vectors are compared exactly, channel by channel,
    // with no tolerance.
    const glm::vec4 vOther{1.0f, 204.0f / 255.0f, 102.0f / 255.0f, 1.0f};
    EXPECT_EQ(m_vWindow->GetResultColor(R::Failed), vOther);
    EXPECT_EQ(m_vWindow->GetResultColor(R::Pause), vOther);
}

TEST_F(ResultStateTest, OfflineOnlyADefeatOverADeadCharacterTurnsIntoTheFailView)
{
    OpenWindow(kMission);
    m_vMain->a_iHP(0);
    ASSERT_TRUE(m_vMain->IsDie());
    // The character is dead here as well, so a count of 0 after three frames shows that death
    // alone does not ask for the fail view: the result must be a defeat too.
    m_vWindow->ResetStageResult(R::Perfect, true, m_vMain);
    Frames(3);
    EXPECT_EQ(m_vWindow->m_iDeathToFail, 0) << "a stage won while dead keeps its view and its drops";

    OpenWindow(kMission);
    m_vMain->a_iHP(0);
    m_vWindow->ResetStageResult(R::Failed, false, m_vMain);
    Frames(3);
    // Three frames have run and two requests are enough, which leaves room for one frame without
    // any.
    EXPECT_GE(m_vWindow->m_iDeathToFail, 2) << "asked each frame while the character stays dead";
    m_vMain->a_iHP(10);
    // Taken after the character has its health back and before the next frames. An equal count
    // later means that the requests stopped with the revival.
    const int iAsked = m_vWindow->m_iDeathToFail;
    Frames(2);
    EXPECT_EQ(m_vWindow->m_iDeathToFail, iAsked);
}

TEST_F(ResultStateTest, TheRevivalCounterShowsTheSecondsLeftPlusOne)
{
    OpenWindow(kMission);
    m_vMain->a_iHP(0);
    m_vWindow->ResetStageResult(R::Failed, false, m_vMain);
    // Called directly, so the text does not depend on a frame or on the clock. With zero whole
    // seconds left the labels read 0 + 1 = 1, and both get the same number.
    m_vWindow->CalcRevivalCounter();
    EXPECT_EQ(Text("L9"), "1");
    EXPECT_EQ(Text("L18"), "1");
}

TEST_F(ResultStateTest, TheConsecutiveCountdownRunsOnlyOverAGrade)
{
    JQ_GameMGR::a_bConsecutivelyFlag(true);
    OpenWindow(kMission);
    m_vWindow->ResetStageResult(R::Good, true, m_vMain);
    Frames(2);
    EXPECT_TRUE(Shown("Cons"));
    EXPECT_TRUE(Shown("Cons/Time"));
    EXPECT_EQ(Text("Cons/Time").back(), 's');

    // The flag is still on from the first half, so what hides the countdown here is the Pause
    // result.
    OpenWindow(kMission);
    m_vWindow->ResetStageResult(R::Pause, true, m_vMain);
    Frames(2);
    EXPECT_FALSE(Shown("Cons"));
    EXPECT_FALSE(Shown("Cons/Time"));

    JQ_GameMGR::a_bConsecutivelyFlag(false);
    Frames(1);
    EXPECT_FALSE(Shown("Cons"));
}

TEST_F(ResultStateTest, ExitsGoTheWayOfTheirStageType)
{
    OpenWindow(kDaily);
    m_vWindow->ResetStageResult(R::Perfect, true, m_vMain);
    m_vWindow->OnExit();
    EXPECT_EQ(m_vWindow->m_iExits, 1);
    EXPECT_EQ(m_vWindow->m_iGuildExits, 0);

    // OpenWindow gives a window with fresh counters: m_iExits ended at 1 on the daily stage and
    // must read 0 here.
    OpenWindow(kTerritory);
    m_vWindow->ResetStageResult(R::Perfect, true, m_vMain);
    m_vWindow->OnExit();
    EXPECT_EQ(m_vWindow->m_iGuildExits, 1);
    EXPECT_EQ(m_vWindow->m_iExits, 0);
}

} // namespace

namespace {

class ResultRoomTest : public solvane::testing::ResultWindowTest {
protected:
    void TearDown() override
    {
        // The table is static, so the plunder cap written by one test would otherwise shorten the
        // waits of later ones.
        JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA.clear();
        ResultWindowTest::TearDown();
    }

    // The game clock runs from the next end of frame.
    static void StartClock() { JQ_TimeMGR::a_inst()->Initialize(); }
};

TEST_F(ResultRoomTest, ARedTeamPlunderDeathWaitsAtMostTheCapAndThenLeaves)
{
    JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA[JQ_GuildTerritoryBasicType::PlunderRedTeamRevivalSecond] =
        0.05f;
    OpenWindow(kPlunder);
    ASSERT_TRUE(JQ_UIBase::a_bCanUseNET());
    m_vMain->a_vTeam(1);
    m_vMain->a_iHP(0);
    m_vMain->a_fRemainRevivalTime(100.0f);
    m_vWindow->ResetStageResult(R::Failed, false, m_vMain);
    EXPECT_FALSE(Shown("D3")) << "the red team has no exit";
    EXPECT_FALSE(Shown("D4")) << "nor may it give up";
    // One frame is enough to cut the wait from 100 seconds to the cap of 0.05, before the clock is
    // started. The twelve frames after StartClock then use up that rest, and the frames left over
    // must not leave a second time.
    Frames(1);
    EXPECT_LE(m_vMain->a_fRemainRevivalTime(), 0.05f);
    StartClock();
    Frames(12);
    EXPECT_EQ(m_vWindow->m_iGuildExits, 1) << "it leaves once when the wait runs out";
    EXPECT_EQ(m_vWindow->m_iRevivals, 0);
}

TEST_F(ResultRoomTest, TheDefendingPlunderTeamRevivesInPlace)
{
    OpenWindow(kPlunder);
    // Team 0 defends and team 1, used in the test above, is the red team. The same death here ends
    // in a revival instead of a guild exit.
    m_vMain->a_vTeam(0);
    m_vMain->a_iHP(0);
    m_vMain->a_fRemainRevivalTime(0.05f);
    m_vWindow->ResetStageResult(R::Failed, false, m_vMain);
    EXPECT_TRUE(Shown("D3"));
    EXPECT_FALSE(Shown("D4"));
    StartClock();
    Frames(12);
    EXPECT_EQ(m_vWindow->m_iRevivals, 1);
    EXPECT_EQ(m_vWindow->m_iGuildExits, 0);
    EXPECT_EQ(m_vWindow->m_iDeathToFail, 0) << "the fail view is for stages played alone";
}

TEST_F(ResultRoomTest, ATerritoryDeathSaysTheCountEndsInAFreeRevival)
{
    // Played alone the count ends in the fail view, and the line is not shown.
    OpenWindow(kTerritory);
    m_vMain->a_iHP(0);
    m_vWindow->ResetStageResult(R::Failed, false, m_vMain);
    EXPECT_TRUE(Shown("D0"));
    EXPECT_FALSE(Shown("D6"));

    // The same death in the territory's room variant: now the line D6 shows, and the 0.05 seconds
    // set below run out within the twelve frames.
    OpenWindow(kTerritoryRoom);
    m_vMain->a_iHP(0);
    m_vMain->a_fRemainRevivalTime(0.05f);
    m_vWindow->ResetStageResult(R::Failed, false, m_vMain);
    EXPECT_TRUE(Shown("D0"));
    EXPECT_TRUE(Shown("D6"));
    StartClock();
    Frames(12);
    EXPECT_EQ(m_vWindow->m_iRevivals, 1) << "the count ran out into the revival it promised";
}

TEST_F(ResultRoomTest, ARealTimeRaidDeathSaysWhetherTheRevivalCanBePaidFor)
{
    for (const auto& [lOdin, strLine] :
         std::vector<std::pair<std::int64_t, std::string>>{{1000, "revive in"}, {0, "no odin; back in"}}) {
        m_vAccount->SetResources(JQ_ResourceType::ziro, lOdin);
        OpenWindow(kRealTimeRaid);
        // One revival is left, so the view offers it. With 0 the window counts down to the town
        // instead, as the next test shows.
        m_vPlay->a_iRevivalLimitCount(1);
        m_vMain->a_iHP(0);
        m_vWindow->ResetStageResult(R::Failed, false, m_vMain);
        EXPECT_EQ(Shown("D1"), lOdin > 0) << lOdin;
        // rfind with position 0 can match only at the start, so 0 means that the text begins with
        // the line. The changing number behind it is not compared.
        EXPECT_EQ(Text("F11").rfind(strLine, 0), 0u) << Text("F11");
        StartClock();
        Frames(2);
        EXPECT_EQ(Text("F11").rfind(strLine, 0), 0u) << "each frame, " << Text("F11");
    }
}

TEST_F(ResultRoomTest, ARealTimeRaidPlayerWithoutRevivalsCountsDownToTheTown)
{
    OpenWindow(kRealTimeRaid);
    m_vPlay->a_iRevivalLimitCount(0);
    m_vMain->a_iHP(0);
    m_vWindow->ResetStageResult(R::Failed, false, m_vMain);
    EXPECT_TRUE(Shown("F11"));
    StartClock();
    Frames(2);
    EXPECT_EQ(Text("F11"), "back in 1");
    Frames(10);
    EXPECT_LE(m_vWindow->a_fGotoSquareRemainTime(), 0.0f);
    // The time has run out by now. The text is kept to prove that three more frames do not rewrite
    // it.
    const auto strLast = Text("F11");
    Frames(3);
    EXPECT_EQ(Text("F11"), strLast) << "the countdown stops once it has run out";
}

} // namespace
