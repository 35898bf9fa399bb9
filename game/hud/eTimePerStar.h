#pragma once

#include <cstdint>

// The star bands of a mission stage's clock.
enum class eTimePerStar : std::uint8_t { perfect = 0, good = 1, notbad = 2 };
