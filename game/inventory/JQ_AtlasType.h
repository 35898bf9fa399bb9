#pragma once

#include <cstdint>

// The item collection screen's view: the plain catalogue or the chemistry package shop.
enum class JQ_AtlasType : std::uint8_t { basic = 0, package = 1, count = 2 };
