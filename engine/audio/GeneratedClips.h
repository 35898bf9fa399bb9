#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The rate of every clip made in code.
inline constexpr int kGeneratedClipRate = 22050;

// The mono samples of a clip made in code; the same on every run.
std::vector<std::int16_t> SynthesizeClip(GeneratedClip kind);

} // namespace engine
