#pragma once

#include <cstdint>

// Where the items of the result popup come from.
enum class JQ_RewardType : std::uint8_t { Shop = 0, Mission = 1, Raid = 2, Mail = 3, Count = 4 };
