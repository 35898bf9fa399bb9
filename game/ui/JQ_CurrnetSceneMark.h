#pragma once

#include <cstdint>

// The shortcut of the top bar that leads to the current screen.
enum class JQ_CurrnetSceneMark : std::int32_t { Inven = 0, Achieve = 1, Skill = 2, Shop = 3, None = 4 };
