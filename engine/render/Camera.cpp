/*
 * Orders the enabled cameras and converts between world space and window pixels. Both directions
 * build on PixelRect, which scales the viewport fractions by the current window size, and on
 * ViewProjection, which combines the object's placement with the lens settings. Nothing is cached,
 * so a moved object or resized window shows in the next call. Distances are measured along the
 * object's forward axis, which lets WorldToScreenPoint and ScreenToWorldPoint undo each other.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/device/Window.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

std::vector<Ref<Camera>> Camera::AllInOrder()
{
    std::vector<Ref<Camera>> cameras;
    for (const auto& found : World::FindAll(StaticClass())) {
        auto camera = found.As<Camera>();
        if (camera && camera->IsEnabled()) {
            cameras.push_back(camera);
        }
    }
    // Stable by depth: equal depths keep scene order.
    std::vector<std::pair<float, std::size_t>> order;
    order.reserve(cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        order.emplace_back(cameras[i]->Depth(), i);
    }
    // std::sort alone does not keep ties in order; the index as the second half of the pair does.
    // Depths 1, 0, 1 come out as indices 1, 0, 2.
    std::sort(order.begin(), order.end());
    std::vector<Ref<Camera>> sorted;
    sorted.reserve(order.size());
    for (const auto& [depth, index] : order) {
        sorted.push_back(cameras[index]);
    }
    return sorted;
}

Ref<Camera> Camera::Main()
{
    for (const auto& camera : AllInOrder()) {
        if (!camera->IsOrthographic()) {
            return camera;
        }
    }
    return nullptr;
}

bool Camera::SeesLayer(std::string_view layer) const
{
    return std::find(m_layers.begin(), m_layers.end(), layer) != m_layers.end();
}

void Camera::SetClipPlanes(float nearClip, float farClip)
{
    m_near = nearClip;
    m_far = farClip;
}

glm::vec4 Camera::PixelRect() const
{
    const float width = static_cast<float>(Window::Width());
    const float height = static_cast<float>(Window::Height());
    return glm::vec4(m_viewport.x * width, m_viewport.y * height, m_viewport.z * width,
                     m_viewport.w * height);
}

float Camera::Aspect() const
{
    const glm::vec4 rect = PixelRect();
    // A window or viewport without height would divide by zero, so it counts as square.
    return rect.w > 0.0f ? rect.z / rect.w : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const
{
    const auto object = GetObject().TryLock();
    if (!object) {
        return glm::mat4(1.0f);
    }
    // The object's scale is left out on purpose of the formula: only position and rotation place
    // the view, so a scaled object does not stretch the picture.
    const glm::mat4 placement =
        glm::translate(glm::mat4(1.0f), object->Position()) * glm::mat4_cast(object->Rotation());
    // The world looks along +z; GL's view space looks along -z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(placement);
}

glm::mat4 Camera::ProjectionMatrix() const
{
    const float aspect = Aspect();
    if (m_orthographic) {
        // The size is half the height, so the width follows from the aspect: 360 at an aspect of 2
        // shows 720 units to either side.
        const float halfWidth = m_orthographicSize * aspect;
        return glm::ortho(-halfWidth, halfWidth, -m_orthographicSize, m_orthographicSize, m_near, m_far);
    }
    return glm::perspective(glm::radians(m_fieldOfView), aspect, m_near, m_far);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const
{
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1.0f);
    const glm::vec4 rect = PixelRect();
    const auto object = GetObject().TryLock();
    // This is the depth along forward, not the straight-line distance. It is negative behind the
    // camera, where a perspective divide still yields a mirrored pixel, so callers must look at z
    // before using x and y.
    const float distance = object ? glm::dot(world - object->Position(), object->Forward()) : 0.0f;
    // With a perspective lens w is 0 in the camera's own plane, where no pixel exists and the
    // divide would fail.
    if (clip.w == 0.0f) {
        return glm::vec3(0.0f, 0.0f, distance);
    }
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Maps -1..1 onto the rectangle: ndc.x 0.5 in a rectangle at x 0 and 1280 wide gives 0.75 *
    // 1280 = 960.
    return glm::vec3(rect.x + (ndc.x * 0.5f + 0.5f) * rect.z, rect.y + (ndc.y * 0.5f + 0.5f) * rect.w,
                     distance);
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const
{
    const glm::vec4 rect = PixelRect();
    // A rectangle without width or height gives the centre of the view instead of a division by
    // zero.
    const glm::vec2 ndc(rect.z > 0.0f ? (screen.x - rect.x) / rect.z * 2.0f - 1.0f : 0.0f,
                        rect.w > 0.0f ? (screen.y - rect.y) / rect.w * 2.0f - 1.0f : 0.0f);
    const glm::mat4 inverse = glm::inverse(ViewProjection());
    // In GL's clip space z runs from -1 on the near plane to 1 on the far plane. Unprojecting both
    // ends works alike for perspective and orthographic cameras, but each needs its own divide by
    // w.
    const glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 to = glm::vec3(farPoint) / farPoint.w;
    Ray ray;
    // The ray starts on the near plane, not at the camera's position.
    ray.origin = from;
    const glm::vec3 along = to - from;
    const float length = glm::length(along);
    ray.direction = length > 0.0f ? along / length : glm::vec3(0.0f, 0.0f, 1.0f);
    return ray;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const
{
    const auto object = GetObject().TryLock();
    const Ray ray = ScreenPointToRay(glm::vec2(screen));
    if (!object) {
        return ray.origin;
    }
    const glm::vec3 forward = object->Forward();
    const float along = glm::dot(ray.direction, forward);
    const float start = glm::dot(ray.origin - object->Position(), forward);
    if (along == 0.0f) {
        return ray.origin;
    }
    // The ray already starts `start` in front of the camera and gains `along` per unit of length.
    // For z 10, start 0.3 and along 0.8 it runs 9.7 / 0.8 = 12.125 units.
    return ray.origin + ray.direction * ((screen.z - start) / along);
}

bool Camera::ContainsScreenPoint(glm::vec2 screen) const
{
    const glm::vec4 rect = PixelRect();
    // The right and top edges are excluded, so viewports side by side do not both claim the shared
    // border.
    return screen.x >= rect.x && screen.y >= rect.y && screen.x < rect.x + rect.z &&
           screen.y < rect.y + rect.w;
}

} // namespace engine

ENGINE_DESCRIBE(engine::Camera, FIELD(m_depth), FIELD(m_clearFlags), FIELD(m_backgroundColor),
                FIELD(m_layers), FIELD(m_orthographic), FIELD(m_orthographicSize), FIELD(m_fieldOfView),
                FIELD(m_near), FIELD(m_far), FIELD(m_viewport))
