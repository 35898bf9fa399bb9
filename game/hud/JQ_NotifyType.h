#pragma once

#include <cstdint>

// What happened to a player of the in-play player list.
enum class JQ_NotifyType : std::uint8_t { Join = 0, Quit = 1, Update = 2 };
