/*
 * Builds primitive shapes and keeps a mesh's vertex lists in step with each other. The shape
 * functions feed vertices and faces to a Builder, round ones through Lathe and Cap, and its Finish
 * hands the lists to a new Mesh through the public setters. Positions set the vertex count: every
 * other non-empty per-vertex list is fitted to it, so positions must be set first. Each setter
 * also raises the version, which tells users of the mesh that its data changed. Primitive adds a
 * cache on top, while Append merges one mesh into another.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/mat3x3.hpp>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Collects vertices and triangles; every triangle is turned so that its front faces
// the way its vertices' normals point, which keeps the primitives simple to write.
class Builder {
public:
    // Returns the new vertex's index for use in Triangle and Quad. The normal may have any length
    // but not zero, since it is normalized here.
    std::uint32_t Vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv)
    {
        m_positions.push_back(position);
        m_normals.push_back(glm::normalize(normal));
        m_uvs.push_back(uv);
        return static_cast<std::uint32_t>(m_positions.size() - 1);
    }

    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        // The cross product points out of the front and is twice the triangle's area long.
        const glm::vec3 face = glm::cross(m_positions[b] - m_positions[a], m_positions[c] - m_positions[a]);
        // Drops triangles without area, such as those at a sphere's poles, where a whole ring
        // falls on one point. The test is on the squared length, so the limit is a cross product
        // of 1e-6.
        if (glm::dot(face, face) < 1e-12f) {
            return;
        }
        const glm::vec3 outward = m_normals[a] + m_normals[b] + m_normals[c];
        // Swapping two corners reverses the facing. In Plane, a, b, c give a cross product
        // pointing down while the normals point up, so b and c trade places.
        if (glm::dot(face, outward) < 0.0f) {
            std::swap(b, c);
        }
        m_indices.insert(m_indices.end(), {a, b, c});
    }

    // The corners must run around the outline, in either direction, because the quad is split
    // along the diagonal from a to c.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
    {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    Shared<Mesh> Finish(std::string name)
    {
        auto mesh = Shared<Mesh>::Make();
        mesh->SetName(std::move(name));
        // Positions go first: setting another list while the mesh has no vertices would cut that
        // list to length zero. The lists are moved out, so a Builder makes one mesh.
        mesh->SetVertices(std::move(m_positions));
        mesh->SetNormals(std::move(m_normals));
        mesh->SetUvs(std::move(m_uvs));
        mesh->SetIndices(std::move(m_indices));
        return mesh;
    }

private:
    std::vector<glm::vec3> m_positions;
    std::vector<glm::vec3> m_normals;
    std::vector<glm::vec2> m_uvs;
    std::vector<std::uint32_t> m_indices;
};

// Angle 0 gives +z and a quarter turn gives +x.
glm::vec3 Around(float angle)
{
    // A heading of `angle` faces (sin, 0, cos).
    return glm::vec3(std::sin(angle), 0.0f, std::cos(angle));
}

// Rings of a round shape: each ring is a height, a radius and the normal's tilt.
struct Ring {
    float y;
    float radius;
    float normalY;
    float normalOut;
    float v;
};

// Sweeps the rings around the y axis and joins each one to the ring before it, so rings must be
// listed in order along the shape. Two rings at the same place make a band without area, which
// Triangle drops.
void Lathe(Builder& builder, const std::vector<Ring>& rings, int segments)
{
    std::vector<std::uint32_t> previous;
    for (const Ring& ring : rings) {
        std::vector<std::uint32_t> current;
        // One vertex more than there are segments: the first and last share a position but have u
        // 0 and u 1, so the texture does not run backwards across the seam. With 16 segments a
        // ring has 17 vertices.
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 out = Around(angle);
            const glm::vec3 normal = out * ring.normalOut + glm::vec3(0.0f, ring.normalY, 0.0f);
            current.push_back(builder.Vertex(out * ring.radius + glm::vec3(0.0f, ring.y, 0.0f), normal,
                                             {static_cast<float>(s) / static_cast<float>(segments), ring.v}));
        }
        if (!previous.empty()) {
            for (int s = 0; s < segments; ++s) {
                builder.Quad(previous[s], previous[s + 1], current[s + 1], current[s]);
            }
        }
        previous = std::move(current);
    }
}

// Closes an end with a fan around a centre vertex. The rim has its own vertices because its
// normals point along y, unlike those of the side, which keeps the edge sharp.
void Cap(Builder& builder, float y, float radius, bool up, int segments)
{
    const glm::vec3 normal(0.0f, up ? 1.0f : -1.0f, 0.0f);
    const std::uint32_t centre = builder.Vertex({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    std::vector<std::uint32_t> rim;
    for (int s = 0; s <= segments; ++s) {
        const glm::vec3 out = Around(2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments));
        // Maps the disc onto a circle in the texture: the rim point at +x gets (1, 0.5), the one
        // at +z gets (0.5, 1).
        rim.push_back(builder.Vertex(out * radius + glm::vec3(0.0f, y, 0.0f), normal,
                                     {0.5f + out.x * 0.5f, 0.5f + out.z * 0.5f}));
    }
    for (int s = 0; s < segments; ++s) {
        builder.Triangle(centre, rim[s], rim[s + 1]);
    }
}

// Lists rings from bottom to top, one more than `rings`: the lower half runs from -90 degrees to
// the equator, the upper from the equator to 90. The sine and cosine of the latitude serve both as
// offset on the unit sphere and as normal.
std::vector<Ring> HalfSphereRings(float radius, float centreY, int rings, bool upper, float vStart,
                                  float vEnd)
{
    std::vector<Ring> result;
    for (int i = 0; i <= rings; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rings);
        const float latitude = upper ? t * kPi * 0.5f : -kPi * 0.5f + t * kPi * 0.5f;
        result.push_back({centreY + std::sin(latitude) * radius, std::cos(latitude) * radius,
                          std::sin(latitude), std::cos(latitude), vStart + (vEnd - vStart) * t});
    }
    return result;
}

// Stretches a finished mesh along z. A factor of 1 needs no work, and zero or less leaves the
// depth as it was, which also keeps the division below from dividing by zero.
void ScaleDepth(Mesh& mesh, float factor)
{
    if (factor == 1.0f || factor <= 0.0f) {
        return;
    }
    auto vertices = mesh.Vertices();
    auto normals = mesh.Normals();
    for (auto& vertex : vertices) {
        vertex.z *= factor;
    }
    for (auto& normal : normals) {
        // Normals take the inverse scale to stay at right angles to the stretched surface: at
        // twice the depth, a normal's z is halved before normalizing.
        normal = glm::normalize(glm::vec3(normal.x, normal.y, normal.z / factor));
    }
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
}

// An empty list means the mesh lacks that attribute, so it stays empty instead of being filled. A
// list cut to zero therefore counts as absent from then on.
template <class T> void Fit(std::vector<T>& list, std::size_t count, T fill)
{
    if (!list.empty()) {
        list.resize(count, fill);
    }
}

} // namespace

// Returns the cached mesh itself, so an edit to it shows wherever that shape and size is used;
// call Box, Sphere and the others for a mesh to change.
Shared<Mesh> Mesh::Primitive(PrimitiveShape shape, glm::vec3 size)
{
    static std::map<std::tuple<PrimitiveShape, float, float, float>, Shared<Mesh>> made;
    // Sizes are compared exactly, so any difference in a component makes another mesh, and the map
    // holds on to every mesh made.
    const auto key = std::make_tuple(shape, size.x, size.y, size.z);
    if (auto found = made.find(key); found != made.end()) {
        return found->second;
    }
    Shared<Mesh> mesh;
    // Round shapes are built circular from size.x; the y and z sizes are applied afterwards or
    // passed as the height.
    const float radius = size.x * 0.5f;
    switch (shape) {
    case PrimitiveShape::None:
        return nullptr;
    case PrimitiveShape::Box:
        mesh = Box(size);
        break;
    case PrimitiveShape::Plane:
        mesh = Plane(size.x, size.z);
        break;
    case PrimitiveShape::Sphere: {
        mesh = Sphere(radius);
        auto vertices = mesh->Vertices();
        for (auto& vertex : vertices) {
            // The sphere starts size.x tall, so a size of (2, 4, 2) doubles each y and gives a
            // height of 4. A zero width keeps y as it is rather than dividing by it.
            vertex.y *= size.x > 0.0f ? size.y / size.x : 1.0f;
        }
        mesh->SetVertices(std::move(vertices));
        break;
    }
    case PrimitiveShape::Capsule:
        mesh = Capsule(radius, size.y);
        break;
    case PrimitiveShape::Cylinder:
        mesh = Cylinder(radius, size.y);
        break;
    case PrimitiveShape::Cone:
        mesh = Cone(radius, size.y);
        break;
    }
    // Box and Plane already used size.z. The others are as deep as they are wide, so size (2, 1,
    // 3) stretches z by 1.5.
    if (shape != PrimitiveShape::Box && shape != PrimitiveShape::Plane && size.x > 0.0f) {
        ScaleDepth(*mesh, size.z / size.x);
    }
    made.emplace(key, mesh);
    return mesh;
}

Shared<Mesh> Mesh::Box(glm::vec3 size)
{
    Builder builder;
    const glm::vec3 half = size * 0.5f;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // v is the face's up direction; the top and bottom faces use z, because y would be
        // parallel to their normal and the cross product zero.
        const glm::vec3 v = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        const glm::vec3 u = glm::cross(v, n);
        const glm::vec3 centre = n * half;
        const glm::vec3 du = u * half;
        const glm::vec3 dv = v * half;
        // Each face has four vertices of its own, 24 in all, so that normals and texture
        // coordinates can differ at shared corners.
        const auto a = builder.Vertex(centre - du - dv, n, {0, 0});
        const auto b = builder.Vertex(centre + du - dv, n, {1, 0});
        const auto c = builder.Vertex(centre + du + dv, n, {1, 1});
        const auto d = builder.Vertex(centre - du + dv, n, {0, 1});
        builder.Quad(a, b, c, d);
    }
    return builder.Finish("Box");
}

Shared<Mesh> Mesh::Sphere(float radius, int segments)
{
    // Raises small counts so that the shape keeps some volume; the default 16 segments give 4
    // rings a half.
    segments = std::max(segments, 4);
    const int rings = std::max(segments / 4, 2);
    Builder builder;
    auto lower = HalfSphereRings(radius, 0.0f, rings, false, 0.0f, 0.5f);
    auto upper = HalfSphereRings(radius, 0.0f, rings, true, 0.5f, 1.0f);
    // Both halves contain the equator, so the upper one's first ring is skipped: 5 + 4 rings at 16
    // segments, or 153 vertices.
    lower.insert(lower.end(), upper.begin() + 1, upper.end());
    Lathe(builder, lower, segments);
    return builder.Finish("Sphere");
}

Shared<Mesh> Mesh::Capsule(float radius, float height, int segments)
{
    segments = std::max(segments, 4);
    const int rings = std::max(segments / 4, 2);
    // Half the length of the straight part, where `height` includes both round ends. Radius 0.5
    // and height 2 give 0.5, so the ends reach y = -1 and 1. A height below twice the radius gives
    // 0, leaving a full sphere that is taller than asked.
    const float middle = std::max(height - 2.0f * radius, 0.0f) * 0.5f;
    Builder builder;
    auto lower = HalfSphereRings(radius, -middle, rings, false, 0.0f, 0.4f);
    auto upper = HalfSphereRings(radius, middle, rings, true, 0.6f, 1.0f);
    // The equator ring appears twice, at both ends of the straight part.
    lower.insert(lower.end(), upper.begin(), upper.end());
    Lathe(builder, lower, segments);
    return builder.Finish("Capsule");
}

Shared<Mesh> Mesh::Cylinder(float radius, float height, int segments)
{
    segments = std::max(segments, 3);
    const float half = height * 0.5f;
    Builder builder;
    // Both rings have level normals pointing outward, so the side shades smoothly around while the
    // caps stay flat.
    Lathe(builder, {{-half, radius, 0.0f, 1.0f, 0.0f}, {half, radius, 0.0f, 1.0f, 1.0f}}, segments);
    Cap(builder, half, radius, true, segments);
    Cap(builder, -half, radius, false, segments);
    return builder.Finish("Cylinder");
}

Shared<Mesh> Mesh::Cone(float radius, float height, int segments)
{
    segments = std::max(segments, 3);
    const float half = height * 0.5f;
    // The side's normal in (outward, up) form, at right angles to the slope: height 4 and radius 3
    // give (0.8, 0.6), so a flatter cone's normals point further up. Height and radius must not
    // both be zero.
    const glm::vec2 slope = glm::normalize(glm::vec2(height, radius));
    Builder builder;
    // A tiny top ring stands for the tip, so each side keeps its own normal there.
    Lathe(builder, {{-half, radius, slope.y, slope.x, 0.0f}, {half, radius * 1e-4f, slope.y, slope.x, 1.0f}},
          segments);
    Cap(builder, -half, radius, false, segments);
    return builder.Finish("Cone");
}

Shared<Mesh> Mesh::Plane(float width, float depth)
{
    Builder builder;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const float x = width * 0.5f;
    const float z = depth * 0.5f;
    const auto a = builder.Vertex({-x, 0, -z}, up, {0, 0});
    const auto b = builder.Vertex({x, 0, -z}, up, {1, 0});
    const auto c = builder.Vertex({x, 0, z}, up, {1, 1});
    const auto d = builder.Vertex({-x, 0, z}, up, {0, 1});
    builder.Quad(a, b, c, d);
    return builder.Finish("Plane");
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices)
{
    // The count may change here, so the other lists are fitted and the bounds redone before the
    // version rises.
    m_vertices = std::move(vertices);
    FitLists();
    RecalculateBounds();
    Changed();
}

void Mesh::SetNormals(std::vector<glm::vec3> normals)
{
    m_normals = std::move(normals);
    FitLists();
    Changed();
}

void Mesh::SetUvs(std::vector<glm::vec2> uvs)
{
    m_uvs = std::move(uvs);
    FitLists();
    Changed();
}

void Mesh::SetColors(std::vector<glm::vec4> colors)
{
    m_colors = std::move(colors);
    FitLists();
    Changed();
}

void Mesh::SetIndices(std::vector<std::uint32_t> indices)
{
    // Drops a trailing incomplete triangle: 7 indices become 6. Index values are not compared with
    // the vertex count.
    indices.resize(indices.size() - indices.size() % 3);
    m_indices = std::move(indices);
    Changed();
}

void Mesh::SetBoneWeights(std::vector<glm::u16vec4> indices, std::vector<glm::vec4> weights)
{
    // Indices and weights only make sense in pairs, so lists of different lengths are both
    // dropped, and the mesh then counts as not skinned.
    if (indices.size() != weights.size()) {
        indices.clear();
        weights.clear();
    }
    m_boneIndices = std::move(indices);
    m_boneWeights = std::move(weights);
    FitLists();
    Changed();
}

void Mesh::SetBindPoses(std::vector<glm::mat4> bindPoses)
{
    // One entry a bone, not a vertex, so FitLists leaves this list alone.
    m_bindPoses = std::move(bindPoses);
    Changed();
}

void Mesh::FitLists()
{
    const std::size_t count = m_vertices.size();
    Fit(m_normals, count, glm::vec3(0.0f, 1.0f, 0.0f));
    Fit(m_uvs, count, glm::vec2(0.0f));
    Fit(m_colors, count, glm::vec4(1.0f));
    Fit(m_boneIndices, count, glm::u16vec4(0));
    // Padded vertices follow bone 0 with full weight; weights of all zero would give them no bone
    // to follow.
    Fit(m_boneWeights, count, glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
}

void Mesh::RecalculateNormals()
{
    std::vector<glm::vec3> normals(m_vertices.size(), glm::vec3(0.0f));
    // Written as i + 2 < size so that an empty index list ends the loop at once, without an
    // unsigned subtraction wrapping round.
    for (std::size_t i = 0; i + 2 < m_indices.size(); i += 3) {
        const auto a = m_indices[i];
        const auto b = m_indices[i + 1];
        const auto c = m_indices[i + 2];
        // SetIndices accepts any value, so a triangle pointing past the vertices is skipped here
        // rather than read out of range.
        if (a >= m_vertices.size() || b >= m_vertices.size() || c >= m_vertices.size()) {
            continue;
        }
        // Weighted by area: the cross product's length.
        const glm::vec3 face = glm::cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (auto& normal : normals) {
        const float length = glm::length(normal);
        // A vertex in no triangle, or one whose faces cancel out, has a zero sum; it gets the up
        // direction instead of a division by zero.
        normal = length > 0.0f ? normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    m_normals = std::move(normals);
    Changed();
}

void Mesh::RecalculateBounds()
{
    if (m_vertices.empty()) {
        m_bounds = Bounds{};
        return;
    }
    Bounds bounds;
    // Starts on a real vertex, so that the default centre is not taken for part of the mesh.
    bounds.center = m_vertices.front();
    // Counts every vertex, including those no triangle uses. The version is left to the callers.
    for (const auto& vertex : m_vertices) {
        bounds.Encapsulate(vertex);
    }
    m_bounds = bounds;
}

// Adds the other mesh's vertices after the existing ones, keeping all lists parallel. Bone indices
// are copied unshifted and bind poses are not merged, so without `bone` both skinned meshes must
// number their bones alike.
void Mesh::Append(const Mesh& other, const glm::mat4& placement, int bone)
{
    const auto base = static_cast<std::uint32_t>(m_vertices.size());
    const std::size_t count = other.m_vertices.size();
    // The inverse transpose keeps normals at right angles to the surface when the placement scales
    // unevenly; it needs a placement that can be inverted.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(placement));
    // Both flags are settled before any list grows, since they depend on which lists are empty.
    const bool hadColors = !m_colors.empty() || !other.m_colors.empty();
    const bool skinned = IsSkinned() || other.IsSkinned() || bone >= 0;
    if (hadColors) {
        // Gives the existing vertices entries before new ones are pushed, or the new colours would
        // land on old vertices. Appending 10 coloured vertices to 24 plain ones makes 24 white
        // entries, then the 10.
        m_colors.resize(base, glm::vec4(1.0f));
    }
    if (skinned) {
        m_boneIndices.resize(base, glm::u16vec4(0));
        m_boneWeights.resize(base, glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
    }
    m_normals.resize(base, glm::vec3(0.0f, 1.0f, 0.0f));
    m_uvs.resize(base, glm::vec2(0.0f));
    for (std::size_t i = 0; i < count; ++i) {
        m_vertices.push_back(glm::vec3(placement * glm::vec4(other.m_vertices[i], 1.0f)));
        const glm::vec3 normal = i < other.m_normals.size() ? other.m_normals[i] : glm::vec3(0, 1, 0);
        m_normals.push_back(glm::normalize(normalMatrix * normal));
        m_uvs.push_back(i < other.m_uvs.size() ? other.m_uvs[i] : glm::vec2(0.0f));
        if (hadColors) {
            m_colors.push_back(i < other.m_colors.size() ? other.m_colors[i] : glm::vec4(1.0f));
        }
        if (skinned) {
            // A given bone overrides whatever weights the other mesh has. The index is stored in
            // 16 bits, so it must not exceed 65535.
            if (bone >= 0) {
                m_boneIndices.push_back(glm::u16vec4(static_cast<std::uint16_t>(bone), 0, 0, 0));
                m_boneWeights.push_back(glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
            } else {
                m_boneIndices.push_back(i < other.m_boneIndices.size() ? other.m_boneIndices[i]
                                                                       : glm::u16vec4(0));
                m_boneWeights.push_back(i < other.m_boneWeights.size() ? other.m_boneWeights[i]
                                                                       : glm::vec4(1, 0, 0, 0));
            }
        }
    }
    for (const auto index : other.m_indices) {
        // Shifts indices past the vertices that were already here: with 24 of them, the other
        // mesh's index 3 becomes 27.
        m_indices.push_back(base + index);
    }
    RecalculateBounds();
    Changed();
}

} // namespace engine

// Lists no fields, so the name, vertex lists and bounds are not part of this description.
ENGINE_DESCRIBE(engine::Mesh)
