#pragma once

#include <cstdint>

// The timed contents whose opening window the server announces.
enum class JQ_BattleScheduleType : std::uint8_t { battlefield = 0, plunder = 1, count = 2 };
