/*
 * Mirrors the colliders in a Bullet collision world and draws trigger reports and ray hits from
 * it. Each fixed step integrates the bodies, places the colliders, compares the overlaps found now
 * with the pairs remembered from earlier steps, and calls the exit, enter and stay methods on both
 * sides. Bullet supplies the broad phase and the ray tests, while ShapesOverlap decides whether
 * two volumes meet. A collider's slot is its index in the entry table and is also stored on its
 * Bullet object, so a ray hit or a candidate pair leads back to its collider.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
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
#include "engine/physics/Overlap.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Lower bound for radii and box half extents, so a volume scaled down to zero still gives Bullet a
// shape with some size.
constexpr float kSmallest = 1e-4f;

btVector3 ToBullet(glm::vec3 v)
{
    return {v.x, v.y, v.z};
}

glm::vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

// Bullet's quaternion takes w last while glm's constructor takes it first, so the parts are passed
// by name.
btTransform ToBullet(glm::vec3 position, glm::quat rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

// Spheres and capsules take their radius from halfExtents.x alone. A capsule's length runs between
// the centres of its caps, so radius 0.5 and length 1 make a capsule 2 units long. An axis other
// than 0 or 2 gives the one along Y.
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

// Compares only what the Bullet shape is built from. Centre and rotation are left out, because a
// move needs no new shape.
bool SameDimensions(const ColliderShape& a, const ColliderShape& b)
{
    return a.kind == b.kind && a.halfExtents == b.halfExtents && a.cylinderLength == b.cylinderLength &&
           a.axis == b.axis;
}

// Pairs are keyed by their two instance ids, lower first, which is also the order in
// which a step reports them.
std::uint64_t PairKey(int a, int b)
{
    // Ids 7 and 3 give low 3 and high 7 in either argument order, so both calls yield 3 * 2^32 +
    // 7. Going through 32 unsigned bits keeps a negative id from spreading its sign bits over the
    // other half.
    const auto low = static_cast<std::uint32_t>(std::min(a, b));
    const auto high = static_cast<std::uint32_t>(std::max(a, b));
    return (static_cast<std::uint64_t>(low) << 32) | high;
}

// Holding a shared pointer keeps a collider in memory but not in play, so its own destroyed mark
// and that of its object are both asked.
bool IsLive(const Collider& collider)
{
    if (collider.IsDestroyed()) {
        return false;
    }
    auto object = collider.GetObject().TryLock();
    return object && !object->IsDestroyed();
}

// The unchecked cast relies on the weak pointers passed here having been taken from colliders, as
// Add and Dispatch do. Gives null once the collider has expired.
std::shared_ptr<Collider> LockCollider(const std::weak_ptr<Component>& weak)
{
    return std::static_pointer_cast<Collider>(weak.lock());
}

} // namespace

struct PhysicsWorld::Impl {
    // One slot of the collider table. It owns the Bullet object and shape while the collision
    // world holds plain pointers to them, so the object must leave the world before the entry is
    // reset.
    struct Entry {
        std::weak_ptr<Component> collider;
        std::unique_ptr<btCollisionObject> object;
        std::unique_ptr<btCollisionShape> shape;
        // The volume at the last placement. The exact overlap test reads it, and Sync compares
        // against it to see whether the Bullet shape must be rebuilt.
        ColliderShape dimensions;
        // Colliders of one rigid body never overlap each other.
        std::weak_ptr<Component> body;
        bool used = false;
    };

    // An overlap that has been entered and not yet left. The counts are the enable counts at the
    // moment of entering, so a collider switched off and on between two steps is noticed even if
    // the volumes never parted.
    struct Pair {
        std::weak_ptr<Component> a;
        std::weak_ptr<Component> b;
        std::uint32_t countA = 0;
        std::uint32_t countB = 0;
    };

    // The values double as indexes into the per-class method arrays, so they must stay 0, 1 and 2.
    enum class EventKind : std::uint8_t { Exit, Enter, Stay };

    // Strong references keep the colliders in memory until the step's reports are through, even if
    // a handler destroys one. In an exit either side may be null, when its collider has already
    // expired.
    struct Event {
        EventKind kind;
        std::uint64_t key;
        std::shared_ptr<Collider> a;
        std::shared_ptr<Collider> b;
    };

    // The collision world is built on pointers to this member and the next two, so they must stay
    // declared before it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<Entry> entries;
    // Slots given up by Free. They are reused instead of erased from the table, since erasing
    // would shift the indexes other colliders hold.
    std::vector<int> freeSlots;
    std::vector<std::weak_ptr<Component>> bodies;
    // Sorted by key like the result of FindOverlaps, which lets CollectEvents walk the two side by
    // side.
    std::map<std::uint64_t, Pair> pairs;
    // Per class, its methods of each report's name (in EventKind's order), found once.
    std::unordered_map<const ClassInfo*, std::array<std::vector<const ClassInfo::Method*>, 3>> methods;

    // The object is taken out of the collision world first, because resetting the entry deletes
    // what the world points to. The collider's own m_slot is not touched: Remove resets it, and in
    // SyncAll the collider no longer exists.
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

    // Brings one entry up to date with its collider. A plain move only sets the transform; the
    // Bullet shape is rebuilt when the dimensions differ or none exists yet.
    void Sync(Entry& entry, const Collider& collider)
    {
        const ColliderShape shape = collider.WorldShape();
        if (!SameDimensions(shape, entry.dimensions) || !entry.shape) {
            // The object is out of the world while its shape is swapped: the assignment below
            // deletes the old shape, and adding the object again gives it a fresh broad phase
            // entry.
            world.removeCollisionObject(entry.object.get());
            entry.shape = MakeShape(shape);
            entry.object->setCollisionShape(entry.shape.get());
            world.addCollisionObject(entry.object.get());
        }
        entry.dimensions = shape;
        entry.object->setWorldTransform(ToBullet(shape.center, shape.rotation));
        // The body is looked up at each placement, so a rigid body added to a parent later, or a
        // change of parent, is picked up by the next one.
        if (auto object = collider.GetObject().TryLock()) {
            entry.body = object->GetComponentInParent<RigidBody>().Weak();
        }
        entry.object->setUserIndex2(collider.IsTrigger() ? 1 : 0);
        entry.object->setUserPointer(entry.body.lock().get());
    }

    static std::string_view MethodName(EventKind kind)
    {
        switch (kind) {
        case EventKind::Exit:
            return "OnTriggerExit";
        case EventKind::Enter:
            return "OnTriggerEnter";
        case EventKind::Stay:
            break;
        }
        return "OnTriggerStay";
    }

    // The first request for a class fills all three kinds. An unordered_map leaves its elements in
    // place when it grows, so the returned reference stays valid while Deliver looks up further
    // classes and keeps pointers to earlier results.
    const std::vector<const ClassInfo::Method*>& MethodsFor(const ClassInfo& type, EventKind kind)
    {
        auto found = methods.find(&type);
        if (found == methods.end()) {
            std::array<std::vector<const ClassInfo::Method*>, 3> byKind;
            for (const auto each : {EventKind::Exit, EventKind::Enter, EventKind::Stay}) {
                byKind[static_cast<std::size_t>(each)] = type.FindMethods(MethodName(each));
            }
            found = methods.emplace(&type, std::move(byKind)).first;
        }
        return found->second[static_cast<std::size_t>(kind)];
    }

    // Calls the report's method on every component of `side`'s object that has one
    // taking a collider.
    void Deliver(const Collider& side, const std::shared_ptr<Collider>& other, EventKind kind)
    {
        auto object = side.GetObject().TryLock();
        if (!object || object->IsDestroyed()) {
            return;
        }
        // The listeners as they are now: a handler may add or remove components.
        std::vector<std::pair<std::shared_ptr<Component>, const std::vector<const ClassInfo::Method*>*>>
            listeners;
        for (const auto& component : object->ComponentsOwned()) {
            const auto& found = MethodsFor(component->GetClass(), kind);
            if (!found.empty()) {
                listeners.emplace_back(component, &found);
            }
        }
        if (listeners.empty()) {
            return;
        }
        const Value argument{Ref<Collider>(other)};
        const std::span<const Value> arguments(&argument, 1);
        for (const auto& [component, found] : listeners) {
            // An earlier listener may have destroyed this one. The list keeps it in memory, but it
            // is no longer called.
            if (component->IsDestroyed()) {
                continue;
            }
            for (const auto* entry : *found) {
                // Methods of the same name with another number of parameters are passed over
                // without ending the search.
                if (entry->parameters.size() != 1) {
                    continue;
                }
                // The call converts its argument once and declines when it does not fit,
                // so the next method of the name is tried; one that ran, or threw, ends it.
                bool ran = true;
                std::string error;
                RunGuarded(component->GetClass().Name(), MethodName(kind),
                           [&] { ran = entry->invoke(*component, arguments, error); });
                if (ran) {
                    break;
                }
            }
        }
    }

    // The side with the lower instance id hears first. Its handlers may destroy either collider,
    // so both are checked again before the other side is told.
    void DeliverBoth(const Event& event, EventKind kind)
    {
        Deliver(*event.a, event.b, kind);
        if (IsLive(*event.a) && IsLive(*event.b)) {
            Deliver(*event.b, event.a, kind);
        }
    }

    // Only overlaps with a trigger are reported, and never between colliders of one
    // body, so the other pairs the broad phase finds are left out before their volumes
    // are compared. Each collision object carries its collider's trigger flag (user
    // index 2) and its body (user pointer), set at every step's placement.
    static bool MayReport(const btCollisionObject& a, const btCollisionObject& b)
    {
        if (a.getUserIndex2() == 0 && b.getUserIndex2() == 0) {
            return false;
        }
        // Two colliders without a body both carry null and may still report, so equal pointers
        // rule a pair out only when they are set.
        const void* body = a.getUserPointer();
        return !body || body != b.getUserPointer();
    }

    // The pairs whose volumes overlap now. The broad phase pairs the volumes whose
    // bounds meet; the exact test runs only on those that may report.
    std::map<std::uint64_t, Event> FindOverlaps()
    {
        // The bounds must be refreshed after the placement and before the pairing, or the pairs
        // would follow where the colliders used to be.
        world.updateAabbs();
        world.computeOverlappingPairs();
        std::map<std::uint64_t, Event> found;
        const auto& candidates = world.getPairCache()->getOverlappingPairArray();
        for (int i = 0; i < candidates.size(); ++i) {
            const auto& candidate = candidates[i];
            const auto* objectA = static_cast<const btCollisionObject*>(candidate.m_pProxy0->m_clientObject);
            const auto* objectB = static_cast<const btCollisionObject*>(candidate.m_pProxy1->m_clientObject);
            if (!MayReport(*objectA, *objectB)) {
                continue;
            }
            const auto& first = entries[static_cast<std::size_t>(objectA->getUserIndex())];
            const auto& second = entries[static_cast<std::size_t>(objectB->getUserIndex())];
            if (!ShapesOverlap(first.dimensions, second.dimensions)) {
                continue;
            }
            auto a = LockCollider(first.collider);
            auto b = LockCollider(second.collider);
            // The marks on the Bullet objects served only as a quick filter. The final word on
            // trigger and body comes from the colliders and the locked body pointers.
            if (!a || !b || (!a->IsTrigger() && !b->IsTrigger())) {
                continue;
            }
            const auto bodyA = first.body.lock();
            if (bodyA && bodyA == second.body.lock()) {
                continue;
            }
            // The broad phase gives the two in no set order. Side a must be the same collider at
            // every step, because its enable count is compared with the stored countA.
            if (a->InstanceId() > b->InstanceId()) {
                std::swap(a, b);
            }
            const auto key = PairKey(a->InstanceId(), b->InstanceId());
            // Stay is provisional; CollectEvents changes it to Enter for a pair that was not there
            // before.
            found.emplace(key, Event{EventKind::Stay, key, std::move(a), std::move(b)});
        }
        return found;
    }

    // The step's reports, in pair order; a pair re-entered under a new enable count
    // leaves before it enters again.
    std::vector<Event> CollectEvents()
    {
        // Both maps are sorted by key, so one merge walk finds every difference. With pairs 1 and
        // 2 remembered and 2 and 3 overlapping now, and the enable counts unchanged, it yields
        // exit 1, stay 2, enter 3. The remembered pairs are only read here; Dispatch changes them.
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

    // Checks a report again at the moment of delivery and records its effect in `pairs` before any
    // handler hears of it.
    void Dispatch(const Event& event)
    {
        const bool live = event.a && event.b && IsLive(*event.a) && IsLive(*event.b);
        if (event.kind == EventKind::Exit) {
            // The pair is forgotten even when a side is dead; otherwise the same exit would be
            // collected again at every step.
            pairs.erase(event.key);
            if (live) {
                DeliverBoth(event, EventKind::Exit);
            }
            return;
        }
        // A handler earlier in this step may have switched a collider off (and on):
        // the next step sees the change.
        if (!live || !event.a->IsActiveAndEnabled() || !event.b->IsActiveAndEnabled() ||
            event.a->m_slot < 0 || event.b->m_slot < 0) {
            // A skipped enter leaves no record in `pairs`, so if the two still overlap at the next
            // step it is found as an enter once more.
            return;
        }
        if (event.kind == EventKind::Enter) {
            pairs[event.key] = Pair{event.a, event.b, event.a->EnableCount(), event.b->EnableCount()};
            DeliverBoth(event, EventKind::Enter);
            return;
        }
        const auto& pair = pairs[event.key];
        // The stored counts are left as they are, so if the pair still overlaps, the next step
        // finds the difference and reports an exit followed by an enter.
        if (pair.countA != event.a->EnableCount() || pair.countB != event.b->EnableCount()) {
            return;
        }
        DeliverBoth(event, EventKind::Stay);
    }

    void IntegrateBodies(float seconds)
    {
        // AddBody has no counterpart that removes, so expired bodies are dropped here. Disabled
        // ones stay listed and are passed over.
        std::erase_if(bodies, [](const std::weak_ptr<Component>& weak) { return weak.expired(); });
        // Walks a copy, so a body added during the loop cannot invalidate the iteration. It takes
        // part from the next step on.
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

// Defaulted here, where Impl is complete, because the unique_ptr cannot delete a type that is only
// declared.
PhysicsWorld::~PhysicsWorld() = default;

// Gives the collider a slot, taking a freed one before growing the table, and places it at once. A
// collider that already has a slot is left as it is.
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
    // Must equal the index in `entries`, since ray hits and candidate pairs find their entry
    // through it.
    entry.object->setUserIndex(slot);
    collider.m_slot = slot;
    // The new entry has no shape yet, so Sync builds one and thereby puts the object into the
    // collision world.
    impl.Sync(entry, collider);
}

void PhysicsWorld::Remove(Collider& collider)
{
    if (collider.m_slot < 0) {
        return;
    }
    m_impl->Free(collider.m_slot);
    // The negative slot lets a later Add register the collider again and makes Dispatch drop enter
    // and stay reports still waiting for it.
    collider.m_slot = -1;
}

void PhysicsWorld::AddBody(RigidBody& body)
{
    m_impl->bodies.push_back(body.weak_from_this());
}

// Bodies move first so that the placement picks up their new positions, and the overlaps are then
// searched at those positions.
void PhysicsWorld::FixedStep()
{
    auto& impl = *m_impl;
    impl.IntegrateBodies(Time::FixedDelta());
    impl.SyncAll();
    // The whole list is gathered before the first handler runs, so handlers may add, remove or
    // move colliders without disturbing the walk.
    for (const auto& event : impl.CollectEvents()) {
        impl.Dispatch(event);
    }
}

// The direction may have any length, as it is normalised and stretched to the reach. Bullet
// answers with a fraction of that segment: reach 20 and fraction 0.25 give a distance of 5.
std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                const LayerMask& mask)
{
    const float length = glm::length(direction);
    // The negated comparisons also turn away a NaN length or distance, which would pass a plain
    // test for zero or less.
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    // Without the cap an infinite maxDistance would give an end point of infinite or NaN
    // coordinates.
    const float reach = std::min(maxDistance, 1.0e6f);
    const glm::vec3 end = origin + direction / length * reach;

    struct MaskedClosest : btCollisionWorld::ClosestRayResultCallback {
        MaskedClosest(const btVector3& from, const btVector3& to, Impl& impl, const LayerMask& mask)
            : ClosestRayResultCallback(from, to), impl(impl), mask(mask)
        {
        }
        // Bullet asks this before it tests an object's shape, so a collider on a layer outside the
        // mask cannot hide one behind it.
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

// Tests one collider without the shared collision world, using a Bullet object and shape made for
// this call. It therefore needs no slot, looks at no layer mask and takes the volume straight from
// WorldShape.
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
    // The ray's two ends are passed as transforms; a ray has no orientation, so their rotations
    // are identity.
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
