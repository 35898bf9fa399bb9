/*
 * Turns a JSON list of named pixel rectangles and a texture into an atlas of sprites, writes an
 * atlas back to JSON, and keeps a process-wide table of atlases by name. FromJson checks each
 * sprite against the texture before adding it, and UvRect later maps such a sprite to texture
 * coordinates. Default joins these steps: it asks the table first and otherwise tries once to load
 * the skin, build it through FromJson and register it.
 */
#include "engine/widgets/Atlas.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

ENGINE_DESCRIBE(engine::Atlas)

namespace engine {

namespace {

// Built on the first call. The table shares ownership, so a registered atlas lives at least until
// another takes its name.
OrderedMap<std::string, Shared<Atlas>>& Registered()
{
    static OrderedMap<std::string, Shared<Atlas>> atlases;
    return atlases;
}

// An empty node counts as success and leaves `out` untouched, so the caller's initial value serves
// as the default; only text that does not parse fails.
bool ReadInt(const Json& node, int& out)
{
    if (node.IsEmpty()) {
        return true;
    }
    auto value = TryParseInt(node.Text());
    if (!value) {
        return false;
    }
    out = *value;
    return true;
}

// The order is left, bottom, right, top, as Four writes it. A failure midway leaves the earlier
// values overwritten, so the caller must drop the target.
bool ReadFour(const Json& node, int& a, int& b, int& c, int& d)
{
    if (node.IsEmpty()) {
        return true;
    }
    return node.Count() == 4 && ReadInt(node[0], a) && ReadInt(node[1], b) && ReadInt(node[2], c) &&
           ReadInt(node[3], d);
}

// Numbers are stored as text, which ReadInt parses back.
Json Four(int a, int b, int c, int d)
{
    Json list = Json::Array();
    for (int value : {a, b, c, d}) {
        list.Add(Json(ToText(static_cast<std::int64_t>(value))));
    }
    return list;
}

} // namespace

Atlas::Atlas(std::string name, Shared<Texture> texture)
    : m_name(std::move(name)), m_texture(std::move(texture))
{
}

// One bad sprite fails the whole atlas; a partly filled one is never returned.
Result<Shared<Atlas>> Atlas::FromJson(std::string name, const Json& description, Shared<Texture> texture)
{
    if (!texture) {
        return Failure("atlas " + name + " has no texture");
    }
    auto atlas = Shared<Atlas>::Make(name, texture);
    const Json& sprites = description["sprites"];
    if (!sprites.IsArray()) {
        return Failure("atlas " + name + " lists no sprites");
    }
    for (const Json& entry : sprites.Items()) {
        AtlasSprite sprite;
        sprite.name = entry["name"].Text();
        bool ok = !sprite.name.empty() && ReadInt(entry["x"], sprite.x) && ReadInt(entry["y"], sprite.y) &&
                  ReadInt(entry["w"], sprite.width) && ReadInt(entry["h"], sprite.height) &&
                  ReadFour(entry["border"], sprite.borderLeft, sprite.borderBottom, sprite.borderRight,
                           sprite.borderTop) &&
                  ReadFour(entry["padding"], sprite.paddingLeft, sprite.paddingBottom, sprite.paddingRight,
                           sprite.paddingTop);
        // Touching the edge is allowed: in a texture 256 wide, x 200 with width 56 ends at 256 and
        // passes, while width 57 is refused.
        if (!ok || sprite.width <= 0 || sprite.height <= 0 || sprite.x < 0 || sprite.y < 0 ||
            sprite.x + sprite.width > texture->Width() || sprite.y + sprite.height > texture->Height()) {
            return Failure("atlas " + name + ": sprite \"" + sprite.name +
                           "\" is malformed or outside the texture");
        }
        atlas->Add(std::move(sprite));
    }
    return atlas;
}

// FromJson does not read the "texture" member; its caller supplies the texture.
Json Atlas::ToJson(const Atlas& atlas, std::string_view textureFile)
{
    Json root = Json::Object();
    root.Set("texture", Json(textureFile));
    // A reference into `root`, so entries added through it land directly in the result.
    Json& sprites = root.Member("sprites");
    sprites = Json::Array();
    for (const auto& [name, sprite] : atlas.m_sprites) {
        Json entry = Json::Object();
        entry.Set("name", Json(name));
        entry.Set("x", Json(ToText(static_cast<std::int64_t>(sprite.x))));
        entry.Set("y", Json(ToText(static_cast<std::int64_t>(sprite.y))));
        entry.Set("w", Json(ToText(static_cast<std::int64_t>(sprite.width))));
        entry.Set("h", Json(ToText(static_cast<std::int64_t>(sprite.height))));
        if (sprite.HasBorder()) {
            entry.Set("border",
                      Four(sprite.borderLeft, sprite.borderBottom, sprite.borderRight, sprite.borderTop));
        }
        // Four zeros are left out, since ReadFour accepts an empty node.
        if (sprite.paddingLeft || sprite.paddingBottom || sprite.paddingRight || sprite.paddingTop) {
            entry.Set("padding",
                      Four(sprite.paddingLeft, sprite.paddingBottom, sprite.paddingRight, sprite.paddingTop));
        }
        sprites.Add(std::move(entry));
    }
    return root;
}

// The pointer refers into this atlas's own map, so it must not outlive the atlas.
const AtlasSprite* Atlas::Find(std::string_view name) const
{
    auto found = m_sprites.find(name);
    return found == m_sprites.end() ? nullptr : &found->second;
}

void Atlas::Add(AtlasSprite sprite)
{
    // Copied first, because the call below moves the sprite, name included. A repeated name
    // replaces the earlier sprite.
    std::string name = sprite.name;
    m_sprites.insert_or_assign(name, std::move(sprite));
}

std::vector<std::string> Atlas::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, sprite] : m_sprites) {
        names.push_back(name);
    }
    return names;
}

