#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

// Holds the mesh that a MeshRenderer on the same object draws. Content names a
// primitive and a size instead of a mesh; the shared primitive is taken at creation.
class MeshFilter : public Component {
    ENGINE_CLASS(MeshFilter, Component)
public:
    const Shared<Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(Shared<Mesh> mesh) { m_mesh = std::move(mesh); }
    // A mesh of this object's own, copied from the shared one on first use, so that
    // editing its vertices changes nobody else.
    Shared<Mesh> OwnMesh();

protected:
    void OnCreate() override;

private:
    Shared<Mesh> m_mesh;
    bool m_meshIsOwn = false;
    PrimitiveShape m_primitive = PrimitiveShape::None;
    glm::vec3 m_size{1.0f};
};

} // namespace engine
