#pragma once

#include <cstdint>

// How a stage ended; the first three are clears, and their values index the clear counts.
enum class JQ_StageResult : std::uint8_t {
    Perfect = 0,
    Good = 1,
    NotBad = 2,
    Count = 3,
    Failed = 100,
    Pause = 200,
    None = 201,
};
