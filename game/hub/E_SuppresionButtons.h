#pragma once

#include <cstdint>

// The two sweep buttons of the preparation window and of the sweep result window.
enum class E_SuppresionButtons : std::uint8_t { UseTicket_One = 0, UseTicket_Many = 1, count = 2 };
