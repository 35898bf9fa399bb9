/*
 * Drives a cutscene control through its whole life and checks what it leaves behind. Execute or
 * ExecCutscene creates a play, which blocks JQ_UIBase::a_bCanPlay until the cutscene ends, is
 * skipped or is released. The callback lists write into a note component on the same object, so
 * the order of awake, execute and finish can be compared as plain strings. The last test leaves
 * the control aside and looks at which actors the tracks of a spawned cutscene pick up.
 */
#include <gtest/gtest.h>

#include "engine/animation/Cutscene.h"
#include "engine/animation/CutsceneTrack.h"
#include "engine/scene/Resources.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/stage/JQ_CutsceneCtrl.h"
#include "game/stage/JQ_CutscenePopupCtrl.h"
#include "tests/unit/stage/TutorialFixture.h"

namespace {

using namespace solvane::testing;

// A control whose callback lists note awake, execute and finish, on a screen with a
// popup root; stage 10100 is the current stage.
class CutsceneCtrlTest : public TutorialTest {
protected:
    // The stage is loaded and made current before the control is spawned, and the screen is open
    // by then, since the popup is later hung under that screen's popup root.
    void SetUp() override
    {
        TutorialTest::SetUp();
        LoadTutorials({}, {}, {PlayStageRow(10100, JQ_StageType::mission)});
        JQ_ResMGR::a_inst()->a_iCurrentStageID(10100);
        m_vScreen = OpenScreen();
        ASSERT_TRUE(m_vScreen);
        auto vOBJ = SpawnTemplate("Prefabs/Test/cutscene_ctrl");
        ASSERT_TRUE(vOBJ);
        m_vCtrl = vOBJ->GetComponent<JQ_CutsceneCtrl>();
        m_vNote = vOBJ->GetComponent<JQ_CallNoteCtrl>();
    }

    // Returns a copy, so a list taken before a step can be compared with the one after it.
    std::vector<std::string> Calls() const { return m_vNote->m_vCalls; }

    Ref<JQ_UIBase> m_vScreen;
    Ref<JQ_CutsceneCtrl> m_vCtrl;
    Ref<JQ_CallNoteCtrl> m_vNote;
};

TEST_F(CutsceneCtrlTest, APlayHoldsPlayUntilItsEndAndARestartSkipsTheFinishCallbacks)
{
    EXPECT_EQ(Calls(), std::vector<std::string>{"awake"});
    m_vCtrl->Execute();
    ASSERT_TRUE(m_vCtrl->a_vCutscene());
    EXPECT_FALSE(JQ_UIBase::a_bCanPlay()) << "the playing cutscene holds play";

    // Keeps hold of the first play, because a_vCutscene() names the second one after the restart.
    const auto vFirst = m_vCtrl->a_vCutscene();
    m_vCtrl->Execute();
    EXPECT_TRUE(vFirst->GetObject()->IsDestroyed()) << "the first play's object went";
    EXPECT_TRUE(m_vCtrl->a_vCutscene());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"awake", "execute", "execute"}));

    // The wait gives up after 5 s, so the line after it has to check that the cutscene really
    // ended.
    FramesUntil([&] { return !m_vCtrl->a_vCutscene(); }, 5.0);
    EXPECT_FALSE(m_vCtrl->a_vCutscene());
    EXPECT_TRUE(JQ_UIBase::a_bCanPlay());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"awake", "execute", "execute", "finish"}));
}

TEST_F(CutsceneCtrlTest, TheAnimationEntryPlaysOnlyWhileItsDriveIsOn)
{
    auto vTemplate = engine::Resources::LoadTemplate("Prefabs/Test/cutscene");
    // With the drive off, the same template that plays further down must be ignored.
    m_vCtrl->ResetUseAnimEvent(false);
    m_vCtrl->ExecCutscene(vTemplate);
    EXPECT_FALSE(m_vCtrl->a_vCutscene());

    m_vCtrl->ResetUseAnimEvent(true);
    m_vCtrl->ExecCutscene(vTemplate);
    EXPECT_TRUE(m_vCtrl->a_vCutscene());

    // A template without the sequencer plays nothing and calls nothing.
    m_vCtrl->ReleaseCutscene();
    // Taken after the release, so whatever the release itself noted is not blamed on the bad
    // template.
    const auto vBefore = Calls();
    m_vCtrl->ExecCutscene(engine::Resources::LoadTemplate("Prefabs/Test/not_a_cutscene"));
    EXPECT_FALSE(m_vCtrl->a_vCutscene());
    EXPECT_EQ(Calls(), vBefore);
    EXPECT_TRUE(JQ_UIBase::a_bCanPlay());
}

TEST_F(CutsceneCtrlTest, TheSkipButtonShowsOnlyOnceTheStageWasCleared)
{
    m_vCtrl->Execute();
    m_vCtrl->OpenPopup();
    auto vPopup = m_vCtrl->a_vPopupCtrl();
    ASSERT_TRUE(vPopup);
    EXPECT_TRUE(vPopup->GetObject()->Parent() == m_vScreen->a_vPopupUIs());
    EXPECT_FALSE(vPopup->GetObject()->Find("Skip")->IsActiveSelf()) << "a first play";

    m_vCharDB->GetStageDB(10100)->a_iSucceeded({0, 0, 1});
    // The record changed while the popup was open; handing it the control again makes it judge the
    // button anew.
    vPopup->ResetCutsceneCtrl(m_vCtrl);
    EXPECT_TRUE(vPopup->GetObject()->Find("Skip")->IsActiveSelf());

    // Skipping ends the cutscene as its end would.
    vPopup->Stop();
    // No frame has passed since Stop, so the play ends and finish is noted within the call itself.
    EXPECT_FALSE(m_vCtrl->a_vCutscene());
    EXPECT_EQ(Calls().back(), "finish");
    m_vCtrl->ClosePopup();
    Frames(1);
    EXPECT_FALSE(vPopup);
}

TEST_F(CutsceneCtrlTest, ActorTracksTakeTheLiveCharacterAndTheDescribedModels)
{
    // The stage and main character must exist before the spawn, or the Hero track would have no
    // live character to take.
    Open(10100);
    auto vMain = MainChar();
    auto vOBJ = SpawnTemplate("Prefabs/Test/actor_cutscene");
    ASSERT_TRUE(vOBJ);
    auto vHero = vOBJ->Find("Hero")->GetComponent<engine::CutsceneTrack>();
    EXPECT_TRUE(vHero->Actor() == vMain->GetObject()) << "the character track plays the main character";

    const auto vCrowd = vOBJ->Find("Crowd")->GetComponent<engine::CutsceneTrack>()->Actors();
    // The list keeps one entry per placeholder, empty ones included, so an index still points to
    // its placeholder.
    ASSERT_EQ(vCrowd.size(), 2u);
    ASSERT_TRUE(vCrowd[0]);
    EXPECT_TRUE(vCrowd[0]->Parent() == vOBJ->Find("Crowd/Extra")) << "the model hangs under its placeholder";
    EXPECT_FALSE(vCrowd[1]) << "a placeholder without a description leaves an empty entry";
    EXPECT_FALSE(vOBJ->Find("Lone")->GetComponent<engine::CutsceneTrack>()->Actor())
        << "a description without a model";
}

} // namespace
