/*
 * Applies the extras of an equipment piece to the renderer that now shows it. Both ApplyFX
 * overloads do the same for their renderer type: they point the particle shapes at it, then append
 * the overlay to its material list. A null renderer is ignored.
 */
#include "game/units/JQ_MeshPartsCtrl.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"

ENGINE_DESCRIBE(JQ_MeshPartsCtrl, FIELD(m_vParticles), FIELD(m_vMaterial))

namespace {

// Restarts each shaped particle system so that it emits from the new mesh.
template <class TRenderer>
void ApplyParticles(const std::vector<Ref<engine::ParticleSystem>>& vParticles,
                    const Ref<TRenderer>& vRenderer)
{
    for (const auto& vParticle : vParticles) {
        if (!vParticle || !vParticle->ShapeEnabled()) {
            continue;
        }
        auto vOBJ = vParticle->GetObject();
        // The object is off while the shape changes; switching it on again starts it with the new
        // renderer.
        vOBJ->SetActive(false);
        vParticle->SetShapeRenderer(vRenderer);
        vOBJ->SetActive(true);
    }
}

} // namespace

void JQ_MeshPartsCtrl::ApplyFX(Ref<engine::SkinnedMeshRenderer> vRenderer)
{
    if (!vRenderer) {
        return;
    }
    ApplyParticles(m_vParticles, vRenderer);
    // Apply once per fresh material list: two materials become three, and a second call on the
    // same list would make four.
    vRenderer->SetSharedMaterials(AddMaterial(vRenderer->SharedMaterials()));
}

void JQ_MeshPartsCtrl::ApplyFX(Ref<engine::MeshRenderer> vRenderer)
{
    if (!vRenderer) {
        return;
    }
    ApplyParticles(m_vParticles, vRenderer);
    vRenderer->SetSharedMaterials(AddMaterial(vRenderer->SharedMaterials()));
}

std::vector<Shared<engine::Material>>
JQ_MeshPartsCtrl::AddMaterial(const std::vector<Shared<engine::Material>>& vMaterials)
{
    if (!m_vMaterial) {
        return vMaterials;
    }
    auto vResult = vMaterials;
    vResult.push_back(m_vMaterial);
    return vResult;
}
