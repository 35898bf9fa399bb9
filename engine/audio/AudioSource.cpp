/*
 * Plays clips through voices of the sound device and keeps each voice's settings and position in
 * step with its component. A voice is made at the first play with an open device, kept over stops,
 * and freed with the component. From then on a hook in the Layout phase places the listener and
 * then the spatial sources, so the sound follows moving objects. Without a voice or a device
 * buffer, a play is timed on the real clock instead.
 */
#include "engine/audio/AudioSource.h"

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The sources that have a voice, and the frame pass that moves them and the listener
// with their objects.
class AudioPass {
public:
    static AudioPass& Get()
    {
        // Never deleted, so the phase hook has a live object for as long as frames run.
        static auto* instance = new AudioPass();
        return *instance;
    }

    void Add(AudioSource& source) { m_sources.push_back(source.SelfAs<AudioSource>().Weak()); }

private:
    AudioPass()
    {
        World::AddPhaseHook(FramePhase::Layout, [] { Get().Run(); });
    }

    void Run()
    {
        if (auto listener = AudioListener::Active()) {
            if (auto object = listener->GetObject().TryLock()) {
                AudioDevice::Get().PlaceListener(object->Position(), object->Forward(), object->Up());
            }
        }
        std::erase_if(m_sources, [](const std::weak_ptr<AudioSource>& weak) { return weak.expired(); });
        // Walks a copy, so a source added during the walk can't invalidate the iterators.
        for (const auto& weak : std::vector<std::weak_ptr<AudioSource>>(m_sources)) {
            if (auto source = weak.lock()) {
                source->Update();
            }
        }
    }

    std::vector<std::weak_ptr<AudioSource>> m_sources;
};

} // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource()
{
    if (m_voice != 0) {
        AudioDevice::Get().FreeVoice(m_voice);
    }
}

void AudioSource::SetClip(Shared<AudioClip> clip)
{
    if (clip == m_clip) {
        return;
    }
    // The old clip must fall silent before it is let go, as the voice may still be playing its
    // buffer.
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    m_volume = volume;
    ApplySettings();
}

void AudioSource::SetPitch(float pitch)
{
    m_pitch = pitch;
    ApplySettings();
}

void AudioSource::SetLoop(bool loop)
{
    m_loop = loop;
    ApplySettings();
}

void AudioSource::SetSpatial(bool spatial)
{
    m_spatial = spatial;
    ApplySettings();
    Update();
}

void AudioSource::Play()
{
    if (!m_clip || !IsActiveAndEnabled()) {
        return;
    }
    m_clip->Prepare();
    m_playing = true;
    m_startedAt = Time::RealSinceStart();
    // Settings and position go in before the start, so the first samples already have them.
    if (EnsureVoice()) {
        ApplySettings();
        Update();
        AudioDevice::Get().Start(m_voice, m_clip->DeviceBuffer());
    }
}

void AudioSource::Stop()
{
    m_playing = false;
    AudioDevice::Get().Stop(m_voice);
}

bool AudioSource::IsPlaying() const
{
    if (!m_playing || !m_clip) {
        return false;
    }
    // The device is asked only when there is both a voice and a buffer; otherwise the clock
    // decides.
    if (m_voice != 0 && m_clip->DeviceBuffer() != 0) {
        return AudioDevice::Get().IsPlaying(m_voice);
    }
    if (m_loop) {
        return true;
    }
    // Silent play: the clip's length at this pitch, on the real clock.
    const double rate = m_pitch > 0.001f ? m_pitch : 0.001;
    // A 2 s clip at pitch 2 counts as playing for 1 s. The floor on the rate avoids a division by
    // zero.
    return Time::RealSinceStart() - m_startedAt < m_clip->Length() / rate;
}

void AudioSource::Update()
{
    if (m_voice == 0 || !m_spatial) {
        return;
    }
    if (auto object = GetObject().TryLock()) {
        AudioDevice::Get().Place(m_voice, object->Position());
    }
}

void AudioSource::OnStart()
{
    if (m_playOnCreate) {
        Play();
    }
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::OnDestroy()
{
    Stop();
    AudioDevice::Get().FreeVoice(m_voice);
    // Zero tells the destructor that the voice is already freed.
    m_voice = 0;
}

bool AudioSource::EnsureVoice()
{
    if (m_voice == 0 && AudioDevice::Get().IsOpen()) {
        m_voice = AudioDevice::Get().MakeVoice();
        // The pass learns of a source once it has a voice; after a failure the next Play tries
        // again.
        if (m_voice != 0) {
            AudioPass::Get().Add(*this);
        }
    }
    return m_voice != 0;
}

void AudioSource::ApplySettings()
{
    AudioDevice::Get().Configure(m_voice, m_volume, m_pitch, m_loop, m_spatial);
}

} // namespace engine

ENGINE_DESCRIBE(engine::AudioSource, FIELD(m_clip), FIELD(m_volume), FIELD(m_pitch), FIELD(m_loop),
                FIELD(m_playOnCreate), FIELD(m_spatial), METHOD(Play), METHOD(Stop))
