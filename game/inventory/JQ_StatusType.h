#pragma once

#include <cstdint>

// What a row of a status list stands for.
enum class JQ_StatusType : std::uint8_t { grade = 0, level = 1, upgrade = 2, count = 3 };
