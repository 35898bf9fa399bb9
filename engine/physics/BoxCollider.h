#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around the centre, in the object's axes.
class BoxCollider : public Collider {
    ENGINE_CLASS(BoxCollider, Collider)
public:
    glm::vec3 Size() const { return m_size; }
    void SetSize(glm::vec3 size) { m_size = size; }

    ColliderShape WorldShape() const override;

private:
    glm::vec3 m_size{1.0f};
};

} // namespace engine
