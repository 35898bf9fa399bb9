/*
 * Builds the box's world volume from its object's placement.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

namespace engine {

ColliderShape BoxCollider::WorldShape() const
{
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = WorldCenter();
    shape.rotation = WorldRotation();
    // Size (2, -4, 1) at scale 3 gives half sizes (3, 6, 1.5).
    shape.halfExtents = glm::abs(m_size * WorldScale()) * 0.5f;
    return shape;
}

} // namespace engine

ENGINE_DESCRIBE(engine::BoxCollider, FIELD(m_size))
