// The on-screen stick and its action buttons, by touch, mouse and keyboard.
#include <gtest/gtest.h>

#include "engine/device/Input.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/TouchHandler.h"
#include "engine/widgets/UiRoot.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/hud/JQ_DodgeButtonCtrl.h"
#include "game/hud/JQ_JoystickCtrl.h"
#include "game/hud/JQ_SkillButtonCtrl.h"
#include "game/stage/JQ_TutorialStageType.h"
#include "game/units/JQ_UnitBase.h"
#include "tests/support/UiTest.h"

// A unit whose dodge time and running skill a test sets.
class JQ_StickTestUnit : public JQ_UnitBase {
    // The template system is not involved here: the unit is added by type in SetUp, and the tests
    // pass it to the stick through OnUPDATE.
    ENGINE_CLASS(JQ_StickTestUnit, JQ_UnitBase)
public:
    // Writes the inherited m_fDodgeTime directly, so a test can put the dodge button into any
    // moment of its cool-down without performing a dodge.
    void SetDodgeTime(float fTime) { m_fDodgeTime = fTime; }
    // Answers with whatever a test stored in m_vRunning. Until a test stores something the pointer
    // is empty, which stands for no running skill.
    Shared<JQ_SkillBase> a_vActiveSkill() const override { return m_vRunning; }
    Shared<JQ_SkillBase> m_vRunning;
};

// The macro stands outside the namespaces below because the class itself is declared at global
// scope.
ENGINE_DESCRIBE(JQ_StickTestUnit)

namespace solvane::testing {

namespace {

// A skill of a chosen group, to stand for what the character performs.
class GroupSkill : public JQ_SkillBase {
public:
    // The group is fixed when the skill is made, so a test changes the running group by storing a
    // new GroupSkill in the unit.
    explicit GroupSkill(JQ_SkillGroup eGroup) : m_eGroup(eGroup) {}
    JQ_SkillGroup GetSkillGROUP() override { return m_eGroup; }

private:
    JQ_SkillGroup m_eGroup;
};

// A button's parts: images, cool-down gauge and counter, no-skill mark.
std::string Button(const std::string& strName, const std::string& strClass, const std::string& strKey,
                   float fX)
{
    // The reference opens a JSON quote that it does not close. Each use below adds a path and the
    // closing quote, so for "Dodge" the gauge reads "#Dodge/Cool" and the collider, with no path,
    // reads "#Dodge".
    const std::string strRef = "\"#" + strName;
    // The object's name is also its m_strKeyName, so one word such as "Attack" serves both Part
    // and ButtonOf. The active flags written here are the resting look: On shows, while Off, Cool,
    // Count and the marks start hidden.
    return R"({"name": ")" + strName + R"(", "position": [)" + std::to_string(fX) +
           R"(, -200, 0], "components": [
        {"class": "TouchCollider", "fields": {"m_size": [100, 100], "m_fitWidget": false}},
        {"class": ")" +
           strClass + R"(", "fields": {"m_strKeyName": ")" + strName + R"(", "m_eKeyCode": ")" + strKey +
           R"(", "m_vCollider": )" + strRef + R"(", "m_vCoolDownGauge": )" + strRef +
           R"(/Cool", "m_vCoolDownCounter": )" + strRef + R"(/Count", "m_vEnableIMG": )" + strRef +
           R"(/On", "m_vDisableIMG": )" + strRef + R"(/Off", "m_vLockSkill": )" + strRef +
           R"(/NoSkill", "m_vLock": )" + strRef + R"(/Lock", "m_vTutorialFX": )" + strRef + R"(/Tutorial"}}],
      "children": [
        {"name": "On", "components": [{"class": "Sprite"}]},
        {"name": "Off", "active": false, "components": [{"class": "Sprite"}]},
        {"name": "Cool", "active": false, "components": [{"class": "JQ_GaugeCtrl"}]},
        {"name": "Count", "active": false, "components": [{"class": "Label"}]},
        {"name": "NoSkill", "active": false}, {"name": "Lock", "active": false},
        {"name": "Tutorial", "active": false}]})";
}

