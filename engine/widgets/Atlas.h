#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Result.h"
#include "engine/scene/Record.h"

namespace engine {

class Json;
class Material;
class Texture;

// One picture of an atlas: its rectangle in the texture (pixels, from the top-left),
// borders kept unstretched when nine-slicing, and transparent padding trimmed away.
struct AtlasSprite {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int borderLeft = 0;
    int borderBottom = 0;
    int borderRight = 0;
    int borderTop = 0;
    int paddingLeft = 0;
    int paddingBottom = 0;
    int paddingRight = 0;
    int paddingTop = 0;

    bool HasBorder() const { return borderLeft || borderBottom || borderRight || borderTop; }
};

// Sprites by name on one texture. Written by the packer as a PNG and a description:
// {"texture": "skin.png", "sprites": [{"name", "x", "y", "w", "h", "border": [l, b, r, t],
// "padding": [l, b, r, t]}]}.
class Atlas : public Record {
    ENGINE_CLASS(Atlas, Record)
public:
    Atlas() = default;
    Atlas(std::string name, Shared<Texture> texture);

    // Reads the description; the texture is given by the caller.
    static Result<Shared<Atlas>> FromJson(std::string name, const Json& description, Shared<Texture> texture);
    static Json ToJson(const Atlas& atlas, std::string_view textureFile);

    const std::string& Name() const { return m_name; }
    const Shared<Texture>& GetTexture() const { return m_texture; }
    // A material for widgets drawn with this atlas; none means "texture as is".
    const Shared<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(Shared<Material> material) { m_material = std::move(material); }

    // None when the atlas has no sprite of this name.
    const AtlasSprite* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    void Add(AtlasSprite sprite);
    // Sprite names in the order they were added.
    std::vector<std::string> Names() const;

    // A sprite's texture rectangle: u0, v0, u1, v1 (v up, as the renderer samples).
    glm::vec4 UvRect(const AtlasSprite& sprite) const;

    // Atlases by name; the skin registers itself here.
    static void Register(const Shared<Atlas>& atlas);
    static Shared<Atlas> Named(std::string_view name);
    // The skin: what sprites draw from when they name no atlas. Read once from the
    // built-in resources ("Atlases/skin": its picture and its description).
    static Shared<Atlas> Default();
    static constexpr std::string_view kSkinPath = "Atlases/skin";

private:
    std::string m_name;
    Shared<Texture> m_texture;
    Shared<Material> m_material;
    OrderedMap<std::string, AtlasSprite> m_sprites;
};

} // namespace engine
