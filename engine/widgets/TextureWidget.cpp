/*
 * Draws one rectangle of a texture as a single quad over the widget. The setters mark the widget
 * changed only when the new value differs, and both sizing and filling prefer the material's main
 * texture to the widget's own.
 */
#include "engine/widgets/TextureWidget.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

ENGINE_DESCRIBE(engine::TextureWidget, FIELD(m_texture), FIELD(m_uvRect), FIELD(m_material))

namespace engine {

void TextureWidget::SetTexture(Shared<Texture> texture)
{
    if (texture != m_texture) {
        m_texture = std::move(texture);
        MarkChanged();
    }
}

void TextureWidget::SetUvRect(glm::vec4 rect)
{
    if (rect != m_uvRect) {
        m_uvRect = rect;
        MarkChanged();
    }
}

void TextureWidget::SetMaterialOverride(Shared<Material> material)
{
    if (material != m_material) {
        m_material = std::move(material);
        MarkChanged();
    }
}

void TextureWidget::MakePixelPerfect()
{
    Widget::MakePixelPerfect();
    const Shared<Texture>& texture =
        m_material && m_material->MainTexture() ? m_material->MainTexture() : m_texture;
    // Without a texture the size stays as the base class left it. A 256x128 texture with m_uvRect
    // {0, 0, 0.5, 1} gives 128x128.
    if (texture) {
        SetSize(static_cast<int>(std::lround(static_cast<float>(texture->Width()) * m_uvRect.z)),
                static_cast<int>(std::lround(static_cast<float>(texture->Height()) * m_uvRect.w)));
    }
}

void TextureWidget::Fill(WidgetGeometry& out, glm::u8vec4 color)
{
    out.texture = m_material && m_material->MainTexture() ? m_material->MainTexture() : m_texture;
    // m_uvRect holds an origin and an extent, but the quad takes two corners: {0.25, 0, 0.5, 1}
    // becomes {0.25, 0, 0.75, 1}.
    out.AddQuad(LocalRect(), {m_uvRect.x, m_uvRect.y, m_uvRect.x + m_uvRect.z, m_uvRect.y + m_uvRect.w},
                color);
}

} // namespace engine
