/*
 * Finds what the interface shows and works out where a touch must land to reach it. Visible walks
 * the scene's widgets and keeps those really on screen, and LabelsWith narrows that to labels by
 * their text. FindPath resolves a slash-separated path to an active object. Aim builds on both: it
 * turns a target into a screen point, then confirms with the input cameras' ray cast that a touch
 * there is taken, giving a reason when it is not. Everything is read afresh from the world on each
 * call, so a result holds only until the scene changes.
 */
#include "tools/playtest/WidgetFinder.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/device/Window.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/Widget.h"

namespace solvane::playtest {
namespace {

using engine::Ref;

// Widgets whose final alpha is below this count as not shown.
constexpr float kInvisibleAlpha = 0.01f;

// The camera that draws an object: the topmost one that sees its layer.
Ref<engine::Camera> CameraFor(const engine::Object& object)
{
    // Walked from the end, because the topmost camera stands last in the order.
    auto cameras = engine::Camera::AllInOrder();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        if ((*it)->SeesLayer(object.Layer())) {
            return *it;
        }
    }
    return nullptr;
}

std::optional<glm::vec2> ProjectToScreen(const engine::Object& object, glm::vec3 world)
{
    auto camera = CameraFor(object);
    if (!camera) {
        return std::nullopt;
    }
    const auto screen = camera->WorldToScreenPoint(world);
    // Negative depth lies behind the camera, where the projected x and y mean nothing.
    if (screen.z < 0.0f) {
        return std::nullopt;
    }
    return glm::vec2(screen.x, screen.y);
}

glm::vec3 CentreOf(const engine::Widget& widget)
{
    // Corners 0 and 2 lie opposite each other, so their mean is the middle even of a rotated
    // widget.
    const auto corners = widget.WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

bool InsideWindow(glm::vec2 point)
{
    // The far edges are outside: at a width of 1280, x may be 0 but not 1280.
    return point.x >= 0.0f && point.y >= 0.0f && point.x < static_cast<float>(engine::Window::Width()) &&
           point.y < static_cast<float>(engine::Window::Height());
}

// The cheap checks and the text come first: most widgets are turned away before their
// clip, place and path are worked out.
std::optional<VisibleWidget> SeenAs(const Ref<engine::Widget>& widget, const WidgetFinder::Filter& wanted)
{
    auto live = widget.TryLock();
    if (!live || !live->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    VisibleWidget seen;
    // The text is a label's words without colour codes or a sprite's name; for other widgets it
    // stays empty, and the filter sees it so.
    if (auto label = widget.As<engine::Label>()) {
        seen.text = StripColorMarkup(label->Text());
    } else if (auto sprite = widget.As<engine::Sprite>()) {
        seen.text = sprite->SpriteName();
    }
    // An empty filter lets every widget through; it must be tested before the call, since calling
    // an empty function throws.
    if ((wanted && !wanted(*live, seen.text)) || live->FinalAlpha() < kInvisibleAlpha) {
        return std::nullopt;
    }
    const auto centre = CentreOf(*live);
    // Only the centre is tested against the panel's clip, and below against the window: a widget
    // that merely peeks in at an edge is not seen.
    if (auto panel = live->GetPanel(); panel && !panel->IsVisible(centre)) {
        return std::nullopt;
    }
    auto object = live->GetObject().Lock();
    const auto point = ProjectToScreen(*object, centre);
    if (!point || !InsideWindow(*point)) {
        return std::nullopt;
    }
    seen.widget = widget;
    seen.path = WidgetFinder::PathOf(live->GetObject());
    seen.kind = live->GetClass().Name();
    seen.screenPoint = *point;
    return seen;
}

bool IsHex(std::string_view text)
{
    // True for empty text as well, so the caller checks the length first. The cast matters because
    // isxdigit is undefined for negative char values.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// The collider that takes the target's touches: on it or on the nearest parent.
Ref<engine::TouchCollider> ColliderFor(const Ref<engine::Object>& target)
{
    // The nearest collider is returned even when it is disabled, so that CheckTouch can name it
    // instead of passing on to a parent.
    for (auto object = target; object; object = object->Parent()) {
        if (auto collider = object->GetComponent<engine::TouchCollider>()) {
            return collider;
        }
    }
    return nullptr;
}

// A path part "Name[N]" names the N-th active child of that name (from 1), so that one
// of several copies made from one template can be reached; 0 for a plain name.
int CopyNumber(std::string_view& name)
{
    // The name is cut only when a number was read: "Row[3]" becomes "Row" and gives 3, while
    // "Row[a]" and "Row[]" stay whole and give 0. "Row[0]" becomes "Row" and gives 0, which then
    // reads like the plain name.
    if (!name.ends_with(']')) {
        return 0;
    }
    const auto open = name.rfind('[');
    if (open == std::string_view::npos || open + 2 >= name.size()) {
        return 0;
    }
    int number = 0;
    for (const char c : name.substr(open + 1, name.size() - open - 2)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return 0;
        }
        number = number * 10 + (c - '0');
    }
    name = name.substr(0, open);
    return number;
}

// The first active object down the path. Siblings may share a name, as a closed popup
// beside a new one does: each of them is tried, unless the part names one by number.
Ref<engine::Object> FindActive(const Ref<engine::Object>& from, std::string_view path)
{
    // The path is used up, so the object reached is the answer if it is active.
    if (path.empty()) {
        return from->IsActiveInHierarchy() ? from : nullptr;
    }
    const auto slash = path.find('/');
    auto name = path.substr(0, slash);
    const auto rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const int number = CopyNumber(name);
    int seen = 0;
    for (const auto& child : from->Children()) {
        if (child->Name() != name || !child->IsActiveInHierarchy()) {
            continue;
        }
        // Only active children of the name reach this count, so an inactive copy does not shift
        // the numbers: for "Row[2]" with the first of three copies inactive, the third is taken.
        if (number > 0 && ++seen != number) {
            continue;
        }
        // A child that lacks the rest of the path does not end the search; the next sibling of the
        // name is tried.
        if (auto found = FindActive(child, rest)) {
            return found;
        }
        // The numbered copy was the only one allowed, and it does not hold the rest of the path.
        if (number > 0) {
            return nullptr;
        }
    }
    return nullptr;
}

} // namespace

// Drops "[-]" and brackets around 6 or 8 hex digits, and keeps all other brackets: "[ff0000]Hot[-]
// [5]" becomes "Hot [5]".
std::string StripColorMarkup(std::string_view text)
{
    std::string plain;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '[') {
            const auto close = text.find(']', at);
            if (close != std::string_view::npos) {
                const auto inside = text.substr(at + 1, close - at - 1);
                if (inside == "-" || ((inside.size() == 6 || inside.size() == 8) && IsHex(inside))) {
                    at = close + 1;
                    continue;
                }
            }
        }
        // Only one character is copied before looking again, so a code right after a stray bracket
        // is still found: "[[ff0000]A" becomes "[A".
        plain.push_back(text[at++]);
    }
    return plain;
}

