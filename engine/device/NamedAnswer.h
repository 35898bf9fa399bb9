#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Value.h"

namespace engine {

class Object;

// Calls the described method of this name on every component of `target` that has
// one whose parameters fit `arguments`, as a platform plug-in answers a game object.
// Returns whether any component took the call; a missing target or method is logged
// as a warning under `source`.
bool SendNamedAnswer(std::string_view source, const Ref<Object>& target, std::string_view method,
                     std::vector<Value> arguments = {});

} // namespace engine
