/*
 * Describes a ball as a sphere volume whose half extents all hold the scaled radius: radius -0.5
 * at scale (1, 3, 2) gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape SphereCollider::WorldShape() const
{
    const glm::vec3 scale = WorldScale();
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = WorldCenter();
    shape.rotation = WorldRotation();
    shape.halfExtents = glm::vec3(std::abs(m_radius) * std::max({scale.x, scale.y, scale.z}));
    return shape;
}

} // namespace engine

ENGINE_DESCRIBE(engine::SphereCollider, FIELD(m_radius))
