#pragma once

#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/physics/LayerMask.h"

namespace engine {

class Collider;
class RigidBody;
struct RaycastHit;

// The module's state: the collision world of the enabled colliders, the rigid bodies,
// the overlapping pairs, and the fixed-step pass that integrates bodies and reports
// overlaps. Made on first use; its pass hooks into the world's fixed steps.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    ~PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void AddBody(RigidBody& body);

    // One fixed step: free fall, placement of every collider, then the overlap
    // reports of the step in the order of the pairs' instance ids.
    void FixedStep();

    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                      const LayerMask& mask);
    static std::optional<RaycastHit> RaycastOne(const Collider& collider, glm::vec3 origin,
                                                glm::vec3 direction, float maxDistance);

private:
    PhysicsWorld();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine
