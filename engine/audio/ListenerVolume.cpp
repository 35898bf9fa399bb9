/*
 * Keeps the master volume in one static and hands it to OpenAL as the listener's gain; without a
 * device it is only remembered.
 */
#include "engine/audio/ListenerVolume.h"

#include <algorithm>

#include <AL/al.h>

#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

float& Volume()
{
    static float volume = 1.0f;
    return volume;
}

} // namespace

void SetListenerVolume(float volume)
{
    Volume() = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice::Get().IsOpen()) {
        alListenerf(AL_GAIN, Volume());
    }
}

float ListenerVolume()
{
    return Volume();
}

} // namespace engine
