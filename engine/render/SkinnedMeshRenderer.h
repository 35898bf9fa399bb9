#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Handle.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
class Object;

// Draws a mesh bent by bones. Bones are ordinary scene objects (the animation moves
// them), listed in the mesh's bone order; a bone matrix is the bone's world placement
// times the mesh's bind pose. Without bones the mesh is drawn rigidly on this object.
class SkinnedMeshRenderer : public Renderer {
    ENGINE_CLASS(SkinnedMeshRenderer, Renderer)
public:
    const Shared<Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(Shared<Mesh> mesh) { m_mesh = std::move(mesh); }

    const std::vector<Ref<Object>>& Bones() const { return m_bones; }
    void SetBones(std::vector<Ref<Object>> bones) { m_bones = std::move(bones); }
    const Ref<Object>& RootBone() const { return m_rootBone; }
    void SetRootBone(Ref<Object> rootBone) { m_rootBone = std::move(rootBone); }

    // Bounds in the space of the root bone (of this object when there is none).
    const Bounds& LocalBounds() const { return m_localBounds; }
    void SetLocalBounds(const Bounds& bounds) { m_localBounds = bounds; }
    Bounds WorldBounds() const override;

    // One matrix a bone of the mesh: bone to world times bind pose. A missing bone
    // (destroyed, or fewer bones than poses) stands still at this object.
    std::vector<glm::mat4> BoneMatrices() const;

private:
    Shared<Mesh> m_mesh;
    std::vector<Ref<Object>> m_bones;
    Ref<Object> m_rootBone;
    Bounds m_localBounds;
};

} // namespace engine
