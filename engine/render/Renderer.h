#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;

// What the draw pass needs of anything that draws a mesh: its shared materials, one
// for each part of the mesh (the last serves the rest; extra ones draw the whole mesh
// again as overlays). The object's layer decides which cameras see it.
class Renderer : public Component {
    ENGINE_CLASS(Renderer, Component)
public:
    const std::vector<Shared<Material>>& SharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<Shared<Material>> materials) { m_materials = std::move(materials); }
    // The first material, or none.
    Shared<Material> SharedMaterial() const;
    void SetSharedMaterial(Shared<Material> material);

    // The box that holds the drawn mesh, in world space.
    virtual Bounds WorldBounds() const = 0;

private:
    std::vector<Shared<Material>> m_materials;
};

} // namespace engine
