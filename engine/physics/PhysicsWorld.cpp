#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/core/Guard.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kSmallest = 1e-4f;

btVector3 ToBullet(glm::vec3 v)
{
    return {v.x, v.y, v.z};
}

glm::vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

btTransform ToBullet(glm::vec3 position, glm::quat rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape)
{
    const float radius = std::max(shape.halfExtents.x, kSmallest);
    const float length = std::max(shape.cylinderLength, 0.0f);
    switch (shape.kind) {
    case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(radius);
    case ColliderShape::Kind::Capsule:
        if (shape.axis == 0) {
            return std::make_unique<btCapsuleShapeX>(radius, length);
        }
        if (shape.axis == 2) {
            return std::make_unique<btCapsuleShapeZ>(radius, length);
        }
        return std::make_unique<btCapsuleShape>(radius, length);
    case ColliderShape::Kind::Box:
        break;
    }
    return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.halfExtents, glm::vec3(kSmallest))));
}

bool SameDimensions(const ColliderShape& a, const ColliderShape& b)
{
    return a.kind == b.kind && a.halfExtents == b.halfExtents && a.cylinderLength == b.cylinderLength &&
           a.axis == b.axis;
}

// Pairs are keyed by their two instance ids, lower first, which is also the order in
// which a step reports them.
std::uint64_t PairKey(int a, int b)
{
    const auto low = static_cast<std::uint32_t>(std::min(a, b));
    const auto high = static_cast<std::uint32_t>(std::max(a, b));
    return (static_cast<std::uint64_t>(low) << 32) | high;
}

bool IsLive(const Collider& collider)
{
    if (collider.IsDestroyed()) {
        return false;
    }
    auto object = collider.GetObject().TryLock();
    return object && !object->IsDestroyed();
}

std::shared_ptr<Collider> LockCollider(const std::weak_ptr<Component>& weak)
{
    return std::static_pointer_cast<Collider>(weak.lock());
}

} // namespace

struct PhysicsWorld::Impl {
    struct Entry {
        std::weak_ptr<Component> collider;
        std::unique_ptr<btCollisionObject> object;
        std::unique_ptr<btCollisionShape> shape;
        ColliderShape dimensions;
        // Colliders of one rigid body never overlap each other.
        std::weak_ptr<Component> body;
        bool used = false;
    };

    struct Pair {
        std::weak_ptr<Component> a;
        std::weak_ptr<Component> b;
        std::uint32_t countA = 0;
        std::uint32_t countB = 0;
    };

    enum class EventKind : std::uint8_t { Exit, Enter, Stay };

    struct Event {
        EventKind kind;
        std::uint64_t key;
        std::shared_ptr<Collider> a;
        std::shared_ptr<Collider> b;
    };

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<Entry> entries;
    std::vector<int> freeSlots;
    std::vector<std::weak_ptr<Component>> bodies;
    std::map<std::uint64_t, Pair> pairs;
    std::unordered_map<const ClassInfo*,
                       std::unordered_map<std::string, std::vector<const ClassInfo::Method*>>>
        methods;

    void Free(int slot)
    {
        auto& entry = entries[static_cast<std::size_t>(slot)];
        if (!entry.used) {
            return;
        }
        world.removeCollisionObject(entry.object.get());
        entry = Entry{};
        freeSlots.push_back(slot);
    }

    // Places every collider where its object is now; drops entries whose collider died
    // without leaving.
    void SyncAll()
    {
        for (std::size_t slot = 0; slot < entries.size(); ++slot) {
            auto& entry = entries[slot];
            if (!entry.used) {
                continue;
            }
            auto collider = LockCollider(entry.collider);
            if (!collider) {
                Free(static_cast<int>(slot));
                continue;
            }
            Sync(entry, *collider);
        }
    }

    void Sync(Entry& entry, const Collider& collider)
    {
        const ColliderShape shape = collider.WorldShape();
        if (!SameDimensions(shape, entry.dimensions) || !entry.shape) {
            world.removeCollisionObject(entry.object.get());
            entry.shape = MakeShape(shape);
            entry.object->setCollisionShape(entry.shape.get());
            world.addCollisionObject(entry.object.get());
        }
        entry.dimensions = shape;
        entry.object->setWorldTransform(ToBullet(shape.center, shape.rotation));
        if (auto object = collider.GetObject().TryLock()) {
            entry.body = object->GetComponentInParent<RigidBody>().Weak();
        }
    }

    const std::vector<const ClassInfo::Method*>& MethodsNamed(const ClassInfo& type, std::string_view name)
    {
        auto& byName = methods[&type];
        auto found = byName.find(std::string(name));
        if (found == byName.end()) {
            found = byName.emplace(std::string(name), type.FindMethods(name)).first;
        }
        return found->second;
    }

