#pragma once

#include <cstdint>

// Where a guild stands in the plunder ranking.
enum class JQ_InWarType : std::uint8_t { plunder_result = 0, plunder_realtime = 1 };
