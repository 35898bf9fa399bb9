/*
 * Captures a rigid or skinned renderer into a pack and hands out the mesh to use. Both Reset
 * overloads clear the pack first, which also drops its primitive shape, so a captured mesh is not
 * mistaken for a primitive. Bones are kept as name hashes rather than object references.
 */
#include "game/units/JQ_MeshPackCtrl.h"

#include "engine/animation/NameHash.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Object.h"

ENGINE_DESCRIBE(JQ_MeshPack, FIELD(m_vMaterials), FIELD(m_vBones), FIELD(m_vMesh), FIELD(m_iRootBone),
                FIELD(m_vBounds), FIELD(m_ePrimitive), FIELD(m_vPrimitiveSize))

ENGINE_DESCRIBE(JQ_MeshPackCtrl, FIELD(m_vMeshPack))

Shared<engine::Mesh> JQ_MeshPack::a_vMesh() const
{
    // A stored mesh takes priority over the primitive shape; with neither, the result is null.
    if (m_vMesh || m_ePrimitive == engine::PrimitiveShape::None) {
        return m_vMesh;
    }
    return engine::Mesh::Primitive(m_ePrimitive, m_vPrimitiveSize);
}

void JQ_MeshPack::Clear()
{
    m_vMaterials.clear();
    m_vBones.clear();
    m_vMesh = nullptr;
    m_ePrimitive = engine::PrimitiveShape::None;
    m_iRootBone = 0;
}

void JQ_MeshPack::Reset(Ref<engine::MeshRenderer> vRenderer, Ref<engine::MeshFilter> vFilter)
{
    Clear();
    if (vRenderer) {
        m_vMaterials = vRenderer->SharedMaterials();
    }
    if (vFilter) {
        m_vMesh = vFilter->SharedMesh();
    }
}

void JQ_MeshPack::Reset(Ref<engine::SkinnedMeshRenderer> vRenderer)
{
    Clear();
    if (!vRenderer) {
        return;
    }
    for (const auto& vBone : vRenderer->Bones()) {
        // A missing bone still takes a slot, with hash 0, so that positions in the list match the
        // renderer's bones.
        m_vBones.push_back(vBone ? engine::NameHash(vBone->Name()) : 0);
    }
    if (const auto& vRoot = vRenderer->RootBone()) {
        m_iRootBone = engine::NameHash(vRoot->Name());
    }
    m_vMaterials = vRenderer->SharedMaterials();
    m_vMesh = vRenderer->SharedMesh();
    m_vBounds = vRenderer->LocalBounds();
}

Shared<engine::Mesh> JQ_MeshPackCtrl::a_vMesh()
{
    auto vMesh = m_vMeshPack.a_vMesh();
    // Stored meshes pass through without a copy or a new name, and so does null.
    if (!vMesh || !m_vMeshPack.IsPrimitive()) {
        return vMesh;
    }
    // Primitives of one shape and size are shared: the named copy is the pack's own.
    if (!m_vNamedMesh) {
        // Naming the shared primitive itself would rename it for every other pack that uses it.
        m_vNamedMesh = Shared<engine::Mesh>::Make(*vMesh);
        m_vNamedMesh->SetName(GetObject()->Name());
    }
    return m_vNamedMesh;
}
