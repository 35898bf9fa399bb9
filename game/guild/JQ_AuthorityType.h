#pragma once

#include <cstdint>

// Whether a position has an authority.
enum class JQ_AuthorityType : std::uint8_t { Impossible = 0, Possible = 1 };
