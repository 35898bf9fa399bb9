#pragma once

#include <cstdint>

// What a reinforcement is paid with.
enum class JQ_ReinforceCostType : std::uint8_t { normal = 0, premium = 1, back = 2 };
