/*
 * Turns touch handlers into callback runs; a handler whose callback is unset does nothing, and a
 * release is not passed on.
 */
#include "engine/widgets/UIForwardEvent.h"

#include "engine/scene/Callback.h"

ENGINE_DESCRIBE(engine::UIForwardEvent, FIELD(m_onPress), FIELD(m_onClick), FIELD(m_onDrag),
                FIELD(m_forwardDrag))

namespace engine {

void UIForwardEvent::OnPress(bool pressed)
{
    if (pressed && m_onPress) {
        m_onPress->Invoke();
    }
}

void UIForwardEvent::OnClick()
{
    if (m_onClick) {
        m_onClick->Invoke();
    }
}

void UIForwardEvent::OnDrag(glm::vec2 delta)
{
    if (!m_forwardDrag || !m_onDrag) {
        return;
    }
    // The slots are filled before the call, so it runs with this movement's values.
    m_onDrag->SetSlot(0, delta.x);
    m_onDrag->SetSlot(1, delta.y);
    m_onDrag->Invoke();
}

} // namespace engine
