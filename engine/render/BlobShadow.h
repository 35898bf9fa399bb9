#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A soft dark disc on the ground under its object (at the object's height, which is
// where a figure's feet are), drawn by the cameras that see the object's layer.
class BlobShadow : public Component {
    ENGINE_CLASS(BlobShadow, Component)
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    float Opacity() const { return m_opacity; }
    void SetOpacity(float opacity) { m_opacity = opacity; }
    // Raises the disc above the object's origin, so it is not buried in the ground.
    float Lift() const { return m_lift; }

private:
    float m_radius = 0.5f;
    float m_opacity = 0.5f;
    float m_lift = 0.02f;
};

} // namespace engine