    // Calls the method of this name on every component of `side`'s object that has
    // one taking a collider.
    void Deliver(const Collider& side, const std::shared_ptr<Collider>& other, std::string_view method)
    {
        auto object = side.GetObject().TryLock();
        if (!object || object->IsDestroyed()) {
            return;
        }
        const Value argument{Ref<Collider>(other)};
        const std::span<const Value> arguments(&argument, 1);
        for (const auto& component : std::vector<std::shared_ptr<Component>>(object->ComponentsOwned())) {
            if (component->IsDestroyed()) {
                continue;
            }
            for (const auto* entry : MethodsNamed(component->GetClass(), method)) {
                if (entry->parameters.size() != 1 || !entry->fits(arguments)) {
                    continue;
                }
                std::string error;
                RunGuarded(component->GetClass().Name(), method,
                           [&] { entry->invoke(*component, arguments, error); });
                break;
            }
        }
    }

    void DeliverBoth(const Event& event, std::string_view method)
    {
        Deliver(*event.a, event.b, method);
        if (IsLive(*event.a) && IsLive(*event.b)) {
            Deliver(*event.b, event.a, method);
        }
    }

    std::map<std::uint64_t, Event> FindOverlaps()
    {
        world.performDiscreteCollisionDetection();
        std::map<std::uint64_t, Event> found;
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            bool touching = false;
            for (int j = 0; j < manifold->getNumContacts() && !touching; ++j) {
                touching = manifold->getContactPoint(j).getDistance() < 0.0f;
            }
            if (!touching) {
                continue;
            }
            const auto& first = entries[static_cast<std::size_t>(manifold->getBody0()->getUserIndex())];
            const auto& second = entries[static_cast<std::size_t>(manifold->getBody1()->getUserIndex())];
            auto a = LockCollider(first.collider);
            auto b = LockCollider(second.collider);
            if (!a || !b || (!a->IsTrigger() && !b->IsTrigger())) {
                continue;
            }
            const auto bodyA = first.body.lock();
            if (bodyA && bodyA == second.body.lock()) {
                continue;
            }
            if (a->InstanceId() > b->InstanceId()) {
                std::swap(a, b);
            }
            const auto key = PairKey(a->InstanceId(), b->InstanceId());
            found.emplace(key, Event{EventKind::Stay, key, std::move(a), std::move(b)});
        }
        return found;
    }

    // The step's reports, in pair order; a pair re-entered under a new enable count
    // leaves before it enters again.
    std::vector<Event> CollectEvents()
    {
        auto overlaps = FindOverlaps();
        std::vector<Event> events;
        auto current = overlaps.begin();
        auto previous = pairs.begin();
        while (current != overlaps.end() || previous != pairs.end()) {
            if (current == overlaps.end() || (previous != pairs.end() && previous->first < current->first)) {
                events.push_back({EventKind::Exit, previous->first, LockCollider(previous->second.a),
                                  LockCollider(previous->second.b)});
                ++previous;
                continue;
            }
            Event event = current->second;
            if (previous != pairs.end() && previous->first == current->first) {
                const auto& pair = previous->second;
                if (pair.countA != event.a->EnableCount() || pair.countB != event.b->EnableCount()) {
                    events.push_back({EventKind::Exit, event.key, event.a, event.b});
                    event.kind = EventKind::Enter;
                }
                ++previous;
            } else {
                event.kind = EventKind::Enter;
            }
            events.push_back(std::move(event));
            ++current;
        }
        return events;
    }

    void Dispatch(const Event& event)
    {
        const bool live = event.a && event.b && IsLive(*event.a) && IsLive(*event.b);
        if (event.kind == EventKind::Exit) {
            pairs.erase(event.key);
            if (live) {
                DeliverBoth(event, "OnTriggerExit");
            }
            return;
        }
        // A handler earlier in this step may have switched a collider off (and on):
        // the next step sees the change.
        if (!live || !event.a->IsActiveAndEnabled() || !event.b->IsActiveAndEnabled() ||
            event.a->m_slot < 0 || event.b->m_slot < 0) {
            return;
        }
        if (event.kind == EventKind::Enter) {
            pairs[event.key] = Pair{event.a, event.b, event.a->EnableCount(), event.b->EnableCount()};
            DeliverBoth(event, "OnTriggerEnter");
            return;
        }
        const auto& pair = pairs[event.key];
        if (pair.countA != event.a->EnableCount() || pair.countB != event.b->EnableCount()) {
            return;
        }
        DeliverBoth(event, "OnTriggerStay");
    }

    void IntegrateBodies(float seconds)
    {
        std::erase_if(bodies, [](const std::weak_ptr<Component>& weak) { return weak.expired(); });
        for (const auto& weak : std::vector<std::weak_ptr<Component>>(bodies)) {
            auto body = std::static_pointer_cast<RigidBody>(weak.lock());
            if (body && body->IsActiveAndEnabled()) {
                body->Integrate(seconds);
            }
        }
    }
};