// Returns left, bottom, right, top. In a texture 256 high, a sprite at y 0 with height 64 spans
// 0.75 to 1.0 vertically. Without a texture the divisor is 1.
glm::vec4 Atlas::UvRect(const AtlasSprite& sprite) const
{
    float width = m_texture ? static_cast<float>(m_texture->Width()) : 1.0f;
    float height = m_texture ? static_cast<float>(m_texture->Height()) : 1.0f;
    // Sprite rows count from the top of the picture; texture rows from the bottom.
    return {
        static_cast<float>(sprite.x) / width, 1.0f - static_cast<float>(sprite.y + sprite.height) / height,
        static_cast<float>(sprite.x + sprite.width) / width, 1.0f - static_cast<float>(sprite.y) / height};
}

void Atlas::Register(const Shared<Atlas>& atlas)
{
    if (atlas) {
        Registered().insert_or_assign(atlas->Name(), atlas);
    }
}

Shared<Atlas> Atlas::Named(std::string_view name)
{
    auto found = Registered().find(name);
    return found == Registered().end() ? Shared<Atlas>() : found->second;
}

Shared<Atlas> Atlas::Default()
{
    if (auto skin = Named("skin")) {
        return skin;
    }
    static bool tried = false;
    if (tried) {
        return nullptr;
    }
    // Set before loading, so any failure below is final and later calls return null without
    // loading again, unless a "skin" atlas gets registered elsewhere.
    tried = true;
    auto picture = Resources::LoadPicture(kSkinPath);
    auto description = Resources::LoadText(kSkinPath);
    if (!picture || !description) {
        Log::Warning("Atlas", "the package has no skin atlas");
        return nullptr;
    }
    auto texture = Texture::FromPng(*picture, "skin");
    auto json = Json::Parse(*description);
    if (!texture || !json.Ok()) {
        Log::Error("Atlas", "the skin atlas cannot be read");
        return nullptr;
    }
    auto atlas = FromJson("skin", json.tree, texture.Value());
    if (!atlas) {
        Log::Error("Atlas", atlas.Error());
        return nullptr;
    }
    // Registered as "skin", so the lookup at the top answers later calls.
    Register(atlas.Value());
    return atlas.Value();
}

} // namespace engine
