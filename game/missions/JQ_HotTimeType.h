#pragma once

#include <cstdint>

// Where a hot-time banner stands, which decides the events it shows.
enum class JQ_HotTimeType : std::uint8_t {
    Stage = 0,
    StagePrepare = 1,
    BattlefieldPrepare = 2,
    SubjugatePrepare = 3,
    DayDungeon = 4,
    Guild = 5,
};
