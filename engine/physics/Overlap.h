#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Whether two volumes, placed in the world, share a point: spheres and capsules by the
// distance of their centres' segments, a box by its nearest point or its separating
// axes. Volumes that only touch do not overlap.
bool ShapesOverlap(const ColliderShape& a, const ColliderShape& b);

} // namespace engine
