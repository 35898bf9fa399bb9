#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Reflect.h"

namespace engine {

// An axis-aligned box by its centre and half sizes.
struct Bounds {
    ENGINE_STRUCT(Bounds)
public:
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    // Grows the box so that it holds `point`.
    void Encapsulate(glm::vec3 point);
    bool operator==(const Bounds&) const = default;
};

} // namespace engine
