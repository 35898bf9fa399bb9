#pragma once

#include <cstdint>

// Why the forced-exit notice counts down.
enum class JQ_AutoExitType : std::uint8_t { Maintenance = 0, Shutdown = 1, Count = 2 };
