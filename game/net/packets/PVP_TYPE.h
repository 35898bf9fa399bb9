#pragma once

#include <cstdint>

// Kinds of player fights; declared with the protocol, carried by no packet.
enum class PVP_TYPE : std::int32_t { NONE = 0, TERRITORY = 1, DOMINION = 2, ARENA = 3, COUNT = 4 };
