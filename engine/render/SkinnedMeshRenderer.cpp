/*
 * Places the mesh by its bones: the bounds follow the root bone, the matrices follow each bone's
 * current world placement.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/BoundsMath.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace engine {

Bounds SkinnedMeshRenderer::WorldBounds() const
{
    auto space = m_rootBone.TryLock();
    if (!space) {
        space = GetObject().TryLock();
    }
    // The bounds are the stored local box moved along, not measured from the bent vertices.
    return space ? TransformBounds(m_localBounds, space->LocalToWorld()) : Bounds{};
}

std::vector<glm::mat4> SkinnedMeshRenderer::BoneMatrices() const
{
    std::vector<glm::mat4> matrices;
    if (!m_mesh) {
        return matrices;
    }
    const auto self = GetObject().TryLock();
    const glm::mat4 fallback = self ? self->LocalToWorld() : glm::mat4(1.0f);
    const auto& poses = m_mesh->BindPoses();
    matrices.reserve(poses.size());
    for (std::size_t i = 0; i < poses.size(); ++i) {
        // The bind poses set the count, so the result matches the mesh's bone indices even when
        // fewer bones are listed.
        const auto bone = i < m_bones.size() ? m_bones[i].TryLock() : nullptr;
        matrices.push_back(bone ? bone->LocalToWorld() * poses[i] : fallback);
    }
    return matrices;
}

} // namespace engine

ENGINE_DESCRIBE(engine::SkinnedMeshRenderer, FIELD(m_mesh), FIELD(m_bones), FIELD(m_rootBone),
                FIELD(m_localBounds))
