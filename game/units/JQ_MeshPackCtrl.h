#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Material;
class MeshFilter;
class MeshRenderer;
class SkinnedMeshRenderer;
} // namespace engine

// One piece of equipment as a mesh with its materials, bone name hashes and bounds,
// ready to be put on a unit's renderer.
struct JQ_MeshPack {
    ENGINE_STRUCT(JQ_MeshPack)
public:
    const std::vector<Shared<engine::Material>>& a_vMaterials() const { return m_vMaterials; }
    const std::vector<std::int32_t>& a_vBones() const { return m_vBones; }
    // A pack written as text carries no mesh data; it names a primitive shape instead.
    Shared<engine::Mesh> a_vMesh() const;
    // Written as text: the mesh is a shared primitive.
    bool IsPrimitive() const { return !m_vMesh && m_ePrimitive != engine::PrimitiveShape::None; }
    std::int32_t a_iRootBone() const { return m_iRootBone; }
    const engine::Bounds& a_vBounds() const { return m_vBounds; }

    // Fills the pack from a rigid mesh.
    void Reset(Ref<engine::MeshRenderer> vRenderer, Ref<engine::MeshFilter> vFilter);
    // Fills the pack from a skinned mesh, with its bones and bounds.
    void Reset(Ref<engine::SkinnedMeshRenderer> vRenderer);
    void Clear();

private:
    std::vector<Shared<engine::Material>> m_vMaterials;
    std::vector<std::int32_t> m_vBones;
    Shared<engine::Mesh> m_vMesh;
    std::int32_t m_iRootBone = 0;
    engine::Bounds m_vBounds;
    engine::PrimitiveShape m_ePrimitive = engine::PrimitiveShape::None;
    glm::vec3 m_vPrimitiveSize{1.0f};
};

// The component by which a mesh-pack asset is found.
class JQ_MeshPackCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MeshPackCtrl, JQ_SimpleComp)
public:
    const JQ_MeshPack& a_vMeshPack() const { return m_vMeshPack; }
    JQ_MeshPack& a_vMeshPack() { return m_vMeshPack; }
    // The mesh to put on a renderer. A pack written as text gets a mesh of its own,
    // made once and named after the pack, as an imported mesh carries its asset's name,
    // so that packs of one shape are still told apart.
    Shared<engine::Mesh> a_vMesh();

private:
    JQ_MeshPack m_vMeshPack;
    Shared<engine::Mesh> m_vNamedMesh;
};
