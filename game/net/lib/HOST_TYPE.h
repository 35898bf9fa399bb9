#pragma once

#include <cstdint>

namespace W6NetLib {

// A plain host (also the one made for a connection whose owner let it go), or one of
// the game's sessions.
enum class HOST_TYPE : std::int32_t { HOST_NULL = 0, HOST_CLIENT = 1, HOST_SERVER = 2 };

} // namespace W6NetLib
