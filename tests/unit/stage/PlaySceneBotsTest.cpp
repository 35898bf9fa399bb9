// The play scene's bots and auto targets: which stages make bots, and the networked
// target routine that sends the player after the opponent.

#include <gtest/gtest.h>

#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_AutoPlayType.h"
#include "tests/unit/stage/PlaySceneFixture.h"

namespace {

using solvane::testing::PlayStageRow;

constexpr int kArena = 60100;
constexpr int kMission = 10200;

class PlaySceneBotsTest : public solvane::testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        PlaySceneTest::SetUp();
        LoadStages({PlayStageRow(kArena, JQ_StageType::arena, {{"btUseNET", "1"}}),
                    PlayStageRow(kMission, JQ_StageType::mission)});
    }

    void TearDown() override
    {
        // The chase test sets the auto play type on the shared JQ_ResMGR instance, so it goes back
        // to none before the base teardown.
        JQ_ResMGR::a_inst()->a_eAutoPlayType(JQ_AutoPlayType::none);
        PlaySceneTest::TearDown();
    }
};

TEST_F(PlaySceneBotsTest, AStageKindWithoutBotsMakesNone)
{
    auto vPlay = Open(kMission);
    // The list starts with one character, so finding it empty afterwards shows that InitBOTs
    // cleared it on a mission stage.
    vPlay->SetBots({Char(5)});
    vPlay->InitBOTs();
    EXPECT_TRUE(vPlay->a_vCharacterBOTs().empty());
}

TEST_F(PlaySceneBotsTest, TheNetworkedRoutineChasesTheOpponentOnlyWhenAutoPlayMayMove)
{
    auto vPlay = Open(kArena);
    auto vMain = MainChar();
    auto vRival = Char(5, 1);
    vPlay->StartRoutine(vPlay->SetUseNetTarget(JQ_StageType::arena));
    // 90 frames are 1.5 seconds, longer than the routine's one-second interval, so a goal would
    // show up if auto play were ignored.
    Frames(90, 1.0f / 60.0f);
    EXPECT_TRUE(vPlay->m_vMoveGoals.empty()) << "auto play is off";

    JQ_ResMGR::a_inst()->a_eAutoPlayType(JQ_AutoPlayType::useactive);
    vPlay->ShowArenaReady(true);
    Frames(30, 1.0f / 60.0f);
    EXPECT_TRUE(vPlay->m_vMoveGoals.empty()) << "the ready screen holds the fight";

    vPlay->ShowArenaReady(false);
    Frames(2, 1.0f / 60.0f);
    ASSERT_EQ(vPlay->m_vMoveGoals.size(), 1u);
    EXPECT_EQ(vPlay->m_vMoveGoals[0], Ref<JQ_AnimatableUnit>(vRival));
    // 2 + 30 frames are about 0.53 seconds, too early for a second goal; 40 more make 1.2 seconds,
    // enough for the second but not for a third.
    Frames(30, 1.0f / 60.0f);
    EXPECT_EQ(vPlay->m_vMoveGoals.size(), 1u) << "then once a second";
    Frames(40, 1.0f / 60.0f);
    EXPECT_EQ(vPlay->m_vMoveGoals.size(), 2u);

    vMain->a_bRunTO(true);
    // 70 frames are more than a second, so a further goal would be due if running did not hold it
    // back.
    Frames(70, 1.0f / 60.0f);
    EXPECT_EQ(vPlay->m_vMoveGoals.size(), 2u) << "not while the player already runs";
}

} // namespace
