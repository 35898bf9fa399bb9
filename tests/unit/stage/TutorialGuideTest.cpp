/*
 * Drives a tutorial guide and its message panel the way a player would, by paging through messages
 * and tapping the overlay, and checks what is visible after each action. The manager starts a
 * guide, the guide opens the panel for a step with a message, and the panel's last page hands
 * control back to the step's handler. Guide and Panel fetch the live objects from the manager and
 * the screen. Two tests use the panel alone, without a tutorial.
 */
#include <gtest/gtest.h>

#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/Label.h"
#include "game/data/charts/JQ_MessageData.h"
#include "game/stage/JQ_MessageCtrl.h"
#include "game/stage/JQ_TutorialCtrl.h"
#include "tests/unit/stage/TutorialFixture.h"

namespace {

using T = JQ_TutorialTYPE;
using namespace solvane::testing;

// Prepare_Daily has two steps: message group 10 (two pages, shown every time), then a
// step without a message. Prepare_Arena shows group 20 once. Group 30 is one page.
class TutorialGuideTest : public TutorialTest {
protected:
    void SetUp() override
    {
        TutorialTest::SetUp();
        // The rows cover the edge cases: group 99 has no pages, portrait 5 is past the last one
        // and portrait -3 is below the first. No step names group 30, so only a direct InitMessage
        // opens it.
        LoadTutorials({TutorialRow(1, T::Prepare_Daily, 255, 10), TutorialRow(2, T::Prepare_Daily, 255, -1),
                       TutorialRow(3, T::Prepare_Arena, 255, 20),
                       TutorialRow(4, T::Prepare_Battlefield, 255, 99)},
                      {MessageRow(1, 10, "", "text_key_page_one", 1, "Prefabs/Test/picture"),
                       MessageRow(2, 10, "", "text_key_page_two", 5, "Prefabs/Test/picture"),
                       MessageRow(3, 20, "seen_arena", "text_key_page_one"),
                       MessageRow(4, 30, "", "text_key_page_one", -3)});
        m_vScreen = OpenScreen();
        ASSERT_TRUE(m_vScreen);
        m_vMGR = JQ_TutorialMGR::a_inst();
    }

    // Empty once the tutorial has ended, so a test that looks at the guide afterwards keeps its
    // own reference.
    Ref<JQ_TutorialCtrl> Guide() const { return m_vMGR->a_vTutorialCTRL(); }
    // Works without a running tutorial too, which the panel tests rely on.
    Ref<JQ_MessageCtrl> Panel() const { return m_vScreen->CheckMsgCtrl(); }
    bool Shown(const std::string& strPath) const
    {
        // A missing guide or path counts as not shown. The check covers the parents, so nothing
        // under the overlay is shown while the overlay itself is hidden.
        auto vOBJ = Guide() ? Guide()->GetObject()->Find(strPath) : nullptr;
        return vOBJ && vOBJ->IsActiveInHierarchy();
    }

