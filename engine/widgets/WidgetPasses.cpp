#include "engine/widgets/WidgetPasses.h"

#include "engine/device/Input.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"

namespace engine {

namespace {

void TouchPass()
{
    for (int i = 0; i < Input::TouchCount(); ++i) {
        auto touch = Input::Touch(i);
        InputCamera::ProcessTouch(touch.id, touch.position, touch.phase != TouchPhase::Ended);
    }
    InputCamera::ProcessHover(Input::MousePosition());
    InputCamera::ProcessWheel(Input::MousePosition(), Input::WheelDelta());
    if (auto input = TextInput::Selected()) {
        if (!Input::TypedText().empty()) {
            input->Type(Input::TypedText());
        }
        if (Input::GetKeyDown("backspace")) {
            input->Backspace();
        }
        if (Input::GetKeyDown("return")) {
            input->Submit();
        }
    }
}

void LayoutPass()
{
    for (const auto& component : World::FindAll(UiRoot::StaticClass())) {
        component.As<UiRoot>()->UpdateScale();
    }
    // Hierarchy order, so a widget anchored to its parent sees the parent placed.
    for (const auto& component : World::FindAll(Widget::StaticClass())) {
        auto widget = component.As<Widget>();
        if (!widget->IsEnabled()) {
            continue;
        }
        widget->UpdateAnchors();
        if (!widget->GetPanel()) {
            // A widget needs a panel to draw: the top of its tree gets one.
            widget->GetObject()->Root()->AddComponent<Panel>();
        }
    }
    for (const auto& component : World::FindAll(TouchCollider::StaticClass())) {
        auto collider = component.As<TouchCollider>();
        if (collider->FitsWidget()) {
            collider->FitToWidget();
        }
    }
    for (const auto& panel : Panel::AllInOrder()) {
        DrawQueue::Submit(panel->Refresh());
    }
}

} // namespace

void InstallWidgetPasses()
{
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    // The input queue must be taken before the touches are read.
    Input::Install();
    World::AddPhaseHook(FramePhase::Input, TouchPass);
    World::AddPhaseHook(FramePhase::Layout, LayoutPass);
}

} // namespace engine
