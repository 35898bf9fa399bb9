/*
 * Lets a body fall under gravity and manages its frozen axes. OnCreate registers the body with the
 * physics world, which calls Integrate in each fixed step while the body is active and enabled.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace engine {

void RigidBody::SetUseGravity(bool use)
{
    m_useGravity = use;
    if (!use) {
        m_velocity = glm::vec3(0.0f);
    }
}

void RigidBody::SetFrozen(Freeze axes, bool frozen)
{
    const auto bits = static_cast<std::uint8_t>(axes);
    auto current = static_cast<std::uint8_t>(m_constraints);
    current = frozen ? (current | bits) : (current & static_cast<std::uint8_t>(~bits));
    m_constraints = static_cast<Freeze>(current);
}

void RigidBody::OnCreate()
{
    PhysicsWorld::Get().AddBody(*this);
}

void RigidBody::Integrate(float seconds)
{
    if (!m_useGravity) {
        return;
    }
    m_velocity.y -= kGravity * seconds;
    if (m_drag > 0.0f) {
        // Dividing slows the body without ever reversing it, however long the step: drag 2 over
        // 0.5 seconds halves the velocity.
        m_velocity *= 1.0f / (1.0f + m_drag * seconds);
    }
    // Clearing the velocity itself keeps fall speed from building up while an axis is held.
    const Freeze axes[3] = {Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ};
    for (int i = 0; i < 3; ++i) {
        if (IsFrozen(axes[i])) {
            m_velocity[i] = 0.0f;
        }
    }
    if (m_velocity == glm::vec3(0.0f)) {
        return;
    }
    if (auto object = GetObject().TryLock()) {
        object->SetPosition(object->Position() + m_velocity * seconds);
    }
}

} // namespace engine

ENGINE_DESCRIBE(engine::RigidBody, FIELD(m_mass), FIELD(m_drag), FIELD(m_useGravity), FIELD(m_constraints))
