#pragma once

#include <cstdint>

// Kind of a notice on the guild's notice board.
enum class JQ_GuildNoticeType : std::uint8_t { Notice = 0, Normal = 1 };
