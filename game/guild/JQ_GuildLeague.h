#pragma once

#include <cstdint>

// The plunder league a guild plays in.
enum class JQ_GuildLeague : std::uint8_t { None = 0, Bronze = 1, Master = 2, Count = 3 };
