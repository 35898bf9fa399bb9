#pragma once

#include <cstdint>

// The parts a costume dresses.
enum class JQ_CostumePart : std::uint8_t { body = 0, wing = 1, weapon = 2, count = 3, none = 255 };
