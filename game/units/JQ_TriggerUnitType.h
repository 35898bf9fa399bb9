#pragma once

#include <cstdint>

// The kind of unit a trigger counts: the player's own character or another player's.
enum class JQ_TriggerUnitType : std::uint8_t { None = 0, Main = 1, Char = 2, Count = 3 };
