/*
 * Checks the damage rate of a battlefield stage as the battle goes on. A status message tells how
 * many seconds the battle has run; the play scene applies the step already reached and starts a
 * coroutine for those still to come. The probe exposes the define row, the rate and that
 * coroutine, while the fixture supplies the steps and marks the battle as started. Frames of 0.5 s
 * then move the clock past each step.
 */
#include <gtest/gtest.h>

#include "game/data/charts/JQ_BattleFieldDefine.h"
#include "game/guild/JQ_BattleStatusType.h"
#include "game/net/packets/CS_BATTLEFIELDSTATUS_ACK.h"
#include "tests/unit/stage/PlaySceneFixture.h"

// The play scene with its battlefield define row and damage rate open to the test.
class JQ_FrenzyProbe : public JQ_PlaySceneProbe {
    ENGINE_CLASS(JQ_FrenzyProbe, JQ_PlaySceneProbe)
public:
    void SetDefine(Shared<JQ_BattleFieldDefine> vDefine) { m_vBattleFieldDefineDATA = std::move(vDefine); }
    void SetDR(float fDR) { m_fDR = fDR; }
    // False both before the coroutine was started and after it has finished, so the tests first
    // see it run or see the rate it set.
    bool FuryRuns() const { return m_vBattleFieldFuryCoroutine && !m_vBattleFieldFuryCoroutine.IsDone(); }
};

ENGINE_DESCRIBE(JQ_FrenzyProbe)

namespace {

using namespace solvane::testing;

// A battlefield whose damage rises to 1.5 after 2 s and to 2 after 4 s of battle.
class PlaySceneBattlefieldTest : public PlaySceneTest {
protected:
    void SetUp() override
    {
        PlaySceneTest::SetUp();
        LoadStages({PlayStageRow(70101, JQ_StageType::battlefield, {{"btUseNET", "1"}})});
        JQ_ResMGR::a_inst()->a_iCurrentStageID(70101);
        m_vFrenzy = engine::Object::Create("Play")->AddComponent<JQ_FrenzyProbe>();
        auto vDefine = Shared<JQ_BattleFieldDefine>::Make();
        auto vRow = engine::Json::Object();
        JQ_JSONCtrl::SetData(vRow, "iID", "70101");
        JQ_JSONCtrl::SetData(vRow, "iDmgIncreaseTime0", "2");
        JQ_JSONCtrl::SetData(vRow, "iDmgIncreaseTime1", "4");
        JQ_JSONCtrl::SetData(vRow, "fDmgIncreaseRate0", "1.5");
        JQ_JSONCtrl::SetData(vRow, "fDmgIncreaseRate1", "2");
        vDefine->Load(vRow);
        m_vFrenzy->SetDefine(vDefine);
        // This status is static on the account class, so it is set anew for each test.
        JQ_AccountCtrl::a_eBattleStatus(JQ_BattleStatusType::start);
    }

    // iGenSecond is the battle's age in seconds when the message arrives, not the time left.
    void Status(int iGenSecond)
    {
        auto vMSG = Shared<CS_BATTLEFIELDSTATUS_ACK>::Make();
        vMSG->btStatus = 2;
        vMSG->iGenSecond = iGenSecond;
        m_vFrenzy->ResetBattleFieldStatus(vMSG);
    }

    Ref<JQ_FrenzyProbe> m_vFrenzy;
};

TEST_F(PlaySceneBattlefieldTest, TheFrenzyTakesItsStepsOnTheBattlesClock)
{
    Status(1);
    EXPECT_FLOAT_EQ(m_vFrenzy->a_fDR(), 1.0f);
    EXPECT_TRUE(m_vFrenzy->FuryRuns());
    // The battle was 1 s old; 1.5 s more make 2.5, past the step at 2 and short of the one at 4.
    Frames(3, 0.5f);
    EXPECT_FLOAT_EQ(m_vFrenzy->a_fDR(), 1.5f) << "one second to the first step";
    // Another 2.5 s bring the clock to 5, past the last step, and the coroutine ends.
    Frames(5, 0.5f);
    EXPECT_FLOAT_EQ(m_vFrenzy->a_fDR(), 2.0f);
    EXPECT_FALSE(m_vFrenzy->FuryRuns());
}

TEST_F(PlaySceneBattlefieldTest, AStatusPastTheLastStepSetsItAtOnceAndLaterOnesChangeNothing)
{
    Status(3);
    EXPECT_FLOAT_EQ(m_vFrenzy->a_fDR(), 1.5f) << "between the steps: the first rate at once";
    Status(9);
    EXPECT_FLOAT_EQ(m_vFrenzy->a_fDR(), 2.0f);
    EXPECT_FALSE(m_vFrenzy->FuryRuns()) << "nothing is left to count";
    // A younger battle time does not wind the rate back or start the count again.
    Status(0);
    EXPECT_FLOAT_EQ(m_vFrenzy->a_fDR(), 2.0f);
    EXPECT_FALSE(m_vFrenzy->FuryRuns());
}

TEST_F(PlaySceneBattlefieldTest, ARateSetByTheStageTakesNeitherStep)
{
    m_vFrenzy->SetDR(3.0f);
    Status(0);
    EXPECT_TRUE(m_vFrenzy->FuryRuns());
    // These 6 s pass both steps: the coroutine runs to its end but leaves the rate of 3 alone.
    Frames(12, 0.5f);
    EXPECT_FLOAT_EQ(m_vFrenzy->a_fDR(), 3.0f);
    EXPECT_FALSE(m_vFrenzy->FuryRuns());
}

} // namespace
