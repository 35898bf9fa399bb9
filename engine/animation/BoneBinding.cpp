/*
 * Bind turns the tracks of a clip list into indexes of bones, and the rest of the code works on
 * poses whose entries match m_bones one for one. A caller takes a rest or current pose, lets
 * Sample overwrite the animated parts, may Blend two of them, and hands the result to Apply, the
 * one step here that moves objects. Binding again can reorder the bones, so a pose must not be
 * kept across it.
 */
#include "engine/animation/BoneBinding.h"

#include <unordered_map>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/NameHash.h"
#include "engine/scene/Object.h"
#include "engine/scene/Rotation.h"

namespace engine {
namespace {

// One bit per channel, so that several tracks can be combined: position and rotation together give
// 3.
constexpr std::uint8_t kPosition = 1;
constexpr std::uint8_t kRotation = 2;
constexpr std::uint8_t kScale = 4;

using NameIndex = std::unordered_map<std::int32_t, Ref<Object>>;

// Every object below `object` by the id of its name, depth first; the first of a name
// wins. Inactive objects count: a bone switched off still holds its place.
void IndexNames(const Object& object, NameIndex& index)
{
    for (const auto& child : object.ChildrenOwned()) {
        index.try_emplace(NameHash(child->Name()), child->Self());
        IndexNames(*child, index);
    }
}

// A track with neither name nor hash moves the root itself, a name with a slash is searched as a
// path from the root, and anything else goes through the name index. The result is empty when
// nothing matches.
Ref<Object> FindBone(Object& root, const BoneTrack& track, const NameIndex& index)
{
    if (track.bone.empty() && track.boneHash == 0) {
        return root.Self();
    }
    if (track.bone.find('/') != std::string::npos) {
        return root.Find(track.bone);
    }
    const auto found = index.find(track.LookupHash());
    return found == index.end() ? Ref<Object>() : found->second;
}

std::uint8_t ChannelsOf(const BoneTrack& track)
{
    std::uint8_t channels = 0;
    channels |= track.position.IsAnimated() ? kPosition : 0;
    channels |= track.rotation.IsAnimated() ? kRotation : 0;
    channels |= track.scale.IsAnimated() ? kScale : 0;
    return channels;
}

// Tells Sample whether the curves alone give the whole rotation, with no axis left to the base
// value.
bool AllKeyed(const CurveXYZ& curves)
{
    return !curves.x.IsEmpty() && !curves.y.IsEmpty() && !curves.z.IsEmpty();
}

} // namespace

void BoneBinding::Bind(Object& root, const std::vector<Shared<AnimationClip>>& clips)
{
    // The old bones are set aside first because their rest poses are looked up again below.
    auto previous = std::move(m_bones);
    m_bones.clear();
    m_trackBones.clear();
    m_clips = clips;

    NameIndex index;
    IndexNames(root, index);
    auto boneIndexOf = [&](const Ref<Object>& target) {
        // Bones are matched by object identity, so tracks from different clips that move one
        // object share a single entry and a single rest pose.
        const Object* raw = target.TryLock().get();
        for (std::size_t i = 0; i < m_bones.size(); ++i) {
            if (m_bones[i].target.TryLock().get() == raw) {
                return static_cast<int>(i);
            }
        }
        Bone bone;
        bone.target = target;
        bone.rest = {target->LocalPosition(), target->LocalRotation(), target->LocalScale()};
        // The placement just read may already be animated; for a bone known from the last binding,
        // the older rest pose replaces it.
        for (const auto& old : previous) {
            if (old.target.TryLock().get() == raw) {
                bone.rest = old.rest;
            }
        }
        m_bones.push_back(bone);
        return static_cast<int>(m_bones.size() - 1);
    };

    for (const auto& clip : m_clips) {
        // A null clip still gets an empty list, which keeps m_trackBones in step with the clip
        // indexes.
        auto& slots = m_trackBones.emplace_back();
        if (!clip) {
            continue;
        }
        for (const auto& track : clip->Tracks()) {
            const auto target = FindBone(root, track, index);
            const int slot = target ? boneIndexOf(target) : -1;
            if (slot >= 0) {
                // Channels gather over all clips: if one clip moves a bone and another turns it,
                // Apply writes both whichever is playing.
                m_bones[static_cast<std::size_t>(slot)].channels |= ChannelsOf(track);
            }
            // Unfound tracks are stored as -1 rather than skipped, because Sample pairs slots with
            // tracks by position.
            slots.push_back(slot);
        }
    }
    m_bound = true;
}

bool BoneBinding::HasLostBones() const
{
    for (const auto& bone : m_bones) {
        if (!bone.target) {
            return true;
        }
    }
    return false;
}

Pose BoneBinding::RestPose() const
{
    Pose pose;
    pose.reserve(m_bones.size());
    for (const auto& bone : m_bones) {
        pose.push_back(bone.rest);
    }
    return pose;
}

Pose BoneBinding::CurrentPose() const
{
    Pose pose;
    pose.reserve(m_bones.size());
    for (const auto& bone : m_bones) {
        auto target = bone.target.TryLock();
        // A destroyed bone contributes its rest pose, so the later entries keep their indexes.
        pose.push_back(target
                           ? BonePose{target->LocalPosition(), target->LocalRotation(), target->LocalScale()}
                           : bone.rest);
    }
    return pose;
}

// Needs a pose from this binding, as slots index it directly. An unknown or null clip leaves it
// untouched.
void BoneBinding::Sample(int clip, float time, Pose& pose) const
{
    if (clip < 0 || static_cast<std::size_t>(clip) >= m_clips.size() ||
        !m_clips[static_cast<std::size_t>(clip)]) {
        return;
    }
    const auto& tracks = m_clips[static_cast<std::size_t>(clip)]->Tracks();
    const auto& slots = m_trackBones[static_cast<std::size_t>(clip)];
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (slots[i] < 0) {
            continue;
        }
        const auto& track = tracks[i];
        auto& out = pose[static_cast<std::size_t>(slots[i])];
        if (track.position.IsAnimated()) {
            out.position = track.position.Evaluate(time, out.position);
        }
        if (track.rotation.IsAnimated()) {
            // Rotation curves are Euler angles, so the pose's quaternion is converted to serve as
            // the base for axes without keys. When all three axes have keys the base does not
            // matter and the conversion is spared.
            const glm::vec3 base =
                AllKeyed(track.rotation) ? glm::vec3(0.0f) : EulerFromRotation(out.rotation);
            out.rotation = RotationFromEuler(track.rotation.Evaluate(time, base));
        }
        if (track.scale.IsAnimated()) {
            out.scale = track.scale.Evaluate(time, out.scale);
        }
    }
}

void BoneBinding::Apply(const Pose& pose) const
{
    for (std::size_t i = 0; i < m_bones.size() && i < pose.size(); ++i) {
        const auto& bone = m_bones[i];
        auto target = bone.target.TryLock();
        // Bones destroyed since binding are passed over; the others still move.
        if (!target) {
            continue;
        }
        if (bone.channels & kPosition) {
            target->SetLocalPosition(pose[i].position);
        }
        if (bone.channels & kRotation) {
            target->SetLocalRotation(pose[i].rotation);
        }
        if (bone.channels & kScale) {
            target->SetLocalScale(pose[i].scale);
        }
    }
}

// Changes `from` in place, up to the shorter of the two poses. A weight of 0.25 takes a position
// from 0 to 1 on the way to 4.
void BoneBinding::Blend(Pose& from, const Pose& to, float weight)
{
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        from[i].position = glm::mix(from[i].position, to[i].position, weight);
        from[i].rotation = glm::slerp(from[i].rotation, to[i].rotation, weight);
        from[i].scale = glm::mix(from[i].scale, to[i].scale, weight);
    }
}

} // namespace engine
