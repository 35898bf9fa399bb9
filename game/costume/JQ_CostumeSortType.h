#pragma once

#include <cstdint>

// Sort direction of the costume grids.
enum class JQ_CostumeSortType : std::uint8_t { Ascending = 0, Descending = 1 };
