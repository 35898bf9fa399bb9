#pragma once

#include <cstdint>

// The hub's NPC preparation popups, by index.
enum class JQ_NpcPrepareMenu : std::int32_t {
    Subjugate = 0,
    Battlefield = 1,
    Dayli = 2,
    Kaya = 3,
    Raid = 4,
    Arena = 5,
    Territory = 6,
    Guild = 7,
    Count = 8,
};
