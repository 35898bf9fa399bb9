#pragma once

#include <cstdint>

// The colours of a value that rose, fell or stayed.
enum class JQ_UserUpDownColorType : std::uint8_t { up = 0, down = 1, same = 2 };
