#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

Ref<AudioListener>& ActiveListener()
{
    static Ref<AudioListener> active;
    return active;
}

} // namespace

Ref<AudioListener> AudioListener::Active()
{
    return ActiveListener();
}

void AudioListener::OnEnable()
{
    ActiveListener() = SelfAs<AudioListener>();
    // Opens the device with the first listener, before any sound needs it.
    AudioDevice::Get();
}

void AudioListener::OnDisable()
{
    if (ActiveListener() == SelfAs<AudioListener>()) {
        ActiveListener().Reset();
    }
}

} // namespace engine

ENGINE_DESCRIBE(engine::AudioListener)
