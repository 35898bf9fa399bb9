#pragma once

#include <cstdint>

// The operation on a play key, the second pre-data item of a play-key carrier.
enum class PLAYKEY_ACTION : std::int32_t { NONE = 0, GET = 1, UPDATE = 2, DELETE = 3 };
