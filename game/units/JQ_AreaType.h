#pragma once

#include <cstdint>

// What a scene area does to the units inside it.
enum class JQ_AreaType : std::uint8_t { None = 0, Fall = 1, Wall = 2, Count = 3 };

// How a fall area bends the pushes of hits taken inside it.
enum class JQ_SideForceType : std::uint8_t { None = 0, OneDIR = 1, TwoDIR = 2, Count = 3 };
