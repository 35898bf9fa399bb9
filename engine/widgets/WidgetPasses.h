#pragma once

namespace engine {

// Hooks the widget passes into the frame once: touches in the input phase, and
// anchors, root scaling, collider sizes and panel drawing in the layout phase.
void InstallWidgetPasses();

} // namespace engine
