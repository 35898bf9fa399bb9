#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/geometric.hpp>

#include "engine/navigation/NavMeshFormat.h"

namespace engine {
namespace {

constexpr int kMaxNodes = 2048;
constexpr int kMaxPathPolygons = 256;
constexpr int kMaxCorners = 256;
constexpr int kMaxVisited = 16;
// How far around a point the mesh is looked for when a query starts or ends there.
constexpr float kLocateExtents[3] = {2.0f, 4.0f, 2.0f};
// How far across (not up or down) a nearest polygon is looked for first.
constexpr float kProbeReach = 0.5f;

Shared<NavMesh>& CurrentMesh()
{
    static Shared<NavMesh> mesh;
    return mesh;
}

} // namespace

class NavMeshData {
public:
    ~NavMeshData()
    {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }

    std::vector<std::uint8_t> bytes;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;

    // The polygon nearest to `point` within `extents`, as the query finds it. A wide box
    // holds many polygons, each measured, while the answer nearly always lies close by:
    // a box as high but narrower is tried first, and its answer kept when nothing
    // outside it could be nearer, which gives the wide search's answer for less.
    bool Find(glm::vec3 point, const float* extents, dtPolyRef& polygon, glm::vec3& nearest) const
    {
        const float probe[3] = {std::min(kProbeReach, extents[0]), extents[1],
                                std::min(kProbeReach, extents[2])};
        const bool narrower = probe[0] < extents[0] || probe[2] < extents[2];
        bool over = false;
        if (narrower && Nearest(point, probe, polygon, nearest, over) &&
            NothingNearerOutside(point, probe, polygon, nearest, over)) {
            return true;
        }
        return Nearest(point, extents, polygon, nearest, over);
    }

    bool Nearest(glm::vec3 point, const float* extents, dtPolyRef& polygon, glm::vec3& nearest,
                 bool& over) const
    {
        polygon = 0;
        const dtStatus status =
            query->findNearestPoly(&point.x, extents, &filter, &polygon, &nearest.x, &over);
        return dtStatusSucceed(status) && polygon != 0;
    }

    // True when every polygon that lies wholly outside the box `extents` around `point` is
    // farther than the one found inside it, by the query's own measure: a polygon the
    // point stands over counts by its height below the point less the climb, any other
    // by the straight distance. A polygon outside the box is at least as far as the
    // box's nearer side (less the climb, when it lies straight below or above).
    bool NothingNearerOutside(glm::vec3 point, const float* extents, dtPolyRef polygon, glm::vec3 nearest,
                              bool over) const
    {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        mesh->getTileAndPolyByRefUnsafe(polygon, &tile, &poly);
        const float climb = tile->header->walkableClimb;
        const float bound = std::min({extents[0], extents[2], extents[1] - climb});
        const float found =
            over ? std::max(std::abs(point.y - nearest.y) - climb, 0.0f) : glm::distance(point, nearest);
        return found < bound;
    }

