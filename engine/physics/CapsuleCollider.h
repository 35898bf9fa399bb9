#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around the centre along one of the object's axes (0 x, 1 y, 2 z).
// `height` is the whole length, caps included; it is never shorter than the diameter.
class CapsuleCollider : public Collider {
    ENGINE_CLASS(CapsuleCollider, Collider)
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    float Height() const { return m_height; }
    void SetHeight(float height) { m_height = height; }
    int Direction() const { return m_direction; }
    void SetDirection(int axis) { m_direction = axis; }

    ColliderShape WorldShape() const override;

private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

} // namespace engine
