#pragma once

#include <cstdint>

// What one draw of the mystery box is paid with.
enum class JQ_MysteryBoxPriceType : std::uint8_t { Key = 0, Ziro = 1, Count = 2 };

// The box's labels, by index.
enum class JQ_MysteryBoxLabelType : std::uint8_t { Key = 0, Ziro = 1, Price = 2, Count = 3 };
