#include <gtest/gtest.h>

#include "game/stage/JQ_TutorialCtrl.h"
#include "tests/unit/stage/TutorialFixture.h"

namespace {

using T = JQ_TutorialTYPE;
using namespace solvane::testing;

class TutorialManagerTest : public TutorialTest {
protected:
    // Game_Intro needs nothing; JoinStage needs the intro; Prepare_Daily needs nothing;
    // Prepare_Arena needs GotoNPC_Arena, which has no steps; StageClear3_12 needs
    // StageClear1_5; a row without a requirement column requires JoinStage.
    void SetUp() override
    {
        TutorialTest::SetUp();
        ChartRow vNoRequirement = {{"iID", "9"}, {"btTutorialType", "14"}, {"iMsgID", "-1"}};
        LoadTutorials(
            {TutorialRow(1, T::Game_Intro, 255, -1), TutorialRow(2, T::JoinStage, 27, -1),
             TutorialRow(3, T::PrepareStage, 0, -1), TutorialRow(4, T::StageBasic1_2, 0, -1),
             TutorialRow(5, T::Prepare_Daily, 255, -1), TutorialRow(6, T::Prepare_Daily, 255, -1),
             TutorialRow(7, T::Prepare_Arena, 18, -1), TutorialRow(8, T::StageClear1_5, 255, -1),
             TutorialRow(10, T::StageClear3_12, 2, -1), TutorialRow(11, T::GotoNPC_Guild, 255, -1),
             TutorialRow(12, T::Prepare_Guild, 255, -1), TutorialRow(13, T::StageClear2_12, 255, -1),
             TutorialRow(14, T::PrepareReinforce, 255, -1), TutorialRow(15, T::StartReinforce, 255, -1),
             TutorialRow(16, T::PrepareSkillup, 255, -1), TutorialRow(17, T::StartSkillup, 255, -1),
             vNoRequirement},
            {});
        m_vMGR = JQ_TutorialMGR::a_inst();
        ASSERT_TRUE(m_vMGR);
    }

