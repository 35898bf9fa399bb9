#pragma once

#include <cstdint>

// How a stage plays itself.
enum class JQ_AutoPlayType : std::uint8_t { none = 0, useactive = 1, onlybasic = 2 };
