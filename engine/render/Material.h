#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Record.h"

namespace engine {

class Texture;

// How a material is drawn; each is one shader.
enum class Shading : std::uint8_t {
    // Directional light and ambient, opaque.
    Lit,
    // Texture times colour, opaque.
    Unlit,
    // Texture times colour, alpha-blended, after the opaque pass.
    Transparent,
    // Texture times colour, added to what is behind (glows, sparks).
    Additive,
    // A vertical gradient from "_HorizonColor" to "_Color" behind everything.
    Sky,
};

struct MaterialFloat {
    ENGINE_STRUCT(MaterialFloat)
public:
    std::string name;
    float value = 0.0f;
};

struct MaterialColor {
    ENGINE_STRUCT(MaterialColor)
public:
    std::string name;
    glm::vec4 value{1.0f};
};

struct MaterialTexture {
    ENGINE_STRUCT(MaterialTexture)
public:
    std::string name;
    Shared<Texture> texture;
};

// A shading kind and named properties (floats, colours, textures). A material has a
// property when it lists it; a new material lists "_MainTex" and "_Color". The
// shaders read "_MainTex" (else "_Diffuse") as the texture, "_Color" as the tint and
// "_Emission" (0 to 1) as a flash toward white.
//
// Renderers share materials: changing one changes every renderer that uses it, so
// per-object looks take a Copy.
class Material : public Record {
    ENGINE_CLASS(Material, Record)
public:
    Material();
    explicit Material(Shading shading, std::string name = "");

    // A new material with the same shading and properties (textures are shared).
    Shared<Material> Copy() const;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    Shading GetShading() const { return m_shading; }
    void SetShading(Shading shading) { m_shading = shading; }

    bool HasProperty(std::string_view name) const;
    // Stops listing a property of any kind.
    void RemoveProperty(std::string_view name);

    // A float property; 0 when the material has none of that name.
    float GetFloat(std::string_view name) const;
    // Sets the property, adding it when the material has none of that name.
    void SetFloat(std::string_view name, float value);
    glm::vec4 GetColor(std::string_view name) const;
    void SetColor(std::string_view name, glm::vec4 value);
    Shared<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Shared<Texture> texture);

    // "_Color", white when absent.
    glm::vec4 Color() const;
    void SetColor(glm::vec4 color) { SetColor("_Color", color); }
    // The texture of "_MainTex" when listed, else of "_Diffuse", else none.
    Shared<Texture> MainTexture() const;
    // Writes the first of "_MainTex" and "_Diffuse" that the material lists; nothing
    // when it lists neither.
    void SetMainTexture(Shared<Texture> texture);

    // Draw order among transparent materials: higher draws later.
    int RenderQueue() const { return m_renderQueue; }
    void SetRenderQueue(int queue) { m_renderQueue = queue; }

private:
    std::string m_name;
    Shading m_shading = Shading::Lit;
    int m_renderQueue = 0;
    std::vector<MaterialFloat> m_floats;
    std::vector<MaterialColor> m_colors;
    std::vector<MaterialTexture> m_textures;
};

class Object;

// A template whose root carries one material, so that content can give a material a
// resource path of its own and code loads it like any other template.
class MaterialAsset : public Component {
    ENGINE_CLASS(MaterialAsset, Component)
public:
    const Shared<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(Shared<Material> material) { m_material = std::move(material); }

    // The material carried by a loaded template's root; none when there is no root or
    // it carries none.
    static Shared<Material> Of(const Ref<Object>& root);

private:
    Shared<Material> m_material;
};

} // namespace engine