    Ref<JQ_TutorialMGR> m_vMGR;
};

TEST_F(TutorialManagerTest, ATutorialIsDueWhenItHasStepsIsPendingAndItsRequirementIsDone)
{
    EXPECT_TRUE(m_vMGR->IsDue(T::Game_Intro));
    EXPECT_FALSE(m_vMGR->IsDue(T::JoinStage)) << "the intro is not done";
    EXPECT_FALSE(m_vMGR->IsDue(T::Prepare_Arena)) << "its requirement has no steps";
    EXPECT_FALSE(m_vMGR->IsDue(T::GotoNPC_Raid)) << "no steps";
    EXPECT_FALSE(m_vMGR->IsDue(T::StageClear3_5)) << "a missing requirement column means JoinStage";

    JQ_ResMGR::a_inst()->SaveTutorial(T::Game_Intro);
    EXPECT_EQ(Flag(T::Game_Intro), 1);
    EXPECT_FALSE(m_vMGR->IsDue(T::Game_Intro)) << "done is final";
    EXPECT_TRUE(m_vMGR->IsDue(T::JoinStage));
}

TEST_F(TutorialManagerTest, WhileAGuideRunsNoSecondOneStarts)
{
    auto vScreen = OpenScreen();
    ASSERT_TRUE(vScreen);
    EXPECT_TRUE(m_vMGR->ResetTutorial(T::Prepare_Daily));
    ASSERT_TRUE(m_vMGR->a_vTutorialCTRL());
    const auto vFirst = m_vMGR->a_vTutorialCTRL();
    EXPECT_EQ(vFirst->a_eCurrnetTutorialType(), T::Prepare_Daily);

    // The hub asks twice on its first visit: the running guide answers for both.
    EXPECT_TRUE(m_vMGR->ResetTutorial(T::Prepare_Daily));
    m_vMGR->ChoiceTutorial(T::Prepare_Daily);
    EXPECT_TRUE(m_vMGR->a_vTutorialCTRL() == vFirst);
    int iOverlays = 0;
    for (const auto& strName : Popups(vScreen)) {
        iOverlays += strName == "ui_tutorial_base" ? 1 : 0;
    }
    EXPECT_EQ(iOverlays, 1);
}

TEST_F(TutorialManagerTest, APlayerWhoClearedTheBasicStageSettlesJoinStageAndItsGroup)
{
    auto vScreen = OpenScreen();
    ASSERT_TRUE(vScreen);
    m_vMGR->a_vFirstClear1_2(true);
    EXPECT_FALSE(m_vMGR->ResetTutorial(T::JoinStage));
    EXPECT_FALSE(m_vMGR->a_vTutorialCTRL());
    EXPECT_EQ(Flag(T::JoinStage), 1);
    EXPECT_EQ(Flag(T::PrepareStage), 1);
    EXPECT_EQ(Flag(T::StageBasic1_2), 1);

    // The guild group does not hold its own head.
    JQ_ResMGR::a_inst()->SaveTutorialGroup(T::StageClear2_12);
    EXPECT_EQ(Flag(T::GotoNPC_Guild), 1);
    EXPECT_EQ(Flag(T::Prepare_Guild), 1);
    EXPECT_EQ(Flag(T::StageClear2_12), 0);
}

TEST_F(TutorialManagerTest, WhatThePlayerAlreadyKnowsIsSkipped)
{
    auto vScreen = OpenScreen();
    ASSERT_TRUE(vScreen);
    // A character without a cape cannot be shown how to grow one.
    EXPECT_TRUE(m_vMGR->canReinforceTutorial());
    EXPECT_FALSE(m_vMGR->ResetTutorial(T::PrepareReinforce));
    EXPECT_EQ(Flag(T::PrepareReinforce), 1);
    EXPECT_EQ(Flag(T::StartReinforce), 1);

    // Nobody has raised a skill yet: the skill tutorial runs.
    EXPECT_FALSE(m_vMGR->IsSKILLUP());
    EXPECT_FALSE(JQ_TutorialMGR::IsSKILLUP(nullptr));
    EXPECT_TRUE(m_vMGR->ResetTutorial(T::PrepareSkillup));
    EXPECT_EQ(Flag(T::StartSkillup), 0);
}

TEST_F(TutorialManagerTest, AnOverlayWithoutItsGuideObjectLeavesTheTutorialPending)
{
    auto vScreen = OpenScreen();
    ASSERT_TRUE(vScreen);
    // Game_Intro has steps without messages, and the overlay has no guide for it.
    EXPECT_TRUE(m_vMGR->ResetTutorial(T::Game_Intro));
    Frames(1);
    EXPECT_FALSE(m_vMGR->a_vTutorialCTRL()) << "the overlay went";
    EXPECT_EQ(Flag(T::Game_Intro), 0);
    EXPECT_TRUE(m_vMGR->IsDue(T::Game_Intro));
}

// The play scene's side: which clear-history slot a stage clear writes.
class StageClearBookTest : public TutorialManagerTest {};

TEST_F(StageClearBookTest, AClearWritesTheStagesSlotFromItsTutorial)
{
    Open(10500);
    auto vPlay = m_vPlay;
    const auto& vHistory = m_vMGR->a_vClearHistorys();

    // StageClear3_12 needs StageClear1_5, which is not done: still to come, nothing saved.
    vPlay->CheckTutorialConfig(31200);
    EXPECT_FALSE(vHistory[5]);
    EXPECT_EQ(Flag(T::StageClear3_12), 0);

    vPlay->CheckTutorialConfig(10500);
    EXPECT_TRUE(vHistory[0]) << "slot 0 from StageClear1_5";
    EXPECT_EQ(Flag(T::StageClear1_5), 1);

    vPlay->CheckTutorialConfig(31200);
    EXPECT_TRUE(m_vMGR->a_vFirstClear3_3()) << "stage 31200 writes the slot named after 3_3";
    EXPECT_EQ(Flag(T::StageClear3_12), 1);

    // A second clear of a stage already in the history settles its whole group.
    vPlay->CheckTutorialConfig(10500);
    EXPECT_TRUE(vHistory[0]);

    const auto vBefore = vHistory;
    vPlay->CheckTutorialConfig(99999);
    EXPECT_EQ(m_vMGR->a_vClearHistorys(), vBefore) << "a stage outside the table changes nothing";
    EXPECT_TRUE(vPlay->CheckClearHistory(99999)) << "it reads slot 0";
}

TEST_F(StageClearBookTest, TheIntroAlwaysSetsItsFlag)
{
    Open(10100);
    JQ_ResMGR::a_inst()->SaveTutorial(T::Game_Intro);
    m_vPlay->CheckTutorialConfig(10100);
    EXPECT_TRUE(m_vMGR->a_vIntroClear()) << "set although its tutorial was already done";
    EXPECT_TRUE(m_vPlay->CheckClearHistory(10100));
}

} // namespace