    // The height of the surface under `point` on the polygon, or the polygon's nearest
    // point when the point lies beside it.
    glm::vec3 OnSurface(dtPolyRef polygon, glm::vec3 point) const
    {
        float height = 0.0f;
        if (dtStatusSucceed(query->getPolyHeight(polygon, &point.x, &height))) {
            return {point.x, height, point.z};
        }
        glm::vec3 closest = point;
        query->closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
        return closest;
    }
};

NavMesh::NavMesh(std::unique_ptr<NavMeshData> data) : m_data(std::move(data)) {}

NavMesh::~NavMesh() = default;

std::string NavMesh::AssetName(std::string_view sceneName)
{
    return std::string(sceneName) + ".navmesh";
}

Result<Shared<NavMesh>> NavMesh::Load(std::span<const std::uint8_t> bytes)
{
    auto tile = navformat::TileOf(bytes);
    if (!tile) {
        return Failure(tile.Error());
    }
    const auto& tileBytes = tile.Value();
    auto data = std::make_unique<NavMeshData>();
    data->bytes.assign(bytes.begin(), bytes.end());
    data->mesh = dtAllocNavMesh();
    data->query = dtAllocNavMeshQuery();
    if (!data->mesh || !data->query) {
        return Failure("navigation mesh: out of memory");
    }
    // Detour keeps and frees its own copy of the tile.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tileBytes.size()), DT_ALLOC_PERM));
    if (!copy) {
        return Failure("navigation mesh: out of memory");
    }
    std::memcpy(copy, tileBytes.data(), tileBytes.size());
    if (dtStatusFailed(data->mesh->init(copy, static_cast<int>(tileBytes.size()), DT_TILE_FREE_DATA))) {
        dtFree(copy);
        return Failure("navigation mesh: the tile was refused");
    }
    if (dtStatusFailed(data->query->init(data->mesh, kMaxNodes))) {
        return Failure("navigation mesh: the query could not start");
    }
    return Shared<NavMesh>(std::shared_ptr<NavMesh>(new NavMesh(std::move(data))));
}

Shared<NavMesh> NavMesh::Current()
{
    return CurrentMesh();
}

void NavMesh::SetCurrent(Shared<NavMesh> mesh)
{
    CurrentMesh() = std::move(mesh);
}

const std::vector<std::uint8_t>& NavMesh::Bytes() const
{
    return m_data->bytes;
}

std::optional<NavMeshHit> NavMesh::SamplePosition(glm::vec3 point, float maxDistance) const
{
    if (!(maxDistance >= 0.0f)) {
        return std::nullopt;
    }
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef polygon = 0;
    glm::vec3 nearest{0.0f};
    if (!m_data->Find(point, extents, polygon, nearest)) {
        return std::nullopt;
    }
    const float distance = glm::distance(point, nearest);
    if (distance > maxDistance) {
        return std::nullopt;
    }
    return NavMeshHit{nearest, distance};
}

NavTrace NavMesh::Raycast(glm::vec3 from, glm::vec3 to) const
{
    const auto& data = *m_data;
    dtPolyRef start = 0;
    glm::vec3 startPoint{0.0f};
    if (!data.Find(from, kLocateExtents, start, startPoint)) {
        return NavTrace{from, true};
    }
    float t = 0.0f;
    glm::vec3 normal{0.0f};
    dtPolyRef visited[kMaxPathPolygons];
    int visitedCount = 0;
    const dtStatus status = data.query->raycast(start, &startPoint.x, &to.x, &data.filter, &t, &normal.x,
                                                visited, &visitedCount, kMaxPathPolygons);
    if (dtStatusFailed(status) || visitedCount == 0) {
        return NavTrace{startPoint, true};
    }
    const dtPolyRef last = visited[visitedCount - 1];
    if (t == FLT_MAX) {
        return NavTrace{data.OnSurface(last, to), false};
    }
    const glm::vec3 end = startPoint + (to - startPoint) * t;
    return NavTrace{data.OnSurface(last, end), true};
}

NavPath NavMesh::CalculatePath(glm::vec3 from, glm::vec3 to) const
{
    const auto& data = *m_data;
    NavPath path;
    dtPolyRef start = 0;
    dtPolyRef end = 0;
    glm::vec3 startPoint{0.0f};
    glm::vec3 endPoint{0.0f};
    if (!data.Find(from, kLocateExtents, start, startPoint) ||
        !data.Find(to, kLocateExtents, end, endPoint)) {
        return path;
    }
    dtPolyRef polygons[kMaxPathPolygons];
    int polygonCount = 0;
    const dtStatus status = data.query->findPath(start, end, &startPoint.x, &endPoint.x, &data.filter,
                                                 polygons, &polygonCount, kMaxPathPolygons);
    if (dtStatusFailed(status) || polygonCount == 0) {
        return path;
    }
    const bool partial = polygons[polygonCount - 1] != end || dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (polygons[polygonCount - 1] != end) {
        // The nearest point that can be reached towards the target.
        data.query->closestPointOnPoly(polygons[polygonCount - 1], &endPoint.x, &endPoint.x, nullptr);
    }
    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    if (dtStatusFailed(data.query->findStraightPath(&startPoint.x, &endPoint.x, polygons, polygonCount,
                                                    corners, nullptr, nullptr, &cornerCount, kMaxCorners)) ||
        cornerCount == 0) {
        return path;
    }
    path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    path.corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    }
    return path;
}

std::optional<NavLocation> NavMesh::Locate(glm::vec3 point, glm::vec3 halfExtents) const
{
    dtPolyRef polygon = 0;
    glm::vec3 nearest{0.0f};
    if (!m_data->Find(point, &halfExtents.x, polygon, nearest)) {
        return std::nullopt;
    }
    return NavLocation{polygon, nearest};
}

NavLocation NavMesh::MoveAlong(const NavLocation& from, glm::vec3 target) const
{
    const auto& data = *m_data;
    const auto start = static_cast<dtPolyRef>(from.polygon);
    if (!data.mesh->isValidPolyRef(start)) {
        return from;
    }
    glm::vec3 result = from.position;
    dtPolyRef visited[kMaxVisited];
    int visitedCount = 0;
    const dtStatus status = data.query->moveAlongSurface(start, &from.position.x, &target.x, &data.filter,
                                                         &result.x, visited, &visitedCount, kMaxVisited);
    if (dtStatusFailed(status) || visitedCount == 0) {
        return from;
    }
    const dtPolyRef last = visited[visitedCount - 1];
    return NavLocation{last, data.OnSurface(last, result)};
}

} // namespace engine
