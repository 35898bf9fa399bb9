#pragma once

#include <cstdint>
#include <span>

#include <glm/vec3.hpp>

namespace engine {

// The sound device, opened on first use. Without one every call does nothing and the
// game plays on silently; that is said once in the log.
class AudioDevice {
public:
    static AudioDevice& Get();

    bool IsOpen() const { return m_open; }

    // A buffer of interleaved 16-bit samples; 0 without a device or on failure.
    unsigned MakeBuffer(std::span<const std::int16_t> samples, int channels, int frequency);
    void FreeBuffer(unsigned buffer);

    // A voice that plays buffers; 0 when none can be had.
    unsigned MakeVoice();
    void FreeVoice(unsigned voice);
    void Start(unsigned voice, unsigned buffer);
    void Stop(unsigned voice);
    bool IsPlaying(unsigned voice) const;
    void Configure(unsigned voice, float volume, float pitch, bool loop, bool spatial);
    void Place(unsigned voice, glm::vec3 position);

    // The listener's placement, in the scene's axes.
    void PlaceListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up);

private:
    AudioDevice();
    // Closes the device before the sound library's own teardown at exit.
    static void CloseAtExit();

    bool m_open = false;
    void* m_device = nullptr;
    void* m_context = nullptr;
};

} // namespace engine
