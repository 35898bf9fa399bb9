#pragma once

#include <cstdint>

// How a spawn action spawns: always, or only once its groups are wiped out.
enum class JQ_ActionSpawnType : std::uint8_t { normal = 0, wiped = 1, count = 2 };
