#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider;
struct Ray;

// Where a ray met a collider.
struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// Queries on the colliders of the world. Colliders are seen while enabled on active
// objects, triggers included, at their placement of this moment.
class Physics {
public:
    // The nearest collider on `mask`'s layers that the ray from `origin` along
    // `direction` meets within `maxDistance`. A zero direction meets nothing.
    static std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                             const LayerMask& mask = LayerMask::Everything());
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                             const LayerMask& mask = LayerMask::Everything());

    // A click through a camera ray: the nearest collider on the ray hears the described
    // method "OnClick" (no arguments) on every component of its object. Returns the
    // collider that was clicked, or none.
    static Ref<Collider> Click(const Ray& ray, float maxDistance = 1000.0f,
                               const LayerMask& mask = LayerMask::Everything());
};

} // namespace engine
