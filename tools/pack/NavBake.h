#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Result.h"

namespace YAML {
class Node;
}

namespace solvane::pack {

// Bakes the "navigation" section of a scene's YAML into the bytes of its navigation
// mesh (read back by engine::NavMesh::Load; store them in the scene's bundle under
// engine::NavMesh::AssetName(scene)). The section:
//
//   navigation:
//     agent: {radius: 0.5, height: 2, climb: 0.4, slope: 45}   # all optional
//     walkable:
//       - plane: {center: [0, 0, 0], size: [20, 20]}             # size x by z
//       - box: {center: [5, 0.5, 0], size: [2, 1, 2], rotation: [0, 30, 0]}
//     obstacles:
//       - box: {center: [0, 1, 0], size: [2, 2, 2]}
//
// Rotations are Euler degrees. Errors name the line of the section they come from.
engine::Result<std::vector<std::uint8_t>> BakeSceneNavigation(const YAML::Node& section);

} // namespace solvane::pack
