#pragma once

#include <cstdint>

// How many buttons a message box shows.
enum class JQ_MBType : std::uint8_t {
    OneButton = 0,
    TwoButton = 1,
    ThreeButton = 2,
    NoneButton = 3,
    Count = 4
};
