#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "engine/core/Json.h"

namespace engine {

// The most elements an array that is a member of the root object keeps, by the
// member's name; 0 keeps them all.
using JsonRowBound = std::function<std::size_t(std::string_view key)>;

// Json::Parse, keeping each root member array to its bound: the elements past it are
// read for their form but never built, so a swollen list costs only its text. dropped
// counts the elements left out.
JsonResult ParseBoundedRows(std::string_view text, const JsonRowBound& bound, std::size_t& dropped);

} // namespace engine
