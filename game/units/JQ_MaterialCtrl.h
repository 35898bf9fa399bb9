#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

// A float shader property that a material preset sets.
struct JQ_MaterialProperty {
    ENGINE_STRUCT(JQ_MaterialProperty)
public:
    const std::string& a_strName() const { return m_strName; }
    void a_strName(std::string strName) { m_strName = std::move(strName); }
    float a_fValue() const { return m_fValue; }
    void a_fValue(float fValue) { m_fValue = fValue; }

private:
    std::string m_strName;
    float m_fValue = 0.0f;
};

// An alternative material list of a renderer (the hit look, the death look). Its
// materials are copied per controller and take the renderer's own main textures.
struct JQ_MaterialSet {
    ENGINE_STRUCT(JQ_MaterialSet)
public:
    static constexpr const char* m_strMainTex = "_MainTex";
    static constexpr const char* m_strDiffuse = "_Diffuse";

    // The copies when made, else the preset's own materials.
    const std::vector<Shared<engine::Material>>& a_vMaterials() const;
    bool HasINSTs() const { return m_vINSTs.has_value(); }
    void InitINSTs();
    void Release();
    // Each copy takes the main texture of the renderer's material in its slot; copies
    // past the renderer's slots get none.
    void ResetINSTs(const std::vector<Shared<engine::Material>>& vOwn);
    // Sets the time property and the listed float properties on the preset's materials.
    void ResetProperties();

private:
    std::vector<JQ_MaterialProperty> m_vProperties;
    std::string m_strTimeProperty;
    std::vector<Shared<engine::Material>> m_vMaterials;
    std::optional<std::vector<Shared<engine::Material>>> m_vINSTs;
};

// Switches the materials of one renderer between presets and back to its own.
class JQ_MaterialCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MaterialCtrl, JQ_SimpleComp)
public:
    // The set ids of the hit and the death looks.
    int a_iHitFX() const { return 0; }
    int a_iDieFX() const { return 1; }

    // Takes the renderer on this object as the one controlled.
    virtual void Backup();
    virtual void ResetRenderer(Ref<engine::Renderer> vRenderer);
    virtual void ResetMaterials(int iSetID);
    virtual void Restore();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<JQ_MaterialSet> m_vPresets;
    std::vector<Shared<engine::Material>> m_vMaterials;
    Ref<engine::Renderer> m_vRenderer;
};
