/*
 * Moves all eight corners of a box by a matrix and gathers them into a new axis-aligned box, which
 * may be larger than the turned original.
 */
#include "engine/render/BoundsMath.h"

#include <glm/vec4.hpp>

namespace engine {

Bounds TransformBounds(const Bounds& bounds, const glm::mat4& placement)
{
    Bounds result;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                             (corner & 4) ? 1.0f : -1.0f);
        const glm::vec3 point = glm::vec3(placement * glm::vec4(bounds.center + bounds.extents * sign, 1.0f));
        if (corner == 0) {
            // Starting at the first corner, not at the default box, keeps the origin out of the
            // result.
            result.center = point;
        } else {
            result.Encapsulate(point);
        }
    }
    return result;
}

} // namespace engine
