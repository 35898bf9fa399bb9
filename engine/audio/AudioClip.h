#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Result.h"
#include "engine/scene/Record.h"

namespace engine {

class Bundle;

// The clips made in code, for content that has no recorded sound.
enum class GeneratedClip : std::uint8_t { Click, Hit, Coin, MusicLoop };

// A sound: 16-bit samples, mono or stereo. Shared by the sources that play it; its
// instance id is unique among live objects, components and sounds.
class AudioClip : public Record {
    ENGINE_CLASS(AudioClip, Record)
public:
    AudioClip();
    ~AudioClip() override;

    // From the bytes of a RIFF/WAVE file with 8- or 16-bit PCM samples, one or two
    // channels.
    static Result<Shared<AudioClip>> FromWav(std::span<const std::uint8_t> bytes, std::string name);
    // From interleaved samples.
    static Result<Shared<AudioClip>> FromPcm(std::vector<std::int16_t> samples, int channels, int frequency,
                                             std::string name);
    // From a bundle's asset of WAV bytes, by resource path or last element.
    static Result<Shared<AudioClip>> FromBundle(Bundle& bundle, std::string_view name);
    // One of the clips made in code; the same clip each call.
    static Shared<AudioClip> Generate(GeneratedClip kind);
    // Its name as content writes it: "click", "hit", "coin", "music_loop".
    static std::string GeneratedName(GeneratedClip kind);

    int InstanceId() const { return m_instanceId; }
    const std::string& Name() const { return m_name; }
    int Channels() const { return m_channels; }
    int Frequency() const { return m_frequency; }
    const std::vector<std::int16_t>& Samples() const { return m_samples; }
    int SampleFrames() const;
    float Length() const;

    // The clip as a 16-bit RIFF/WAVE file, as FromWav reads it.
    std::vector<std::uint8_t> EncodeWav() const;

    // A clip that content names without samples ({class: AudioClip, fields: {m_name:
    // hit}}) takes them here from the generated clip of that name; sources call it
    // before they play.
    void Prepare();

    // The sound device's buffer, made on first use; 0 without a device.
    unsigned DeviceBuffer() const;

private:
    int m_instanceId;
    std::string m_name;
    int m_channels = 1;
    int m_frequency = 44100;
    std::vector<std::int16_t> m_samples;
    mutable unsigned m_buffer = 0;
    mutable bool m_bufferTried = false;
};

} // namespace engine
