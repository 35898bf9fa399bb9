#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioClip;

// Plays a clip, at its object's position when spatial. A source that plays on create
// starts before its first frame unless it was switched off by then; switching it off
// stops it. Without a sound device everything works and nothing is heard.
class AudioSource : public Component {
    ENGINE_CLASS(AudioSource, Component)
public:
    AudioSource();
    ~AudioSource() override;

    const Shared<AudioClip>& Clip() const { return m_clip; }
    // Changing the clip stops the sound.
    void SetClip(Shared<AudioClip> clip);
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);
    bool PlayOnCreate() const { return m_playOnCreate; }
    void SetPlayOnCreate(bool play) { m_playOnCreate = play; }
    // Spatial sources are heard from their object's position; others are heard as they are.
    bool Spatial() const { return m_spatial; }
    void SetSpatial(bool spatial);

    // Starts the clip from its beginning; nothing without a clip or while switched off.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // The sound device's pass: follows the object and the listener's settings.
    void Update();

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool EnsureVoice();
    void ApplySettings();

    Shared<AudioClip> m_clip;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_playOnCreate = true;
    bool m_spatial = false;

    unsigned m_voice = 0;
    // Without a device, playing is timed by the real clock.
    bool m_playing = false;
    double m_startedAt = 0.0;
};

} // namespace engine
