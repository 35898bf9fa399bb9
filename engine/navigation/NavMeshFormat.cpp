/*
 * Puts an eight-byte header before a Detour tile, and on the way back checks the whole before
 * handing out the tile. TileOf goes from the outside in: magic and version, the tile's header, its
 * counts, the total size those counts imply, and only then the indices inside the arrays. Each
 * step relies on the one before, since the arrays can only be found once the counts and size
 * agree. The result is a view into the caller's bytes, which must outlive it.
 */
#include "engine/navigation/NavMeshFormat.h"

#include <cstring>
#include <string>

#include <DetourNavMesh.h>

namespace engine::navformat {
namespace {

constexpr std::uint8_t kMagic[4] = {'S', 'N', 'A', 'V'};
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderSize = 8;

// Rounds up to a multiple of four, as Detour pads each section of a tile: 5 becomes 8 and 8 stays
// 8.
constexpr std::size_t Align4(std::size_t size)
{
    return (size + 3) & ~static_cast<std::size_t>(3);
}

bool CheckPolygons(const dtMeshHeader& header, const dtPoly* polys)
{
    for (int i = 0; i < header.polyCount; ++i) {
        const dtPoly& poly = polys[i];
        if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON) {
            return false;
        }
        for (int v = 0; v < poly.vertCount; ++v) {
            if (poly.verts[v] >= header.vertCount) {
                return false;
            }
            // Neighbours are stored as index plus one, with zero for none, so a value equal to the
            // polygon count is still valid: of 10 polygons, 10 names the last. With DT_EXT_LINK
            // set the value holds a side of the tile instead.
            const unsigned neighbour = poly.neis[v];
            if ((neighbour & DT_EXT_LINK) == 0 && neighbour > static_cast<unsigned>(header.polyCount)) {
                return false;
            }
        }
    }
    return true;
}

bool CheckDetail(const dtMeshHeader& header, const dtPoly* polys, const dtPolyDetail* details,
                 const std::uint8_t* triangles)
{
    // Detail meshes share the polygons' index, so there is either one for each or none.
    if (header.detailMeshCount != 0 && header.detailMeshCount != header.polyCount) {
        return false;
    }
    for (int i = 0; i < header.detailMeshCount; ++i) {
        const dtPolyDetail& detail = details[i];
        // Widened before adding, because a base near the 32-bit limit would wrap round to a small
        // sum and pass.
        if (static_cast<long long>(detail.vertBase) + detail.vertCount > header.detailVertCount ||
            static_cast<long long>(detail.triBase) + detail.triCount > header.detailTriCount) {
            return false;
        }
        // Detail triangles number the polygon's own vertices first, then the extra ones: with 4
        // and 2, indices 0 to 5 are valid. Each triangle takes four bytes, the last being edge
        // flags.
        const int reach = polys[i].vertCount + detail.vertCount;
        for (unsigned t = 0; t < detail.triCount; ++t) {
            const std::uint8_t* triangle = triangles + (detail.triBase + t) * 4;
            for (int k = 0; k < 3; ++k) {
                if (triangle[k] >= reach) {
                    return false;
                }
            }
        }
    }
    return true;
}

bool CheckTree(const dtMeshHeader& header, const dtBVNode* nodes)
{
    for (int i = 0; i < header.bvNodeCount; ++i) {
        const int index = nodes[i].i;
        // A leaf names a polygon; a negative value says how many nodes to skip. Node 3 with -5
        // leads to node 8, which may equal the node count, as that ends the walk.
        if (index >= 0 ? index >= header.polyCount : i - index > header.bvNodeCount) {
            return false;
        }
    }
    return true;
}

} // namespace

