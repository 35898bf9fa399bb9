#pragma once

#include <cstdint>

// Difficulty of a subjugation or battlefield stage.
enum class JQ_Difficulty : std::uint8_t {
    easy = 0,
    normal = 1,
    hard = 2,
};
