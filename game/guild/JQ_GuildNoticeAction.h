#pragma once

#include <cstdint>

// What a notice save does.
enum class JQ_GuildNoticeAction : std::uint8_t { Entry = 0, Remove = 1 };
