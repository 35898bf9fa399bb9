#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

// What a camera does with the picture before it draws.
enum class ClearFlags : std::uint8_t { Sky, Color, Depth, Nothing };

// A ray from a camera through a screen point.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// A view of the scene. Cameras draw in order of depth (lower first; equal depths in
// scene order) and each draws only the objects on the layers it lists.
// A perspective camera looks along its object's forward (+z); an orthographic camera
// sees `orthographicSize` world units above and below its centre, which is how UI
// cameras see widgets laid out in pixels. Screen points are in window pixels, x right
// and y up from the bottom-left corner.
class Camera : public Component {
    ENGINE_CLASS(Camera, Component)
public:
    // Every active, enabled camera, in drawing order.
    static std::vector<Ref<Camera>> AllInOrder();
    // The first enabled perspective camera in drawing order, or none.
    static Ref<Camera> Main();

    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    ClearFlags GetClearFlags() const { return m_clearFlags; }
    void SetClearFlags(ClearFlags flags) { m_clearFlags = flags; }
    glm::vec4 BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(glm::vec4 color) { m_backgroundColor = color; }

    // The layer names this camera draws.
    const std::vector<std::string>& Layers() const { return m_layers; }
    void SetLayers(std::vector<std::string> layers) { m_layers = std::move(layers); }
    bool SeesLayer(std::string_view layer) const;

    bool IsOrthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float halfHeight) { m_orthographicSize = halfHeight; }
    // Vertical, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float NearClip() const { return m_near; }
    float FarClip() const { return m_far; }
    void SetClipPlanes(float nearClip, float farClip);
    // The part of the window drawn into, in fractions: x, y (from the bottom), width,
    // height.
    glm::vec4 Viewport() const { return m_viewport; }
    void SetViewport(glm::vec4 viewport) { m_viewport = viewport; }

    // The camera's pixel rectangle in the window: x, y, width, height.
    glm::vec4 PixelRect() const;
    float Aspect() const;
    // World to view (the view looks down -z, as GL expects).
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    // x and y in screen pixels, z the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // The inverse: z is the distance in front of the camera.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;
    // Whether the screen point lies inside this camera's viewport.
    bool ContainsScreenPoint(glm::vec2 screen) const;

private:
    float m_depth = 0.0f;
    ClearFlags m_clearFlags = ClearFlags::Sky;
    glm::vec4 m_backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    std::vector<std::string> m_layers{"Default"};
    bool m_orthographic = false;
    float m_orthographicSize = 360.0f;
    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    glm::vec4 m_viewport{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
