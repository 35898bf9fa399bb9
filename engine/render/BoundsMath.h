#pragma once

#include <glm/mat4x4.hpp>

#include "engine/render/Bounds.h"

namespace engine {

// The axis-aligned box that holds `bounds` moved by `placement`.
Bounds TransformBounds(const Bounds& bounds, const glm::mat4& placement);

} // namespace engine
