#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Atlas;
class Material;
struct AtlasSprite;

enum class SpriteType : std::uint8_t {
    // Stretched whole.
    Simple,
    // Nine-sliced: borders keep their size, the middle stretches.
    Sliced,
    // Repeated at natural size.
    Tiled,
    // Cut by the fill amount.
    Filled,
};

enum class FillDirection : std::uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

enum class Flip : std::uint8_t { Nothing, Horizontally, Vertically, Both };

// A picture from an atlas, by name.
class Sprite : public Widget {
    ENGINE_CLASS(Sprite, Widget)
public:
    // The atlas set, or the skin when none is.
    Shared<Atlas> GetAtlas() const;
    void SetAtlas(Shared<Atlas> atlas);
    const std::string& SpriteName() const { return m_spriteName; }
    void SetSpriteName(std::string name);
    // The atlas entry, or none when the name is unknown.
    const AtlasSprite* AtlasEntry() const;

    SpriteType Type() const { return m_type; }
    void SetType(SpriteType type);
    FillDirection GetFillDirection() const { return m_fillDirection; }
    void SetFillDirection(FillDirection direction);
    // 0 to 1: how much of a filled sprite shows.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    // Fills from the other end.
    bool Invert() const { return m_invert; }
    void SetInvert(bool invert);
    Flip GetFlip() const { return m_flip; }
    void SetFlip(Flip flip);
    // A quarter turn of the picture inside the rectangle, 0 to 3, counter-clockwise.
    int QuarterTurns() const { return m_quarterTurns; }
    void SetQuarterTurns(int turns);

    // Draws with this material's texture instead of the atlas's (a material without
    // one keeps the atlas's), tinted by its "_Color"; none: the atlas, untinted.
    const Shared<Material>& MaterialOverride() const { return m_material; }
    void SetMaterialOverride(Shared<Material> material);

    // Snaps to the sprite's size in pixels (for a sliced sprite, only when smaller
    // than its borders).
    void MakePixelPerfect() override;
    int MinWidth() const override;
    int MinHeight() const override;

protected:
    void Fill(WidgetGeometry& out, glm::u8vec4 color) override;

private:
    Shared<Atlas> m_atlas;
    std::string m_spriteName;
    SpriteType m_type = SpriteType::Simple;
    FillDirection m_fillDirection = FillDirection::Horizontal;
    float m_fillAmount = 1.0f;
    bool m_invert = false;
    Flip m_flip = Flip::Nothing;
    int m_quarterTurns = 0;
    Shared<Material> m_material;
};

} // namespace engine
