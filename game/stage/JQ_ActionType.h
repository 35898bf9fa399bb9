#pragma once

#include <cstdint>

// The kind of a stage action row.
enum class JQ_ActionType : std::uint8_t {
    none = 0,
    reset = 1,
    damagerate = 2,
    exit = 3,
    timer = 4,
    unit = 5,
    step = 6,
    ui = 7,
    camera = 8,
    sound = 9,
    tutorial = 10,
    cutscene = 11,
};
