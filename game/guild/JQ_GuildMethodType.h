#pragma once

#include <cstdint>

// The ways a guild earns honor; the row id of the experience method table.
enum class JQ_GuildMethodType : std::int32_t { None = 0, plunder = 1, mission = 2, territory = 3, Count = 4 };
