#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/ClassInfo.h"

namespace engine {

class Component;
class Scene;

// What changed on an object, for a module that caches facts about objects (the widgets
// cache the panel that draws each object).
enum class ObjectChange : std::uint8_t {
    // Its local placement.
    Placement,
    // Its place among its siblings, or it is leaving its parent (moved or destroyed).
    Order,
    // It has just come under a new parent (or became a root).
    Parent,
};

// A scene object: a name, an active flag, a layer, a placement (y up, z forward,
// Euler angles in degrees) and components. The scene owns it; others hold Ref<Object>.
//
// An object either lives in the world (a scene, or kept across scenes) or is part of a
// template: an inspectable tree that runs no hooks and is copied by Instantiate.
class Object : public std::enable_shared_from_this<Object> {
    struct Key {};

public:
    Object(Key, std::string name, bool isTemplate);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    // A new object in the current scene, under `parent` when given (keeping the
    // parent's placement as its own origin).
    static Ref<Object> Create(std::string name, const Ref<Object>& parent = nullptr);
    // A new template root, owned by the caller (a bundle or the built-in resources).
    static std::shared_ptr<Object> CreateTemplate(std::string name);
    // A child of a template, owned by its parent.
    Ref<Object> CreateTemplateChild(std::string name);

    // Copies a template or a live object with its children and components, remapping
    // references inside the copy. Creation hooks run before this returns, parents first.
    static Ref<Object> Instantiate(const Ref<Object>& original, const Ref<Object>& parent = nullptr,
                                   bool keepWorldPlacement = false);

    // Takes the object out of its parent, searches and layout at once; its hooks run
    // and its handles empty at the end of the frame.
    static void Destroy(const Ref<Object>& target);
    // The same after this many seconds of real time.
    static void Destroy(const Ref<Object>& target, float realSeconds);
    // Keeps a root object alive through scene changes (a child's root is kept).
    static void KeepAcrossScenes(const Ref<Object>& target);
    // Objects in memory, live or template: a count that must come back down after a
    // scene is left.
    static int LiveCount();

    Ref<Object> Self() const { return Ref<Object>(std::const_pointer_cast<Object>(shared_from_this())); }
    int InstanceId() const { return m_instanceId; }
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Layer() const { return m_layer; }
    void SetLayer(std::string layer) { m_layer = std::move(layer); }
    bool IsTemplate() const { return m_isTemplate; }
    bool IsDestroyed() const { return m_destroyed; }

    bool IsActiveSelf() const { return m_activeSelf; }
    // Kept up to date as objects are activated and moved, so asking costs nothing.
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // Placement relative to the parent.
    glm::vec3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(glm::vec3 position);
    glm::quat LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(glm::quat rotation);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 LocalScale() const { return m_localScale; }
    void SetLocalScale(glm::vec3 scale);

    // Placement in the world.
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    glm::quat Rotation() const;
    void SetRotation(glm::quat rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LossyScale() const;
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    glm::mat4 LocalToWorld() const;
    // The placement relative to the parent: LocalToWorld is the parent's times this.
    glm::mat4 LocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 point) const;
    glm::vec3 InverseTransformPoint(glm::vec3 point) const;
    glm::vec3 TransformDirection(glm::vec3 direction) const;
    // Turns the object so its forward points at the point, its up as near `up` as it can.
    void LookAt(glm::vec3 worldPoint, glm::vec3 up = glm::vec3(0.0f, 1.0f, 0.0f));

