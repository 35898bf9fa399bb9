#include "engine/widgets/InputCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Sort.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/TouchHandler.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetPasses.h"

ENGINE_DESCRIBE(engine::InputCamera)

namespace engine {

namespace {

struct HeldTouch {
    Ref<Object> pressed;
    // The scroll view above the pressed object, which drags along with it.
    Ref<Object> scroll;
    glm::vec2 start{0.0f};
    glm::vec2 last{0.0f};
    float unitsPerPixel = 1.0f;
    Ref<Camera> camera;
    bool dragging = false;
};

struct TouchState {
    std::map<int, HeldTouch> held;
    glm::vec2 lastPosition{0.0f};
    glm::vec3 lastHit{0.0f};
    Ref<Object> hovered;
};

TouchState& State()
{
    static TouchState state;
    return state;
}

std::vector<std::weak_ptr<InputCamera>>& LiveCameras()
{
    static std::vector<std::weak_ptr<InputCamera>> cameras;
    return cameras;
}

// UI units per screen pixel under a camera (1 for perspective cameras).
float UnitsPerPixel(const Camera& camera)
{
    if (!camera.IsOrthographic()) {
        return 1.0f;
    }
    float pixels = camera.PixelRect().w;
    return pixels > 0.0f ? camera.OrthographicSize() * 2.0f / pixels : 1.0f;
}

Ref<Object> ScrollAbove(const Ref<Object>& pressed)
{
    auto object = pressed.TryLock();
    if (!object || object->GetComponent<ScrollView>()) {
        return nullptr;
    }
    auto scroll = object->GetComponentInParent<ScrollView>();
    return scroll ? scroll->GetObject() : Ref<Object>();
}

int PanelDepth(const Object& object)
{
    auto panel = object.GetComponentInParent<Panel>();
    return panel ? panel->Depth() : 0;
}

int WidgetDepth(const Object& object)
{
    auto widget = object.GetComponent<Widget>();
    return widget ? widget->Depth() : 0;
}

bool AnyCameraEnabled()
{
    return !InputCamera::AllInOrder().empty();
}

// The drag ends before the press does, so a handler of the release sees it finished.
void Release(HeldTouch& touch)
{
    if (touch.dragging) {
        SendDragEnd(touch.pressed);
        SendDragEnd(touch.scroll);
    }
    SendPress(touch.pressed, false);
    SendPress(touch.scroll, false);
}

} // namespace

std::vector<Ref<InputCamera>> InputCamera::AllInOrder()
{
    auto& live = LiveCameras();
    std::erase_if(live, [](const auto& weak) { return weak.expired(); });
    std::vector<std::shared_ptr<InputCamera>> cameras;
    for (const auto& weak : live) {
        auto camera = weak.lock();
        if (camera && camera->IsActiveAndEnabled()) {
            camera->m_camera = camera->GetObject()->GetComponent<Camera>();
            if (camera->m_camera && camera->m_camera->IsActiveAndEnabled()) {
                cameras.push_back(camera);
            }
        }
    }
    StableSort(cameras,
               [](const auto& a, const auto& b) { return a->m_camera->Depth() > b->m_camera->Depth(); });
    return {cameras.begin(), cameras.end()};
}

bool InputCamera::Raycast(glm::vec2 screenPoint, Hit& hit)
{
    auto colliders = TouchCollider::All();
    for (const auto& input : AllInOrder()) {
        auto camera = input->m_camera.Lock();
        if (!camera->ContainsScreenPoint(screenPoint)) {
            continue;
        }
        Ray ray = camera->ScreenPointToRay(screenPoint);
        bool found = false;
        float bestDistance = 0.0f;
        int bestPanel = 0;
        int bestWidget = 0;
        for (const auto& ref : colliders) {
            auto collider = ref.TryLock();
            if (!collider || !collider->IsActiveAndEnabled()) {
                continue;
            }
            auto object = collider->GetObject().Lock();
            if (!camera->SeesLayer(object->Layer())) {
                continue;
            }
            auto point = collider->Intersect(ray.origin, ray.direction);
            if (!point) {
                continue;
            }
            // A collider scrolled out of its panel's window takes no touch.
            auto panel = object->GetComponentInParent<Panel>();
            if (panel && !panel->IsVisible(*point)) {
                continue;
            }
            float distance = glm::dot(*point - ray.origin, ray.direction);
            int panelDepth = PanelDepth(*object);
            int widgetDepth = WidgetDepth(*object);
            bool better =
                !found || distance < bestDistance - 1e-3f ||
                (std::abs(distance - bestDistance) <= 1e-3f &&
                 (panelDepth > bestPanel || (panelDepth == bestPanel && widgetDepth >= bestWidget)));
            if (better) {
                found = true;
                bestDistance = distance;
                bestPanel = panelDepth;
                bestWidget = widgetDepth;
                hit.object = object;
                hit.collider = collider;
                hit.point = *point;
            }
        }
        if (found) {
            return true;
        }
    }
    return false;
}

glm::vec2 InputCamera::LastTouchPosition()
{
    return State().lastPosition;
}

glm::vec3 InputCamera::LastHitPosition()
{
    return State().lastHit;
}

Ref<Object> InputCamera::PressedObject(int touchId)
{
    auto& held = State().held;
    auto found = held.find(touchId);
    return found == held.end() ? Ref<Object>() : found->second.pressed;
}

Ref<Object> InputCamera::HoveredObject()
{
    return State().hovered;
}

void InputCamera::ProcessTouch(int id, glm::vec2 screenPoint, bool down)
{
    auto& state = State();
    if (!AnyCameraEnabled()) {
        ReleaseAll();
        return;
    }
    auto found = state.held.find(id);
    state.lastPosition = screenPoint;
    if (down && found == state.held.end()) {
        HeldTouch touch;
        touch.start = touch.last = screenPoint;
        Hit hit;
        if (Raycast(screenPoint, hit)) {
            touch.pressed = hit.object;
            touch.scroll = ScrollAbove(hit.object);
            state.lastHit = hit.point;
            auto cameras = AllInOrder();
            for (const auto& input : cameras) {
                if (input->m_camera->SeesLayer(hit.object->Layer())) {
                    touch.camera = input->m_camera;
                    touch.unitsPerPixel = UnitsPerPixel(*input->m_camera.Lock());
                    break;
                }
            }
        }
        auto pressed = touch.pressed;
        auto scroll = touch.scroll;
        state.held[id] = touch;
        SendPress(pressed, true);
        SendPress(scroll, true);
        return;
    }
    if (found == state.held.end()) {
        return;
    }
    // Copy: handlers may release or press other touches.
    HeldTouch touch = found->second;
    if (down) {
        glm::vec2 delta = (screenPoint - touch.last) * touch.unitsPerPixel;
        touch.last = screenPoint;
        bool startDrag =
            !touch.dragging && glm::length(screenPoint - touch.start) * touch.unitsPerPixel > DragThreshold();
        if (startDrag) {
            touch.dragging = true;
        }
        state.held[id] = touch;
        // Where the touch is now on the pressed object's plane, for sliders and sticks.
        auto camera = touch.camera.TryLock();
        auto pressed = touch.pressed.TryLock();
        if (camera && pressed) {
            Ray ray = camera->ScreenPointToRay(screenPoint);
            glm::vec3 normal = pressed->TransformDirection({0.0f, 0.0f, 1.0f});
            float facing = glm::dot(normal, ray.direction);
            if (std::abs(facing) > 1e-6f) {
                float distance = glm::dot(pressed->Position() - ray.origin, normal) / facing;
                state.lastHit = ray.origin + ray.direction * distance;
            }
        }
        if (startDrag) {
            SendDragStart(touch.pressed);
            SendDragStart(touch.scroll);
        }
        if (touch.dragging && (delta.x != 0.0f || delta.y != 0.0f)) {
            SendDrag(touch.pressed, delta);
            SendDrag(touch.scroll, delta);
        }
        return;
    }
    state.held.erase(id);
    Hit hit;
    bool over = Raycast(screenPoint, hit);
    if (over) {
        state.lastHit = hit.point;
    }
    Release(touch);
    if (!touch.dragging && over && touch.pressed && hit.object == touch.pressed) {
        SendClick(touch.pressed);
    }
}

void InputCamera::ProcessHover(glm::vec2 screenPoint)
{
    auto& state = State();
    Ref<Object> now;
    Hit hit;
    if (AnyCameraEnabled() && Raycast(screenPoint, hit)) {
        now = hit.object;
    }
    if (now == state.hovered) {
        return;
    }
    auto before = state.hovered;
    state.hovered = now;
    SendHover(before, false);
    SendHover(now, true);
}

void InputCamera::ProcessWheel(glm::vec2 screenPoint, glm::vec2 notches)
{
    Hit hit;
    if (notches == glm::vec2(0.0f) || !AnyCameraEnabled() || !Raycast(screenPoint, hit)) {
        return;
    }
    auto object = hit.object.TryLock();
    if (auto scroll = object ? object->GetComponentInParent<ScrollView>() : nullptr) {
        scroll->Scroll(notches);
    }
}

void InputCamera::ReleaseAll()
{
    auto held = std::move(State().held);
    State().held.clear();
    for (auto& [id, touch] : held) {
        Release(touch);
    }
}

void InputCamera::OnCreate()
{
    InstallWidgetPasses();
    m_camera = GetObject()->GetComponent<Camera>();
    LiveCameras().push_back(std::static_pointer_cast<InputCamera>(Self().Lock()));
}

void InputCamera::OnDisable()
{
    if (!AnyCameraEnabled()) {
        ReleaseAll();
    }
}

} // namespace engine
