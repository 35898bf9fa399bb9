#pragma once

#include <cstdint>

// How a unit's HP gauge runs: one way to 0, or from its middle to either end.
enum class JQ_TwoWayGaugeType : std::uint8_t { None = 0, Normal = 1, OnlyZeroDie = 2, Count = 3 };