std::string StickTemplate()
{
    // The order of m_vButton sets the slot numbers: Attack is 0, Skill1 is 1, 2 to 4 are empty,
    // Craze is 5 and Dodge is 6. The tests that pass a slot number rely on this order. The null
    // entries also make the stick run with unfilled slots.
    return R"({"name": "stick", "children": [
        {"name": "Area", "position": [-300, -100, 0], "components": [
          {"class": "TouchCollider", "fields": {"m_size": [400, 400], "m_fitWidget": false}},
          {"class": "JQ_JoystickCtrl", "fields": {
            "m_vButton": ["#Attack", "#Skill1", null, null, null, "#Craze", "#Dodge"],
            "m_vCollider": "#Area", "m_vJoystick": "#Area/Stick", "m_vHead": "#Area/Stick/Knob"}}],
         "children": [{"name": "Stick", "active": false, "children": [{"name": "Knob"}]}]},
        )" +
           Button("Attack", "JQ_SkillButtonCtrl", "j", 300) + ", " +
           Button("Skill1", "JQ_SkillButtonCtrl", "k", 420) + ", " +
           Button("Craze", "JQ_JoyButtonCtrl", "o", 540) + ", " +
           Button("Dodge", "JQ_DodgeButtonCtrl", "space", 180) + "]}";
}

} // namespace

// Builds a UI root, a camera that feeds pointer input to it, the stick from its template, and a
// unit kept apart from the UI. Tests either send touch messages straight to an object or push raw
// input and let frames carry it.
class StickTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The template has to be in place before LoadTemplate asks for the same path further down.
        UseTemplates({{"Prefabs/UI/InGame/in_game_stick", StickTemplate()}});
        // With the window at the design size one UI unit is one pixel, which Screen depends on.
        engine::Window::SetSize(engine::UiRoot::kDesignWidth, engine::UiRoot::kDesignHeight);
        // Input is reached through static calls, so its state is not tied to one fixture. The
        // reset keeps a key or pointer from one test out of the next.
        engine::Input::Reset();
        auto vRoot = engine::Object::Create("ui root");
        vRoot->SetLayer("UI");
        vRoot->AddComponent<engine::UiRoot>();
        vRoot->AddComponent<engine::Panel>();
        auto vCamera = engine::Object::Create("ui camera", vRoot);
        vCamera->SetLayer("UI");
        // The widgets lie at z 0, 500 units from the camera and so well inside the clip range of
        // 0.1 to 2000.
        vCamera->SetLocalPosition({0.0f, 0.0f, -500.0f});
        auto vCam = vCamera->AddComponent<engine::Camera>();
        vCam->SetOrthographic(true);
        vCam->SetLayers({"UI"});
        vCam->SetClipPlanes(0.1f, 2000.0f);
        vCamera->AddComponent<engine::InputCamera>();
        auto vTemplate = engine::Resources::LoadTemplate("Prefabs/UI/InGame/in_game_stick");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // stick without checking it again.
        ASSERT_TRUE(vTemplate);
        m_vStickUI = engine::Object::Instantiate(vTemplate, vRoot);
        // The template names no layers, so the whole tree is given the camera's layer after it is
        // instantiated.
        SetUiLayer(m_vStickUI);
        m_vStick = m_vStickUI->GetComponentInChildren<JQ_JoystickCtrl>(true);
        ASSERT_TRUE(m_vStick);
        m_vUnit = engine::Object::Create("unit")->AddComponent<JQ_StickTestUnit>();
        Frames(1);
    }

    // The input camera sees the UI layer only.
    static void SetUiLayer(const Ref<engine::Object>& vObject)
    {
        vObject->SetLayer("UI");
        for (const auto& vChild : vObject->Children()) {
            SetUiLayer(vChild);
        }
    }

    // Paths start below the stick's root object, as in "Area/Stick/Knob".
    Ref<engine::Object> Part(const std::string& strPath) const { return m_vStickUI->Find(strPath); }
    Ref<JQ_JoyButtonCtrl> ButtonOf(const std::string& strKey) const
    {
        return m_vStick->GetButtonCtrl(strKey);
    }
    // The position is local to Stick, so it is the knob's offset from the stick's centre wherever
    // the stick stands.
    glm::vec3 Knob() const { return Part("Area/Stick/Knob")->LocalPosition(); }

    // One frame of the network stick's passes.
    void StickFrame(float fSeconds = 1.0f / 60.0f)
    {
        // The engine's frame comes first and the stick's two passes follow, so a key pushed before
        // this call already shows in the stick's state when it returns. The unit goes in with
        // OnUPDATE, so a changed dodge time or running skill needs a StickFrame before it can be
        // checked.
        Frames(1, fSeconds);
        m_vStick->OnUPDATE(nullptr, m_vUnit);
        m_vStick->OnLateUPDATE();
    }

    static glm::vec2 Screen(glm::vec2 vUI)
    {
        // UI coordinates start at the centre of the window and screen coordinates at a corner, so
        // half the design size is added on each axis.
        return {vUI.x + engine::UiRoot::kDesignWidth / 2.0f, vUI.y + engine::UiRoot::kDesignHeight / 2.0f};
    }

    Ref<engine::Object> m_vStickUI;
    Ref<JQ_JoystickCtrl> m_vStick;
    Ref<JQ_StickTestUnit> m_vUnit;
};

