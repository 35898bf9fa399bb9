#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Result.h"

namespace engine {

class NavMeshData;

// A point found on the mesh.
struct NavMeshHit {
    glm::vec3 position{0.0f};
    float distance = 0.0f;
};

// A straight trace along the mesh: where it ended, and whether an edge of the mesh
// stopped it before the target.
struct NavTrace {
    glm::vec3 position{0.0f};
    bool blocked = false;
};

enum class NavPathStatus : std::uint8_t {
    // The last corner is the target.
    Complete,
    // The target cannot be reached; the last corner is the nearest reachable point.
    Partial,
    // No path: the start or the target is not near the mesh.
    Invalid,
};

// A point on the mesh with the polygon it lies on, as agents keep it.
struct NavLocation {
    std::uint64_t polygon = 0;
    glm::vec3 position{0.0f};
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    // From the start to the end, where the path turns.
    std::vector<glm::vec3> corners;
};

// A walkable surface baked from triangles, with its queries. The scene's mesh is the
// current one, which agents walk on.
class NavMesh {
public:
    ~NavMesh();

    // A mesh from the bytes that the baker wrote; refuses damaged or foreign data.
    static Result<Shared<NavMesh>> Load(std::span<const std::uint8_t> bytes);

    // The name of a scene's baked mesh among its bundle's assets.
    static std::string AssetName(std::string_view sceneName);

    // The mesh that agents and the scene use; none before a scene brings one.
    static Shared<NavMesh> Current();
    static void SetCurrent(Shared<NavMesh> mesh);

    // The nearest point of the mesh within `maxDistance` of `point`.
    std::optional<NavMeshHit> SamplePosition(glm::vec3 point, float maxDistance) const;

    // Traces straight along the mesh surface from `from` towards `to`. Without a mesh
    // point near `from` the trace is blocked where it starts.
    NavTrace Raycast(glm::vec3 from, glm::vec3 to) const;

    // A path over the mesh. Corners are empty only for an invalid path.
    NavPath CalculatePath(glm::vec3 from, glm::vec3 to) const;

    // The baked bytes, as Load takes them.
    const std::vector<std::uint8_t>& Bytes() const;

    // For agents: the nearest mesh point inside a box of these half sizes around the point.
    std::optional<NavLocation> Locate(glm::vec3 point, glm::vec3 halfExtents) const;
    // For agents: moves from a location towards the target over the surface, sliding
    // along edges; stops where the edges let it go no further.
    NavLocation MoveAlong(const NavLocation& from, glm::vec3 target) const;

private:
    explicit NavMesh(std::unique_ptr<NavMeshData> data);

    std::unique_ptr<NavMeshData> m_data;
};

} // namespace engine