std::vector<VisibleWidget> WidgetFinder::Visible(const Filter& wanted)
{
    std::vector<VisibleWidget> visible;
    for (const auto& component : engine::World::FindAll(engine::Widget::StaticClass())) {
        if (auto seen = SeenAs(component.As<engine::Widget>(), wanted)) {
            visible.push_back(std::move(*seen));
        }
    }
    return visible;
}

std::vector<VisibleWidget> WidgetFinder::LabelsWith(std::string_view text, bool partial)
{
    return Visible([text, partial](const engine::Widget& widget, const std::string& shown) {
        // Sprites carry their name as text, so without this test a sprite could pass for a label.
        if (!widget.GetClass().IsA(engine::Label::StaticClass())) {
            return false;
        }
        return partial ? shown.find(text) != std::string::npos : shown == text;
    });
}

engine::Ref<engine::Object> WidgetFinder::FindPath(std::string_view path)
{
    const auto slash = path.find('/');
    const auto rootName = path.substr(0, slash);
    const auto rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // The roots that hold something live, in the world's order.
    std::vector<Ref<engine::Object>> roots;
    // Roots are gathered through the components below them, and each is listed once, where it
    // first turns up.
    for (const auto& component : engine::World::FindAll(engine::Component::StaticClass())) {
        auto root = component->GetObject()->Root();
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) {
            roots.push_back(root);
        }
    }
    for (const auto& root : roots) {
        // The root's name is compared as written; a number in brackets is understood only in the
        // parts below it.
        if (root->Name() != rootName || !root->IsActiveInHierarchy()) {
            continue;
        }
        if (auto found = FindActive(root, rest)) {
            return found;
        }
    }
    return nullptr;
}

