#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

// A directional light shining along its object's forward. The draw pass uses the
// first active, enabled light it finds with an intensity above zero.
class Light : public Component {
    ENGINE_CLASS(Light, Component)
public:
    static Ref<Light> Current();

    float Intensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }
    glm::vec4 Color() const { return m_color; }
    void SetColor(glm::vec4 color) { m_color = color; }

private:
    float m_intensity = 1.0f;
    glm::vec4 m_color{1.0f};
};

} // namespace engine