TEST_F(StickTest, TouchGivesSectorsThroughTheDeadZoneAndTheRimAndTheFacingOutlivesTheRelease)
{
    auto vArea = Part("Area");
    engine::SendPress(vArea, true);
    EXPECT_TRUE(Part("Area/Stick")->IsActiveSelf()) << "a floating stick shows under the finger";

    // Inside the dead zone the knob moves but gives no direction.
    engine::SendDrag(vArea, {3.0f, 0.0f});
    // The knob follows the finger one to one here: 3 units of drag give an x of 3.
    EXPECT_FLOAT_EQ(Knob().x, 3.0f);
    EXPECT_EQ(m_vStick->a_iJoystickDIR(), -1);
    EXPECT_EQ(m_vStick->a_iLocalDIR(), 0);

    // 30 units right: the knob stops at the rim, sector 4, facing 18.
    engine::SendDrag(vArea, {27.0f, 0.0f});
    EXPECT_FLOAT_EQ(Knob().x, 25.0f);
    EXPECT_EQ(m_vStick->a_iJoystickDIR(), 4);
    EXPECT_EQ(m_vStick->a_iLocalDIR(), 18);

    // The finger must come back the way it went before the knob leaves the rim.
    engine::SendDrag(vArea, {-5.0f, 0.0f});
    // The raw sum is 3 + 27 - 5 = 25, just at the rim. Had the drag been taken from the clamped
    // knob, it would stand at 20.
    EXPECT_FLOAT_EQ(Knob().x, 25.0f);

    // While a direction is held a write to the facing is ignored.
    m_vStick->a_iLocalDIR(40);
    EXPECT_EQ(m_vStick->a_iLocalDIR(), 18);

    engine::SendPress(vArea, false);
    EXPECT_EQ(m_vStick->a_iJoystickDIR(), -1);
    EXPECT_EQ(m_vStick->a_iLocalDIR(), 18);
    EXPECT_FLOAT_EQ(Knob().x, 0.0f);
    EXPECT_FALSE(Part("Area/Stick")->IsActiveSelf());
    // The same write that was ignored during the drag now takes effect, since no direction is
    // held.
    m_vStick->a_iLocalDIR(40);
    EXPECT_EQ(m_vStick->a_iLocalDIR(), 40);
}

