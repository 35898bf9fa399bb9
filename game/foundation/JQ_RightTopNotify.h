#pragma once

#include <cstdint>

// The mark pending at the top right of the screen.
enum class JQ_RightTopNotify : std::uint8_t {
    none = 0,
    Friend = 1, // "friend" is taken by the language
    storagebox = 2,
};