    Ref<JQ_UIBase> m_vScreen;
    Ref<JQ_TutorialMGR> m_vMGR;
};

TEST_F(TutorialGuideTest, StepsShowTheirMessagesThenTheirHandlersAndTheLastStepEndsTheTutorial)
{
    ASSERT_TRUE(m_vMGR->ResetTutorial(T::Prepare_Daily));
    auto vGuide = Guide();
    ASSERT_TRUE(vGuide);
    auto vPanel = Panel();
    ASSERT_TRUE(vPanel);
    EXPECT_FALSE(vGuide->GetObject()->IsActiveSelf()) << "the overlay hides while the message shows";
    EXPECT_EQ(vPanel->a_iExplantionTotalSTEP(), 2);

    // Group 10 has two pages: the first call moves the step from 0 to 1, and the second goes past
    // the last page and ends the message.
    vPanel->DoNext();
    EXPECT_EQ(vPanel->a_iExplantionCurrentSTEP(), 1);
    EXPECT_FALSE(Shown("Daily"));
    vPanel->DoNext();
    EXPECT_TRUE(Shown("Daily")) << "the last page ran the step's handler";

    // A preparation-window tutorial advances on a tap anywhere.
    auto vTap = vGuide->GetObject()->Find("Tap")->GetComponent<engine::ClickTrigger>();
    ASSERT_EQ(vTap->OnClickList().size(), 1u);
    // Daily has two rows, so the first tap reaches step 1 and leaves the flag at 0. The second
    // reaches 2, the row count, which ends the tutorial and saves the flag.
    vTap->Run();
    EXPECT_EQ(vGuide->a_iCurrentSTEP(), 1);
    EXPECT_EQ(Flag(T::Prepare_Daily), 0);

    vTap->Run();
    EXPECT_EQ(vGuide->a_iCurrentSTEP(), 2) << "never past the row count";
    EXPECT_EQ(Flag(T::Prepare_Daily), 1);
    EXPECT_FALSE(m_vMGR->a_vTutorialCTRL()) << "the manager lets the finished guide go";
    // The manager drops its reference at once, but the object itself goes only after a frame, and
    // then this reference turns false.
    Frames(1);
    EXPECT_FALSE(vGuide);
}

TEST_F(TutorialGuideTest, AMessageAlreadyReadOrMissingRunsTheStepsHandlerAtOnce)
{
    // The arena's message was read through on an earlier run.
    JQ_MessageData::a_dicMessageDATA()[20].front()->a_iReuse(1);
    ASSERT_TRUE(m_vMGR->ResetTutorial(T::Prepare_Arena));
    ASSERT_TRUE(Guide());
    EXPECT_TRUE(Guide()->GetObject()->IsActiveSelf()) << "the overlay is not left hidden";
    EXPECT_TRUE(Shown("Arena"));
    // The arena guide has to end first, because a running guide keeps a second one from starting.
    Guide()->SimpleEnd();

    // The battlefield's step names a group the chart does not have.
    ASSERT_TRUE(m_vMGR->ResetTutorial(T::Prepare_Battlefield));
    ASSERT_TRUE(Guide());
    EXPECT_TRUE(Shown("Battlefield"));
}

TEST_F(TutorialGuideTest, ExplainingStepsMoveTheHighlightAndDecideWhatATapDoes)
{
    ASSERT_TRUE(m_vMGR->ResetTutorial(T::Prepare_Daily));
    auto vGuide = Guide();
    auto vTap = vGuide->GetObject()->Find("Tap")->GetComponent<engine::ClickTrigger>();
    // The steps before the fourth are skipped here, so the highlight they would leave on is set by
    // hand.
    vGuide->GetObject()->Find("E13")->SetActive(true);
    vGuide->DailyGoStep4();
    EXPECT_FALSE(Shown("E13"));
    // This also shows that the overlay is back, since starting Daily hid it behind group 10's
    // message.
    EXPECT_TRUE(Shown("E14"));
    EXPECT_TRUE(vTap->OnClickList().empty()) << "the last daily step waits for the real button";

    vGuide->GetObject()->Find("E17")->SetActive(true);
    vGuide->BattlefieldGoStep4();
    EXPECT_TRUE(Shown("E18"));
    // The daily step left the list empty, so this one entry was added by the battlefield step.
    EXPECT_EQ(vTap->OnClickList().size(), 1u) << "the last battlefield step still advances on a tap";

    // A step whose highlights are missing changes nothing.
    vGuide->ArenaGoStep2();
    EXPECT_EQ(vTap->OnClickList().size(), 1u);
}

TEST_F(TutorialGuideTest, APanelShowsLocalizedTextsAndOnePortraitPerPage)
{
    auto vPanel = Panel();
    ASSERT_TRUE(vPanel);
    vPanel->InitMessage(10);
    auto vOBJ = vPanel->GetObject();
    auto vTitle = vOBJ->Find("Title")->GetComponent<engine::Label>();
    EXPECT_EQ(vTitle->Text(), "First page") << "the key's text, not the key";
    EXPECT_TRUE(vOBJ->Find("Npc1")->IsActiveSelf());
    EXPECT_FALSE(vOBJ->Find("Npc0")->IsActiveSelf());
    auto vPictures = vOBJ->Find("Pictures")->Children();
    // Both pages name the same prefab, yet each gets its own picture up front, and paging only
    // switches which one is active.
    ASSERT_EQ(vPictures.size(), 2u);
    EXPECT_TRUE(vPictures[0]->IsActiveSelf());
    EXPECT_FALSE(vPictures[1]->IsActiveSelf());

    vPanel->DoNext();
    EXPECT_EQ(vTitle->Text(), "text_key_page_two") << "a key without text shows as itself";
    EXPECT_FALSE(vOBJ->Find("Npc0")->IsActiveSelf()) << "an index past the portraits hides them all";
    EXPECT_FALSE(vOBJ->Find("Npc1")->IsActiveSelf());
    EXPECT_TRUE(vPictures[1]->IsActiveSelf());

    // The same panel is reused for another group, and portrait -3 falls back to index 0.
    vPanel->InitMessage(30);
    EXPECT_TRUE(vOBJ->Find("Npc0")->IsActiveSelf()) << "a negative index shows the first";
}

TEST_F(TutorialGuideTest, AShownOnceGroupIsMarkedReadAndThenRefused)
{
    int iEnded = 0;
    auto vNote = m_vScreen->GetObject()->AddComponent<JQ_CallNoteCtrl>();
    auto vPanel = Panel();
    ASSERT_TRUE(vPanel);
    // The recorder sits on the screen, not on the panel, so its count can still be read after a
    // panel is gone.
    vPanel->EntryEndingEvents({m_vScreen->CreateEventDelegate(vNote, "Note", {engine::Value("end")})});
    vPanel->InitMessage(20);
    vPanel->DoNext();
    // Read before any frame passes, so the ending event must have run inside DoNext.
    iEnded = static_cast<int>(vNote->m_vCalls.size());
    EXPECT_EQ(iEnded, 1) << "one page: the first next ends it";
    // The read mark is kept on the group's first page, whose row holds the config key.
    EXPECT_EQ(JQ_MessageData::a_dicMessageDATA()[20].front()->a_iReuse(), 1);
    Frames(1);

    auto vAgain = Panel();
    ASSERT_TRUE(vAgain);
    vAgain->InitMessage(20);
    // The refused panel is removed only after a frame, so the reference is checked after this.
    Frames(1);
    EXPECT_FALSE(vAgain) << "a read group removes the panel";
    EXPECT_EQ(vNote->m_vCalls.size(), 1u) << "and runs no ending event";
}

} // namespace
