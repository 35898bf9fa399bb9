#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Raw bytes of a file, a download or a cipher.
using ByteVector = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

} // namespace engine
