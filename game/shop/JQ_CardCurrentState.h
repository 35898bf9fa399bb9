#pragma once

#include <cstdint>

// The state of the result popup; it only moves forward and stays at open.
enum class JQ_CardCurrentState : std::uint8_t { ing = 0, arrive = 1, open = 2 };
