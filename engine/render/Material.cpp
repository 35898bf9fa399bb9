/*
 * Keeps a material's properties in three separate lists, for floats, colours and textures, each
 * searched by name from the front. Setters overwrite the entry they find or append a new one, so a
 * name appears once in a list as long as changes go through them. Getters return a fixed fallback
 * for a name that is not listed, which makes a missing property and one set to that fallback look
 * alike except to HasProperty.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Returns a pointer into the vector, valid until that list next grows or shrinks; callers use it
// at once and do not keep it.
template <class Entry> Entry* FindEntry(std::vector<Entry>& list, std::string_view name)
{
    auto found =
        std::find_if(list.begin(), list.end(), [&](const Entry& entry) { return entry.name == name; });
    return found == list.end() ? nullptr : &*found;
}

template <class Entry> const Entry* FindEntry(const std::vector<Entry>& list, std::string_view name)
{
    auto found =
        std::find_if(list.begin(), list.end(), [&](const Entry& entry) { return entry.name == name; });
    return found == list.end() ? nullptr : &*found;
}

} // namespace

Material::Material() : Material(Shading::Lit) {}

Material::Material(Shading shading, std::string name) : m_name(std::move(name)), m_shading(shading)
{
    m_textures.push_back({"_MainTex", nullptr});
    m_colors.push_back({"_Color", glm::vec4(1.0f)});
}

Shared<Material> Material::Copy() const
{
    // Copies through the copy constructor: the property lists become separate, while each texture
    // entry still refers to the same texture.
    return Shared<Material>::Make(*this);
}

bool Material::HasProperty(std::string_view name) const
{
    // The lists are independent, so one name may be a float, a colour and a texture at once; one
    // match is enough here, while RemoveProperty clears all three.
    return FindEntry(m_floats, name) || FindEntry(m_colors, name) || FindEntry(m_textures, name);
}

void Material::RemoveProperty(std::string_view name)
{
    auto named = [&](const auto& entry) { return entry.name == name; };
    std::erase_if(m_floats, named);
    std::erase_if(m_colors, named);
    std::erase_if(m_textures, named);
}

float Material::GetFloat(std::string_view name) const
{
    const auto* entry = FindEntry(m_floats, name);
    return entry ? entry->value : 0.0f;
}

void Material::SetFloat(std::string_view name, float value)
{
    if (auto* entry = FindEntry(m_floats, name)) {
        entry->value = value;
    } else {
        m_floats.push_back({std::string(name), value});
    }
}

glm::vec4 Material::GetColor(std::string_view name) const
{
    const auto* entry = FindEntry(m_colors, name);
    // Missing colours read as all zeros, alpha included. Color() differs: after
    // RemoveProperty("_Color") it gives white, while GetColor("_Color") gives zeros.
    return entry ? entry->value : glm::vec4(0.0f);
}

void Material::SetColor(std::string_view name, glm::vec4 value)
{
    if (auto* entry = FindEntry(m_colors, name)) {
        entry->value = value;
    } else {
        m_colors.push_back({std::string(name), value});
    }
}

Shared<Texture> Material::GetTexture(std::string_view name) const
{
    const auto* entry = FindEntry(m_textures, name);
    return entry ? entry->texture : nullptr;
}

void Material::SetTexture(std::string_view name, Shared<Texture> texture)
{
    if (auto* entry = FindEntry(m_textures, name)) {
        entry->texture = std::move(texture);
    } else {
        m_textures.push_back({std::string(name), std::move(texture)});
    }
}

glm::vec4 Material::Color() const
{
    const auto* entry = FindEntry(m_colors, "_Color");
    return entry ? entry->value : glm::vec4(1.0f);
}

Shared<Texture> Material::MainTexture() const
{
    // Being listed decides, not having a texture: a "_MainTex" entry holding null returns null and
    // hides "_Diffuse". As the constructor lists "_MainTex", "_Diffuse" counts only once that
    // entry is removed.
    if (const auto* main = FindEntry(m_textures, "_MainTex")) {
        return main->texture;
    }
    if (const auto* diffuse = FindEntry(m_textures, "_Diffuse")) {
        return diffuse->texture;
    }
    return nullptr;
}

void Material::SetMainTexture(Shared<Texture> texture)
{
    // Unlike SetTexture, this adds no entry, so a material stripped of both names stays without a
    // texture.
    if (auto* main = FindEntry(m_textures, "_MainTex")) {
        main->texture = std::move(texture);
    } else if (auto* diffuse = FindEntry(m_textures, "_Diffuse")) {
        diffuse->texture = std::move(texture);
    }
}

Shared<Material> MaterialAsset::Of(const Ref<Object>& root)
{
    // Null is passed along at each step: no root, no component or an empty component all give a
    // null material.
    auto asset = root ? root->GetComponent<MaterialAsset>() : nullptr;
    return asset ? asset->GetMaterial() : nullptr;
}

} // namespace engine

ENGINE_DESCRIBE(engine::MaterialFloat, FIELD(name), FIELD(value))
ENGINE_DESCRIBE(engine::MaterialColor, FIELD(name), FIELD(value))
ENGINE_DESCRIBE(engine::MaterialTexture, FIELD(name), FIELD(texture))
ENGINE_DESCRIBE(engine::Material, FIELD(m_name), FIELD(m_shading), FIELD(m_renderQueue), FIELD(m_floats),
                FIELD(m_colors), FIELD(m_textures))
ENGINE_DESCRIBE(engine::MaterialAsset, FIELD(m_material))
