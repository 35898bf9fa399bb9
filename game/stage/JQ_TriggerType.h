#pragma once

#include <cstdint>

// The event a stage trigger row counts; also the index of its list in a row's
// trigger arrays.
enum class JQ_TriggerType : std::uint8_t {
    none = 0,
    collision = 1,
    timer = 2,
    attack = 3,
    detect = 4,
    status = 5,
    hp = 6,
    spawn = 7,
    die = 8,
    wiped = 9,
    lost = 10,
    item = 11,
    action = 12,
    usingskill = 13,
    endskill = 14,
    leave = 15,
    endpvp = 16,
    count = 17,
};
