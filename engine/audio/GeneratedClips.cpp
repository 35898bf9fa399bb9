/*
 * Synthesizes short effects and a music loop as 16-bit mono samples, from sine waves, seeded noise
 * and exponential fades. SynthesizeClip picks the maker for a kind; each maker sizes its buffer
 * from a length in seconds, computes every sample as a float from its time, and passes it through
 * ToSample. No state outlives a call, so the same kind gives the same samples each time.
 */
#include "engine/audio/GeneratedClips.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// A small fixed generator, so that generated noise is the same on every run.
class Noise {
public:
    float Next()
    {
        // The multiplication wraps modulo 2^32 by design. The top 24 bits are used because the low
        // bits of such a generator repeat quickly, and 24 bits fit a float exactly; the result
        // lies from -1 to just under 1.
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }

private:
    std::uint32_t m_state = 12345u;
};

constexpr float kTau = 6.28318530718f;

std::int16_t ToSample(float value)
{
    // Clamped first, since converting an out-of-range float to an integer is undefined. Full scale
    // is 32767 both ways, and 0.5 becomes 16383.
    return static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
}

std::vector<std::int16_t> MakeClick()
{
    Noise noise;
    std::vector<std::int16_t> out(static_cast<std::size_t>(kGeneratedClipRate * 0.03f));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kGeneratedClipRate;
        const float tone = std::sin(kTau * 2200.0f * t);
        // At the end, 0.03 s, the fade is down to e^-5.4, about 0.005, so the cut is not heard as
        // a second click.
        out[i] = ToSample((0.5f * tone + 0.3f * noise.Next()) * std::exp(-t * 180.0f));
    }
    return out;
}

std::vector<std::int16_t> MakeHit()
{
    Noise noise;
    std::vector<std::int16_t> out(static_cast<std::size_t>(kGeneratedClipRate * 0.18f));
    // The phase is summed sample by sample because the frequency falls from 200 Hz towards 60 Hz;
    // multiplying the current frequency by t would bend the pitch wrongly.
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kGeneratedClipRate;
        // A falling thump under a short burst of noise.
        phase += kTau * (60.0f + 140.0f * std::exp(-t * 30.0f)) / kGeneratedClipRate;
        const float body = std::sin(phase) * std::exp(-t * 18.0f);
        const float crack = noise.Next() * std::exp(-t * 60.0f);
        out[i] = ToSample(0.8f * body + 0.4f * crack);
    }
    return out;
}

std::vector<std::int16_t> MakeCoin()
{
    std::vector<std::int16_t> out(static_cast<std::size_t>(kGeneratedClipRate * 0.35f));
    const float step = 0.08f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kGeneratedClipRate;
        const float pitch = t < step ? 987.77f : 1318.51f;
        // Time since the current note began, so the second note starts again at full level.
        const float local = t < step ? t : t - step;
        const float wave = std::sin(kTau * pitch * t) + 0.3f * std::sin(kTau * 2.0f * pitch * t);
        out[i] = ToSample(0.45f * wave * std::exp(-local * (t < step ? 4.0f : 9.0f)));
    }
    return out;
}

// Four bars of a quiet arpeggio over a bass line; the end meets the start.
std::vector<std::int16_t> MakeMusicLoop()
{
    constexpr float kBeat = 0.25f;
    constexpr int kBars = 4;
    constexpr int kStepsPerBar = 8;
    // C, A minor, F, G: root of the bar and the arpeggio's three notes, in hertz.
    constexpr std::array<std::array<float, 4>, kBars> kChords = {{
        {130.81f, 261.63f, 329.63f, 392.00f},
        {110.00f, 220.00f, 261.63f, 329.63f},
        {87.31f, 174.61f, 220.00f, 261.63f},
        {98.00f, 196.00f, 246.94f, 293.66f},
    }};
    constexpr int kPattern[kStepsPerBar] = {1, 2, 3, 2, 1, 2, 3, 2};
    // 5512.5 is cut to 5512 frames, and the buffer is a whole number of steps, so stepIndex stays
    // within 0 to 31.
    const auto stepFrames = static_cast<std::size_t>(kBeat * kGeneratedClipRate);
    std::vector<std::int16_t> out(stepFrames * kBars * kStepsPerBar);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t stepIndex = i / stepFrames;
        const auto& chord = kChords[stepIndex / kStepsPerBar];
        const float t = static_cast<float>(i) / kGeneratedClipRate;
        const float local = static_cast<float>(i % stepFrames) / kGeneratedClipRate;
        // Sample 50000 is in step 9: second bar, pattern entry 1, note 2, thus 261.63 Hz.
        const float note = chord[static_cast<std::size_t>(kPattern[stepIndex % kStepsPerBar])];
        const float lead = std::sin(kTau * note * t) * std::exp(-local * 6.0f);
        const float bass = std::sin(kTau * chord[0] * t);
        // Every step fades in and out quickly so that no step boundary clicks.
        const float edge = std::min({1.0f, local * 200.0f, (kBeat - local) * 200.0f});
        out[i] = ToSample((0.30f * lead + 0.18f * bass) * edge);
    }
    return out;
}

} // namespace

std::vector<std::int16_t> SynthesizeClip(GeneratedClip kind)
{
    switch (kind) {
    case GeneratedClip::Click:
        return MakeClick();
    case GeneratedClip::Hit:
        return MakeHit();
    case GeneratedClip::Coin:
        return MakeCoin();
    case GeneratedClip::MusicLoop:
        return MakeMusicLoop();
    }
    return {};
}

} // namespace engine
