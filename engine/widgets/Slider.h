#pragma once

#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/TouchHandler.h"

namespace engine {

// A progress bar that the player drags: a press or drag on its collider (or its
// thumb's) sets the value at the touch, snapped to the steps.
class Slider : public ProgressBar, public TouchHandler {
    ENGINE_CLASS(Slider, ProgressBar)
public:
    void OnPress(bool pressed) override;
    void OnDrag(glm::vec2 delta) override;

    // Forwarded by the thumb's own collider.
    void DragTo(glm::vec3 worldPoint);
};

} // namespace engine
