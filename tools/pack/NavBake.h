#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Result.h"

namespace engine {
class Json;
}

namespace solvane::pack {

struct YamlDocument;

// Bakes the "navigation" member of a scene's YAML tree into the bytes of its navigation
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
// Rotations are Euler degrees. Errors read "file:line: message".
engine::Result<std::vector<std::uint8_t>> BakeSceneNavigation(const engine::Json& section,
                                                              const YamlDocument& document);

} // namespace solvane::pack
