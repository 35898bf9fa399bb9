#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

// Axes a rigid body may be held on; combined as bit flags.
enum class Freeze : std::uint8_t {
    None = 0,
    PositionX = 1 << 0,
    PositionY = 1 << 1,
    PositionZ = 1 << 2,
    RotationX = 1 << 3,
    RotationY = 1 << 4,
    RotationZ = 1 << 5,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b)
{
    return static_cast<Freeze>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

constexpr Freeze operator&(Freeze a, Freeze b)
{
    return static_cast<Freeze>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}

// A body that moves its object by itself only in free fall. Bodies never push each
// other: contacts are reported through the colliders and nothing else answers them.
//
// Each fixed step a body that uses gravity gains the fall speed, loses speed to drag
// and moves by its velocity on every axis that is not frozen. Code and agents move the
// object freely otherwise.
class RigidBody : public Component {
    ENGINE_CLASS(RigidBody, Component)
public:
    // Whether gravity pulls the body; for a unit this reads as "is falling". A body
    // that stops using gravity stops moving.
    bool UseGravity() const { return m_useGravity; }
    void SetUseGravity(bool use);

    float Mass() const { return m_mass; }
    void SetMass(float mass) { m_mass = mass > 0.0f ? mass : m_mass; }
    // Speed lost per second, as a fraction of the speed (0: none).
    float Drag() const { return m_drag; }
    void SetDrag(float drag) { m_drag = drag >= 0.0f ? drag : 0.0f; }

    Freeze Constraints() const { return m_constraints; }
    void SetConstraints(Freeze constraints) { m_constraints = constraints; }
    bool IsFrozen(Freeze axes) const { return (m_constraints & axes) == axes; }
    // Sets or clears the given axes, keeping the others.
    void SetFrozen(Freeze axes, bool frozen);

    // World units per second.
    glm::vec3 Velocity() const { return m_velocity; }
    void SetVelocity(glm::vec3 velocity) { m_velocity = velocity; }

    // The pull of gravity on every body, world units per second squared.
    static constexpr float kGravity = 9.81f;

protected:
    void OnCreate() override;

private:
    friend class PhysicsWorld;

    // One fixed step of free fall.
    void Integrate(float seconds);

    float m_mass = 1.0f;
    float m_drag = 0.0f;
    bool m_useGravity = true;
    Freeze m_constraints = Freeze::None;
    glm::vec3 m_velocity{0.0f};
};

} // namespace engine
