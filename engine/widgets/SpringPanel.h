#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Callback;
class Object;

// Moves a panel's object to a target local position, keeping the clip offset in
// step, with an exponential spring. Finishes once there.
class SpringPanel : public Component {
    ENGINE_CLASS(SpringPanel, Component)
public:
    // Starts (or re-aims) the spring on the panel's object.
    static Ref<SpringPanel> Begin(const Ref<Object>& panelObject, glm::vec3 target, float strength);

    glm::vec3 Target() const { return m_target; }
    float Strength() const { return m_strength; }
    std::vector<Shared<Callback>>& OnFinishedList() { return m_onFinished; }

protected:
    void OnFrame() override;

private:
    glm::vec3 m_target{0.0f};
    float m_strength = 10.0f;
    std::vector<Shared<Callback>> m_onFinished;
};

} // namespace engine
