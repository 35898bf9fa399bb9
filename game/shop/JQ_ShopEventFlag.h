#pragma once

#include <cstdint>

// Event marks of a shop row, tested as bits.
enum class JQ_ShopEventFlag : std::uint8_t { none = 0, limited_time_event = 1, sale_event = 2 };
