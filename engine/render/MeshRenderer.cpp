/*
 * Looks up the mesh through the MeshFilter on the same object at each call, so a swapped mesh
 * shows at once.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/BoundsMath.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Object.h"

namespace engine {

Shared<Mesh> MeshRenderer::DrawnMesh() const
{
    const auto object = GetObject().TryLock();
    if (!object) {
        return nullptr;
    }
    const auto filter = object->GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const
{
    const auto mesh = DrawnMesh();
    const auto object = GetObject().TryLock();
    if (!mesh || !object) {
        // An empty box stands in when the object is gone or has no mesh.
        return Bounds{};
    }
    return TransformBounds(mesh->GetBounds(), object->LocalToWorld());
}

} // namespace engine

ENGINE_DESCRIBE(engine::MeshRenderer)
