#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/TouchHandler.h"

namespace engine {

class Callback;
class Panel;

enum class ScrollMovement : std::uint8_t { Horizontal, Vertical, Unrestricted };

enum class DragEffect : std::uint8_t { None, Momentum, MomentumAndSpring };

// Scrolls the content below a clipping panel on the same object: a drag moves the
// object and the panel's clip offset the other way, so the window stays while the
// content moves. Released, it glides and springs back within bounds. Touches that
// start on its children drag it too.
class ScrollView : public Component, public TouchHandler {
    ENGINE_CLASS(ScrollView, Component)
public:
    const Ref<Panel>& GetPanel() const { return m_panel; }
    ScrollMovement Movement() const { return m_movement; }
    void SetMovement(ScrollMovement movement) { m_movement = movement; }
    DragEffect GetDragEffect() const { return m_dragEffect; }
    void SetDragEffect(DragEffect effect) { m_dragEffect = effect; }
    bool RestrictWithinPanel() const { return m_restrictWithinPanel; }
    void SetRestrictWithinPanel(bool restrict) { m_restrictWithinPanel = restrict; }
    // Only scrolls when the content is larger than the window.
    bool DisableDragIfFits() const { return m_disableDragIfFits; }
    void SetDisableDragIfFits(bool disable) { m_disableDragIfFits = disable; }

    // The bounds of the widgets below, in the panel object's space: x0, y0, x1, y1.
    glm::vec4 ContentBounds() const;
    bool ShouldMove() const;
    bool IsDragging() const { return m_dragging; }

    // Back to the start: content's top-left at the window's top-left.
    void ResetPosition();
    // Moves the content by a local offset, keeping the clip offset in step.
    void MoveRelative(glm::vec3 offset);
    // Puts the view at a fraction of the scroll range, 0 to 1 each way.
    void SetDragAmount(float x, float y);
    // Springs (or snaps) back so the content fills the window.
    bool RestrictWithinBounds(bool instant);
    // Stops gliding and springing.
    void DisableSpring();
    // The mouse wheel over the view: each notch moves the content by a step, within
    // bounds. Turned away from the player it shows what lies above, or to the left on
    // a horizontal view; nothing moves while a touch holds the view.
    void Scroll(glm::vec2 notches);

    std::vector<Shared<Callback>>& OnDragStartedList() { return m_onDragStarted; }
    std::vector<Shared<Callback>>& OnDragFinishedList() { return m_onDragFinished; }
    std::vector<Shared<Callback>>& OnStoppedMovingList() { return m_onStoppedMoving; }

    void OnPress(bool pressed) override;
    void OnDragStart() override;
    void OnDrag(glm::vec2 delta) override;
    void OnDragEnd() override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    glm::vec3 Constrain(glm::vec2 delta) const;

    Ref<Panel> m_panel;
    ScrollMovement m_movement = ScrollMovement::Vertical;
    DragEffect m_dragEffect = DragEffect::MomentumAndSpring;
    bool m_restrictWithinPanel = true;
    bool m_disableDragIfFits = false;
    float m_momentumAmount = 35.0f;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_moving = false;
    glm::vec3 m_momentum{0.0f};
    std::vector<Shared<Callback>> m_onDragStarted;
    std::vector<Shared<Callback>> m_onDragFinished;
    std::vector<Shared<Callback>> m_onStoppedMoving;
};

} // namespace engine
