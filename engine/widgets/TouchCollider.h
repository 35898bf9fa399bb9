#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

// A 2D box that catches touches, in its object's x-y plane. Switched off (disabled),
// it catches nothing. With `m_fitWidget`, it takes the size of the widget on its
// object at every layout.
class TouchCollider : public Component {
    ENGINE_CLASS(TouchCollider, Component)
public:
    // Every live collider, a snapshot.
    static std::vector<Ref<TouchCollider>> All();

    glm::vec2 Center() const { return m_center; }
    void SetCenter(glm::vec2 center) { m_center = center; }
    glm::vec2 Size() const { return m_size; }
    void SetSize(glm::vec2 size) { m_size = size; }
    bool FitsWidget() const { return m_fitWidget; }
    void SetFitsWidget(bool fit) { m_fitWidget = fit; }

    // Where a ray meets the box, when it does, in world space.
    std::optional<glm::vec3> Intersect(glm::vec3 origin, glm::vec3 direction) const;
    // Matches the widget on this object (layout does it for fitting colliders).
    void FitToWidget();
    // Fits every fitting collider on an active object (the layout pass).
    static void FitAllToWidgets();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    glm::vec2 m_center{0.0f};
    glm::vec2 m_size{100.0f, 100.0f};
    bool m_fitWidget = true;
};

} // namespace engine
