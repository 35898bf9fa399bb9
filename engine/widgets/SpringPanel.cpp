/*
 * Eases an object towards a target position and moves its panel's clip offset the opposite way,
 * disabling itself on arrival. Begin reuses the object's one spring, so a new call redirects a
 * running one.
 */
#include "engine/widgets/SpringPanel.h"

#include <cmath>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Panel.h"

ENGINE_DESCRIBE(engine::SpringPanel, FIELD(m_target), FIELD(m_strength), FIELD(m_onFinished))

namespace engine {

Ref<SpringPanel> SpringPanel::Begin(const Ref<Object>& panelObject, glm::vec3 target, float strength)
{
    auto spring = panelObject->GetOrAddComponent<SpringPanel>();
    spring->m_target = target;
    spring->m_strength = strength;
    spring->SetEnabled(true);
    return spring;
}

void SpringPanel::OnFrame()
{
    auto object = GetObject().Lock();
    glm::vec3 before = object->LocalPosition();
    // The share of the remaining distance covered this frame: strength 13 over 0.02 s gives about
    // 0.23.
    float t = 1.0f - std::exp(-m_strength * Time::UnscaledDelta());
    glm::vec3 after = before + (m_target - before) * t;
    bool done = glm::length(m_target - after) < 0.5f;
    if (done) {
        // Easing alone only gets ever closer, so the last half unit is jumped.
        after = m_target;
    }
    object->SetLocalPosition(after);
    if (auto panel = object->GetComponent<Panel>()) {
        panel->SetClipOffset(panel->ClipOffset() - glm::vec2(after - before));
    }
    if (done) {
        // Disabled before the callbacks, so one that calls Begin again keeps its new spring
        // enabled.
        SetEnabled(false);
        Callback::InvokeAll(m_onFinished);
    }
}

} // namespace engine
