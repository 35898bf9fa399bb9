/*
 * Treats the front of the material list as the single material; reading an empty list gives null,
 * and setting keeps the later entries.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"

namespace engine {

Shared<Material> Renderer::SharedMaterial() const
{
    return m_materials.empty() ? nullptr : m_materials.front();
}

void Renderer::SetSharedMaterial(Shared<Material> material)
{
    if (m_materials.empty()) {
        m_materials.push_back(std::move(material));
    } else {
        m_materials.front() = std::move(material);
    }
}

} // namespace engine

ENGINE_DESCRIBE(engine::Renderer, FIELD(m_materials))
