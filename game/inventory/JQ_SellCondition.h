#pragma once

#include <cstdint>

// Which items of the chosen grade auto-sell takes by their options: the high byte of
// the auto-sell code.
enum class JQ_SellCondition : std::uint8_t { none = 0, under3 = 1, under2 = 2, count = 3 };
