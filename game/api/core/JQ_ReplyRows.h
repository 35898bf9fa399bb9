#pragma once

#include <cstddef>
#include <string_view>

#include "game/api/core/JQ_API.h"

namespace engine {
struct JsonResult;
}

// How many rows each table of a list call's reply may bring: what the screen that
// shows the list can hold. Rows past that are dropped as the reply is read, so a
// server that swells a list costs the client no more than a full screen.
namespace JQ_ReplyRows {

// The bound of a call's tables; 0 for a call whose rows are not bounded here (the
// account's own records, one record's details, or a list whose handler refuses a
// longer one by its own rule).
std::size_t Max(JQ_API eAPI);

// Reads a reply's text with every table held to Max: the rows past it are never
// built. iDropped answers how many were left out.
engine::JsonResult Parse(JQ_API eAPI, std::string_view strText, std::size_t& iDropped);

} // namespace JQ_ReplyRows