TEST_F(StickTest, SectorsCountClockwiseFromUpAndABoundaryFallsToTheClockwiseNeighbour)
{
    // Sixteen sectors of 22.5 degrees are each centred on their direction, so the edges lie 11.25
    // degrees to either side. 11.25 is the edge between 0 and 1 and goes to 1; -11.25 is the edge
    // between 15 and 0 and goes to 0. Both 180 and -180 mean down and must agree on 8.
    const std::vector<std::pair<float, int>> vCases = {{0.0f, 0},    {90.0f, 4},  {-90.0f, 12}, {180.0f, 8},
                                                       {-180.0f, 8}, {11.25f, 1}, {-11.25f, 0}, {22.5f, 1}};
    for (const auto& [fAngle, iSector] : vCases) {
        EXPECT_EQ(m_vStick->CalcDIR(fAngle), iSector) << fAngle;
    }
    // The vector form measures from up with y pointing upwards, so a negative y is sector 8. A
    // zero vector has no angle and gives -1.
    EXPECT_EQ(m_vStick->CalcDIR(glm::vec2(0.0f, -10.0f)), 8);
    EXPECT_EQ(m_vStick->CalcDIR(glm::vec2(0.0f)), -1);
}

TEST_F(StickTest, TheMouseDragsTheStickThroughTheInputCamera)
{
    // This is the centre of Area, given by its position in the template.
    const glm::vec2 vStart = Screen({-300.0f, -100.0f});
    engine::Input::PushPointer(engine::InputEvent::Kind::PointerDown, 0, vStart);
    // A frame after each event lets the input camera deliver it before the next one is pushed.
    Frames(1);
    engine::Input::PushPointer(engine::InputEvent::Kind::PointerMove, 0, vStart + glm::vec2(0.0f, 40.0f));
    Frames(1);
    EXPECT_EQ(m_vStick->a_iJoystickDIR(), 0);
    EXPECT_EQ(m_vStick->a_iLocalDIR(), 0);
    // The pointer goes from 40 above the start to 40 right of it, a step of (40, -40). Added to
    // the earlier (0, 40) it gives (40, 0), which is sector 4. The last step alone would point
    // down and right, at 135 degrees, and give sector 6.
    engine::Input::PushPointer(engine::InputEvent::Kind::PointerMove, 0, vStart + glm::vec2(40.0f, 0.0f));
    Frames(1);
    EXPECT_EQ(m_vStick->a_iJoystickDIR(), 4) << "the offset is the sum of the moves";
    engine::Input::PushPointer(engine::InputEvent::Kind::PointerUp, 0, vStart + glm::vec2(40.0f, 0.0f));
    Frames(1);
    EXPECT_EQ(m_vStick->a_iJoystickDIR(), -1);
    EXPECT_TRUE(Part("Area")->GetComponent<engine::TouchCollider>()->IsEnabled())
        << "on again after the release";
}

TEST_F(StickTest, KeysSteerUntilATouchTakesOverAndASwitchedOffStickIgnoresThem)
{
    // The key stays down through the whole test, which is what lets the keys take over again
    // later.
    engine::Input::PushKey("d", true);
    StickFrame();
    EXPECT_EQ(m_vStick->a_iKeyDIR(), 4);
    EXPECT_EQ(m_vStick->a_iDIR(), 4);
    EXPECT_EQ(m_vStick->a_iLocalDIR(), 18);

    auto vArea = Part("Area");
    engine::SendPress(vArea, true);
    engine::SendDrag(vArea, {0.0f, 30.0f});
    EXPECT_EQ(m_vStick->a_iDIR(), 0) << "the touch wins";
    EXPECT_EQ(m_vStick->a_iLocalDIR(), 0);
    engine::SendPress(vArea, false);
    // No frame passes between the release and this check, so the key direction from the last pass
    // must still be kept beneath the touch.
    EXPECT_EQ(m_vStick->a_iDIR(), 4) << "the keys take over on release";
    EXPECT_EQ(m_vStick->a_iLocalDIR(), 18);

    m_vStick->EnableJoystickCtrl(false);
    StickFrame();
    // The key is still down here, so -1 comes from the switched-off stick and not from a release.
    EXPECT_EQ(m_vStick->a_iKeyDIR(), -1);
    engine::Input::PushKey("d", false);
}

