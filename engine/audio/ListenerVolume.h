#pragma once

namespace engine {

// The master volume of all that the listener hears, 0 to 1 (values outside are
// clamped). Opens the sound device when it is not open yet.
void SetListenerVolume(float volume);
float ListenerVolume();

} // namespace engine
