/*
 * Works out clip lengths and bone ids, and delivers clip events to components by method name.
 * SendEvent offers an event to the components of an object in turn; for each one CallOne looks for
 * an overload the event can fill, with ArgumentFor choosing the argument by the parameter's type
 * name.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/animation/NameHash.h"
#include "engine/core/Guard.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// The event's argument for a parameter of this registry type name; none for a type
// that events cannot fill.
std::optional<Value> ArgumentFor(std::string_view typeName, const ClipEvent& event)
{
    if (typeName == "bool") {
        return Value(event.boolArg);
    }
    // Enums, bytes and longs share the integer argument, as the event has no field of their own.
    if (typeName == "int" || typeName == "enum" || typeName == "byte" || typeName == "long") {
        return Value(event.intArg);
    }
    if (typeName == "float" || typeName == "double") {
        return Value(event.floatArg);
    }
    if (typeName == "string") {
        return Value(event.stringArg);
    }
    if (typeName == "Object") {
        return Value(event.objectArg);
    }
    return std::nullopt;
}

// Calls the first overload that the event can fill; false when there is none.
bool CallOne(Component& component, const ClipEvent& event)
{
    const auto& type = component.GetClass();
    for (const auto* method : type.FindMethods(event.method)) {
        std::vector<Value> args;
        if (method->parameters.size() == 1) {
            auto argument = ArgumentFor(method->parameters.front().TypeName(), event);
            // A type without an argument rules out this overload only; the search goes on with the
            // next.
            if (!argument) {
                continue;
            }
            args.push_back(std::move(*argument));
        } else if (!method->parameters.empty()) {
            continue;
        }
        // The type name alone does not settle it: the method itself must also accept the argument
        // list, which is empty for a method without parameters.
        if (!method->fits(args)) {
            continue;
        }
        std::string error;
        RunGuarded(type.Name(), event.method, [&] { method->invoke(component, args, error); });
        return true;
    }
    return false;
}

} // namespace

std::int32_t BoneTrack::LookupHash() const
{
    // An empty path falls back to the stored id, whose default of 0 means the animated object.
    if (bone.empty()) {
        return boneHash;
    }
    const auto slash = bone.find_last_of('/');
    // Only the last name is hashed: "hips/spine/head" and "head" give the same id.
    return NameHash(slash == std::string::npos ? std::string_view(bone)
                                               : std::string_view(bone).substr(slash + 1));
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : m_name(std::move(name)), m_length(length), m_loop(loop)
{
}

float AnimationClip::Length() const
{
    // Zero or a negative length counts as not set. Curves ending at 1.2 and an event at 1.5 then
    // give 1.5; a clip with neither gives 0.
    if (m_length > 0.0f) {
        return m_length;
    }
    float end = 0.0f;
    for (const auto& track : m_tracks) {
        end = std::max({end, track.position.EndTime(), track.rotation.EndTime(), track.scale.EndTime()});
    }
    for (const auto& event : m_events) {
        end = std::max(end, event.time);
    }
    return end;
}

bool SendEvent(Object& receiver, const ClipEvent& event)
{
    bool taken = false;
    for (const auto& handle : receiver.AllComponents()) {
        // A handler called earlier in this loop may have destroyed a later component, so each is
        // checked just before its turn.
        auto component = handle.TryLock();
        if (component && !component->IsDestroyed() && CallOne(*component, event)) {
            taken = true;
        }
    }
    return taken;
}

} // namespace engine

ENGINE_DESCRIBE(engine::BoneTrack, FIELD(bone), FIELD(boneHash), FIELD(position), FIELD(rotation),
                FIELD(scale))
ENGINE_DESCRIBE(engine::ClipEvent, FIELD(time), FIELD(method), FIELD(intArg), FIELD(floatArg), FIELD(boolArg),
                FIELD(stringArg), FIELD(objectArg))
ENGINE_DESCRIBE(engine::AnimationClip, FIELD(m_name), FIELD(m_length), FIELD(m_loop), FIELD(m_tracks),
                FIELD(m_events))
