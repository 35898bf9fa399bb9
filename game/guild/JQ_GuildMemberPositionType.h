#pragma once

#include <cstdint>

// A member's position; compares as a number (a higher position may do more).
enum class JQ_GuildMemberPositionType : std::uint8_t { member = 0, elder = 100, subowner = 200, owner = 255 };
