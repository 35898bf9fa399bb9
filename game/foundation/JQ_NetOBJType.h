#pragma once

#include <cstdint>

// Kind of the host that a network object id names (room for 0 to 99).
enum class JQ_NetOBJType : std::uint8_t {
    None = 0,
    MainUI = 1,
    Unit = 2,
    Char = 3,
    Trigger = 4,
    Action = 5,
    Count = 6,
};
