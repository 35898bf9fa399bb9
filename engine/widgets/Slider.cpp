/*
 * Sets the bar's value from the last hit position on a press or drag, through ValueAt and
 * SetValue; the drag's delta is not used.
 */
#include "engine/widgets/Slider.h"

#include "engine/widgets/InputCamera.h"

ENGINE_DESCRIBE(engine::Slider)

namespace engine {

void Slider::OnPress(bool pressed)
{
    if (pressed) {
        DragTo(InputCamera::LastHitPosition());
    }
}

void Slider::OnDrag(glm::vec2 delta)
{
    DragTo(InputCamera::LastHitPosition());
}

void Slider::DragTo(glm::vec3 worldPoint)
{
    SetValue(ValueAt(worldPoint));
}

} // namespace engine
