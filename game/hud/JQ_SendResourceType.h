#pragma once

#include <cstdint>

// What a stage save request carries.
enum class JQ_SendResourceType : std::uint8_t { Resource = 0, Item = 1, All = 255 };
