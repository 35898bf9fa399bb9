#pragma once

#include <cstdint>

// What the value-change popup follows.
enum class JQ_DirectShowType : std::uint8_t { Reinforce_Direct = 0, count = 1 };
