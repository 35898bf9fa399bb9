#pragma once

#include <cstdint>

// The tutorial a stage teaches, which decides what the stick's pads and buttons show.
enum class JQ_TutorialStageType : std::uint8_t {
    Tutorial_move = 0,
    Tutorial_attack = 1,
    Tutorial_useskill = 2,
    count = 3,
};
