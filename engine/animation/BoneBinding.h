#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"

namespace engine {

class AnimationClip;
class Object;

// A local placement of one bone.
struct BonePose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

using Pose = std::vector<BonePose>;

// The transforms that a set of clips moves below one object, with the placement each
// had when first bound (its rest pose). Channels that no clip of the set animates are
// never written, so code may move them freely.
class BoneBinding {
public:
    // Binds the tracks of `clips` below `root`. Bones bound before keep their rest pose,
    // so binding again after animating does not take the animated pose for rest.
    void Bind(Object& root, const std::vector<Shared<AnimationClip>>& clips);
    bool IsBound() const { return m_bound; }
    // True when a bound transform has been destroyed since.
    bool HasLostBones() const;

    // The rest pose of every bound bone.
    Pose RestPose() const;
    // The bones' placements as they are now.
    Pose CurrentPose() const;
    // Writes the clip's curves at `time` over `pose` (a rest or current pose). `clip`
    // is the index in the list given to Bind.
    void Sample(int clip, float time, Pose& pose) const;
    // Moves the bones to `pose`, only in the channels the clips animate.
    void Apply(const Pose& pose) const;

    // `from` blended towards `to` by `weight` (0 to 1): positions and scales linearly,
    // rotations along the shorter arc.
    static void Blend(Pose& from, const Pose& to, float weight);

private:
    struct Bone {
        Ref<Object> target;
        BonePose rest;
        // Which of position, rotation and scale some clip animates.
        std::uint8_t channels = 0;
    };

    std::vector<Bone> m_bones;
    // For each clip, the bone index of each of its tracks (-1: not found).
    std::vector<std::vector<int>> m_trackBones;
    std::vector<Shared<AnimationClip>> m_clips;
    bool m_bound = false;
};

} // namespace engine
