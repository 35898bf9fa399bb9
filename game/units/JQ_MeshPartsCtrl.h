#pragma once

#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Material;
class MeshRenderer;
class ParticleSystem;
class SkinnedMeshRenderer;
} // namespace engine

// The extras of a piece of equipment: particles that emit from its new mesh and one
// overlay material.
class JQ_MeshPartsCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MeshPartsCtrl, JQ_SimpleComp)
public:
    virtual void ApplyFX(Ref<engine::SkinnedMeshRenderer> vRenderer);
    virtual void ApplyFX(Ref<engine::MeshRenderer> vRenderer);
    // The list with the overlay material appended, when there is one.
    virtual std::vector<Shared<engine::Material>>
    AddMaterial(const std::vector<Shared<engine::Material>>& vMaterials);

private:
    std::vector<Ref<engine::ParticleSystem>> m_vParticles;
    Shared<engine::Material> m_vMaterial;
};
