#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

// A soft dark disc on the ground under its object, drawn by the cameras that see the
// object's layer. It lies at the object's height (where a figure's feet are) unless its
// owner has told it the height of the ground below.
class BlobShadow : public Component {
    ENGINE_CLASS(BlobShadow, Component)
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    float Opacity() const { return m_opacity; }
    void SetOpacity(float opacity) { m_opacity = opacity; }
    // Raises the disc above the object's origin, so it is not buried in the ground.
    float Lift() const { return m_lift; }
    // The height of the ground under the object; none puts the disc at the object.
    std::optional<float> Ground() const { return m_ground; }
    void SetGround(std::optional<float> ground) { m_ground = ground; }

private:
    float m_radius = 0.5f;
    float m_opacity = 0.5f;
    float m_lift = 0.02f;
    std::optional<float> m_ground;
};

} // namespace engine
