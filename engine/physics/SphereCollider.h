#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around the centre; the largest axis of the world scale scales the radius.
class SphereCollider : public Collider {
    ENGINE_CLASS(SphereCollider, Collider)
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

    ColliderShape WorldShape() const override;

private:
    float m_radius = 0.5f;
};

} // namespace engine
