#pragma once

#include <cstdint>

// What a hall of honor list ranks: the summed reign, the longest unbroken one, or
// the number of kinds.
enum class JQ_HallOfHonorCategoryType : std::uint8_t {
    accumulate = 0,
    duration = 1,
    count = 2,
};
