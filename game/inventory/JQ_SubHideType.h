#pragma once

#include <cstdint>

// The parts of an item slot shown one at a time.
enum class JQ_SubHideType : std::uint8_t {
    main = 0,
    sub = 1,
    count = 2,
};