TEST_F(StickTest, ATapKeepsTouchedAndClickedForAFifthOfASecond)
{
    auto vAttack = ButtonOf("Attack");
    ASSERT_TRUE(vAttack);
    engine::SendPress(vAttack->GetObject(), true);
    engine::SendPress(vAttack->GetObject(), false);
    // Press, release and click are separate messages, so the click has to be sent as well for
    // GetClicked to be set.
    engine::SendClick(vAttack->GetObject());
    StickFrame(0.1f);
    EXPECT_TRUE(m_vStick->GetTouched("Attack"));
    EXPECT_TRUE(vAttack->GetClicked());
    // Together with the first 0.1 seconds this makes 0.35, well past the 0.2 that a tap is kept.
    StickFrame(0.15f);
    StickFrame(0.1f);
    EXPECT_FALSE(m_vStick->GetTouched("Attack"));
    EXPECT_FALSE(vAttack->GetClicked());
    EXPECT_FALSE(m_vStick->GetTouched("Nothing")) << "no button has that key";
}

TEST_F(StickTest, AHeldKeyPressesOnceAndAFingerLettingGoFreezesItUntilReleased)
{
    auto vCraze = ButtonOf("Craze");
    ASSERT_TRUE(vCraze);
    engine::Input::PushKey("o", true);
    StickFrame();
    EXPECT_TRUE(vCraze->GetPressed());
    EXPECT_TRUE(vCraze->GetClicked());
    // Thirty frames of a sixtieth are half a second, longer than a tap is kept, so only the held
    // key can explain the flags that remain.
    for (int i = 0; i < 30; ++i) {
        StickFrame();
    }
    EXPECT_TRUE(vCraze->GetTouched()) << "held, it stays touched";
    EXPECT_TRUE(vCraze->GetClicked()) << "held, the click waits for its reset";
    vCraze->ResetClicked();
    StickFrame();
    for (int i = 0; i < 30; ++i) {
        StickFrame();
    }
    EXPECT_FALSE(vCraze->GetClicked()) << "holding on gives no second click";

    // The release comes from a finger while the key is still down, and it lets go of the button at
    // once.
    engine::SendPress(vCraze->GetObject(), false);
    EXPECT_FALSE(vCraze->GetPressed());
    StickFrame();
    EXPECT_FALSE(vCraze->GetPressed()) << "the held key is frozen";

    // The frame between letting go and pressing again is needed for the button to see the key up
    // and end the freeze.
    engine::Input::PushKey("o", false);
    StickFrame();
    engine::Input::PushKey("o", true);
    StickFrame();
    EXPECT_TRUE(vCraze->GetPressed());
    engine::Input::PushKey("o", false);
    StickFrame();
    EXPECT_FALSE(vCraze->GetPressed());
}

TEST_F(StickTest, TheDodgeCoolDownShowsWholeSecondsAndKeepsTheButtonOff)
{
    auto vDodge = ButtonOf("Dodge");
    ASSERT_TRUE(vDodge);
    auto vCollider = Part("Dodge")->GetComponent<engine::TouchCollider>();
    auto vCounter = Part("Dodge/Count")->GetComponent<engine::Label>();
    // The time left is rounded up: 2.3 shows 3 and 0.01 still shows 1, so the counter does not
    // read 0 while the button is off.
    const std::vector<std::pair<float, std::string>> vCases = {{2.3f, "3"}, {0.2f, "1"}, {0.01f, "1"}};
    for (const auto& [fLeft, strShown] : vCases) {
        m_vUnit->SetDodgeTime(fLeft);
        StickFrame();
        EXPECT_EQ(vCounter->Text(), strShown) << fLeft;
        EXPECT_TRUE(Part("Dodge/Cool")->IsActiveSelf());
        EXPECT_FALSE(vCollider->IsEnabled());
    }
    vDodge->EnableCtrl(true);
    EXPECT_FALSE(vCollider->IsEnabled()) << "enabling during a cool-down leaves the touch area off";
    // The press goes straight to the object and passes by the disabled collider, so the button
    // itself has to refuse it.
    engine::SendPress(vDodge->GetObject(), true);
    EXPECT_FALSE(vDodge->GetTouched()) << "touches are ignored";

    m_vUnit->SetDodgeTime(0.0f);
    StickFrame();
    EXPECT_FALSE(Part("Dodge/Count")->IsActiveSelf());
    EXPECT_FALSE(Part("Dodge/Cool")->IsActiveSelf());
    EXPECT_TRUE(vCollider->IsEnabled());
}

