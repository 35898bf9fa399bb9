/*
 * Forwards ray queries to the one physics world and turns a camera ray into a click message. Both
 * Raycast overloads end in the same world query, and Click builds on the one that takes a Ray.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           const LayerMask& mask)
{
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, mask);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, const LayerMask& mask)
{
    return PhysicsWorld::Get().Raycast(ray.origin, ray.direction, maxDistance, mask);
}

Ref<Collider> Physics::Click(const Ray& ray, float maxDistance, const LayerMask& mask)
{
    auto hit = Raycast(ray, maxDistance, mask);
    if (!hit || !hit->collider) {
        return nullptr;
    }
    // If the object is already gone, no message is sent but the collider is still returned.
    if (auto object = hit->collider->GetObject().TryLock()) {
        object->SendMessage("OnClick");
    }
    return hit->collider;
}

} // namespace engine
