/*
 * Swaps a renderer's material list for a preset and back. On creation each preset copies its
 * materials, then Backup records the renderer's current list as its own and passes the main
 * textures on to the copies. ResetMaterials refreshes a preset's properties and puts its list on
 * the renderer; Restore puts the recorded list back. Property writes go to the copies, so the
 * materials that the preset was set up with stay unchanged.
 */
#include "game/units/JQ_MaterialCtrl.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

ENGINE_DESCRIBE(JQ_MaterialProperty, FIELD(m_strName), FIELD(m_fValue))

ENGINE_DESCRIBE(JQ_MaterialSet, FIELD(m_vProperties), FIELD(m_strTimeProperty), FIELD(m_vMaterials))

ENGINE_DESCRIBE(JQ_MaterialCtrl, FIELD(m_vPresets), METHOD(Backup), METHOD(Restore), METHOD(ResetMaterials))

const std::vector<Shared<engine::Material>>& JQ_MaterialSet::a_vMaterials() const
{
    return m_vINSTs ? *m_vINSTs : m_vMaterials;
}

void JQ_MaterialSet::InitINSTs()
{
    // A second call keeps the existing copies, and an empty preset makes none.
    if (m_vMaterials.empty() || m_vINSTs) {
        return;
    }
    std::vector<Shared<engine::Material>> vCopies;
    vCopies.reserve(m_vMaterials.size());
    for (const auto& vMaterial : m_vMaterials) {
        // A missing material still takes a slot, because ResetINSTs pairs copies and renderer
        // materials by index.
        vCopies.push_back(vMaterial ? vMaterial->Copy() : nullptr);
    }
    m_vINSTs = std::move(vCopies);
}

void JQ_MaterialSet::Release()
{
    // The copies are shared records: forgetting them frees them.
    m_vINSTs.reset();
}

void JQ_MaterialSet::ResetINSTs(const std::vector<Shared<engine::Material>>& vOwn)
{
    if (!m_vINSTs) {
        return;
    }
    const std::size_t iCount = std::min(m_vINSTs->size(), vOwn.size());
    for (std::size_t i = 0; i < m_vINSTs->size(); ++i) {
        const auto& vCopy = (*m_vINSTs)[i];
        if (!vCopy) {
            continue;
        }
        // With three copies and two renderer materials, slots 0 and 1 take their textures and slot
        // 2 is cleared.
        if (i < iCount) {
            vCopy->SetMainTexture(vOwn[i] ? vOwn[i]->MainTexture() : nullptr);
        } else {
            vCopy->SetMainTexture(nullptr);
        }
    }
}

void JQ_MaterialSet::ResetProperties()
{
    const float fTime = static_cast<float>(engine::Time::SinceStart());
    for (const auto& vMaterial : a_vMaterials()) {
        if (!vMaterial) {
            continue;
        }
        if (!m_strTimeProperty.empty() && vMaterial->HasProperty(m_strTimeProperty)) {
            vMaterial->SetFloat(m_strTimeProperty, fTime);
        }
        // Written after the time, so a listed property of the same name wins.
        for (const auto& vProperty : m_vProperties) {
            if (!vProperty.a_strName().empty() && vMaterial->HasProperty(vProperty.a_strName())) {
                vMaterial->SetFloat(vProperty.a_strName(), vProperty.a_fValue());
            }
        }
    }
}

void JQ_MaterialCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    // The copies must exist before Backup, since ResetINSTs does nothing without them.
    for (auto& vPreset : m_vPresets) {
        vPreset.InitINSTs();
    }
    Backup();
}

void JQ_MaterialCtrl::OnDestroy()
{
    for (auto& vPreset : m_vPresets) {
        vPreset.Release();
    }
    JQ_SimpleComp::OnDestroy();
}

void JQ_MaterialCtrl::Backup()
{
    ResetRenderer(GetObject()->GetComponent<engine::Renderer>());
}

void JQ_MaterialCtrl::ResetRenderer(Ref<engine::Renderer> vRenderer)
{
    m_vRenderer = std::move(vRenderer);
    if (!m_vRenderer) {
        return;
    }
    // The list is read as it stands now, so call this while the renderer wears its own materials;
    // with a preset on, Restore would bring back the preset.
    m_vMaterials = m_vRenderer->SharedMaterials();
    for (auto& vPreset : m_vPresets) {
        vPreset.ResetINSTs(m_vMaterials);
    }
}

void JQ_MaterialCtrl::ResetMaterials(int iSetID)
{
    // An id without a preset leaves the renderer as it is: with one preset, the death look (id 1)
    // changes nothing.
    if (!m_vRenderer || iSetID < 0 || iSetID >= static_cast<int>(m_vPresets.size())) {
        return;
    }
    auto& vPreset = m_vPresets[static_cast<std::size_t>(iSetID)];
    if (!vPreset.HasINSTs() && vPreset.a_vMaterials().empty()) {
        return;
    }
    vPreset.ResetProperties();
    m_vRenderer->SetSharedMaterials(vPreset.a_vMaterials());
}

void JQ_MaterialCtrl::Restore()
{
    if (m_vRenderer && !m_vMaterials.empty()) {
        m_vRenderer->SetSharedMaterials(m_vMaterials);
    }
}
