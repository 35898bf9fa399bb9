#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/TouchHandler.h"

namespace engine {

class Callback;

// Passes the touches of its object on by name: a press (going down) and a click run
// their callbacks with the callbacks' own arguments; a drag, while drags are on, runs
// its callback with the movement's x and y in its first two slots.
class UIForwardEvent : public Component, public TouchHandler {
    ENGINE_CLASS(UIForwardEvent, Component)
public:
    bool ForwardsDrag() const { return m_forwardDrag; }
    void SetForwardDrag(bool forward) { m_forwardDrag = forward; }

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDrag(glm::vec2 delta) override;

private:
    Shared<Callback> m_onPress;
    Shared<Callback> m_onClick;
    Shared<Callback> m_onDrag;
    bool m_forwardDrag = true;
};

} // namespace engine
