#pragma once

#include <cstdint>

// The fields a web link code carries, in the order of its digits.
enum class JQ_WebLinkDataType : std::uint8_t { category = 0, group = 1, set = 2, class_code = 3 };
