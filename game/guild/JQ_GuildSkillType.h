#pragma once

#include <cstdint>

// Whether a guild skill levels with the guild's grade or by spent points.
enum class JQ_GuildSkillType : std::uint8_t { Automatic = 0, Manual = 1, Count = 2 };
