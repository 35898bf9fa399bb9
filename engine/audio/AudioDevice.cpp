/*
 * Wraps the default OpenAL device: buffers hold samples, and voices, which are OpenAL sources,
 * play them. One open flag guards the calls, and 0 stands for no buffer or no voice, so a caller
 * may pass on a failed result and simply hear nothing. Positions and directions go through
 * ToDevice on their way out.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The scene's axes are left-handed (z forward); the device's are right-handed.
void ToDevice(glm::vec3 v, float* out)
{
    // Turning z round changes the handedness: forward (0, 0, 1) becomes (0, 0, -1).
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

} // namespace

AudioDevice& AudioDevice::Get()
{
    // Never destroyed: sounds held by statics may be released after main, when it
    // answers as a closed device.
    static auto* instance = new AudioDevice();
    return *instance;
}

AudioDevice::AudioDevice()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        // Undone in reverse order, as OpenAL does not close a device that still has a context.
        if (context) {
            alcDestroyContext(context);
        }
        if (device) {
            alcCloseDevice(device);
        }
        Log::Warning("AudioDevice", "no sound device: the game plays on silently");
        return;
    }
    m_open = true;
    m_device = device;
    m_context = context;
    std::atexit(&AudioDevice::CloseAtExit);
}

void AudioDevice::CloseAtExit()
{
    auto& self = Get();
    if (!self.m_open) {
        return;
    }
    // Cleared first, so a clip released later in the exit finds a closed device and makes no
    // OpenAL call. The context is then let go before it is destroyed, and the device comes last.
    self.m_open = false;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(self.m_context));
    alcCloseDevice(static_cast<ALCdevice*>(self.m_device));
}

unsigned AudioDevice::MakeBuffer(std::span<const std::int16_t> samples, int channels, int frequency)
{
    if (!m_open || samples.empty()) {
        return 0;
    }
    // Clears an error left by an earlier call, so the checks below speak for this buffer alone.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        return 0;
    }
    // OpenAL copies the samples here, so the caller's span need not outlive the call.
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), frequency);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

void AudioDevice::FreeBuffer(unsigned buffer)
{
    if (m_open && buffer != 0) {
        const ALuint name = buffer;
        alDeleteBuffers(1, &name);
    }
}

unsigned AudioDevice::MakeVoice()
{
    if (!m_open) {
        return 0;
    }
    alGetError();
    ALuint voice = 0;
    alGenSources(1, &voice);
    if (alGetError() != AL_NO_ERROR) {
        static bool told = false;
        // The flag stays set for the whole process, so running out again and again logs one
        // warning.
        if (!std::exchange(told, true)) {
            Log::Warning("AudioDevice", "out of voices: some sounds stay silent");
        }
        return 0;
    }
    return voice;
}

void AudioDevice::FreeVoice(unsigned voice)
{
    if (m_open && voice != 0) {
        const ALuint name = voice;
        // Stopped before the buffer is taken off, since OpenAL refuses to change the buffer of a
        // playing source.
        alSourceStop(name);
        alSourcei(name, AL_BUFFER, 0);
        alDeleteSources(1, &name);
    }
}

void AudioDevice::Start(unsigned voice, unsigned buffer)
{
    if (!m_open || voice == 0 || buffer == 0) {
        return;
    }
    // A voice that is still playing has to stop before it can take the new buffer; it then plays
    // from the beginning.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(voice);
}

void AudioDevice::Stop(unsigned voice)
{
    if (m_open && voice != 0) {
        alSourceStop(voice);
    }
}

bool AudioDevice::IsPlaying(unsigned voice) const
{
    if (!m_open || voice == 0) {
        return false;
    }
    // Preset, so a query that fails counts as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioDevice::Configure(unsigned voice, float volume, float pitch, bool loop, bool spatial)
{
    if (!m_open || voice == 0) {
        return;
    }
    alSourcef(voice, AL_GAIN, std::max(volume, 0.0f));
    // The device refuses a pitch of 0; a stopped clock plays as slowly as it can.
    alSourcef(voice, AL_PITCH, std::clamp(pitch, 0.001f, 100.0f));
    alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // A voice that is not spatial sits at zero distance from the listener and follows it, so it
    // sounds the same everywhere; a spatial one takes its world position from Place.
    alSourcei(voice, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
    if (!spatial) {
        alSource3f(voice, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
}

void AudioDevice::Place(unsigned voice, glm::vec3 position)
{
    if (!m_open || voice == 0) {
        return;
    }
    float at[3];
    ToDevice(position, at);
    alSourcefv(voice, AL_POSITION, at);
}

void AudioDevice::PlaceListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up)
{
    if (!m_open) {
        return;
    }
    float at[3];
    ToDevice(position, at);
    alListenerfv(AL_POSITION, at);
    // OpenAL takes the orientation as six floats, forward first and then up.
    float orientation[6];
    ToDevice(forward, orientation);
    ToDevice(up, orientation + 3);
    alListenerfv(AL_ORIENTATION, orientation);
}

} // namespace engine
