#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

struct Ray;
struct RaycastHit;
class PhysicsWorld;

// A volume in world space, scaled by its object's world scale: what the overlap test
// and the rays see of a collider at this moment.
struct ColliderShape {
    enum class Kind : std::uint8_t { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Box: half sizes. Sphere and capsule: x is the radius.
    glm::vec3 halfExtents{0.5f};
    // Capsule: the length of the straight part between the two caps.
    float cylinderLength = 0.0f;
    // Capsule: 0 x, 1 y, 2 z, in the object's own axes.
    int axis = 1;
};

// A trigger volume on a scene object (box, sphere or capsule). It follows its object
// every fixed step, bones included, and takes part in overlaps and rays while it is
// enabled on an active object.
//
// Overlaps are reported to every component on the objects of both colliders through
// described methods "OnTriggerEnter", "OnTriggerStay" (every fixed step) and
// "OnTriggerExit", each taking the other collider as a Ref<Collider>. A pair reports
// when at least one of its colliders is a trigger.
class Collider : public Component {
    ENGINE_CLASS(Collider, Component)
public:
    Collider();
    ~Collider() override;

    glm::vec3 Center() const { return m_center; }
    void SetCenter(glm::vec3 center) { m_center = center; }
    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool trigger) { m_isTrigger = trigger; }

    // The volume in world space now.
    virtual ColliderShape WorldShape() const = 0;

    // The nearest point where `ray` meets this collider within `maxDistance`, whether or
    // not the collider is enabled.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

    // Counts the times this collider was switched on; an overlap begun under an older
    // count is reported afresh.
    std::uint32_t EnableCount() const { return m_enableCount; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The object's world placement with the centre applied.
    glm::vec3 WorldCenter() const;
    glm::quat WorldRotation() const;
    glm::vec3 WorldScale() const;

    glm::vec3 m_center{0.0f};
    bool m_isTrigger = true;

private:
    friend class PhysicsWorld;

    std::uint32_t m_enableCount = 0;
    // Index of this collider's entry in the physics world, -1 when out of it.
    int m_slot = -1;
};

} // namespace engine
