#pragma once

#include <cstdint>

// Which kind of field a player-list line belongs to; battlefield lines show kills and
// deaths.
enum class JQ_FieldType : std::uint8_t { subjugate = 0, battlefield = 1 };

// The side of the list a line sits on.
enum class JQ_Listlocation : std::uint8_t { left = 0, right = 1 };

// The two sides of a battlefield; None for a line without a player.
enum class JQ_TeamType : std::uint8_t { Blue = 0, Red = 1, None = 2 };

// What a player-list line shows.
enum class JQ_ItemState : std::uint8_t { Alive = 0, Death = 1, Empty = 2 };
