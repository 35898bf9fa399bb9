/*
 * Turns WAV bytes, raw samples or a generated sound into clips of 16-bit samples, and writes such
 * clips back as WAV. FromBundle goes through FromWav, and both FromWav and Generate end in
 * FromPcm, where channels, rate and whole frames are checked. A clip that content only names stays
 * empty until Prepare fills it. That has to come before the first DeviceBuffer, which tries the
 * device once and keeps the answer.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/GeneratedClips.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kMaxFrequency = 384000;

// Builds the number byte by byte, lowest first, as RIFF stores it, so the result does not depend
// on the host's byte order or on alignment. The caller makes sure that four bytes are there.
std::uint32_t ReadU32(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

std::uint16_t ReadU16(const std::uint8_t* at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

void WriteU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void WriteU16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

bool Tag(const std::uint8_t* at, std::string_view tag)
{
    return std::memcmp(at, tag.data(), 4) == 0;
}

struct WavFormat {
    int channels = 0;
    int frequency = 0;
    int bits = 0;
};

Result<WavFormat> ReadFormat(const std::uint8_t* chunk, std::uint32_t size)
{
    if (size < 16) {
        return Failure("WAV: the format chunk is too short");
    }
    std::uint16_t code = ReadU16(chunk);
    // The extensible form names its real format in the first two bytes of its GUID.
    if (code == 0xFFFE && size >= 40) {
        // The GUID fills bytes 24 to 39, which is why the chunk must have 40 bytes.
        code = ReadU16(chunk + 24);
    }
    WavFormat format;
    format.channels = ReadU16(chunk + 2);
    // Capped one above the limit, so a huge rate still fits an int and FromPcm refuses it:
    // 4000000000 becomes 384001.
    format.frequency = static_cast<int>(std::min<std::uint32_t>(ReadU32(chunk + 4), kMaxFrequency + 1));
    format.bits = ReadU16(chunk + 14);
    if (code != 1) {
        return Failure("WAV: only PCM samples are read");
    }
    if (format.channels < 1 || format.channels > 2 || (format.bits != 8 && format.bits != 16)) {
        return Failure("WAV: only 8- or 16-bit mono or stereo samples are read");
    }
    return format;
}

} // namespace

AudioClip::AudioClip() : m_instanceId(World::NextInstanceId()) {}

AudioClip::~AudioClip()
{
    if (m_buffer != 0) {
        // The clip owns its buffer and gives it back here; a device closed by then ignores the
        // call.
        AudioDevice::Get().FreeBuffer(m_buffer);
    }
}

Result<Shared<AudioClip>> AudioClip::FromWav(std::span<const std::uint8_t> bytes, std::string name)
{
    if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) {
        return Failure("WAV: not a RIFF/WAVE file");
    }
    std::optional<WavFormat> format;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    std::size_t at = 12;
    // Reads chunks until the samples turn up, so the format chunk has to stand before them;
    // unknown chunks are stepped over. The condition keeps the eight bytes of a chunk header
    // within the input.
    while (at + 8 <= bytes.size() && !haveData) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::uint32_t size = ReadU32(chunk + 4);
        const std::size_t left = bytes.size() - at - 8;
        if (Tag(chunk, "fmt ")) {
            if (size > left) {
                return Failure("WAV: the format chunk is cut off");
            }
            auto read = ReadFormat(chunk + 8, size);
            if (!read) {
                return Failure(read.Error());
            }
            format = read.Value();
        } else if (Tag(chunk, "data")) {
            // Writers often leave the size of a cut recording too large: take what is there.
            data = bytes.subspan(at + 8, std::min<std::size_t>(size, left));
            haveData = true;
        }
        // Chunks are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + static_cast<std::size_t>(size) + (size & 1);
    }
    if (!format || !haveData) {
        return Failure("WAV: the format or the samples are missing");
    }
    std::vector<std::int16_t> samples;
    const std::size_t frameBytes = static_cast<std::size_t>(format->channels * format->bits / 8);
    // The division drops an unfinished last frame: 7 bytes of 16-bit stereo, at 4 bytes a frame,
    // give 1 frame. ReadFormat's checks keep the divisor from being 0.
    const std::size_t frames = data.size() / frameBytes;
    samples.reserve(frames * static_cast<std::size_t>(format->channels));
    for (std::size_t i = 0; i < frames * static_cast<std::size_t>(format->channels); ++i) {
        if (format->bits == 8) {
            // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512.
            samples.push_back(static_cast<std::int16_t>((data[i] - 128) * 256));
        } else {
            samples.push_back(static_cast<std::int16_t>(ReadU16(data.data() + i * 2)));
        }
    }
    return FromPcm(std::move(samples), format->channels, format->frequency, std::move(name));
}

Result<Shared<AudioClip>> AudioClip::FromPcm(std::vector<std::int16_t> samples, int channels, int frequency,
                                             std::string name)
{
    if (channels < 1 || channels > 2) {
        return Failure("audio clip: one or two channels");
    }
    if (frequency <= 0 || frequency > kMaxFrequency) {
        return Failure("audio clip: the sample rate is out of range");
    }
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        return Failure("audio clip: the samples do not fill whole frames");
    }
    auto clip = Shared<AudioClip>::Make();
    clip->m_name = std::move(name);
    clip->m_channels = channels;
    clip->m_frequency = frequency;
    clip->m_samples = std::move(samples);
    return clip;
}

Result<Shared<AudioClip>> AudioClip::FromBundle(Bundle& bundle, std::string_view name)
{
    auto bytes = bundle.LoadBytes(name);
    if (!bytes) {
        return Failure("sound " + std::string(name) + " is not in " + bundle.Name());
    }
    auto clip = FromWav(*bytes, std::string(name));
    if (!clip) {
        return Failure(bundle.Name() + ": " + std::string(name) + ": " + clip.Error());
    }
    return clip;
}

Shared<AudioClip> AudioClip::Generate(GeneratedClip kind)
{
    // Kept for the whole process, like the device that holds their buffers.
    static auto* made = new std::array<Shared<AudioClip>, 4>();
    // The kind is the slot's index, so the array needs one slot per kind; a fifth kind would wrap
    // round to the slot of Click.
    auto& slot = (*made)[static_cast<std::size_t>(kind) % made->size()];
    if (!slot) {
        slot = FromPcm(SynthesizeClip(kind), 1, kGeneratedClipRate, GeneratedName(kind)).Value();
    }
    return slot;
}

// Prepare matches a clip's name against these texts, so changing one leaves content that uses the
// old name without samples.
std::string AudioClip::GeneratedName(GeneratedClip kind)
{
    switch (kind) {
    case GeneratedClip::Click:
        return "click";
    case GeneratedClip::Hit:
        return "hit";
    case GeneratedClip::Coin:
        return "coin";
    case GeneratedClip::MusicLoop:
        return "music_loop";
    }
    return "";
}

int AudioClip::SampleFrames() const
{
    return static_cast<int>(m_samples.size() / static_cast<std::size_t>(m_channels));
}

float AudioClip::Length() const
{
    return static_cast<float>(SampleFrames()) / static_cast<float>(m_frequency);
}

std::vector<std::uint8_t> AudioClip::EncodeWav() const
{
    const auto dataBytes = static_cast<std::uint32_t>(m_samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // head of the data chunk make 36.
    WriteU32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    WriteU32(out, 16);
    WriteU16(out, 1);
    WriteU16(out, static_cast<std::uint16_t>(m_channels));
    WriteU32(out, static_cast<std::uint32_t>(m_frequency));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    WriteU32(out, static_cast<std::uint32_t>(m_frequency * m_channels * 2));
    WriteU16(out, static_cast<std::uint16_t>(m_channels * 2));
    WriteU16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    WriteU32(out, dataBytes);
    for (const auto sample : m_samples) {
        WriteU16(out, static_cast<std::uint16_t>(sample));
    }
    return out;
}

void AudioClip::Prepare()
{
    // Makes repeated calls cheap and keeps existing samples from being replaced by a generated
    // clip of the same name.
    if (!m_samples.empty()) {
        return;
    }
    for (const auto kind :
         {GeneratedClip::Click, GeneratedClip::Hit, GeneratedClip::Coin, GeneratedClip::MusicLoop}) {
        if (m_name == GeneratedName(kind)) {
            const auto made = Generate(kind);
            // Copies the sound instead of sharing the clip, so this one keeps its own id and
            // device buffer.
            m_channels = made->m_channels;
            m_frequency = made->m_frequency;
            m_samples = made->m_samples;
            return;
        }
    }
}

unsigned AudioClip::DeviceBuffer() const
{
    if (!m_bufferTried) {
        // Set even when the device gives 0, so a failure is not tried again on each use; samples
        // filled in later would not reach the device.
        m_bufferTried = true;
        m_buffer = AudioDevice::Get().MakeBuffer(m_samples, m_channels, m_frequency);
    }
    return m_buffer;
}

} // namespace engine

ENGINE_DESCRIBE(engine::AudioClip, FIELD(m_name))
