#pragma once

#include <cstdint>

// The two explore buttons of the preparation window.
enum class E_ExploreButtonType : std::uint8_t { Explore_Continuing = 0, Explore_Basic = 1, count = 2 };
