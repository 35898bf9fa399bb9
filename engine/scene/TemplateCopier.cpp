/*
 * Copies a live or template tree in two passes that share one CopyContext. CopyTree makes the bare
 * objects and components and registers each original with its copy; Copy then goes over the
 * recorded pairs and copies the field values, turning references through Map. Fields have to wait
 * for the second pass, because a field may point at an object further on in the tree whose copy
 * would not be registered yet.
 */
#include "engine/scene/TemplateCopier.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/Sort.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldType.h"
#include "engine/scene/Object.h"

namespace engine {
std::shared_ptr<Object> TemplateCopier::CopyTree(const Object& source, CopyContext& context,
                                                 CopiedComponents& components)
{
    auto copy = Object::CreateTemplate(source.Name());
    copy->m_isTemplate = false;
    copy->m_layer = source.m_layer;
    copy->m_activeSelf = source.m_activeSelf;
    // The copy has no parent at this point, so its own flag alone decides whether it is active.
    copy->m_activeInHierarchy = source.m_activeSelf;
    copy->m_localPosition = source.m_localPosition;
    copy->m_localRotation = source.m_localRotation;
    copy->m_localScale = source.m_localScale;
    context.AddObject(&source, copy);
    for (const auto& component : source.m_components) {
        if (component->IsDestroyed()) {
            continue;
        }
        auto created = component->GetClass().CreateComponent();
        // A component whose class makes no instance is left out and not registered, so references
        // to it keep pointing at the original.
        if (!created) {
            continue;
        }
        created->m_enabled = component->m_enabled;
        copy->AttachComponent(created);
        context.AddComponent(component.get(), created);
        components.emplace_back(component.get(), created);
    }
    for (const auto& child : source.m_children) {
        if (child->m_destroyed) {
            continue;
        }
        auto childCopy = CopyTree(*child, context, components);
        childCopy->AttachTo(copy);
    }
    return copy;
}

std::shared_ptr<Object> TemplateCopier::Copy(const Object& source)
{
    CopyContext context;
    CopiedComponents components;
    auto copy = CopyTree(source, context, components);
    for (const auto& [original, created] : components) {
        for (const auto* field : original->GetClass().AllFields()) {
            auto* from = const_cast<Component*>(original);
            field->type->Copy(field->address(created.get()), field->address(from), context);
        }
    }
    return copy;
}

template <class T> void CopyContext::Add(Pairs<T>& pairs, const T* source, const std::shared_ptr<T>& copy)
{
    // Entries count as sorted only while the addresses strictly rise; a lower or equal one clears
    // the flag and Find sorts before its next search. std::less orders pointers to unrelated
    // objects, which a plain < does not promise.
    if (!pairs.entries.empty() && !std::less<const T*>()(pairs.entries.back().first, source)) {
        pairs.sorted = false;
    }
    pairs.entries.emplace_back(source, copy);
}

template <class T> std::shared_ptr<T> CopyContext::Find(Pairs<T>& pairs, const T* source)
{
    auto before = [](const auto& entry, const T* key) { return std::less<const T*>()(entry.first, key); };
    if (!pairs.sorted) {
        // Equal keys must keep the order in which they were added, or the walk below would not end
        // at the latest copy.
        StableSort(pairs.entries,
                   [](const auto& a, const auto& b) { return std::less<const T*>()(a.first, b.first); });
        pairs.sorted = true;
    }
    auto found = std::lower_bound(pairs.entries.begin(), pairs.entries.end(), source, before);
    if (found == pairs.entries.end() || found->first != source) {
        return nullptr;
    }
    // The last copy of a source added twice.
    while (std::next(found) != pairs.entries.end() && std::next(found)->first == source) {
        ++found;
    }
    // The entries hold copies weakly: one that has died since gives null, and Map then answers
    // with the original target.
    return found->second.lock();
}

void CopyContext::AddObject(const Object* source, const std::shared_ptr<Object>& copy)
{
    Add(m_objects, source, copy);
}

void CopyContext::AddComponent(const Component* source, const std::shared_ptr<Component>& copy)
{
    Add(m_components, source, copy);
}

// An empty or dead target becomes null, a target inside the tree becomes its copy, and one outside
// the tree is returned unchanged.
Ref<Object> CopyContext::Map(const Ref<Object>& target) const
{
    auto object = target.TryLock();
    if (!object) {
        return nullptr;
    }
    auto copy = Find(m_objects, object.get());
    return copy ? Ref<Object>(copy) : target;
}

Ref<Component> CopyContext::Map(const Ref<Component>& target) const
{
    auto component = target.TryLock();
    if (!component) {
        return nullptr;
    }
    auto copy = Find(m_components, component.get());
    return copy ? Ref<Component>(copy) : target;
}

Shared<Callback> CopyContext::CopyCallback(const Shared<Callback>& callback) const
{
    if (!callback) {
        return nullptr;
    }
    auto copy = Shared<Callback>::Make(Map(callback->Target()), callback->Method());
    // The slots as they stand: copying binds nothing.
    const auto& slots = callback->Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Works on its own copy of the slot, so the original callback keeps its references. Values
        // other than objects and components pass through as they are, each at its old index.
        Value slot = slots[i];
        if (slot.GetKind() == Value::Kind::Object) {
            slot = Value(Map(slot.AsObject()));
        } else if (slot.GetKind() == Value::Kind::Component) {
            slot = Value(Map(slot.AsComponent()));
        }
        copy->SetSlot(static_cast<int>(i), std::move(slot));
    }
    return copy;
}

} // namespace engine
