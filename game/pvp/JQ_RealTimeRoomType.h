#pragma once

#include <cstdint>

// How a real-time raid room was made: matched by the server, or opened to invite.
enum class JQ_RealTimeRoomType : std::uint8_t { auto_ = 0, invite = 1, count = 2 };
