#include "engine/widgets/WidgetPasses.h"

#include <algorithm>
#include <utility>
#include <vector>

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

void UpdateListedAnchors();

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

struct LayoutState {
    // Enabled widgets that were anchored when last seen, in hierarchy order once sorted.
    std::vector<std::weak_ptr<Widget>> anchored;
    bool anchoredSorted = true;
    // Objects that came under a new parent or got an enabled widget: the top of their
    // tree may need a panel.
    std::vector<std::weak_ptr<Object>> panelChecks;
    std::vector<std::shared_ptr<Panel>> panels;
    std::vector<Ref<Component>> roots;
    // Counts the changes of order and parent, for what caches a walk of the tree.
    std::uint64_t hierarchyVersion = 0;
};

LayoutState& Layout()
{
    static LayoutState state;
    return state;
}

// Whether a widget at or below `object`, down to the next panel, is drawn by none.
bool HasWidgetWithoutPanel(const Object& object)
{
    if (!object.IsActiveSelf() || object.GetComponent<Panel>()) {
        return false;
    }
    for (const auto& component : object.ComponentsOwned()) {
        if (!component->IsDestroyed() && component->IsEnabled() &&
            component->GetClass().IsA(Widget::StaticClass())) {
            return true;
        }
    }
    for (const auto& child : object.ChildrenOwned()) {
        if (HasWidgetWithoutPanel(*child)) {
            return true;
        }
    }
    return false;
}

void GivePanels()
{
    auto& checks = Layout().panelChecks;
    if (checks.empty()) {
        return;
    }
    const auto pending = std::exchange(checks, {});
    for (const auto& weak : pending) {
        auto object = weak.lock();
        if (!object || object->IsDestroyed() || object->IsTemplate() || !object->IsActiveInHierarchy()) {
            continue;
        }
        // A widget needs a panel to draw: the top of its tree gets one.
        if (!PanelOf(*object) && HasWidgetWithoutPanel(*object)) {
            object->Root()->AddComponent<Panel>();
        }
    }
}

void LayoutPass()
{
    auto& roots = Layout().roots;
    World::FindAll(UiRoot::StaticClass(), roots);
    for (const auto& component : roots) {
        component.As<UiRoot>()->UpdateScale();
    }
    // Edges first, in hierarchy order, so a widget anchored to its parent sees the
    // parent placed.
    UpdateListedAnchors();
    GivePanels();
    TouchCollider::FitAllToWidgets();
    auto& panels = Layout().panels;
    Panel::CollectInOrder(panels);
    for (const auto& panel : panels) {
        DrawQueue::Submit(panel->Refresh());
    }
    panels.clear();
}

// What objects report, passed on to the panel that draws them.
void HearObject(Object& object, ObjectChange change)
{
    if (object.IsTemplate()) {
        return;
    }
    auto panel = PanelOf(object);
    switch (change) {
    case ObjectChange::Placement:
        // A panel's own object carries its batches, not its vertices.
        if (panel && panel->GetObject().TryLock().get() != &object) {
            panel->MarkWidgetsChanged();
        }
        break;
    case ObjectChange::Order:
        if (panel) {
            panel->MarkWidgetListChanged();
        }
        Layout().anchoredSorted = false;
        ++Layout().hierarchyVersion;
        break;
    case ObjectChange::Parent:
        if (panel) {
            panel->MarkWidgetListChanged();
        }
        Layout().anchoredSorted = false;
        ++Layout().hierarchyVersion;
        CheckPanelLater(object);
        break;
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
    Object::SetChangeListener(HearObject);
}

std::shared_ptr<Panel> PanelOf(Object& object)
{
    if (object.HasCachedOwner()) {
        // Only panels are kept in the slot. None holds until a panel comes above, which
        // empties the slot; a panel that is gone is looked for again.
        if (auto panel = std::static_pointer_cast<Panel>(object.CachedOwner().Weak().lock())) {
            return panel;
        }
        if (object.CachedOwnerIsNone()) {
            return nullptr;
        }
    }
    // The parent's answer is cached too: a row's widgets ask their row once.
    std::shared_ptr<Panel> found;
    if (auto own = object.GetComponent(Panel::StaticClass())) {
        found = std::static_pointer_cast<Panel>(own.Weak().lock());
    } else if (auto parent = object.Parent().TryLock()) {
        found = PanelOf(*parent);
    }
    object.SetCachedOwner(Ref<Component>(std::static_pointer_cast<Component>(found)));
    return found;
}

void CheckPanelLater(Object& object)
{
    Layout().panelChecks.push_back(object.shared_from_this());
}

void FollowAnchorsOf(Widget& widget)
{
    if (widget.m_anchorListed) {
        return;
    }
    widget.m_anchorListed = true;
    auto& state = Layout();
    state.anchored.push_back(std::static_pointer_cast<Widget>(widget.shared_from_this()));
    state.anchoredSorted = false;
}

std::uint64_t HierarchyVersion()
{
    return Layout().hierarchyVersion;
}

void UpdateListedAnchors()
{
    auto& state = Layout();
    if (!state.anchoredSorted) {
        state.anchoredSorted = true;
        std::vector<Ref<Component>> order;
        for (const auto& weak : state.anchored) {
            if (auto widget = weak.lock()) {
                order.emplace_back(std::static_pointer_cast<Component>(widget));
            }
        }
        World::SortInTreeOrder(order);
        // Those that left the world are off the list.
        for (const auto& weak : state.anchored) {
            if (auto widget = weak.lock()) {
                widget->m_anchorListed = false;
            }
        }
        state.anchored.clear();
        for (const auto& component : order) {
            auto widget = std::static_pointer_cast<Widget>(component.Lock());
            widget->m_anchorListed = true;
            state.anchored.push_back(widget);
        }
    }
    auto& anchored = state.anchored;
    bool dropped = false;
    for (std::size_t i = 0; i < anchored.size(); ++i) {
        auto widget = anchored[i].lock();
        if (!widget) {
            dropped = true;
            continue;
        }
        if (!widget->IsActiveAndEnabled() || !widget->IsAnchored()) {
            // Enabling it again, or anchoring it, puts it back.
            widget->m_anchorListed = false;
            anchored[i].reset();
            dropped = true;
            continue;
        }
        widget->UpdateAnchors();
    }
    if (dropped) {
        std::erase_if(anchored, [](const auto& weak) { return weak.expired(); });
    }
}

} // namespace engine
