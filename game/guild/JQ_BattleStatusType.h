#pragma once

#include <cstdint>

// Where the guild battle stands.
enum class JQ_BattleStatusType : std::uint8_t { normal = 0, ready = 1, start = 2 };