bool WidgetFinder::IsUnder(const VisibleWidget& seen, std::string_view within)
{
    // Without a bracket, comparing path texts is enough. The character after the prefix must be a
    // slash: "UI/Shop" holds "UI/Shop/Buy" but not "UI/Shopping".
    if (within.find('[') == std::string_view::npos) {
        return seen.path == within || (seen.path.starts_with(within) && seen.path.size() > within.size() &&
                                       seen.path[within.size()] == '/');
    }
    // PathOf writes no copy numbers, so a numbered path cannot be compared as text. It is resolved
    // to its object, which is then looked for among the widget and its parents.
    const auto node = FindPath(within);
    auto live = seen.widget.TryLock();
    if (!node || !live) {
        return false;
    }
    for (Ref<engine::Object> at = live->GetObject(); at; at = at->Parent()) {
        if (at == node) {
            return true;
        }
    }
    return false;
}

std::string WidgetFinder::PathOf(const engine::Ref<engine::Object>& object)
{
    std::string path;
    // Climbs from the object to its root, putting each parent's name in front.
    for (auto at = object; at; at = at->Parent()) {
        path = path.empty() ? at->Name() : at->Name() + "/" + path;
    }
    return path;
}

std::optional<glm::vec2> WidgetFinder::ScreenPointOf(const engine::Ref<engine::Object>& object)
{
    auto live = object.TryLock();
    if (!live) {
        return std::nullopt;
    }
    // A widget is aimed at by the middle of its corners, as its object's position need not lie
    // there.
    if (auto widget = live->GetComponent<engine::Widget>()) {
        return ProjectToScreen(*live, CentreOf(*widget.Lock()));
    }
    return ProjectToScreen(*live, live->Position());
}

engine::Status WidgetFinder::CheckTouch(const engine::Ref<engine::Object>& target, glm::vec2 point)
{
    // Passes only if a touch at the point would land on the very collider that serves the target.
    // The tests run from the target outward, so the message names the nearest cause: no collider,
    // a disabled one, no camera taking the touch, or something in front.
    auto collider = ColliderFor(target);
    if (!collider) {
        return engine::Failure("nothing on or above it takes a touch");
    }
    const auto owner = PathOf(collider->GetObject());
    if (!collider->IsActiveAndEnabled()) {
        return engine::Failure(owner + " is disabled");
    }
    engine::InputCamera::Hit hit;
    if (!engine::InputCamera::Raycast(point, hit)) {
        return engine::Failure(
            fmt::format("no input camera takes a touch at ({:.0f}, {:.0f})", point.x, point.y));
    }
    // Compared by identity, so even a collider on a child of the owner counts as covering it.
    if (hit.collider != collider) {
        return engine::Failure(owner + " is covered by " + PathOf(hit.object));
    }
    return {};
}

std::optional<glm::vec2> WidgetFinder::WorldPointOf(const engine::Ref<engine::Object>& object)
{
    auto live = object.TryLock();
    if (!live) {
        return std::nullopt;
    }
    // A collider's centre is where the body stands, which an object's pivot at its feet is not.
    if (auto collider = live->GetComponentInChildren<engine::Collider>()) {
        auto owner = collider->GetObject().TryLock();
        // The collider's centre is in its owner's local space and must be transformed to the world
        // first. The camera is still chosen by the layer of the object asked for, not the owner's.
        return ProjectToScreen(*live, owner ? owner->TransformPoint(collider->Center()) : live->Position());
    }
    return ProjectToScreen(*live, live->Position());
}

