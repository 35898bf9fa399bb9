/*
 * Tests rays against a flat box in the object's local x-y plane and can take that box from the
 * object's widget. Colliders register weakly in a shared list in OnCreate and leave it in
 * OnDestroy; All() and FitAllToWidgets() both read that list.
 */
#include "engine/widgets/TouchCollider.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetPasses.h"

ENGINE_DESCRIBE(engine::TouchCollider, FIELD(m_center), FIELD(m_size), FIELD(m_fitWidget))

namespace engine {

namespace {

std::vector<std::weak_ptr<TouchCollider>>& LiveColliders()
{
    static std::vector<std::weak_ptr<TouchCollider>> colliders;
    return colliders;
}

} // namespace

// Expired entries are dropped first. Enabled state is not checked here, so a caller that wants
// only enabled colliders has to filter the result.
std::vector<Ref<TouchCollider>> TouchCollider::All()
{
    auto& live = LiveColliders();
    std::erase_if(live, [](const auto& weak) { return weak.expired(); });
    std::vector<Ref<TouchCollider>> result;
    result.reserve(live.size());
    for (const auto& weak : live) {
        result.emplace_back(weak);
    }
    return result;
}

std::optional<glm::vec3> TouchCollider::Intersect(glm::vec3 origin, glm::vec3 direction) const
{
    auto object = GetObject().TryLock();
    if (!object) {
        return std::nullopt;
    }
    glm::vec3 planePoint = object->TransformPoint({m_center, 0.0f});
    glm::vec3 normal = object->TransformDirection({0.0f, 0.0f, 1.0f});
    float facing = glm::dot(normal, direction);
    // A ray almost parallel to the plane has no usable meeting point, and the division below would
    // blow up.
    if (std::abs(facing) < 1e-6f) {
        return std::nullopt;
    }
    // Measured in multiples of `direction`, which need not have unit length. From z = -10 towards
    // a plane at z = 0 with direction z = 2, this is 10 / 2 = 5. A negative value means the plane
    // lies behind the origin.
    float distance = glm::dot(planePoint - origin, normal) / facing;
    if (distance < 0.0f) {
        return std::nullopt;
    }
    glm::vec3 hit = origin + direction * distance;
    // Compared in local space so that the object's rotation and scale count. The edge is a hit:
    // with centre 0 and width 100, x = 50 passes.
    glm::vec3 local = object->InverseTransformPoint(hit);
    if (std::abs(local.x - m_center.x) > m_size.x * 0.5f ||
        std::abs(local.y - m_center.y) > m_size.y * 0.5f) {
        return std::nullopt;
    }
    return hit;
}

void TouchCollider::FitToWidget()
{
    auto object = GetObject().TryLock();
    auto widget = object ? object->GetComponent<Widget>() : Ref<Widget>();
    if (!widget) {
        return;
    }
    glm::vec4 rect = widget->LocalRect();
    // The rectangle holds two corners: {-20, 0, 80, 40} gives centre {30, 20} and size {100, 40}.
    m_center = {(rect.x + rect.z) * 0.5f, (rect.y + rect.w) * 0.5f};
    m_size = {rect.z - rect.x, rect.w - rect.y};
}

void TouchCollider::FitAllToWidgets()
{
    for (const auto& weak : LiveColliders()) {
        auto collider = weak.lock();
        if (!collider || collider->IsDestroyed() || !collider->m_fitWidget) {
            continue;
        }
        auto object = collider->GetObject().TryLock();
        if (object && !object->IsDestroyed() && object->IsActiveInHierarchy()) {
            collider->FitToWidget();
        }
    }
}

void TouchCollider::OnCreate()
{
    InstallWidgetPasses();
    LiveColliders().push_back(std::static_pointer_cast<TouchCollider>(Self().Lock()));
    if (m_fitWidget) {
        FitToWidget();
    }
}

void TouchCollider::OnDestroy()
{
    auto self = Self().TryLock().get();
    std::erase_if(LiveColliders(),
                  [self](const auto& weak) { return weak.expired() || weak.lock().get() == self; });
}

} // namespace engine
