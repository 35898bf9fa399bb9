/*
 * Plays one clip at a time by name, keeping a time and speed for each clip in m_states, parallel
 * to m_clips. Play only selects the clip; Advance moves its time, samples it and writes the bones.
 * Name lookups go through IndexOf, which first brings the two lists to the same size.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPass.h"
#include "engine/scene/Object.h"

namespace engine {

// Every clip starts over with a default state, so earlier times and speeds are lost.
void ClipPlayer::SetClips(std::vector<Shared<AnimationClip>> clips)
{
    m_clips = std::move(clips);
    m_states.assign(m_clips.size(), ClipState{});
    m_playing = -1;
    m_needsBind = true;
}

bool ClipPlayer::HasClip(std::string_view name) const
{
    return IndexOf(name) >= 0;
}

void ClipPlayer::SetSpeed(std::string_view name, float speed)
{
    const int index = IndexOf(name);
    if (index >= 0) {
        m_states[static_cast<std::size_t>(index)].speed = speed;
    }
}

float ClipPlayer::Speed(std::string_view name) const
{
    const int index = IndexOf(name);
    return index < 0 ? 0.0f : m_states[static_cast<std::size_t>(index)].speed;
}

// An unknown name returns false and leaves the present clip playing.
bool ClipPlayer::Play(std::string_view name)
{
    const int index = IndexOf(name);
    if (index < 0) {
        return false;
    }
    const auto& clip = *m_clips[static_cast<std::size_t>(index)];
    auto& state = m_states[static_cast<std::size_t>(index)];
    // Only a finished clip starts from 0 again; one stopped halfway resumes where it was.
    if (!clip.IsLooping() && state.time >= clip.Length()) {
        state.time = 0.0f;
    }
    m_playing = index;
    return true;
}

bool ClipPlayer::Play()
{
    if (!m_clip.empty()) {
        return Play(m_clip);
    }
    return !m_clips.empty() && m_clips.front() && Play(m_clips.front()->Name());
}

// The clip's time is kept, so Play can go on from it.
void ClipPlayer::Stop()
{
    m_playing = -1;
}

void ClipPlayer::Rewind()
{
    Sync();
    for (auto& state : m_states) {
        state.time = 0.0f;
    }
}

bool ClipPlayer::IsPlaying() const
{
    return m_playing >= 0;
}

// Gives 0 when nothing plays, which includes a clip that has just run to its end.
float ClipPlayer::NormalizedTime() const
{
    if (m_playing < 0) {
        return 0.0f;
    }
    const float length = m_clips[static_cast<std::size_t>(m_playing)]->Length();
    return length > 0.0f ? m_states[static_cast<std::size_t>(m_playing)].time / length : 1.0f;
}

void ClipPlayer::OnCreate()
{
    Sync();
    AnimationPass::Add(*this);
}

void ClipPlayer::OnEnable()
{
    if (m_playOnEnable) {
        Play();
    }
}

void ClipPlayer::Advance(float seconds)
{
    if (m_playing < 0) {
        return;
    }
    auto object = GetObject().Lock();
    if (m_needsBind || m_bones.HasLostBones()) {
        m_bones.Bind(*object, m_clips);
        m_needsBind = false;
    }
    const auto& clip = *m_clips[static_cast<std::size_t>(m_playing)];
    auto& state = m_states[static_cast<std::size_t>(m_playing)];
    const float length = clip.Length();
    state.time = std::max(state.time + seconds * state.speed, 0.0f);
    // The index is saved because the end of the clip clears m_playing, and the last frame must
    // still be sampled.
    const int sampled = m_playing;
    if (!clip.IsLooping() && state.time >= length) {
        state.time = length;
        m_playing = -1;
    } else if (clip.IsLooping() && length > 0.0f) {
        // The remainder carries over: in a 2 second clip, 1.9 plus 0.3 continues at 0.2.
        state.time = std::fmod(state.time, length);
    }
    // Only the playing clip moves anything: what other clips left stays as it is.
    auto pose = m_bones.CurrentPose();
    // Starts from the current pose, not the rest pose, so tracks this clip lacks are written back
    // unchanged.
    m_bones.Sample(sampled, state.time, pose);
    m_bones.Apply(pose);
}

int ClipPlayer::IndexOf(std::string_view name) const
{
    Sync();
    for (std::size_t i = 0; i < m_clips.size(); ++i) {
        if (m_clips[i] && m_clips[i]->Name() == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Resizing keeps the states already there and gives added clips a default one.
void ClipPlayer::Sync() const
{
    if (m_states.size() != m_clips.size()) {
        m_states.resize(m_clips.size());
    }
}

} // namespace engine

// Times and speeds are not among the described fields; Sync creates them once the clips are in
// place.
ENGINE_DESCRIBE(engine::ClipPlayer, FIELD(m_clips), FIELD(m_clip), FIELD(m_playOnEnable))
