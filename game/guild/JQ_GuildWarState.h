#pragma once

#include <cstdint>

// Which guild war runs.
enum class JQ_GuildWarState : std::uint8_t { Nothing = 0, Territory = 1, Plunder = 2 };
