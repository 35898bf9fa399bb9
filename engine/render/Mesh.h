#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/type_precision.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Record.h"

namespace engine {

// The shapes that sample models are composed from.
enum class PrimitiveShape : std::uint8_t { None, Box, Sphere, Capsule, Cylinder, Cone, Plane };

// A triangle mesh on the CPU: positions, normals, texture coordinates, colours and,
// for skinned meshes, up to four bone weights a vertex with one bind pose a bone.
// The renderer uploads it when first drawn and after every change.
class Mesh : public Record {
    ENGINE_CLASS(Mesh, Record)
public:
    Mesh() = default;

    // Unit-sized primitives centred on the origin (the plane lies in x-z, facing up;
    // cylinders, capsules and cones stand along y), scaled by `size`. A primitive of the
    // same shape and size is made once and shared.
    static Shared<Mesh> Primitive(PrimitiveShape shape, glm::vec3 size = glm::vec3(1.0f));
    // New meshes, not shared: each has its own vertices to edit.
    static Shared<Mesh> Box(glm::vec3 size);
    static Shared<Mesh> Sphere(float radius, int segments = 16);
    static Shared<Mesh> Capsule(float radius, float height, int segments = 16);
    static Shared<Mesh> Cylinder(float radius, float height, int segments = 16);
    static Shared<Mesh> Cone(float radius, float height, int segments = 16);
    static Shared<Mesh> Plane(float width, float depth);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    const std::vector<glm::vec3>& Vertices() const { return m_vertices; }
    // Replaces the positions; the other vertex lists keep their entries (a list of
    // another length is cut or padded). Bounds follow.
    void SetVertices(std::vector<glm::vec3> vertices);
    const std::vector<glm::vec3>& Normals() const { return m_normals; }
    void SetNormals(std::vector<glm::vec3> normals);
    const std::vector<glm::vec2>& Uvs() const { return m_uvs; }
    void SetUvs(std::vector<glm::vec2> uvs);
    const std::vector<glm::vec4>& Colors() const { return m_colors; }
    void SetColors(std::vector<glm::vec4> colors);
    // Three indices a triangle, clockwise seen from the front (in this y-up, z-forward
    // world, cross(b - a, c - a) points out of the front).
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }
    void SetIndices(std::vector<std::uint32_t> indices);

    // Smooth normals from the triangles.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return m_bounds; }

    // Skinning: four bone indices and weights a vertex, and the bind poses (world to
    // bone space at bind time) in the mesh's bone order.
    const std::vector<glm::u16vec4>& BoneIndices() const { return m_boneIndices; }
    const std::vector<glm::vec4>& BoneWeights() const { return m_boneWeights; }
    void SetBoneWeights(std::vector<glm::u16vec4> indices, std::vector<glm::vec4> weights);
    const std::vector<glm::mat4>& BindPoses() const { return m_bindPoses; }
    void SetBindPoses(std::vector<glm::mat4> bindPoses);
    bool IsSkinned() const { return !m_boneWeights.empty(); }

    // Appends another mesh's triangles moved by `placement`: how models are composed.
    // With a bone index, the appended vertices follow that bone alone.
    void Append(const Mesh& other, const glm::mat4& placement, int bone = -1);

    std::uint64_t Version() const { return m_version; }

private:
    void Changed() { ++m_version; }
    void FitLists();

    std::string m_name;
    std::vector<glm::vec3> m_vertices;
    std::vector<glm::vec3> m_normals;
    std::vector<glm::vec2> m_uvs;
    std::vector<glm::vec4> m_colors;
    std::vector<std::uint32_t> m_indices;
    std::vector<glm::u16vec4> m_boneIndices;
    std::vector<glm::vec4> m_boneWeights;
    std::vector<glm::mat4> m_bindPoses;
    Bounds m_bounds;
    std::uint64_t m_version = 1;
};

} // namespace engine
