#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// PNG bytes of an RGBA8 picture whose rows run from top to bottom; empty when the
// sizes do not match the pixels.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba);

} // namespace engine
