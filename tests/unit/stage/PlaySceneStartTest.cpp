// The play scene's set-up and start: the stage record and tutorial gate, the stage's
// core level, the networked flag and the single start.

#include <gtest/gtest.h>

#include "engine/scene/Callback.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "tests/unit/stage/PlaySceneFixture.h"

namespace {

using solvane::testing::PlayStageRow;

constexpr int kIntro = 10100;
constexpr int kBasic = 10200;
constexpr int kField = 30100;
constexpr int kArena = 60100;

class PlaySceneStartTest : public solvane::testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        PlaySceneTest::SetUp();
        // Only the field row sets a core level and only the arena row a revival limit, so the
        // basic stage serves as the plain case for both.
        LoadStages({PlayStageRow(kIntro, JQ_StageType::mission), PlayStageRow(kBasic, JQ_StageType::mission),
                    PlayStageRow(kField, JQ_StageType::subjugate, {{"btUseNET", "1"}, {"iLevelREV", "30"}}),
                    PlayStageRow(kArena, JQ_StageType::arena, {{"btUseNET", "1"}, {"btRevival", "2"}})});
    }
};

TEST_F(PlaySceneStartTest, OnlyTheIntroPlayedForTheFirstTimeKeepsTheTutorialGate)
{
    struct Case {
        int iStageID;
        bool bIntroCleared;
        bool bGate;
    };
    // The intro comes first uncleared, then cleared, and only the first keeps the gate. The other
    // two stages are also tried uncleared, which shows that the flag alone does not raise it.
    for (const auto& vCase : {Case{kIntro, false, true}, Case{kIntro, true, false},
                              Case{kBasic, false, false}, Case{kField, false, false}}) {
        // Set before Open, so the scene finds the flag during its own set-up.
        JQ_TutorialMGR::a_inst()->a_vIntroClear(vCase.bIntroCleared);
        auto vPlay = Open(vCase.iStageID);
        EXPECT_EQ(vPlay->IsTutorialGate(), vCase.bGate) << vCase.iStageID << " " << vCase.bIntroCleared;
        // Unlike the gate, this depends on the stage alone: it stays true for the intro even when
        // that is already cleared.
        EXPECT_EQ(vPlay->a_isTutorialPreceeding(), vCase.iStageID == kIntro);
        engine::Object::Destroy(vPlay->GetObject());
        Frames(1);
    }
}

TEST_F(PlaySceneStartTest, TheStageRowGivesRecordKindRevivalsAndNetwork)
{
    auto vPlay = Open(kArena);
    ASSERT_TRUE(vPlay->a_vStageDB());
    EXPECT_EQ(vPlay->a_eStageType(), JQ_StageType::arena);
    EXPECT_EQ(vPlay->a_iRevivalLimitCount(), 2);
    EXPECT_TRUE(vPlay->a_bUseNET());
    EXPECT_FALSE(vPlay->a_vReinforceMaterialData()) << "only subjugation and battlefield keep a material log";

    // A stage played with bots is always local, whatever its row says.
    vPlay->SetBots({Char(5)});
    EXPECT_FALSE(vPlay->a_bUseNET());
    // The bots are removed before the network is closed, so the second false comes from
    // CloseNetwork and not from the bots.
    vPlay->SetBots({});
    vPlay->CloseNetwork();
    EXPECT_FALSE(vPlay->a_bUseNET());
}

// No row has id 99999. The scene must still open and answer with fallbacks: the kind count, no
// network, and a revival limit of 255.
TEST_F(PlaySceneStartTest, WithoutAStageRecordTheSceneIsNoStage)
{
    auto vPlay = Open(99999);
    EXPECT_FALSE(vPlay->a_vStageDB());
    EXPECT_EQ(vPlay->a_eStageType(), JQ_StageType::count);
    EXPECT_FALSE(vPlay->a_bUseNET());
    EXPECT_EQ(vPlay->a_iRevivalLimitCount(), 255);
}

TEST_F(PlaySceneStartTest, TheStagesCoreLevelHoldsWhileTheSceneLivesAndIsTakenBackAfter)
{
    auto vPlay = Open(kField);
    EXPECT_EQ(m_vCharDB->a_iRevCoreLevel(), 30);
    // A fresh record that the scene has not seen, so its level of 30 can only come from the
    // RevCoreLevel call.
    auto vPeerDB = Shared<JQ_CharacterDB>::Make();
    vPlay->RevCoreLevel(vPeerDB);
    EXPECT_EQ(vPeerDB->a_iRevCoreLevel(), 30) << "every peer and bot fights at the stage's level";
    engine::Object::Destroy(vPlay->GetObject());
    // The level sits on the player's own record, which outlives the scene. It has to be back at 0
    // after the scene is gone, or it would carry over into the next stage.
    Frames(1);
    EXPECT_EQ(m_vCharDB->a_iRevCoreLevel(), 0);

    Open(kBasic);
    EXPECT_EQ(m_vCharDB->a_iRevCoreLevel(), 0) << "a row without a level leaves the player's alone";
}

TEST_F(PlaySceneStartTest, StartGameRunsTheStartCallbacksOnce)
{
    auto vPlay = Open(kBasic);
    // Registered before the start, as the callbacks run inside StartGame. The second StartGame
    // must find the game started and leave the count at 1.
    vPlay->AddStartCallback(ENGINE_CALLBACK(vPlay, JQ_PlaySceneProbe, NoteStart));
    EXPECT_FALSE(vPlay->a_bGameStarted());
    vPlay->StartGame(false);
    vPlay->StartGame(false);
    EXPECT_TRUE(vPlay->a_bGameStarted());
    EXPECT_EQ(vPlay->m_iStarts, 1);
}

TEST_F(PlaySceneStartTest, ALocalStageStartsOnItsFirstFrameAndANetworkedOneWaitsForItsRoom)
{
    for (const int iStageID : {kBasic, kField}) {
        auto vPlay = Open(iStageID);
        // Switched on before any frame runs, so that the scene's own start is what is tested here;
        // the other tests call StartGame themselves.
        vPlay->m_bRunStart = true;
        Frames(2);
        // Two frames are enough for the local basic stage. The field stage is networked and no
        // room has answered, so it must still be waiting, yet both have to be the host by then.
        EXPECT_EQ(vPlay->a_bGameStarted(), iStageID == kBasic) << iStageID;
        EXPECT_EQ(JQ_GameMGR::a_inst()->a_vHostUI(), Ref<JQ_PlayUI>(vPlay)) << "the stage manager's host";
        engine::Object::Destroy(vPlay->GetObject());
        Frames(1);
    }
}

TEST_F(PlaySceneStartTest, MaterialLogIsMadeForSubjugationAndBattlefieldOnly)
{
    // The basic stage is a mission and so opens without a log. That lets the loop show that these
    // three kinds leave it empty, before battlefield makes one on the same scene.
    auto vPlay = Open(kBasic);
    for (const auto eType : {JQ_StageType::mission, JQ_StageType::arena, JQ_StageType::raid}) {
        vPlay->InitReinforceMaterialData(eType);
        EXPECT_FALSE(vPlay->a_vReinforceMaterialData());
    }
    vPlay->InitReinforceMaterialData(JQ_StageType::battlefield);
    EXPECT_TRUE(vPlay->a_vReinforceMaterialData());
}

} // namespace
