/*
 * Turns triangles into a navigation mesh tile with Recast and Detour. The input's helpers append
 * quads and boxes, keeping vertices, indices and flags in step, and the bake refuses input where
 * they disagree. The bake then runs in one direction: triangles are marked by slope, drawn into a
 * voxel grid, filtered, shrunk by the agent's radius, traced into polygons and packed into a tile,
 * which navformat::Wrap copies behind its header. Each stage reads what the one before it filled
 * in, so their order is fixed, and a failing stage ends the bake with a message.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <cmath>
#include <memory>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/navigation/NavMeshFormat.h"

namespace engine {
namespace {

// Polygons a query may walk on carry this flag.
constexpr unsigned short kWalkFlag = 1;

// Recast objects must go back through the free function of their own type, so there is one
// overload per type and unique_ptr picks the right one.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

template <class T> using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// The cross product's y over its length is the cosine of the slope. The absolute value makes
// winding irrelevant here, so a downward face passes like an upward one. A triangle without area
// has length zero and is refused before the division. With a 45 degree limit the cosine must reach
// about 0.707.
bool FacesUpEnough(glm::vec3 a, glm::vec3 b, glm::vec3 c, float minimumCos)
{
    const glm::vec3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    return length > 0.0f && std::abs(normal.y) / length >= minimumCos;
}

} // namespace

void NavBuildInput::AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, bool isWalkable)
{
    // Taken before the insert, so that it is the index of the quad's first corner.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Splits along the diagonal from a to c: with four vertices already present the triangles are
    // 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    // Two flags, one for each triangle just added; the bake refuses input whose flag count differs
    // from its triangle count.
    walkable.insert(walkable.end(), {isWalkable, isWalkable});
}

void NavBuildInput::AddBox(glm::vec3 center, glm::vec3 size, glm::vec3 eulerDegrees, bool isWalkable)
{
    const glm::quat rotation(glm::radians(eulerDegrees));
    const glm::vec3 half = size * 0.5f;
    // Takes signs, not distances: for size (2, 4, 6), corner(-1, 1, -1) lies at (-1, 2, -3) from
    // the centre before rotation.
    const auto corner = [&](float x, float y, float z) {
        return center + rotation * (half * glm::vec3(x, y, z));
    };
    // Each face wound so that its normal points out of the box.
    AddQuad(corner(-1, 1, -1), corner(-1, 1, 1), corner(1, 1, 1), corner(1, 1, -1), isWalkable);
    AddQuad(corner(-1, -1, -1), corner(1, -1, -1), corner(1, -1, 1), corner(-1, -1, 1), isWalkable);
    AddQuad(corner(-1, -1, -1), corner(-1, 1, -1), corner(1, 1, -1), corner(1, -1, -1), isWalkable);
    AddQuad(corner(-1, -1, 1), corner(1, -1, 1), corner(1, 1, 1), corner(-1, 1, 1), isWalkable);
    AddQuad(corner(-1, -1, -1), corner(-1, -1, 1), corner(-1, 1, 1), corner(-1, 1, -1), isWalkable);
    AddQuad(corner(1, -1, -1), corner(1, 1, -1), corner(1, 1, 1), corner(1, -1, 1), isWalkable);
}

Result<std::vector<std::uint8_t>> BakeNavMesh(const NavBuildInput& input, const NavBuildSettings& settings)
{
    const auto triangleCount = input.indices.size() / 3;
    if (input.vertices.empty() || triangleCount == 0 || input.indices.size() % 3 != 0 ||
        input.walkable.size() != triangleCount) {
        return Failure("navigation bake: no triangles, or a flag missing for some");
    }
    // The slope test below indexes the vertices directly, so every index is checked first.
    for (const auto index : input.indices) {
        if (index >= input.vertices.size()) {
            return Failure("navigation bake: a triangle names a vertex that does not exist");
        }
    }
    // The negated comparisons also refuse NaN, which `<= 0` would let through. An agent radius of
    // zero is accepted.
    if (!(settings.cellSize > 0.0f) || !(settings.cellHeight > 0.0f) || !(settings.agentHeight > 0.0f) ||
        settings.agentRadius < 0.0f) {
        return Failure("navigation bake: the agent and cell sizes must be positive");
    }

    std::vector<float> vertices;
    vertices.reserve(input.vertices.size() * 3);
    for (const auto& v : input.vertices) {
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
    }
    std::vector<int> triangles(input.indices.begin(), input.indices.end());
    const float minimumCos = std::cos(glm::radians(settings.maxSlopeDegrees));
    // Triangles start as unwalkable and are still rasterised below, which is how obstacles come to
    // fill space in the grid.
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    for (std::size_t t = 0; t < triangleCount; ++t) {
        const auto& a = input.vertices[input.indices[t * 3]];
        const auto& b = input.vertices[input.indices[t * 3 + 1]];
        const auto& c = input.vertices[input.indices[t * 3 + 2]];
        if (input.walkable[t] && FacesUpEnough(a, b, c, minimumCos)) {
            areas[t] = RC_WALKABLE_AREA;
        }
    }

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlopeDegrees;
    // Limits become whole cells, rounded to the cautious side: height and radius up, climb down.
    // With 0.1 cells, a height of 1.85 needs 19 cells, a climb of 0.45 allows 4 and a radius of
    // 0.55 takes 6.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Detour's polygons have fixed arrays of this many vertices, so Recast must not make larger
    // ones.
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(vertices.data(), static_cast<int>(input.vertices.size()), config.bmin, config.bmax);
    // Room above the highest surface for the agent to stand.
    config.bmax[1] += settings.agentHeight;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Bounds the grid before anything is allocated for it: with 0.1 cells, 8192 cells span about
    // 819 units a side.
    if (config.width <= 0 || config.height <= 0 || config.width > 8192 || config.height > 8192) {
        return Failure("navigation bake: the area is empty or too large for the cell size");
    }

    rcContext context(false);
    // Owned from the start, so every early return below frees them.
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    RecastPtr<rcPolyMesh> polys(rcAllocPolyMesh());
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!solid || !compact || !contours || !polys || !detail) {
        return Failure("navigation bake: out of memory");
    }
    const bool built =
        rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                            config.cs, config.ch) &&
        rcRasterizeTriangles(&context, vertices.data(), static_cast<int>(input.vertices.size()),
                             triangles.data(), areas.data(), static_cast<int>(triangleCount), *solid,
                             config.walkableClimb);
    if (!built) {
        return Failure("navigation bake: the geometry could not be rasterised");
    }
    // This filter can make low spans walkable again, so it runs before the two that only take
    // walkability away at ledges and under low ceilings.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
    // The chain stops at the first failure. Erosion comes before the regions so that polygons keep
    // the agent's radius from walls and edges, and the regions need the distance field.
    const bool meshed =
        rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) &&
        rcErodeWalkableArea(&context, config.walkableRadius, *compact) &&
        rcBuildDistanceField(&context, *compact) &&
        rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) &&
        rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
        rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys) &&
        rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist,
                              config.detailSampleMaxError, *detail);
    if (!meshed) {
        return Failure("navigation bake: the walkable surface could not be meshed");
    }
    // Recast can succeed with no polygons at all, for instance when every triangle is too steep.
    if (polys->npolys == 0) {
        return Failure("navigation bake: nothing is walkable");
    }
    // Recast leaves the flags for the caller to set, and Detour's default filter passes over
    // polygons whose flags are zero.
    for (int i = 0; i < polys->npolys; ++i) {
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    }

    // Only borrows the arrays of `polys` and `detail`, which must live until the tile is made.
    // Tile position, layer and off-mesh count stay zero, as TileOf demands.
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // World units here, unlike the cell counts in `config`.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* tile = nullptr;
    int tileSize = 0;
    if (!dtCreateNavMeshData(&params, &tile, &tileSize)) {
        return Failure("navigation bake: the mesh tile could not be made");
    }
    // Wrap copies the tile, so it can be freed straight after; Detour allocated it, hence dtFree
    // and not delete.
    auto bytes = navformat::Wrap(std::span<const std::uint8_t>(tile, static_cast<std::size_t>(tileSize)));
    dtFree(tile);
    return bytes;
}

} // namespace engine
