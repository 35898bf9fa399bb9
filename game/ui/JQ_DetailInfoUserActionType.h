#pragma once

#include <cstdint>

// The action buttons of another player's information on the top bar.
enum class JQ_DetailInfoUserActionType : std::int32_t { DuelPve = 0, AddFriend = 1, DuelPvp = 2, Count = 3 };
