/*
 * Spawns message boxes and the two-button popup from JSON templates, clicks their triggers and
 * compares the order in which a recorder heard the callbacks. Button, Group and Refs build the
 * pieces that BoxTemplate joins into one box with a button group for each type. Tests open a box
 * through Box, which sets the portrait first and then the type, message, captions and callbacks.
 * Press calls the trigger directly. A closed box is recognised after Frames has run, when a Ref
 * that was taken earlier tests false.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "game/ui/JQ_TwoButtonPopupCtrl.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

// Writes down the callbacks it hears, in order.
class JQ_TestRecorder : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TestRecorder, JQ_SimpleComp)
public:
    void Note(std::string strNote) { m_vNotes.push_back(std::move(strNote)); }
    // Nothing but a test clears this, so a test that opens one box after another has to empty it
    // to count the next box alone.
    std::vector<std::string> m_vNotes;
};

} // namespace

// Describes Note under its name. The popup test hands the method over as the string "Note" and
// depends on this.
ENGINE_DESCRIBE(JQ_TestRecorder, METHOD(Note))

namespace {

using CallbackLists = std::vector<std::vector<Shared<Callback>>>;

// A button closes the box the way the message box template does: it marks the box as
// closed by a button, then destroys it.
std::string Button(const std::string& strName, int iX)
{
    // The order of the two entries matters: the box has to be marked while it still stands, or its
    // destruction would count as a dismissal.
    return R"({"name": ")" + strName + R"(", "position": [)" + std::to_string(iX) + R"(, 0, 0],
        "components": [{"class": "ClickTrigger", "fields": {"m_onClick": [
            {"target": "#:JQ_MessageBoxCtrl", "method": "ResetDestroyFlag"},
            {"target": "#:JQ_GameObjCtrl", "method": "Destroy"}]}}],
        "children": [{"name": "Caption", "components": [{"class": "Label"}, {"class": "Localize"}]}]})";
}

// The group starts inactive, so a test that finds it active knows that the box type selected it.
// Buttons are named B1 upwards and stand at x 100, 200 and 300.
std::string Group(const std::string& strName, int iButtons)
{
    std::string strChildren;
    for (int i = 1; i <= iButtons; ++i) {
        strChildren += Button("B" + std::to_string(i), i * 100) + ", ";
    }
    // The dismiss trigger is the last child in any group, which is why each button above can end
    // in a comma.
    strChildren += R"({"name": "Dismiss", "components": [{"class": "ClickTrigger"}]})";
    return R"({"name": ")" + strName + R"(", "active": false, "children": [)" + strChildren + "]}";
}

// Gives a list with one slot more than the group has buttons; the extra slot holds the dismiss
// trigger or null. Refs("Two", 2, "/Caption", false) yields "#Board/Two/B1/Caption",
// "#Board/Two/B2/Caption" and null.
std::string Refs(const std::string& strGroup, int iButtons, const std::string& strSuffix, bool bDismiss)
{
    std::string strList;
    for (int i = 1; i <= iButtons; ++i) {
        strList += R"("#Board/)" + strGroup + "/B" + std::to_string(i) + strSuffix + R"(", )";
    }
    strList += bDismiss ? R"("#Board/)" + strGroup + R"(/Dismiss")" : std::string("null");
    return "[" + strList + "]";
}

// The references must match the object names in the tree. Refs and Group both derive them from
// "One", "Two", "Three" and the B numbers, so a renaming has to reach both.
std::string BoxTemplate()
{
    // The trigger lists end in the dismiss trigger, so callback list n + 1 of a box with n buttons
    // lands there. The caption lists end in null, so a surplus key has no label to change.
    const std::string strFields =
        R"("m_vOneButtonTriggers": )" + Refs("One", 1, "", true) + R"(, "m_vTwoButtonTriggers": )" +
        Refs("Two", 2, "", true) + R"(, "m_vThreeButtonTriggers": )" + Refs("Three", 3, "", true) +
        R"(, "m_vOneButtonKEYs": )" + Refs("One", 1, "/Caption", false) + R"(, "m_vTwoButtonKEYs": )" +
        Refs("Two", 2, "/Caption", false) + R"(, "m_vThreeButtonKEYs": )" +
        Refs("Three", 3, "/Caption", false) +
        R"(, "m_vButtonGroup": ["#Board/One", "#Board/Two", "#Board/Three", "#Board/None"],
        "m_vMessageLabel": "#Board/Message",
        "m_vNpcKinds": ["#Board/Npc0", "#Board/Npc1", "#Board/Npc2", "#Board/Npc3"],
        "m_vDoNotSeeAgain": [], "m_vBoardSprite": "#Board", "m_vOneButtonChild": "#Board/One/B1",
        "m_vRTDuelTimeLabel": "#Board/DuelTime")";
    // The timer starts disabled, so a box stays open until something closes it. Once enabled, it
    // calls OnExcute after 0.5 s with the one-button group's B1 as the argument.
    return R"({"name": "popup_msgbox", "components": [{"class": "JQ_GameObjCtrl"},
        {"class": "JQ_MessageBoxCtrl", "fields": {)" +
           strFields + R"(}},
        {"class": "JQ_TimerCtrl", "enabled": false, "fields": {"m_vTimer": {"m_fTime": 0.5, "m_vDelegates": [
            {"target": "#:JQ_MessageBoxCtrl", "method": "OnExcute", "args": ["#Board/One/B1"]}]}}}],
      "children": [{"name": "Board", "children": [
        {"name": "Message", "components": [{"class": "Label"}]},
        {"name": "DuelTime", "active": false, "components": [{"class": "Label"}]},
        {"name": "Npc0", "components": [{"class": "Sprite"}]}, {"name": "Npc1", "components": [{"class": "Sprite"}]},
        {"name": "Npc2", "components": [{"class": "Sprite"}]}, {"name": "Npc3", "components": [{"class": "Sprite"}]},
        )" +
           Group("One", 1) + ", " + Group("Two", 2) + ", " + Group("Three", 3) +
           R"(, {"name": "None", "active": false}]}]})";
}

class MessageBoxTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        UseTemplates({
            {"Prefabs/Test/msgbox", BoxTemplate()},
            {"Prefabs/Test/two_button_popup",
             R"({"name": "popup", "components": [{"class": "JQ_TwoButtonPopupCtrl",
                "fields": {"m_vPOPUP": "#", "m_vText": "#Text", "m_vButtonOKText": "#OK",
                           "m_vButtonCANCELText": "#Cancel", "m_vButtonOK": "#OK", "m_vButtonCANCEL": "#Cancel",
                           "m_vButtonCLOSE": null}}],
              "children": [{"name": "Text", "components": [{"class": "Label"}]},
                           {"name": "OK", "components": [{"class": "Label"}, {"class": "Localize"},
                                                        {"class": "ClickTrigger"}]},
                           {"name": "Cancel", "components": [{"class": "Label"}, {"class": "Localize"},
                                                            {"class": "ClickTrigger"}]}]})"},
        });
        // Holds just the key that the duel countdown formats. Captions are compared by key, so
        // their texts need not exist.
        ASSERT_TRUE(engine::Localization::Load("KEY,English\ntext_key_seconds,{0} s\n").Ok());
        // The recorder sits on an object of its own; inside a box it would be destroyed along with
        // it, before the test could read the dismissal.
        m_vRecorder = engine::Object::Create("Recorder")->AddComponent<JQ_TestRecorder>();
    }

    // A box of the type, configured as the screen's message box entry does.
    Ref<JQ_MessageBoxCtrl> Box(JQ_MBType eType, std::vector<std::string> vKEYs,
                               const CallbackLists& vDelegates)
    {
        auto vObject = Spawn("Prefabs/Test/msgbox");
        // An empty Ref is returned when the template does not spawn or lacks the component, so
        // callers assert the result before they use it.
        auto vBox = vObject ? vObject->GetComponent<JQ_MessageBoxCtrl>() : nullptr;
        if (vBox) {
            vBox->SetNPC(0);
            vBox->ResetMessageBox(eType, "Sure?", vKEYs, vDelegates);
        }
        return vBox;
    }

    // The text is bound when the callback is made, so one recorder can tell many callbacks apart.
    Shared<Callback> Note(const std::string& strNote)
    {
        return ENGINE_CALLBACK(m_vRecorder, JQ_TestRecorder, Note, strNote);
    }

    // Entry i of n: two callbacks, "b<i>.1" and "b<i>.2".
    CallbackLists Entries(int iCount)
    {
        // Entries(2) gives {b1.1, b1.2} and {b2.1, b2.2}. Two callbacks an entry show their order
        // as well as which button they belong to.
        CallbackLists vLists;
        for (int i = 1; i <= iCount; ++i) {
            const auto strName = "b" + std::to_string(i);
            vLists.push_back({Note(strName + ".1"), Note(strName + ".2")});
        }
        return vLists;
    }

    // The path starts below the box's root, as in "Board/Two/B2", and must name an object that has
    // a ClickTrigger.
    static void Press(const Ref<engine::Object>& vBox, const std::string& strPath)
    {
        vBox->Find(strPath)->GetComponent<engine::ClickTrigger>()->OnClick();
    }

    const std::vector<std::string>& Notes() const { return m_vRecorder->m_vNotes; }

    Ref<JQ_TestRecorder> m_vRecorder;
};

// Opens 1 + 2 + 3 = 6 boxes, so that each button is pressed on a box of its own.
TEST_F(MessageBoxTest, EachButtonRunsItsOwnCallbacksInOrderAndClosesTheBox)
{
    struct Case {
        JQ_MBType eType;
        const char* strGroup;
        int iButtons;
    };
    for (const auto& vCase : {Case{JQ_MBType::OneButton, "One", 1}, Case{JQ_MBType::TwoButton, "Two", 2},
                              Case{JQ_MBType::ThreeButton, "Three", 3}}) {
        for (int iPressed = 1; iPressed <= vCase.iButtons; ++iPressed) {
            SCOPED_TRACE(std::string(vCase.strGroup) + " box, button " + std::to_string(iPressed));
            m_vRecorder->m_vNotes.clear();
            auto vBox = Box(vCase.eType, {}, Entries(vCase.iButtons));
            ASSERT_TRUE(vBox);
            // Taken before the press: this Ref turns false once the object is gone, which is how
            // the closing is read below.
            auto vObject = vBox->GetObject();
            EXPECT_TRUE(vObject->Find(std::string("Board/") + vCase.strGroup)->IsActiveSelf());

            Press(vObject, std::string("Board/") + vCase.strGroup + "/B" + std::to_string(iPressed));
            const auto strName = "b" + std::to_string(iPressed);
            // Read before a frame runs, so the callbacks have to run within the click itself and
            // not later.
            EXPECT_EQ(Notes(), (std::vector<std::string>{strName + ".1", strName + ".2"}));
            Frames(1);
            EXPECT_FALSE(vObject) << "the button closes the box";
            EXPECT_EQ(Notes().size(), 2u) << "a box closed by a button is not dismissed";
        }
    }
}

// In a box with n buttons the entry at index n has no button and goes to the dismiss trigger. With
// two buttons, index 0 is B1, 1 is B2 and 2 is "dismissed".
TEST_F(MessageBoxTest, AnEntryBeyondTheButtonsRunsOnceWhenTheBoxGoesOtherwise)
{
    for (const auto& [eType, iButtons] :
         {std::pair{JQ_MBType::OneButton, 1}, std::pair{JQ_MBType::TwoButton, 2},
          std::pair{JQ_MBType::ThreeButton, 3}}) {
        SCOPED_TRACE(iButtons);
        m_vRecorder->m_vNotes.clear();
        auto vLists = Entries(iButtons);
        vLists.push_back({Note("dismissed")});
        auto vBox = Box(eType, {}, vLists);
        ASSERT_TRUE(vBox);
        // A scene change, say: no button closed it.
        engine::Object::Destroy(vBox->GetObject());
        // The second frame gives a dismissal that runs twice the chance to show.
        Frames(2);
        EXPECT_EQ(Notes(), std::vector<std::string>{"dismissed"}) << "only the dismiss trigger's list runs";
    }

    m_vRecorder->m_vNotes.clear();
    auto vLists = Entries(2);
    vLists.push_back({Note("dismissed")});

    m_vRecorder->m_vNotes.clear();
    auto vPressed = Box(JQ_MBType::TwoButton, {}, vLists);
    // B2's template entries mark the box as closed before they destroy it, so the third list stays
    // silent although it was set.
    Press(vPressed->GetObject(), "Board/Two/B2");
    Frames(2);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"b2.1", "b2.2"})) << "closed by a button: no dismissal";
}

TEST_F(MessageBoxTest, AnAbsentBoxTypeOrShortListsConfigureOnlyWhatTheyName)
{
    // One entry and three keys on a two-button box: callbacks on the first button and
    // two captions.
    auto vBox = Box(JQ_MBType::TwoButton, {"text_key_a", "text_key_b", "text_key_c"}, Entries(1));
    ASSERT_TRUE(vBox);
    auto vObject = vBox->GetObject();
    // The caption list has two labels and a null slot, so the third key has nowhere to go and must
    // do no harm.
    EXPECT_EQ(vObject->Find("Board/Two/B1/Caption")->GetComponent<engine::Localize>()->Key(), "text_key_a");
    EXPECT_EQ(vObject->Find("Board/Two/B2/Caption")->GetComponent<engine::Localize>()->Key(), "text_key_b");
    // Entries(1) covers index 0 alone, which leaves B2 without a callback of its own.
    Press(vObject, "Board/Two/B2");
    EXPECT_TRUE(Notes().empty()) << "the second button runs only the template's own entries";
    Frames(1);

    // A box without buttons has no dismiss action.
    auto vNone = Box(JQ_MBType::NoneButton, {"text_key_ui_ok"}, Entries(2));
    // The group of this type is an empty object, so neither the two callback lists nor the key has
    // a place to go.
    ASSERT_TRUE(vNone);
    EXPECT_TRUE(vNone->GetObject()->Find("Board/None")->IsActiveSelf());
    engine::Object::Destroy(vNone->GetObject());
    Frames(2);
    EXPECT_TRUE(Notes().empty());
}

// The expiry takes the place of a click on a button the player cannot see: the callbacks must run
// even though B1 is inactive, and the box must close.
TEST_F(MessageBoxTest, ATimedBoxRunsItsButtonsCallbacksWhenItExpires)
{
    auto vBox = Box(JQ_MBType::OneButton, {"text_key_ui_ok"}, Entries(1));
    ASSERT_TRUE(vBox);
    auto vObject = vBox->GetObject();
    // What the screen's entry does for a timed one-button box.
    vObject->GetComponent<JQ_TimerCtrl>()->SetEnabled(true);
    vBox->ActiveOneButton(false);
    EXPECT_FALSE(vObject->Find("Board/One/B1")->IsActiveSelf());

    // 20 frames have to fall short of the template's 0.5 s and 40 have to pass it, which holds for
    // a frame step between 0.0125 and 0.025 s.
    Frames(20);
    EXPECT_TRUE(Notes().empty()) << "not before its time";
    Frames(20);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"b1.1", "b1.2"}));
    EXPECT_FALSE(vObject);
}

TEST_F(MessageBoxTest, APortraitOutsideTheListChangesNothing)
{
    auto vBox = Box(JQ_MBType::OneButton, {}, {});
    ASSERT_TRUE(vBox);
    auto vBoard = vBox->GetObject()->Find("Board");
    // Reads all four flags, so a second portrait left on would fail the comparison too.
    auto Shown = [&] {
        std::vector<bool> vShown;
        for (int i = 0; i < 4; ++i) {
            vShown.push_back(vBoard->Find("Npc" + std::to_string(i))->IsActiveSelf());
        }
        return vShown;
    };
    vBox->SetNPC(2);
    const std::vector<bool> vTwo{false, false, true, false};
    EXPECT_EQ(Shown(), vTwo);
    // The list has indexes 0 to 3; -1 and 4 are the nearest values outside it.
    vBox->SetNPC(-1);
    vBox->SetNPC(4);
    EXPECT_EQ(Shown(), vTwo);
}

TEST_F(MessageBoxTest, TheDuelCountdownShowsItself)
{
    auto vBox = Box(JQ_MBType::NoneButton, {}, {});
    ASSERT_TRUE(vBox);
    auto vLabel = vBox->GetObject()->Find("Board/DuelTime");
    // The label is inactive in the template, so the call has to switch it on as well as write it:
    // 30 goes into "{0} s".
    vBox->UpdateRTDuelTimeLabel(30);
    EXPECT_TRUE(vLabel->IsActiveSelf());
    EXPECT_EQ(vLabel->GetComponent<engine::Label>()->Text(), "30 s");
}

TEST_F(MessageBoxTest, TheTwoButtonPopupCaptionsDefaultToOkAndCancel)
{
    auto vObject = Spawn("Prefabs/Test/two_button_popup");
    ASSERT_TRUE(vObject);
    auto vPopup = vObject->GetComponent<JQ_TwoButtonPopupCtrl>();
    // Empty captions select the default keys. The keys are compared because the text table holds
    // neither of them.
    vPopup->ResetTEXT("Leave?", "", "");
    EXPECT_EQ(vObject->Find("OK")->GetComponent<engine::Localize>()->Key(), "text_key_ui_ok");
    EXPECT_EQ(vObject->Find("Cancel")->GetComponent<engine::Localize>()->Key(), "text_key_ui_cancel");

    // Methods and values are given for OK, Cancel and close, in that order. Since the method is
    // Note in all three places, the value tells which button ran. The template has no close
    // button, and its event must do no harm.
    vPopup->AddButtonEvent(m_vRecorder, "Note", "Note", "Note", Value("ok"), Value("cancel"), Value("close"));
    vObject->Find("Cancel")->GetComponent<engine::ClickTrigger>()->OnClick();
    EXPECT_EQ(Notes(), std::vector<std::string>{"cancel"});
}

} // namespace
