#pragma once

#include <cstdint>

// The layout of the result popup: one card or up to ten.
enum class JQ_ShopResultItemType : std::uint8_t { One = 0, Ten = 1, Count = 2, None = 255 };
