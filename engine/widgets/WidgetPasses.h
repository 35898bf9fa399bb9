#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Handle.h"

namespace engine {

// Hooks the widget passes into the frame once: touches in the input phase, and
// anchors, root scaling, collider sizes and panel drawing in the layout phase.
void InstallWidgetPasses();

class Object;
class Panel;
class Widget;

// The panel that draws `object`: the nearest one on it or above, cached on the object.
// None when no panel is there.
std::shared_ptr<Panel> PanelOf(Object& object);
// Layout gives the top of the object's tree a panel if a widget below has none.
void CheckPanelLater(Object& object);
// Layout follows the widget's anchors from now on, while it is enabled and anchored.
void FollowAnchorsOf(Widget& widget);
// Grows whenever an object changes parent or place among its siblings.
std::uint64_t HierarchyVersion();

} // namespace engine
