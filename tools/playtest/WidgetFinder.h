#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Result.h"
#include "tools/playtest/Journey.h"

namespace engine {
class Object;
class TouchCollider;
class Widget;
} // namespace engine

namespace solvane::playtest {

// A widget the player can see now: on an active object, enabled, not faded out,
// inside its panel's clip and the window, and under a camera that draws its layer.
struct VisibleWidget {
    engine::Ref<engine::Widget> widget;
    // From the root: "Root/Window/StartButton".
    std::string path;
    // The widget's class ("Label", "Sprite").
    std::string kind;
    // A label's text without colour markup; a sprite's name.
    std::string text;
    // The centre in window pixels, y up.
    glm::vec2 screenPoint{0.0f};
};

// Reads the screen as the player sees it, through the toolkit and the cameras.
class WidgetFinder {
public:
    // Whether a widget is of interest, from the widget and its text (a label's without
    // markup, a sprite's name), before the costlier checks of its clip and place.
    using Filter = std::function<bool(const engine::Widget& widget, const std::string& text)>;

    static std::vector<VisibleWidget> Visible(const Filter& wanted = {});
    // Visible labels whose text equals `text` (exact) or holds it (`partial`).
    static std::vector<VisibleWidget> LabelsWith(std::string_view text, bool partial);
    // An active object by its path from a root.
    static engine::Ref<engine::Object> FindPath(std::string_view path);
    static std::string PathOf(const engine::Ref<engine::Object>& object);
    // Whether a widget stands at a node path or below it. A path naming one copy of
    // several ("Item[2]") counts only that copy's widgets; a plain one, every copy's.
    static bool IsUnder(const VisibleWidget& seen, std::string_view within);
    // Where the player would touch an object: its widget's centre, or its position.
    static std::optional<glm::vec2> ScreenPointOf(const engine::Ref<engine::Object>& object);
    // Where the player would touch an object of the 3D world: its collider's centre (its
    // position without one) through the camera that draws its layer.
    static std::optional<glm::vec2> WorldPointOf(const engine::Ref<engine::Object>& object);

    // Whether a touch at `point` reaches `target` through the input cameras' hit test:
    // the nearest touch collider on or above the target must be the one hit. Says what
    // is wrong otherwise (disabled, covered, nothing there).
    static engine::Status CheckTouch(const engine::Ref<engine::Object>& target, glm::vec2 point);

    // Finds a target and where to touch it, checked through the hit test; the first of
    // several matching labels that a touch reaches.
    static engine::Result<glm::vec2> Aim(const JourneyTarget& target);

    // Enabled touch colliders the player can see, for random taps.
    static std::vector<glm::vec2> TouchablePoints();
    // Those of them that a touch there reaches, uncovered: none means input is off.
    static std::vector<glm::vec2> ReachablePoints();
};

// "[ff0000]Red[-] [3:2]" -> "Red [3:2]": the colour markup labels print as colour.
std::string StripColorMarkup(std::string_view text);

} // namespace solvane::playtest
