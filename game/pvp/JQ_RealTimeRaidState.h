#pragma once

#include <cstdint>

// Whether a real-time raid can be joined.
enum class JQ_RealTimeRaidState : std::uint8_t { Possible = 0, Impossible = 1 };
