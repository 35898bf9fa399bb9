#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Material;
class Texture;

// A whole texture (or a rectangle of it) stretched over the widget: portraits,
// pictures downloaded at run time, a camera's picture.
class TextureWidget : public Widget {
    ENGINE_CLASS(TextureWidget, Widget)
public:
    const Shared<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(Shared<Texture> texture);
    // The part of the texture shown: u0, v0, width, height in 0..1 (v up).
    glm::vec4 UvRect() const { return m_uvRect; }
    void SetUvRect(glm::vec4 rect);
    const Shared<Material>& MaterialOverride() const { return m_material; }
    void SetMaterialOverride(Shared<Material> material);

    // Snaps to the texture's size in pixels times the shown part.
    void MakePixelPerfect() override;

protected:
    void Fill(WidgetGeometry& out, glm::u8vec4 color) override;

private:
    Shared<Texture> m_texture;
    glm::vec4 m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    Shared<Material> m_material;
};

} // namespace engine
