/*
 * Builds and edits a tree of scene objects, keeping each object's placement, activity and sibling
 * order in step with its parents. Parents own their children through shared pointers, while a
 * child reaches its parent through a handle it locks on use. World matrices are worked out on
 * demand and cached; a placement change marks the cache stale for the subtree. Structural changes
 * go through DetachFromParent and AttachTo, which refresh cached state but run no hooks. Callers
 * sample the activity beforehand and pass it to UpdateActivation, which fires hooks on a net
 * change. Template objects skip hooks, world registration and change notices.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/VectorMath.h"
#include "engine/scene/Component.h"
#include "engine/scene/Rotation.h"
#include "engine/scene/SceneHooks.h"
#include "engine/scene/TemplateCopier.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Degrees per radian: multiply to get degrees, divide to get radians.
constexpr float kDegrees = 57.29577951308232f;

// fmod keeps the sign of its input, so negative angles need the extra turn: 725 gives 5, while -30
// stays -30 and then becomes 330.
float NormalizeDegrees(float degrees)
{
    float result = std::fmod(degrees, 360.0f);
    if (result < 0.0f) {
        result += 360.0f;
    }
    return result;
}

bool NormalizeRotation(glm::quat& rotation);

} // namespace

// The product applies right to left: roll about z first, then pitch about x, then yaw about y.
// EulerFromRotation relies on this order. For example, (0, 90, 0) turns +z to +x.
glm::quat RotationFromEuler(glm::vec3 degrees)
{
    const glm::vec3 radians = degrees / kDegrees;
    return glm::angleAxis(radians.y, glm::vec3(0, 1, 0)) * glm::angleAxis(radians.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
}

// Reads the angles back from the turned axes. With the y, x, z order above, forward.y equals
// -sin(x), and the other two angles follow from ratios in which cos(x) cancels out.
glm::vec3 EulerFromRotation(glm::quat rotation)
{
    rotation = glm::normalize(rotation);
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
    // Rounding can push the value slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(-forward.y, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Past about 89.2 degrees of pitch, cos(x) is nearly zero and the ratios lose their meaning.
    // Yaw and roll then turn about almost the same axis, so roll stays 0 and yaw takes the whole
    // turn.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(forward.x, forward.z);
        z = std::atan2(right.y, up.y);
    } else {
        y = std::atan2(-right.z, right.x);
    }
    return {NormalizeDegrees(x * kDegrees), NormalizeDegrees(y * kDegrees), NormalizeDegrees(z * kDegrees)};
}

namespace {

// Scales the quaternion to unit length. One that has no usable length becomes the identity, and
// the result is then false.
bool NormalizeRotation(glm::quat& rotation)
{
    const float length = glm::length(rotation);
    // Written as a negated comparison so that NaN is caught along with zero; isfinite handles
    // infinity.
    if (!(length > 0.0f) || !std::isfinite(length)) {
        rotation = glm::quat(1, 0, 0, 0);
        return false;
    }
    rotation /= length;
    return true;
}

// Relaxed ordering is enough, as the counter guards no other data.
std::atomic<int> g_liveObjects{0};

Object::ChangeListener g_listener = nullptr;

} // namespace

// Key is private, so only the class and its friends can name it, yet std::make_shared can still
// call this public constructor. The object starts with no owner in the tree: the caller must
// attach it, hand it to World or keep the pointer.
Object::Object(Key, std::string name, bool isTemplate)
    : m_name(std::move(name)), m_instanceId(World::NextInstanceId()), m_isTemplate(isTemplate)
{
    g_liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object()
{
    g_liveObjects.fetch_sub(1, std::memory_order_relaxed);
    // A child held elsewhere outlives its parent and stands on its own placement.
    for (const auto& child : m_children) {
        child->ForgetWorldPlacement();
    }
}

int Object::LiveCount()
{
    return g_liveObjects.load(std::memory_order_relaxed);
}

// A new object under a template parent becomes part of that template. If the parent is missing or
// already destroyed, the object goes to World instead of failing.
Ref<Object> Object::Create(std::string name, const Ref<Object>& parent)
{
    auto object = std::make_shared<Object>(Key{}, std::move(name), false);
    if (auto target = parent.TryLock(); target && !target->m_destroyed) {
        object->m_isTemplate = target->m_isTemplate;
        object->AttachTo(target);
    } else {
        World::Adopt(object);
    }
    return Ref<Object>(object);
}

// The returned pointer is the sole owner, so dropping it frees the template.
std::shared_ptr<Object> Object::CreateTemplate(std::string name)
{
    return std::make_shared<Object>(Key{}, std::move(name), true);
}

// Marks the child as a template without looking at this object's own flag, so call it on template
// objects only.
Ref<Object> Object::CreateTemplateChild(std::string name)
{
    auto child = std::make_shared<Object>(Key{}, std::move(name), true);
    child->AttachTo(shared_from_this());
    return Ref<Object>(child);
}

// keepWorldPlacement matters only with a usable parent, and it carries over position and rotation
// but not scale.
Ref<Object> Object::Instantiate(const Ref<Object>& original, const Ref<Object>& parent,
                                bool keepWorldPlacement)
{
    auto source = original.TryLock();
    if (!source) {
        Log::Warning("Object", "Instantiate of a missing object");
        return nullptr;
    }
    auto copy = TemplateCopier::Copy(*source);
    const glm::vec3 worldPosition = source->Position();
    const glm::quat worldRotation = source->Rotation();
    auto target = parent.TryLock();
    if (target && !target->m_destroyed) {
        copy->AttachTo(target);
        if (keepWorldPlacement) {
            copy->SetPosition(worldPosition);
            copy->SetRotation(worldRotation);
        }
    } else {
        World::Adopt(copy);
    }
    if (!copy->m_isTemplate) {
        // The whole tree is registered before activation starts, so a hook in one object runs when
        // the components of the others are already registered.
        copy->ForEachInTree([](Object& object) {
            for (const auto& component : object.m_components) {
                World::RegisterComponent(component);
            }
        });
        SceneHooks::ActivateTree(*copy);
    }
    return Ref<Object>(copy);
}

// Destroying an object twice does nothing the second time. The local shared pointer keeps the
// object alive after its parent's list lets go of it, until it reaches the queue.
void Object::Destroy(const Ref<Object>& target)
{
    auto object = target.TryLock();
    if (!object || object->m_destroyed) {
        return;
    }
    if (object->m_isTemplate && !object->m_parent) {
        Log::Warning("Object", fmt::format("a template root cannot be destroyed: {}", object->m_name));
        return;
    }
    SceneHooks::MarkDestroyed(*object);
    // Sent before detaching, so the listener can still see the parent being left.
    object->Notify(ObjectChange::Order);
    object->DetachFromParent();
    World::QueueDestroy(object);
}

void Object::Destroy(const Ref<Object>& target, float realSeconds)
{
    World::QueueDestroyLater(target, realSeconds);
}

void Object::KeepAcrossScenes(const Ref<Object>& target)
{
    auto object = target.TryLock();
    if (!object || object->m_isTemplate || object->m_destroyed) {
        return;
    }
    // Children live as long as their root owns them, so it is the root that has to be kept.
    auto root = object;
    while (auto parent = root->m_parent.TryLock()) {
        root = parent;
    }
    World::Keep(root);
}

// Needs the parent's flag to be current already, hence the walk from the top down. When the value
// here is unchanged, nothing below can change either, so the walk stops.
void Object::RefreshActiveInTree()
{
    auto parent = m_parent.TryLock();
    const bool active = m_activeSelf && (!parent || parent->m_activeInHierarchy);
    if (active == m_activeInHierarchy) {
        return;
    }
    m_activeInHierarchy = active;
    for (const auto& child : m_children) {
        child->RefreshActiveInTree();
    }
}

// Under an inactive parent only the object's own flag changes: activity is false before and after,
// so no hooks run until the parent is activated.
void Object::SetActive(bool active)
{
    if (m_activeSelf == active) {
        return;
    }
    const bool wasActive = IsActiveInHierarchy();
    m_activeSelf = active;
    RefreshActiveInTree();
    UpdateActivation(wasActive);
}

// Replaces the previous listener; null turns notices off.
void Object::SetChangeListener(ChangeListener listener)
{
    g_listener = listener;
}

void Object::Notify(ObjectChange change)
{
    if (g_listener && !m_isTemplate) {
        g_listener(*this, change);
    }
}

void Object::SetCachedOwner(Ref<Component> owner)
{
    // Tested before the move below, which may empty the handle.
    m_ownerNone = !owner;
    m_cachedOwner = std::move(owner);
    m_ownerCached = true;
}

// An empty slot does not end the walk, since a child may have filled its own slot while its
// parent's is empty. m_ownerNone is left alone and means something only while m_ownerCached is
// set.
void Object::ForgetCachedOwners()
{
    if (!m_ownerCached && m_children.empty()) {
        return;
    }
    m_ownerCached = false;
    m_cachedOwner = nullptr;
    for (const auto& child : m_children) {
        child->ForgetCachedOwners();
    }
}

// Call it after the tree has settled, with the activity read before the change. Comparing the two
// ends hides any state passed through on the way.
void Object::UpdateActivation(bool wasActive)
{
    if (m_isTemplate || m_destroyed) {
        return;
    }
    const bool isActive = IsActiveInHierarchy();
    if (wasActive == isActive) {
        return;
    }
    if (isActive) {
        SceneHooks::ActivateTree(*this);
    } else {
        SceneHooks::DeactivateTree(*this);
    }
}

void Object::SetLocalPosition(glm::vec3 position)
{
    if (position != m_localPosition) {
        m_localPosition = position;
        ForgetWorldPlacement();
        Notify(ObjectChange::Placement);
    }
}

void Object::SetLocalRotation(glm::quat rotation)
{
    // Normalized before comparing, so (2, 0, 0, 0) counts as the identity and raises no notice on
    // an object that already has it.
    NormalizeRotation(rotation);
    if (rotation != m_localRotation) {
        m_localRotation = rotation;
        ForgetWorldPlacement();
        Notify(ObjectChange::Placement);
    }
}

glm::vec3 Object::LocalEulerAngles() const
{
    return EulerFromRotation(m_localRotation);
}

// Only the quaternion is stored, so angles may read back in another form: an x of -30 comes back
// as about 330.
void Object::SetLocalEulerAngles(glm::vec3 degrees)
{
    const glm::quat rotation = RotationFromEuler(degrees);
    if (rotation != m_localRotation) {
        m_localRotation = rotation;
        ForgetWorldPlacement();
        Notify(ObjectChange::Placement);
    }
}

void Object::SetLocalScale(glm::vec3 scale)
{
    if (scale != m_localScale) {
        m_localScale = scale;
        ForgetWorldPlacement();
        Notify(ObjectChange::Placement);
    }
}

// Applies scale first, then rotation, then translation, to a point in the object's own space.
glm::mat4 Object::LocalMatrix() const
{
    return glm::translate(glm::mat4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation) *
           glm::scale(glm::mat4(1.0f), m_localScale);
}

// Asking the parent first fills the cache of each ancestor on the way. A known matrix here
// therefore implies known ones above, which is what lets ForgetWorldPlacement stop at a stale
// object.
glm::mat4 Object::LocalToWorld() const
{
    if (m_worldKnown) {
        return m_localToWorld;
    }
    const glm::mat4 local = LocalMatrix();
    if (auto parent = m_parent.TryLock()) {
        m_localToWorld = parent->LocalToWorld() * local;
    } else {
        m_localToWorld = local;
    }
    m_worldKnown = true;
    return m_localToWorld;
}

// Must run after any change to the local placement or the parent; otherwise this object and its
// descendants keep returning the old matrix.
void Object::ForgetWorldPlacement()
{
    if (!m_worldKnown) {
        return;
    }
    m_worldKnown = false;
    for (const auto& child : m_children) {
        child->ForgetWorldPlacement();
    }
}

glm::vec3 Object::Position() const
{
    // The fourth column of the matrix holds the translation.
    return glm::vec3(LocalToWorld()[3]);
}

void Object::SetPosition(glm::vec3 position)
{
    if (auto parent = m_parent.TryLock()) {
        SetLocalPosition(parent->InverseTransformPoint(position));
    } else {
        SetLocalPosition(position);
    }
}

// Multiplies rotations up the chain instead of taking them from the matrix, so scale cannot
// distort the result. It is not cached: the cost grows with depth.
glm::quat Object::Rotation() const
{
    if (auto parent = m_parent.TryLock()) {
        return parent->Rotation() * m_localRotation;
    }
    return m_localRotation;
}

void Object::SetRotation(glm::quat rotation)
{
    NormalizeRotation(rotation);
    if (auto parent = m_parent.TryLock()) {
        // Takes the parent's turn out of the wanted one: under a parent yawed by 90, a world yaw
        // of 120 is stored as 30. Normalizing again removes rounding drift.
        rotation = glm::normalize(glm::inverse(parent->Rotation()) * rotation);
    }
    if (rotation != m_localRotation) {
        m_localRotation = rotation;
        ForgetWorldPlacement();
        Notify(ObjectChange::Placement);
    }
}

glm::vec3 Object::EulerAngles() const
{
    return EulerFromRotation(Rotation());
}

void Object::SetEulerAngles(glm::vec3 degrees)
{
    SetRotation(RotationFromEuler(degrees));
}

// Multiplies axis by axis and ignores rotation between levels, so it is only approximate when a
// rotated child sits under an unevenly scaled parent.
glm::vec3 Object::LossyScale() const
{
    if (auto parent = m_parent.TryLock()) {
        return parent->LossyScale() * m_localScale;
    }
    return m_localScale;
}

glm::vec3 Object::Forward() const
{
    return Rotation() * glm::vec3(0, 0, 1);
}

glm::vec3 Object::Right() const
{
    return Rotation() * glm::vec3(1, 0, 0);
}

glm::vec3 Object::Up() const
{
    return Rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Object::TransformPoint(glm::vec3 point) const
{
    return glm::vec3(LocalToWorld() * glm::vec4(point, 1.0f));
}

glm::vec3 Object::InverseTransformPoint(glm::vec3 point) const
{
    return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(point, 1.0f));
}

// Uses rotation alone: position and scale have no effect, so the length is kept.
glm::vec3 Object::TransformDirection(glm::vec3 direction) const
{
    return Rotation() * direction;
}

void Object::LookAt(glm::vec3 worldPoint, glm::vec3 up)
{
    const glm::vec3 direction = worldPoint - Position();
    // With no direction to face, such as a point at the object's own position, the current
    // rotation stays.
    if (SafeNormalize(direction) == glm::vec3(0.0f)) {
        return;
    }
    SetRotation(LookRotation(direction, up));
}

Ref<Object> Object::Root() const
{
    auto root = std::const_pointer_cast<Object>(shared_from_this());
    while (auto parent = root->m_parent.TryLock()) {
        root = parent;
    }
    return Ref<Object>(root);
}

void Object::SetParent(const Ref<Object>& parent, bool keepWorldPlacement)
{
    // A destroyed object has left every child list for good.
    if (m_destroyed) {
        return;
    }
    auto target = parent.TryLock();
    // A parent taken from the object's own subtree would close a loop, and upward walks such as
    // Root would never end.
    if (target.get() == this || (target && target->IsChildOf(Self()))) {
        Log::Warning("Object", fmt::format("'{}' cannot become a child of itself", m_name));
        return;
    }
    if (target && target->m_destroyed) {
        return;
    }
    // Also covers a root asked to become a root. The sibling order stays as it is.
    if (target.get() == m_parent.TryLock().get()) {
        return;
    }
    // Keeps the object alive between leaving one owner and joining the next.
    auto self = shared_from_this();
    const bool wasActive = IsActiveInHierarchy();
    // World values must be read before detaching, which changes what they are measured against.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    Notify(ObjectChange::Order);
    DetachFromParent();
    if (target) {
        AttachTo(target);
    } else if (!m_isTemplate && !m_destroyed) {
        World::Adopt(self);
    }
    // What was cached about the old parents no longer holds.
    ForgetCachedOwners();
    Notify(ObjectChange::Parent);
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        const glm::vec3 parentScale = target ? target->LossyScale() : glm::vec3(1.0f);
        // Divides out the new parent's scale: a world scale of 6 under a parent of 2 gives a local
        // 3. An axis where the parent's scale is zero takes the world value, avoiding a division
        // by zero.
        SetLocalScale(glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                parentScale.z != 0 ? scale.z / parentScale.z : scale.z));
    }
    // Comes last, so hooks see the object with its final parent and placement.
    UpdateActivation(wasActive);
}

// Looks at any depth, but an object is not its own child; SetParent tests that case separately.
bool Object::IsChildOf(const Ref<Object>& ancestor) const
{
    auto target = ancestor.TryLock();
    if (!target) {
        return false;
    }
    for (auto parent = m_parent.TryLock(); parent; parent = parent->m_parent.TryLock()) {
        if (parent == target) {
            return true;
        }
    }
    return false;
}

Ref<Object> Object::Child(int index) const
{
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return Ref<Object>(m_children[static_cast<std::size_t>(index)]);
}

std::vector<Ref<Object>> Object::Children() const
{
    return {m_children.begin(), m_children.end()};
}

// Empty names are skipped, so "/a//b" equals "a/b", and an empty path returns this object. Each
// step takes the first child of that name and never goes back to try a later one with the same
// name.
Ref<Object> Object::Find(std::string_view path) const
{
    auto current = std::const_pointer_cast<Object>(shared_from_this());
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty()) {
            continue;
        }
        auto found = std::find_if(current->m_children.begin(), current->m_children.end(),
                                  [&](const auto& child) { return child->m_name == name; });
        if (found == current->m_children.end()) {
            return nullptr;
        }
        current = *found;
    }
    return Ref<Object>(current);
}

int Object::SiblingIndex() const
{
    auto parent = m_parent.TryLock();
    if (!parent) {
        return 0;
    }
    const auto& siblings = parent->m_children;
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [&](const auto& child) { return child.get() == this; });
    return static_cast<int>(found - siblings.begin());
}

// The index counts positions after the object has been taken out, and is clamped to the list.
// Moving A to 1 in A, B, C leaves B, C and then gives B, A, C; 99 puts it last.
void Object::SetSiblingIndex(int index)
{
    auto parent = m_parent.TryLock();
    if (!parent) {
        return;
    }
    auto& siblings = parent->m_children;
    auto self = shared_from_this();
    std::erase(siblings, self);
    const auto position = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(position), self);
    Notify(ObjectChange::Order);
}

Ref<Component> Object::AddComponent(const ClassInfo& type)
{
    if (m_destroyed) {
        return nullptr;
    }
    auto component = type.CreateComponent();
    if (!component) {
        Log::Error("Object", fmt::format("'{}' is not a component class that can be created", type.Name()));
        return nullptr;
    }
    // Attached before registration and hooks, so a hook can already reach its object.
    AttachComponent(component);
    if (!m_isTemplate) {
        World::RegisterComponent(component);
        SceneHooks::CreateAndEnable(*component);
    }
    return Ref<Component>(component);
}

void Object::AttachComponent(const std::shared_ptr<Component>& component)
{
    component->m_object = Ref<Object>(shared_from_this());
    m_components.push_back(component);
}

// Returns the first match in the order of adding; derived classes match too. Components whose
// destruction has been requested are passed over even though they are still in the list.
Ref<Component> Object::GetComponent(const ClassInfo& type) const
{
    for (const auto& component : m_components) {
        if (!component->m_destroyed && !component->m_destroyRequested && component->GetClass().IsA(type)) {
            return Ref<Component>(component);
        }
    }
    return nullptr;
}

std::vector<Ref<Component>> Object::GetComponents(const ClassInfo& type) const
{
    std::vector<Ref<Component>> found;
    for (const auto& component : m_components) {
        if (!component->m_destroyed && !component->m_destroyRequested && component->GetClass().IsA(type)) {
            found.emplace_back(component);
        }
    }
    return found;
}

Ref<Component> Object::GetComponentInChildren(const ClassInfo& type, bool includeInactive) const
{
    // An inactive object has no active descendants, so the whole branch can be skipped.
    if (!includeInactive && !IsActiveInHierarchy()) {
        return nullptr;
    }
    if (auto found = GetComponent(type)) {
        return found;
    }
    for (const auto& child : m_children) {
        if (auto found = child->GetComponentInChildren(type, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<Ref<Component>> Object::GetComponentsInChildren(const ClassInfo& type, bool includeInactive) const
{
    std::vector<Ref<Component>> found;
    if (!includeInactive && !IsActiveInHierarchy()) {
        return found;
    }
    found = GetComponents(type);
    for (const auto& child : m_children) {
        auto inChild = child->GetComponentsInChildren(type, includeInactive);
        found.insert(found.end(), inChild.begin(), inChild.end());
    }
    return found;
}

// Unlike the searches downwards, this one ignores activity.
Ref<Component> Object::GetComponentInParent(const ClassInfo& type) const
{
    for (auto object = std::const_pointer_cast<Object>(shared_from_this()); object;
         object = object->m_parent.TryLock()) {
        if (auto found = object->GetComponent(type)) {
            return found;
        }
    }
    return nullptr;
}

// Unlike GetComponents, this includes components that are destroyed or waiting to be.
std::vector<Ref<Component>> Object::AllComponents() const
{
    return {m_components.begin(), m_components.end()};
}

void Object::SendMessage(std::string_view method)
{
    // Loops over a copy, as a called method may add or remove components. Ones added meanwhile are
    // not called, and ones destroyed meanwhile are skipped.
    for (const auto& component : std::vector<std::shared_ptr<Component>>(m_components)) {
        if (!component->m_destroyed) {
            component->SendMessage(method);
        }
    }
}

// Leaves a live object without an owner, so the caller must attach, adopt or queue it while
// holding a pointer. Activity is refreshed as if it were a root and may briefly turn true between
// two inactive parents; no hooks run here.
void Object::DetachFromParent()
{
    auto self = shared_from_this();
    if (auto parent = m_parent.TryLock()) {
        std::erase(parent->m_children, self);
        m_parent = nullptr;
        ForgetWorldPlacement();
        RefreshActiveInTree();
    } else if (!m_isTemplate) {
        World::Release(self);
    }
}

// Adds the object as the last child. It does not remove it from an earlier parent or from World,
// so DetachFromParent must come first for an object that is already placed.
void Object::AttachTo(const std::shared_ptr<Object>& parent)
{
    m_parent = Ref<Object>(parent);
    ForgetWorldPlacement();
    parent->m_children.push_back(shared_from_this());
    RefreshActiveInTree();
}

// Visits parents before children. Each child list is copied after its owner's visit, so children
// added by that visit are included, while later changes to the list do not disturb the loop.
void Object::ForEachInTree(const std::function<void(Object&)>& visit)
{
    visit(*this);
    for (const auto& child : std::vector<std::shared_ptr<Object>>(m_children)) {
        child->ForEachInTree(visit);
    }
}

} // namespace engine
