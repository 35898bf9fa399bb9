#pragma once

#include <cstdint>

// The candidates a real-time raid invitation lists.
enum class JQ_RealTimeRaidInviteType : std::int32_t { friend_ = 0, guild = 1, none = 255 };