engine::Result<glm::vec2> WidgetFinder::Aim(const JourneyTarget& target)
{
    if (target.kind == JourneyTarget::Kind::World) {
        auto object = FindPath(target.value);
        if (!object) {
            return engine::Failure("no active node " + target.Describe());
        }
        // World targets use the body's centre and skip CheckTouch, as they need no touch collider
        // of their own.
        const auto point = WorldPointOf(object);
        if (!point || !InsideWindow(*point)) {
            return engine::Failure(target.Describe() + " is not on the screen");
        }
        // What the touch reaches there is the game's to decide (its ray cast behind
        // the widgets): only a point where no input camera takes a touch is refused.
        engine::InputCamera::Hit hit;
        if (!engine::InputCamera::Raycast(*point, hit)) {
            return engine::Failure(
                fmt::format("cannot tap {}: no input camera takes a touch at ({:.0f}, {:.0f})",
                            target.Describe(), point->x, point->y));
        }
        return *point;
    }
    if (target.kind == JourneyTarget::Kind::Path) {
        auto object = FindPath(target.value);
        if (!object) {
            return engine::Failure("no active node " + target.Describe());
        }
        const auto point = ScreenPointOf(object);
        if (!point || !InsideWindow(*point)) {
            return engine::Failure(target.Describe() + " is not on the screen");
        }
        // A path names one object, so a failed touch ends here; no other object of the same path
        // is tried.
        if (auto touch = CheckTouch(object, *point); !touch) {
            return engine::Failure("cannot tap " + target.Describe() + ": " + touch.Error());
        }
        return *point;
    }
    // The whole label must match once its colour codes are gone; part of the text is not enough.
    auto labels = LabelsWith(target.value, false);
    if (!target.within.empty()) {
        std::erase_if(labels,
                      [&target](const VisibleWidget& label) { return !IsUnder(label, target.within); });
    }
    if (labels.empty()) {
        return engine::Failure("no visible label reads " + target.Describe());
    }
    std::string firstProblem;
    // The same words may show more than once, say on a popup and on the window behind it. The
    // first label that can be touched wins, so covered ones do no harm; if none can, the first
    // one's reason is reported.
    for (const auto& label : labels) {
        auto touch = CheckTouch(label.widget->GetObject(), label.screenPoint);
        if (touch) {
            return label.screenPoint;
        }
        if (firstProblem.empty()) {
            firstProblem = touch.Error();
        }
    }
    return engine::Failure("cannot tap " + target.Describe() + ": " + firstProblem);
}

std::vector<glm::vec2> WidgetFinder::TouchablePoints()
{
    std::vector<glm::vec2> points;
    // Takes each enabled collider whose point is in the window without asking what lies in front,
    // so covered ones are included.
    for (const auto& collider : engine::TouchCollider::All()) {
        auto live = collider.TryLock();
        if (!live || !live->IsActiveAndEnabled()) {
            continue;
        }
        if (auto point = ScreenPointOf(live->GetObject()); point && InsideWindow(*point)) {
            points.push_back(*point);
        }
    }
    return points;
}

std::vector<glm::vec2> WidgetFinder::ReachablePoints()
{
    std::vector<glm::vec2> points;
    for (const auto& collider : engine::TouchCollider::All()) {
        auto live = collider.TryLock();
        if (!live || !live->IsActiveAndEnabled()) {
            continue;
        }
        auto point = ScreenPointOf(live->GetObject());
        // The added CheckTouch leaves out points where another collider would take the touch,
        // which narrows the TouchablePoints list to what a touch really reaches.
        if (point && InsideWindow(*point) && CheckTouch(live->GetObject(), *point)) {
            points.push_back(*point);
        }
    }
    return points;
}

} // namespace solvane::playtest
