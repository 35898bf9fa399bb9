#pragma once

#include <cstdint>

// Which end of a group's chemistry-package grades is asked for.
enum class JQ_ChemiGradeLevel : std::uint8_t { min = 0, max = 1 };
