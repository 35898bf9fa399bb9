/*
 * Bakes the floor, the box and the island into bytes once and loads a mesh from those bytes on
 * request, so the tests share one bake.
 */
#include "tests/unit/navigation/NavFixture.h"

#include "engine/navigation/NavMeshBuilder.h"

using namespace engine;

const std::vector<std::uint8_t>& FloorWithBoxBytes()
{
    static const std::vector<std::uint8_t> bytes = [] {
        NavBuildInput input;
        const float f = kFloorHalf;
        input.AddQuad({-f, 0, -f}, {-f, 0, f}, {f, 0, f}, {f, 0, -f}, true);
        input.AddBox({0, 1, 0}, {2 * kBoxHalf, 2, 2 * kBoxHalf}, {0, 0, 0}, false);
        input.AddQuad({kIslandX - 2, 0, -2}, {kIslandX - 2, 0, 2}, {kIslandX + 2, 0, 2},
                      {kIslandX + 2, 0, -2}, true);
        NavBuildSettings settings;
        settings.agentRadius = kRadius;
        auto baked = BakeNavMesh(input, settings);
        // A failed bake gives empty bytes for the rest of the run, since the static is filled
        // once.
        return baked ? baked.Value() : std::vector<std::uint8_t>{};
    }();
    return bytes;
}

Shared<NavMesh> FloorWithBox()
{
    auto loaded = NavMesh::Load(FloorWithBoxBytes());
    return loaded ? loaded.Value() : nullptr;
}