TEST_F(StickTest, ASpecialSkillDimsButtonsWithoutACoolDownAndNoSkillHidesASkillButton)
{
    // The dodge time set next puts one button in cool-down while Craze has none, so one frame
    // shows both outcomes.
    m_vUnit->m_vRunning = Shared<JQ_SkillBase>(Shared<GroupSkill>::Make(JQ_SkillGroup::Stun));
    m_vUnit->SetDodgeTime(1.5f);
    StickFrame();
    EXPECT_TRUE(Part("Craze/Off")->IsActiveSelf());
    EXPECT_FALSE(Part("Craze/On")->IsActiveSelf());
    EXPECT_FALSE(Part("Dodge/Off")->IsActiveSelf()) << "a button in cool-down is not dimmed";

    m_vUnit->m_vRunning = Shared<JQ_SkillBase>(Shared<GroupSkill>::Make(JQ_SkillGroup::Basic));
    StickFrame();
    EXPECT_TRUE(Part("Craze/On")->IsActiveSelf());

    // Slot 1 is Skill1. IsActiveSelf reads an object's own flag, so the mark counts as shown
    // although its parent button is hidden.
    m_vStick->ResetSKILL(1, nullptr);
    EXPECT_FALSE(Part("Skill1")->IsActiveSelf());
    EXPECT_TRUE(Part("Skill1/NoSkill")->IsActiveSelf());
}

TEST_F(StickTest, TutorialStagesLockOrHighlightTheSlotsAndMarkTheirSkills)
{
    using T = JQ_TutorialStageType;
    struct Case {
        T eType;
        int iSlot;
        bool bTutorial;
        bool bLock;
        bool bHighlight;
    };
    // One stick goes through all rows in order, so each ResetPad must also undo the one before.
    // Attack is locked by the first row, highlighted by the second and plain by the fourth; Skill1
    // goes from locked to highlighted.
    const std::vector<Case> vCases = {{T::Tutorial_move, 0, true, true, false},
                                      {T::Tutorial_attack, 0, false, false, true},
                                      {T::Tutorial_attack, 1, true, true, false},
                                      {T::Tutorial_useskill, 0, false, false, false},
                                      {T::Tutorial_useskill, 1, false, false, true}};
    for (const auto& vCase : vCases) {
        auto vSkill = Shared<JQ_CharSkillBase>::Make();
        // The flag starts as the opposite of the expected value, so a ResetPad that left it alone
        // would fail.
        vSkill->a_UseTutorial(!vCase.bTutorial);
        m_vStick->ResetPad(vCase.eType, vCase.iSlot, vSkill);
        const std::string strButton = vCase.iSlot == 0 ? "Attack" : "Skill1";
        EXPECT_EQ(vSkill->a_UseTutorial(), vCase.bTutorial) << strButton;
        EXPECT_EQ(Part(strButton + "/Lock")->IsActiveSelf(), vCase.bLock) << strButton;
        EXPECT_EQ(Part(strButton + "/Tutorial")->IsActiveSelf(), vCase.bHighlight) << strButton;
    }
}

} // namespace solvane::testing