Result<std::span<const std::uint8_t>> TileOf(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0) {
        return Failure("navigation mesh: not a navigation mesh");
    }
    std::uint32_t version = 0;
    // Copied out because the bytes need not be aligned for an integer.
    std::memcpy(&version, bytes.data() + 4, sizeof(version));
    if (version != kVersion) {
        return Failure("navigation mesh: format version " + std::to_string(version) + " is not known");
    }
    const auto tile = bytes.subspan(kHeaderSize);
    const auto damaged = Failure("navigation mesh: the data is damaged");
    if (tile.size() < sizeof(dtMeshHeader)) {
        return damaged;
    }
    dtMeshHeader header;
    std::memcpy(&header, tile.data(), sizeof(header));
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION || header.x != 0 ||
        header.y != 0 || header.layer != 0) {
        return damaged;
    }
    const int counts[] = {header.polyCount,       header.vertCount,       header.maxLinkCount,
                          header.detailMeshCount, header.detailVertCount, header.detailTriCount,
                          header.bvNodeCount,     header.offMeshConCount};
    // Negative counts must go before `n` casts them to size_t, and the cap of 1048576 keeps the
    // size products far from overflow.
    for (const int count : counts) {
        if (count < 0 || count > (1 << 20)) {
            return damaged;
        }
    }
    // Nothing bakes off-mesh links.
    if (header.offMeshConCount != 0 || header.offMeshBase != header.polyCount) {
        return damaged;
    }
    const auto n = [](int count) { return static_cast<std::size_t>(count); };
    // The sections in the order Detour lays them out; the offsets taken further down depend on it.
    const std::size_t headerSize = Align4(sizeof(dtMeshHeader));
    const std::size_t vertsSize = Align4(sizeof(float) * 3 * n(header.vertCount));
    const std::size_t polysSize = Align4(sizeof(dtPoly) * n(header.polyCount));
    const std::size_t linksSize = Align4(sizeof(dtLink) * n(header.maxLinkCount));
    const std::size_t detailMeshesSize = Align4(sizeof(dtPolyDetail) * n(header.detailMeshCount));
    const std::size_t detailVertsSize = Align4(sizeof(float) * 3 * n(header.detailVertCount));
    const std::size_t detailTrisSize = Align4(4 * n(header.detailTriCount));
    const std::size_t treeSize = Align4(sizeof(dtBVNode) * n(header.bvNodeCount));
    const std::size_t expected = headerSize + vertsSize + polysSize + linksSize + detailMeshesSize +
                                 detailVertsSize + detailTrisSize + treeSize;
    // An exact match refuses both truncated data and trailing bytes.
    if (tile.size() != expected) {
        return damaged;
    }
    // Detour reads the tile in place; the copies below only serve the checks.
    std::vector<dtPoly> polys(n(header.polyCount));
    std::vector<dtPolyDetail> details(n(header.detailMeshCount));
    std::vector<dtBVNode> nodes(n(header.bvNodeCount));
    const std::uint8_t* at = tile.data() + headerSize + vertsSize;
    std::memcpy(polys.data(), at, sizeof(dtPoly) * polys.size());
    // Skips the links too, which are not checked here.
    at += polysSize + linksSize;
    std::memcpy(details.data(), at, sizeof(dtPolyDetail) * details.size());
    at += detailMeshesSize + detailVertsSize;
    const std::uint8_t* triangles = at;
    at += detailTrisSize;
    std::memcpy(nodes.data(), at, sizeof(dtBVNode) * nodes.size());
    // Polygons go first, since CheckDetail builds on their vertex counts.
    if (!CheckPolygons(header, polys.data()) ||
        !CheckDetail(header, polys.data(), details.data(), triangles) || !CheckTree(header, nodes.data())) {
        return damaged;
    }
    return tile;
}

std::vector<std::uint8_t> Wrap(std::span<const std::uint8_t> tile)
{
    std::vector<std::uint8_t> bytes(kMagic, kMagic + 4);
    // Grows from the four magic bytes to the full header, leaving room for the version.
    bytes.resize(kHeaderSize);
    std::memcpy(bytes.data() + 4, &kVersion, sizeof(kVersion));
    bytes.insert(bytes.end(), tile.begin(), tile.end());
    return bytes;
}

} // namespace engine::navformat
