/*
 * Builds the capsule's world volume, keeping its caps round under uneven scale.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape CapsuleCollider::WorldShape() const
{
    const glm::vec3 scale = WorldScale();
    const int axis = std::clamp(m_direction, 0, 2);
    // The larger of the two scales across the axis sets the radius.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = std::abs(m_radius) * across;
    const float height = std::abs(m_height) * scale[axis];
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = WorldCenter();
    shape.rotation = WorldRotation();
    shape.halfExtents = glm::vec3(radius);
    // Radius 0.5 and height 2 along y at scale (1, 2, 3) give radius 1.5 and length 1.
    shape.cylinderLength = std::max(height - 2.0f * radius, 0.0f);
    shape.axis = axis;
    return shape;
}

} // namespace engine

ENGINE_DESCRIBE(engine::CapsuleCollider, FIELD(m_radius), FIELD(m_height), FIELD(m_direction))
