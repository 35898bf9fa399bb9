#pragma once

#include <cstdint>

// The two overforce gauges of a skill button.
enum class JQ_OverforceType : std::uint8_t { Basic = 0, Real = 1 };
