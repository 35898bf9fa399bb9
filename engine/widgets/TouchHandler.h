#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"

namespace engine {

class Object;

// What a component implements to hear touches on its object. The input camera calls
// every handler on the touched object; code can send the same notifications with the
// functions below, synchronously.
//
//   class JQ_JoystickCtrl : public JQ_SimpleComp, public engine::TouchHandler { ... };
class TouchHandler {
public:
    virtual ~TouchHandler() = default;

    // A touch went down on the object (true) or the touch that pressed it went up,
    // wherever it is now (false).
    virtual void OnPress(bool pressed) {}
    // Went up over the object that it pressed, without having dragged.
    virtual void OnClick() {}
    // The touch that pressed the object moved past the drag threshold.
    virtual void OnDragStart() {}
    // Movement of the pressing touch since the last frame, in UI units.
    virtual void OnDrag(glm::vec2 delta) {}
    virtual void OnDragEnd() {}
    // The pointer (the mouse) went over or left the object.
    virtual void OnHover(bool over) {}
};

// Sends a notification to every handler on the object, as a touch would.
void SendPress(const Ref<Object>& target, bool pressed);
void SendClick(const Ref<Object>& target);
void SendDrag(const Ref<Object>& target, glm::vec2 delta);
void SendDragStart(const Ref<Object>& target);
void SendDragEnd(const Ref<Object>& target);
void SendHover(const Ref<Object>& target, bool over);

} // namespace engine
