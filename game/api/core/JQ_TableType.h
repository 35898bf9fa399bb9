#pragma once

#include <cstdint>

// The kinds of account table, numbered as the server and the local account file number
// them.
enum class JQ_TableType : std::uint8_t {
    None = 0,
    Account = 1,
    Resource = 2,
    Character = 3,
    Inventory = 4,
    Stage = 5,
    Skill = 6,
    Mission = 7,
    Ancient = 8,
    Count = 9,
};
