#pragma once

#include <cstdint>

// What a friend notice tells: a request, its acceptance or its refusal.
enum class JQ_FriendItemEventAction : std::uint8_t { Req = 0, Accept = 1, Refuse = 2 };
