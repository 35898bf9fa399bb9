/*
 * Opens message boxes on a screen and checks which callbacks run, when the box goes and whether
 * play is paused meanwhile. The box template is put together from strings by Button, Group,
 * Triggers and BoxTemplate, whose object names must agree with one another. Callbacks are bound to
 * one listener that writes down their names, so a test can compare both the order and the number
 * of calls. Boxes leave by a pressed button, by the timer or by being destroyed, and time is moved
 * on with Frames.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/Label.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

// Writes down the callbacks it hears, in order.
class JQ_TestBoxListener : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TestBoxListener, JQ_SimpleComp)
public:
    void Note(std::string strNote) { m_vNotes.push_back(std::move(strNote)); }
    std::vector<std::string> m_vNotes;
};

} // namespace

// Stands outside the unnamed namespace, which is closed just above and opened again below. Note is
// listed because the fixture's callbacks are bound to that method.
ENGINE_DESCRIBE(JQ_TestBoxListener, METHOD(Note))

namespace {

// A button closes the box as the shipped template does: marks it closed by a button,
// then destroys it.
std::string Button(const std::string& strName)
{
    // The order of the two entries matters: the flag has to be set while the box still exists, and
    // Destroy then sees a box that was closed by a button. "#:" names a component on the root of
    // the template.
    return R"({"name": ")" + strName +
           R"(", "components": [{"class": "ClickTrigger", "fields": {"m_onClick": [
            {"target": "#:JQ_MessageBoxCtrl", "method": "ResetDestroyFlag"},
            {"target": "#:JQ_GameObjCtrl", "method": "Destroy"}]}}]})";
}

std::string Group(const std::string& strName, int iButtons)
{
    std::string strChildren;
    for (int i = 1; i <= iButtons; ++i) {
        // The trailing comma is always valid JSON because the Dismiss child follows the last
        // button, even when there are no buttons.
        strChildren += Button("B" + std::to_string(i)) + ", ";
    }
    strChildren += R"({"name": "Dismiss", "components": [{"class": "ClickTrigger"}]})";
    // Groups start inactive, so a button is visible only if the box turns its group on.
    return R"({"name": ")" + strName + R"(", "active": false, "children": [)" + strChildren + "]}";
}

std::string Triggers(const std::string& strGroup, int iButtons)
{
    // Builds the list of paths to one group's triggers. ("Two", 2) gives ["#Two/B1", "#Two/B2",
    // "#Two/Dismiss"], so entry i - 1 is button i and Dismiss comes last. The names must match
    // those made by Group.
    std::string strList = "[";
    for (int i = 1; i <= iButtons; ++i) {
        strList += R"("#)" + strGroup + "/B" + std::to_string(i) + R"(", )";
    }
    return strList + R"("#)" + strGroup + R"(/Dismiss"])";
}

// The message box: a pausing box whose timer, disabled until a timed box enables it,
// presses the one-button box's button after half a second.
std::string BoxTemplate()
{
    // The timer passes "#One/B1" to OnExcute, the same object that m_vOneButtonChild names, so
    // running out of time takes the path of a press on that button. The groups are listed as one,
    // two and three buttons, in the same order as the trigger lists.
    return R"({"name": "popup_msgbox", "components": [{"class": "JQ_GameObjCtrl"},
        {"class": "JQ_MessageBoxCtrl", "fields": {"m_bPauseOnSingle": true,
          "m_vOneButtonTriggers": )" +
           Triggers("One", 1) + R"(, "m_vTwoButtonTriggers": )" + Triggers("Two", 2) +
           R"(, "m_vThreeButtonTriggers": )" + Triggers("Three", 3) +
           R"(, "m_vOneButtonKEYs": [], "m_vTwoButtonKEYs": [], "m_vThreeButtonKEYs": [],
          "m_vButtonGroup": ["#One", "#Two", "#Three"], "m_vMessageLabel": "#Message",
          "m_vNpcKinds": [], "m_vDoNotSeeAgain": [], "m_vBoardSprite": null,
          "m_vOneButtonChild": "#One/B1", "m_vRTDuelTimeLabel": null}},
        {"class": "JQ_TimerCtrl", "enabled": false, "fields": {"m_vTimer": {"m_fTime": 0.5, "m_vDelegates": [
            {"target": "#:JQ_MessageBoxCtrl", "method": "OnExcute", "args": ["#One/B1"]}]}}}],
      "children": [{"name": "Message", "components": [{"class": "Label"}]}, )" +
           Group("One", 1) + ", " + Group("Two", 2) + ", " + Group("Three", 3) + "]}";
}

class ScreenMessageBoxTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Both box paths get the same template, so any difference in behaviour comes from the call
        // that opens the box.
        UseTemplates({
            {"Prefabs/Test/screen", R"({"name": "Screen", "components": [{"class": "JQ_UIBase",
              "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups"}}],
              "children": [{"name": "Root"}, {"name": "Popups"}]})"},
            {"Prefabs/Base/UI/Common/popup_msgbox", BoxTemplate()},
            {"Prefabs/Base/UI/Common/popup_msgbox_isyetready", BoxTemplate()},
        });
        auto vObject = Spawn("Prefabs/Test/screen");
        ASSERT_TRUE(vObject);
        m_vScreen = vObject->GetComponent<JQ_UIBase>();
        m_vListener = engine::Object::Create("Listener")->AddComponent<JQ_TestBoxListener>();
    }

    Shared<Callback> Note(const std::string& strNote)
    {
        // The string is bound now and handed to the listener's Note when the callback is invoked.
        return ENGINE_CALLBACK(m_vListener, JQ_TestBoxListener, Note, strNote);
    }

    // Entry i of n: callbacks "b<i>.1" and "b<i>.2".
    std::vector<CallbackList> Entries(int iCount)
    {
        // One list per button, in button order: Entries(2) gives {b1.1, b1.2} and {b2.1, b2.2}.
        std::vector<CallbackList> vLists;
        for (int i = 1; i <= iCount; ++i) {
            const auto strName = "b" + std::to_string(i);
            vLists.push_back({Note(strName + ".1"), Note(strName + ".2")});
        }
        return vLists;
    }

    static void Press(const UIObject& vBox, const std::string& strPath)
    {
        // Calls the trigger directly, with no camera or touch involved. The path must exist in the
        // box, since the result of Find is used at once.
        vBox->Find(strPath)->GetComponent<engine::ClickTrigger>()->OnClick();
    }

    const std::vector<std::string>& Notes() const { return m_vListener->m_vNotes; }

    Ref<JQ_UIBase> m_vScreen;
    Ref<JQ_TestBoxListener> m_vListener;
};

TEST_F(ScreenMessageBoxTest, ThePressedButtonRunsItsCallbacksInOrderAndClosesTheBox)
{
    struct Case {
        JQ_MBType eType;
        const char* strGroup;
        int iButtons;
    };
    for (const auto& vCase : {Case{JQ_MBType::OneButton, "One", 1}, Case{JQ_MBType::TwoButton, "Two", 2},
                              Case{JQ_MBType::ThreeButton, "Three", 3}}) {
        // Presses each button of each kind of box once, on a fresh box: 1 + 2 + 3 = 6 rounds.
        for (int iPressed = 1; iPressed <= vCase.iButtons; ++iPressed) {
            SCOPED_TRACE(std::string(vCase.strGroup) + " box, button " + std::to_string(iPressed));
            // The listener is shared by all rounds, so notes from the previous one have to go
            // first.
            m_vListener->m_vNotes.clear();
            auto vBox = m_vScreen->MessageBox(vCase.eType, "Sure?", {}, Entries(vCase.iButtons), false);
            ASSERT_TRUE(vBox);
            EXPECT_TRUE(vBox->Parent() == m_vScreen->a_vPopupUIs());
            EXPECT_EQ(vBox->Find("Message")->GetComponent<engine::Label>()->Text(), "Sure?");

            Press(vBox, std::string(vCase.strGroup) + "/B" + std::to_string(iPressed));
            const auto strName = "b" + std::to_string(iPressed);
            // Read before any frame runs: the callbacks belong to the press itself, not to the
            // later destruction.
            EXPECT_EQ(Notes(), (std::vector<std::string>{strName + ".1", strName + ".2"}));
            Frames(1);
            EXPECT_FALSE(vBox);
            // Counted again after the box is gone, because destruction is where a dismissal could
            // add further notes.
            EXPECT_EQ(Notes().size(), 2u) << "a box closed by its button is not dismissed as well";
        }
    }
}

TEST_F(ScreenMessageBoxTest, ATimedOneButtonBoxExpiresIntoItsButton)
{
    auto vBox = m_vScreen->MessageBox(JQ_MBType::OneButton, "Saved.", {}, Entries(1), true);
    ASSERT_TRUE(vBox);
    EXPECT_FALSE(vBox->Find("One/B1")->IsActiveSelf()) << "a timed box shows no button";
    // The timer takes 0.5 seconds, or 30 frames at 60 a second. After 20 frames (0.33 s) it must
    // still be waiting, after 40 (0.67 s) it must have fired.
    Frames(20);
    EXPECT_TRUE(Notes().empty()) << "not before its time";
    Frames(20);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"b1.1", "b1.2"}));
    EXPECT_FALSE(vBox);
}

TEST_F(ScreenMessageBoxTest, TheTimerFlagIsIgnoredWhilePausedAndOnBoxesWithMoreButtons)
{
    // Time is stopped only while the first box is being made. It runs again afterwards, so a timer
    // wrongly enabled on either box would expire during the 40 frames below.
    engine::Time::SetScale(0.0f);
    auto vPaused = m_vScreen->MessageBox(JQ_MBType::OneButton, "Saved.", {}, Entries(1), true);
    engine::Time::SetScale(1.0f);
    auto vTwo = m_vScreen->MessageBox(JQ_MBType::TwoButton, "Quit?", {}, Entries(2), true);
    ASSERT_TRUE(vPaused && vTwo);
    EXPECT_TRUE(vPaused->Find("One/B1")->IsActiveSelf());
    EXPECT_FALSE(vPaused->GetComponent<JQ_TimerCtrl>()->IsEnabled());
    EXPECT_FALSE(vTwo->GetComponent<JQ_TimerCtrl>()->IsEnabled());
    Frames(40);
    EXPECT_TRUE(vPaused && vTwo) << "neither box goes by itself";
    EXPECT_TRUE(Notes().empty());
}

TEST_F(ScreenMessageBoxTest, APausingBoxStopsPlayUntilItIsGoneHoweverItGoes)
{
    // Makes sure play is allowed to begin with; otherwise the later checks would not show that the
    // box stopped it.
    ASSERT_TRUE(JQ_UIBase::a_bCanPlay());
    auto vPressed = m_vScreen->MessageBox(JQ_MBType::TwoButton, "Sure?", {}, Entries(2), false);
    ASSERT_TRUE(vPressed);
    EXPECT_FALSE(JQ_UIBase::a_bCanPlay());
    Press(vPressed, "Two/B2");
    // Play is checked a frame after the press, when the box has really been destroyed.
    Frames(1);
    EXPECT_TRUE(JQ_UIBase::a_bCanPlay()) << "closed by a button";

    m_vScreen->MessageBox(JQ_MBType::OneButton, "Saved.", {}, Entries(1), true);
    EXPECT_FALSE(JQ_UIBase::a_bCanPlay());
    Frames(40);
    EXPECT_TRUE(JQ_UIBase::a_bCanPlay()) << "closed by its timer";

    auto vDestroyed = m_vScreen->MessageBox(JQ_MBType::OneButton, "Sure?", {}, Entries(1), false);
    EXPECT_FALSE(JQ_UIBase::a_bCanPlay());
    // Bypasses the buttons and the timer, so the pause has to be lifted by the destruction of the
    // box alone.
    engine::Object::Destroy(vDestroyed);
    Frames(1);
    EXPECT_TRUE(JQ_UIBase::a_bCanPlay()) << "destroyed with no button pressed";
}

TEST_F(ScreenMessageBoxTest, TheNotYetReadyBoxAlwaysGoesByItsTimer)
{
    // No timer flag is passed here, yet the button must be hidden as on a timed box.
    auto vBox = m_vScreen->IsYetReady();
    ASSERT_TRUE(vBox);
    EXPECT_FALSE(vBox->Find("One/B1")->IsActiveSelf());
    Frames(40);
    EXPECT_FALSE(vBox) << "its button, forgetting the box, ran when the timer expired";
    EXPECT_TRUE(JQ_UIBase::a_bCanPlay());
}

TEST_F(ScreenMessageBoxTest, WithoutItsTemplateNothingOpens)
{
    // SetUp registers only the two popup_msgbox templates, and neither serves these calls. EditBox
    // shows the failure by its null result; for both, the container must stay empty.
    m_vScreen->SimpleMessageBox("Hello");
    EXPECT_FALSE(m_vScreen->EditBox("Name?", "text_key_ui_ok", nullptr));
    EXPECT_TRUE(ChildNames(m_vScreen->a_vPopupUIs()).empty());
}

} // namespace
