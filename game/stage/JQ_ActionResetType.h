#pragma once

#include <cstdint>

// What a reset action resets.
enum class JQ_ActionResetType : std::uint8_t { trigger = 0, action = 1, count = 2 };
