#pragma once

#include <cstdint>

// Where the auto-sell popup was opened from.
enum class JQ_CallLocaleType : std::uint8_t { Prepare = 0, Result = 1 };
