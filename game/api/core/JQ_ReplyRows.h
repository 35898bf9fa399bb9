#pragma once

#include <cstddef>

#include "game/api/core/JQ_API.h"

namespace engine {
class Json;
}

// How many rows each table of a list call's reply may bring: what the screen that
// shows the list can hold. Rows past that are dropped as the reply is read, so a
// server that swells a list costs the client no more than a full screen.
namespace JQ_ReplyRows {

// The bound of a call's tables; 0 for a call whose rows are not bounded here (the
// account's own records, one record's details, or a list whose handler refuses a
// longer one by its own rule).
std::size_t Max(JQ_API eAPI);

// Drops the rows past Max from every table of the reply; answers how many went.
std::size_t Bound(JQ_API eAPI, engine::Json& vReply);

} // namespace JQ_ReplyRows
