#pragma once

#include <cstdint>

// What a player row of the guild lists stands for.
enum class JQ_GuildPlayerListItemType : std::uint8_t { Request_mgr = 0, Invite = 1, Count = 2 };
