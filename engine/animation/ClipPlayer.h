#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/BoneBinding.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimationClip;

// Plays clips by name on the transforms below its object (or on the object itself),
// one at a time, without a state machine: effect hosts, props, missile carriers.
// Runs in the animation phase on scaled time. A clip that does not loop stops on its
// last pose. With `m_playOnEnable` the default clip (`m_clip`, else the first) starts
// each time the player is switched on.
class ClipPlayer : public Component {
    ENGINE_CLASS(ClipPlayer, Component)
public:
    const std::vector<Shared<AnimationClip>>& Clips() const { return m_clips; }
    void SetClips(std::vector<Shared<AnimationClip>> clips);
    bool HasClip(std::string_view name) const;

    // The speed of one clip (1 by default); nothing for an unknown name.
    void SetSpeed(std::string_view name, float speed);
    float Speed(std::string_view name) const;

    // Plays the named clip from where it stands (from the start once it has ended) and
    // stops every other. False, and nothing changes, for an unknown name.
    bool Play(std::string_view name);
    // Plays the default clip.
    bool Play();
    void Stop();
    // Puts every clip back to its start; what plays goes on playing.
    void Rewind();
    bool IsPlaying() const;
    // The playing clip's time over its length; 0 when nothing plays.
    float NormalizedTime() const;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    friend class AnimationPass;

    struct ClipState {
        float time = 0.0f;
        float speed = 1.0f;
    };

    void Advance(float seconds);
    int IndexOf(std::string_view name) const;
    // Keeps one state per clip when the clips were set as fields.
    void Sync() const;

    std::vector<Shared<AnimationClip>> m_clips;
    std::string m_clip;
    bool m_playOnEnable = true;

    mutable std::vector<ClipState> m_states;
    int m_playing = -1;
    BoneBinding m_bones;
    bool m_needsBind = true;
};

} // namespace engine
