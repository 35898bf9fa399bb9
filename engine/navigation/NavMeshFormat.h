#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Result.h"

// The stored form of a navigation mesh: a short header of our own (magic and version)
// before one baked tile.
namespace engine::navformat {

// The tile inside stored bytes, once its header and every count and index in it have
// been checked against the data, so that a damaged file cannot lead the mesh code
// outside it.
Result<std::span<const std::uint8_t>> TileOf(std::span<const std::uint8_t> bytes);

// Stored bytes around a freshly baked tile.
std::vector<std::uint8_t> Wrap(std::span<const std::uint8_t> tile);

} // namespace engine::navformat
