// Touches reach widgets through the input queue, the input camera and the hit test.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/TouchHandler.h"
#include "tests/unit/widgets/WidgetTestSupport.h"

namespace widgets_test {

using namespace engine;

namespace {

// Switches its own collider off when pressed, as an on-screen stick does.
class StickProbe : public Component, public TouchHandler {
    ENGINE_CLASS(StickProbe, Component)
public:
    void OnPress(bool pressed) override
    {
        Recorder::Log().push_back(pressed ? "press" : "release");
        GetObject()->GetComponent<TouchCollider>()->SetEnabled(!pressed);
    }
    void OnDragStart() override { Recorder::Log().push_back("drag start"); }
    void OnDrag(glm::vec2 delta) override { total += delta; }
    void OnDragEnd() override { Recorder::Log().push_back("drag end"); }
    void OnClick() override { Recorder::Log().push_back("click"); }

    glm::vec2 total{0.0f};
};

Ref<ClickTrigger> AddTrigger(const Ref<Object>& object, const std::string& mark)
{
    auto recorder = object->GetOrAddComponent<Recorder>();
    auto trigger = object->AddComponent<ClickTrigger>();
    trigger->Append(Callback::Make(recorder, "Mark", {Value(mark)}));
    return trigger;
}

} // namespace

} // namespace widgets_test

ENGINE_DESCRIBE(widgets_test::StickProbe)

namespace widgets_test {

TEST_F(WidgetTest, TopmostColliderTakesTheClickAndCoveredOrDisabledOnesDoNot)
{
    auto low = MakeTouchable("low", {0, 0, 0}, 100, 1);
    auto high = MakeTouchable("high", {40, 0, 0}, 100, 5);
    AddTrigger(low, "low");
    AddTrigger(high, "high");
    Frames(1);

    Tap({-40, 0}); // only the low one is there
    Tap({20, 0});  // both: the higher depth draws on top and takes it
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"low", "high"}));

    // A disabled button switches its collider off: the touch falls through to the one below.
    auto button = high->AddComponent<Button>();
    button->SetIsEnabled(false);
    Recorder::Log().clear();
    Tap({20, 0});
    Tap({80, 0});
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"low"}));

    // Nearer the camera wins over depth.
    button->SetIsEnabled(true);
    low->SetLocalPosition({0, 0, -100});
    Recorder::Log().clear();
    Tap({20, 0});
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"low"}));

    // A disabled input camera passes nothing at all.
    UiCamera()->GetObject()->GetComponent<InputCamera>()->SetEnabled(false);
    Recorder::Log().clear();
    Tap({20, 0});
    EXPECT_TRUE(Recorder::Log().empty());
}

TEST_F(WidgetTest, ClickListRunsInOrderAndCanBeClearedAndRunFromCode)
{
    auto object = MakeTouchable("button", {0, 0, 0}, 80, 0);
    auto trigger = AddTrigger(object, "first");
    trigger->Append(Callback::Make(object->GetComponent<Recorder>(), "Mark", {Value("second")}));
    trigger->Run();
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"first", "second"}));

    trigger->Clear();
    trigger->Append(Callback::Make(object->GetComponent<Recorder>(), "Mark", {Value("again")}));
    Recorder::Log().clear();
    Frames(1);
    Tap({0, 0});
    // A release away from the pressed object is no click.
    Press({0, 0});
    Release({300, 300});
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"again"}));
}

TEST_F(WidgetTest, PressedObjectKeepsDragAndReleaseAfterSwitchingItsColliderOff)
{
    auto stick = MakeTouchable("stick", {-300, 0, 0}, 200, 0);
    auto probe = stick->AddComponent<StickProbe>();
    Frames(1);

    Press({-300, 0});
    EXPECT_FALSE(stick->GetComponent<TouchCollider>()->IsEnabled());
    Move({-290, 0});
    Move({-260, 30});
    Move({-200, 30});
    Release({-200, 30});

    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"press", "drag start", "drag end", "release"}))
        << "a drag is no click";
    // Every movement after the press arrives in UI units.
    EXPECT_NEAR(probe->total.x, 100.0f, 0.01f);
    EXPECT_NEAR(probe->total.y, 30.0f, 0.01f);
    EXPECT_TRUE(stick->GetComponent<TouchCollider>()->IsEnabled());
}

TEST_F(WidgetTest, TwoTouchesAreFollowedApartAndCodeCanSendPresses)
{
    auto stick = MakeTouchable("stick", {-300, 0, 0}, 200, 0);
    stick->AddComponent<StickProbe>();
    auto button = MakeTouchable("attack", {300, 0, 0}, 100, 0);
    AddTrigger(button, "attack");
    Frames(1);

    Press({-300, 0}, 1);
    Press({300, 0}, 2);
    Release({300, 0}, 2);
    EXPECT_EQ(InputCamera::PressedObject(1), stick);
    Release({-300, 0}, 1);
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"press", "attack", "release"}));

    // A press sent by code reaches the handlers at once.
    Recorder::Log().clear();
    SendPress(stick, false);
    SendClick(button);
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"release", "attack"}));
}

} // namespace widgets_test
