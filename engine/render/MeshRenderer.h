#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

// Draws the mesh of the MeshFilter on its object with its materials.
class MeshRenderer : public Renderer {
    ENGINE_CLASS(MeshRenderer, Renderer)
public:
    // The filter's mesh, or none.
    Shared<Mesh> DrawnMesh() const;
    Bounds WorldBounds() const override;
};

} // namespace engine