    // Hierarchy.
    Ref<Object> Parent() const { return m_parent; }
    Ref<Object> Root() const;
    // Moves the object under `parent` (none: to the scene's roots), keeping its world
    // placement or its local one. A destroyed object is not moved.
    void SetParent(const Ref<Object>& parent, bool keepWorldPlacement = true);
    bool IsChildOf(const Ref<Object>& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Ref<Object> Child(int index) const;
    // A snapshot: what the caller does with the children may change the list.
    std::vector<Ref<Object>> Children() const;
    // A descendant by a path of names separated by '/'.
    Ref<Object> Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Components.
    template <class T> Ref<T> AddComponent() { return AddComponent(T::StaticClass()).template As<T>(); }
    Ref<Component> AddComponent(const ClassInfo& type);
    template <class T> Ref<T> GetComponent() const { return GetComponent(T::StaticClass()).template As<T>(); }
    Ref<Component> GetComponent(const ClassInfo& type) const;
    template <class T> Ref<T> GetOrAddComponent()
    {
        auto found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    template <class T> std::vector<Ref<T>> GetComponents() const
    {
        return Cast<T>(GetComponents(T::StaticClass()));
    }
    std::vector<Ref<Component>> GetComponents(const ClassInfo& type) const;
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const
    {
        return GetComponentInChildren(T::StaticClass(), includeInactive).template As<T>();
    }
    Ref<Component> GetComponentInChildren(const ClassInfo& type, bool includeInactive = false) const;
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const
    {
        return Cast<T>(GetComponentsInChildren(T::StaticClass(), includeInactive));
    }
    std::vector<Ref<Component>> GetComponentsInChildren(const ClassInfo& type,
                                                        bool includeInactive = false) const;
    // This object first, then its parents.
    template <class T> Ref<T> GetComponentInParent() const
    {
        return GetComponentInParent(T::StaticClass()).template As<T>();
    }
    Ref<Component> GetComponentInParent(const ClassInfo& type) const;
    // Every component, a snapshot.
    std::vector<Ref<Component>> AllComponents() const;
    // Calls a described method of this name without arguments on every component.
    void SendMessage(std::string_view method);

    // One module may listen to the changes of live objects; it also keeps a component
    // per object in the slot below (the panel that draws it). The slot is emptied for
    // the whole subtree when the object moves to another parent.
    using ChangeListener = void (*)(Object& object, ObjectChange change);
    static void SetChangeListener(ChangeListener listener);
    bool HasCachedOwner() const { return m_ownerCached; }
    const Ref<Component>& CachedOwner() const { return m_cachedOwner; }
    // The slot was filled with none (not with a component that is gone since).
    bool CachedOwnerIsNone() const { return m_ownerNone; }
    void SetCachedOwner(Ref<Component> owner);
    // Empties the slot of this object and of everything below it.
    void ForgetCachedOwners();

    // The world's internals.
    const std::vector<std::shared_ptr<Object>>& ChildrenOwned() const { return m_children; }
    const std::vector<std::shared_ptr<Component>>& ComponentsOwned() const { return m_components; }

private:
    friend class World;
    friend class Component;
    friend class SceneHooks;
    friend class TemplateCopier;

    template <class T> static std::vector<Ref<T>> Cast(const std::vector<Ref<Component>>& found)
    {
        std::vector<Ref<T>> result;
        result.reserve(found.size());
        for (const auto& item : found) {
            result.push_back(item.template As<T>());
        }
        return result;
    }

    void AttachComponent(const std::shared_ptr<Component>& component);
    void DetachFromParent();
    void AttachTo(const std::shared_ptr<Object>& parent);
    void UpdateActivation(bool wasActive);
    // Works out the activity in the hierarchy again here and below, where it changed.
    void RefreshActiveInTree();
    void Notify(ObjectChange change);
    // The world placement kept is stale here and below; it stops at an object whose
    // own is stale already, as everything below one is.
    void ForgetWorldPlacement();
    void ForEachInTree(const std::function<void(Object&)>& visit);

    std::string m_name;
    std::string m_layer = "Default";
    int m_instanceId;
    bool m_isTemplate;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroyed = false;
    bool m_ownerCached = false;
    bool m_ownerNone = false;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    // LocalToWorld as last worked out, while m_worldKnown: objects read their world
    // placement far more often than they move.
    mutable glm::mat4 m_localToWorld{1.0f};
    mutable bool m_worldKnown = false;
    Ref<Object> m_parent;
    std::vector<std::shared_ptr<Object>> m_children;
    std::vector<std::shared_ptr<Component>> m_components;
    Ref<Component> m_cachedOwner;
};

} // namespace engine
