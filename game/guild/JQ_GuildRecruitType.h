#pragma once

#include <cstdint>

// How a guild takes new members; also a position in the recruit type list.
enum class JQ_GuildRecruitType : std::uint8_t { freedom = 0, request = 1, invite = 2, count = 3 };
