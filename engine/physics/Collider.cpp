/*
 * Ties a collider's lifetime to the physics world: enabling adds it, while disabling or destroying
 * removes it. The world placement helpers read the owning object afresh on each call and fall back
 * to an identity placement without one.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider()
{
    // Covers a collider that is deleted while still registered.
    if (m_slot >= 0) {
        PhysicsWorld::Get().Remove(*this);
    }
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const
{
    return PhysicsWorld::RaycastOne(*this, ray.origin, ray.direction, maxDistance);
}

void Collider::OnEnable()
{
    // Raised before Add, so the new count already stands when the world receives the collider.
    ++m_enableCount;
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable()
{
    PhysicsWorld::Get().Remove(*this);
}

void Collider::OnDestroy()
{
    PhysicsWorld::Get().Remove(*this);
}

glm::vec3 Collider::WorldCenter() const
{
    auto object = GetObject().TryLock();
    return object ? object->TransformPoint(m_center) : m_center;
}

glm::quat Collider::WorldRotation() const
{
    auto object = GetObject().TryLock();
    return object ? object->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

glm::vec3 Collider::WorldScale() const
{
    auto object = GetObject().TryLock();
    // Mirrored objects have negative scale; shapes need plain sizes.
    return object ? glm::abs(object->LossyScale()) : glm::vec3(1.0f);
}

} // namespace engine

ENGINE_DESCRIBE(engine::Collider, FIELD(m_center), FIELD(m_isTrigger))
