#pragma once

#include <cstdint>

// A raid stage's difficulty, carried in the stage row's mission field; count for none.
enum class JQ_RaidStageDifficulty : std::int32_t {
    very_easy = 0,
    easy = 1,
    normal = 2,
    hard = 3,
    very_hard = 4,
    count = 5,
};