PhysicsWorld& PhysicsWorld::Get()
{
    // Never destroyed: colliders may outlive the end of main.
    static auto* instance = new PhysicsWorld();
    return *instance;
}

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>())
{
    World::AddPhaseHook(FramePhase::FixedStep, [] { Get().FixedStep(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider)
{
    auto& impl = *m_impl;
    if (collider.m_slot >= 0) {
        return;
    }
    int slot = 0;
    if (impl.freeSlots.empty()) {
        slot = static_cast<int>(impl.entries.size());
        impl.entries.emplace_back();
    } else {
        slot = impl.freeSlots.back();
        impl.freeSlots.pop_back();
    }
    auto& entry = impl.entries[static_cast<std::size_t>(slot)];
    entry.used = true;
    entry.collider = collider.weak_from_this();
    entry.object = std::make_unique<btCollisionObject>();
    entry.object->setUserIndex(slot);
    collider.m_slot = slot;
    impl.Sync(entry, collider);
}

void PhysicsWorld::Remove(Collider& collider)
{
    if (collider.m_slot < 0) {
        return;
    }
    m_impl->Free(collider.m_slot);
    collider.m_slot = -1;
}

void PhysicsWorld::AddBody(RigidBody& body)
{
    m_impl->bodies.push_back(body.weak_from_this());
}

void PhysicsWorld::FixedStep()
{
    auto& impl = *m_impl;
    impl.IntegrateBodies(Time::FixedDelta());
    impl.SyncAll();
    for (const auto& event : impl.CollectEvents()) {
        impl.Dispatch(event);
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                const LayerMask& mask)
{
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    const float reach = std::min(maxDistance, 1.0e6f);
    const glm::vec3 end = origin + direction / length * reach;

    struct MaskedClosest : btCollisionWorld::ClosestRayResultCallback {
        MaskedClosest(const btVector3& from, const btVector3& to, Impl& impl, const LayerMask& mask)
            : ClosestRayResultCallback(from, to), impl(impl), mask(mask)
        {
        }
        bool needsCollision(btBroadphaseProxy* proxy) const override
        {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const auto& entry = impl.entries[static_cast<std::size_t>(object->getUserIndex())];
            auto collider = LockCollider(entry.collider);
            auto owner = collider ? collider->GetObject().TryLock() : nullptr;
            return owner && mask.Contains(owner->Layer());
        }
        Impl& impl;
        const LayerMask& mask;
    };

    auto& impl = *m_impl;
    impl.SyncAll();
    MaskedClosest callback(ToBullet(origin), ToBullet(end), impl, mask);
    impl.world.rayTest(ToBullet(origin), ToBullet(end), callback);
    if (!callback.hasHit()) {
        return std::nullopt;
    }
    const auto& entry = impl.entries[static_cast<std::size_t>(callback.m_collisionObject->getUserIndex())];
    RaycastHit hit;
    hit.collider = Ref<Collider>(LockCollider(entry.collider));
    hit.point = FromBullet(callback.m_hitPointWorld);
    hit.normal = FromBullet(callback.m_hitNormalWorld);
    hit.distance = callback.m_closestHitFraction * reach;
    return hit;
}

std::optional<RaycastHit> PhysicsWorld::RaycastOne(const Collider& collider, glm::vec3 origin,
                                                   glm::vec3 direction, float maxDistance)
{
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    const float reach = std::min(maxDistance, 1.0e6f);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction / length * reach);
    const ColliderShape shape = collider.WorldShape();
    auto bulletShape = MakeShape(shape);
    btCollisionObject object;
    object.setCollisionShape(bulletShape.get());
    const btTransform placement = ToBullet(shape.center, shape.rotation);
    object.setWorldTransform(placement);
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &object, bulletShape.get(),
                                    placement, callback);
    if (!callback.hasHit()) {
        return std::nullopt;
    }
    RaycastHit hit;
    hit.collider = collider.SelfAs<Collider>();
    hit.point = FromBullet(callback.m_hitPointWorld);
    hit.normal = FromBullet(callback.m_hitNormalWorld);
    hit.distance = callback.m_closestHitFraction * reach;
    return hit;
}

} // namespace engine
