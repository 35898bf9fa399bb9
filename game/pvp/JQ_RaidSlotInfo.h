#pragma once

#include <cstdint>

// The places of a raid party: slot1 the player, slot2 and slot3 the companions.
enum class JQ_RaidSlotInfo : std::int32_t { slot1 = 0, slot2 = 1, slot3 = 2, count = 3 };
