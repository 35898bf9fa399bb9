#pragma once

#include <cstdint>

// Kind of guild.
enum class JQ_GuildType : std::uint8_t { beginner = 0, normal = 1, count = 2 };
