/*
 * Grows a centre-and-half-size box by way of its low and high corners, then rebuilds both fields
 * from them.
 */
#include "engine/render/Bounds.h"

#include <glm/common.hpp>

namespace engine {

void Bounds::Encapsulate(glm::vec3 point)
{
    const glm::vec3 low = glm::min(Min(), point);
    const glm::vec3 high = glm::max(Max(), point);
    center = (low + high) * 0.5f;
    extents = (high - low) * 0.5f;
}

} // namespace engine

ENGINE_DESCRIBE(engine::Bounds, FIELD(center), FIELD(extents))
