#pragma once

#include <cstdint>

// The socket groups, one session each; COUNT marks a system chat line. 32-bit on the
// wire, where any other number may arrive.
enum class GROUP_TYPE : std::int32_t { GAME_ROOM = 0, CHAT_CHANNEL = 1, CHAT_GUILD = 2, COUNT = 3 };
