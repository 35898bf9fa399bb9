#pragma once

#include <cstdint>

// The socket groups, one session each; COUNT marks a system chat line.
enum class GROUP_TYPE : std::uint8_t { GAME_ROOM = 0, CHAT_CHANNEL = 1, CHAT_GUILD = 2, COUNT = 3 };
