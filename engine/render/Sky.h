#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;

// The scene's sky and ambient light, authored on one object of the scene. Cameras
// that clear to the sky draw its material (Sky shading); without one they clear to
// their background colour. The material can be swapped and restored at run time.
class Sky : public Component {
    ENGINE_CLASS(Sky, Component)
public:
    // The first active, enabled sky of the scene, or none.
    static Ref<Sky> Current();

    const Shared<Material>& SkyMaterial() const { return m_material; }
    void SetSkyMaterial(Shared<Material> material) { m_material = std::move(material); }
    glm::vec4 Ambient() const { return m_ambient; }
    void SetAmbient(glm::vec4 ambient) { m_ambient = ambient; }

private:
    Shared<Material> m_material;
    glm::vec4 m_ambient{0.35f, 0.35f, 0.4f, 1.0f};
};

} // namespace engine
