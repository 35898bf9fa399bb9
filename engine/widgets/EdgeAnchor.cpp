/*
 * Moves an object from its authored local position by half the space the window has beyond the
 * design size, towards the chosen side. OnCreate stores that position and must come before Apply,
 * which OnEnable and each late frame call. Apply starts from the stored position every time, so
 * repeated calls do not add up.
 */
#include "engine/widgets/EdgeAnchor.h"

#include <glm/geometric.hpp>

#include "engine/scene/Object.h"
#include "engine/widgets/UiRoot.h"

ENGINE_DESCRIBE(engine::EdgeAnchor, FIELD(m_side), METHOD(Apply))

namespace engine {

namespace {

Ref<UiRoot> RootOf(const Object& object)
{
    auto root = object.GetComponentInParent<UiRoot>();
    return root ? root : UiRoot::First();
}

} // namespace

glm::vec2 EdgeAnchor::Shift() const
{
    auto object = GetObject().TryLock();
    auto root = object ? RootOf(*object).TryLock() : nullptr;
    if (!root) {
        return glm::vec2(0.0f);
    }
    const glm::vec2 extra{static_cast<float>(root->ActiveWidth() - UiRoot::kDesignWidth),
                          static_cast<float>(root->ActiveHeight() - UiRoot::kDesignHeight)};
    // -1, 0 or 1 on each axis: the left, middle or right of the window, and so on.
    const glm::vec2 side = PivotFraction(m_side) * 2.0f - 1.0f;
    // At an active width of 1600 against the design's 1280 the extra is 320: the right side shifts
    // by 160, the left by -160, the middle by 0.
    return side * extra * 0.5f;
}

void EdgeAnchor::Apply()
{
    auto object = GetObject().TryLock();
    auto root = object ? RootOf(*object).TryLock() : nullptr;
    if (!root) {
        return;
    }
    glm::vec2 shift = Shift();
    auto parent = object->Parent().TryLock();
    // The nearest anchored ancestor already carries this object by its full shift, so only that
    // one is subtracted. The search starts at the parent so as not to find this anchor itself.
    if (auto above = parent ? parent->GetComponentInParent<EdgeAnchor>().TryLock() : nullptr) {
        shift -= above->Shift();
    }
    glm::vec3 offset{shift, 0.0f};
    if (parent) {
        // The shift is in the root's units; the position is in the parent's.
        const auto rootObject = root->GetObject().TryLock();
        // Subtracting the transformed origin cancels the translation, leaving the shift with only
        // rotation and scale applied.
        const glm::vec3 from = parent->InverseTransformPoint(rootObject->TransformPoint(glm::vec3(0.0f)));
        const glm::vec3 to = parent->InverseTransformPoint(rootObject->TransformPoint(offset));
        offset = to - from;
    }
    const glm::vec3 wanted = m_authored + offset;
    if (glm::distance(wanted, object->LocalPosition()) > 1e-4f) {
        object->SetLocalPosition(wanted);
    }
}

void EdgeAnchor::OnCreate()
{
    m_authored = GetObject()->LocalPosition();
}

void EdgeAnchor::OnEnable()
{
    Apply();
}

void EdgeAnchor::OnLateFrame()
{
    Apply();
}

} // namespace engine
