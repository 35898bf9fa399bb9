#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Result.h"

namespace engine {

// Geometry to bake: triangles, each marked walkable or not. Unwalkable triangles
// (obstacles) still block: the agent keeps its radius away from them and cannot stand
// on them.
struct NavBuildInput {
    std::vector<glm::vec3> vertices;
    // Three vertex indices per triangle, wound counter-clockwise seen from above.
    std::vector<std::uint32_t> indices;
    // One flag per triangle.
    std::vector<bool> walkable;

    // Appends a quad (four corners in order) or a closed box as triangles.
    void AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, bool isWalkable);
    void AddBox(glm::vec3 center, glm::vec3 size, glm::vec3 eulerDegrees, bool isWalkable);
};

// The agent the mesh is baked for and the grain of the bake.
struct NavBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float maxClimb = 0.4f;
    float maxSlopeDegrees = 45.0f;
    // Horizontal and vertical voxel sizes.
    float cellSize = 0.1f;
    float cellHeight = 0.1f;
};

// Bakes walkable geometry into the bytes that NavMesh::Load reads.
Result<std::vector<std::uint8_t>> BakeNavMesh(const NavBuildInput& input,
                                              const NavBuildSettings& settings = {});

} // namespace engine
