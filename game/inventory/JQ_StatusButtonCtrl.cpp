/*
 * Sets a row's localized text and passes its press on to whichever screen is current at that
 * moment. The screen is looked up by type on each press and not kept, so a row holds no link to
 * it.
 */
#include "game/inventory/JQ_StatusButtonCtrl.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/inventory/JQ_ItemAtlasUI.h"
#include "game/skills/JQ_AncientForceUI.h"

ENGINE_DESCRIBE(JQ_StatusButtonCtrl, FIELD(m_vLabel), METHOD(Onclick), METHOD(OnClickCategoryGroupSet),
                METHOD(OnClickAncientForceCategoryGroupSet))

void JQ_StatusButtonCtrl::ResetText(const std::string& strKey)
{
    ResetLabel(strKey);
}

void JQ_StatusButtonCtrl::ResetLabel(const std::string& strFormat)
{
    if (m_vLabel) {
        m_vLabel->SetText(engine::Localization::Get(strFormat));
    }
}

void JQ_StatusButtonCtrl::ResetFormatLabel(const std::string& strFormat, int iIndex)
{
    ResetFormatKEY(m_vLabel, strFormat, {iIndex});
}

void JQ_StatusButtonCtrl::Onclick()
{
    if (auto vAtlas = JQ_UIBase::a_vCurrentUI().As<JQ_ItemAtlasUI>()) {
        // The new value is handed over first, so the title refresh runs after the selection has
        // changed.
        vAtlas->SelectStatusButton(m_iButtonIndex, m_eStatusType);
        vAtlas->SettingGradeLevelUpgradeLocalize();
    }
}

void JQ_StatusButtonCtrl::OnClickCategoryGroupSet()
{
    auto vAtlas = JQ_UIBase::a_vCurrentUI().As<JQ_ItemAtlasUI>();
    if (!vAtlas) {
        return;
    }
    vAtlas->ResetSelectEquip(m_btType, m_iButtonIndex);
    // Closing the popup comes last, because this button belongs to it. With no parent set, only
    // the choice is passed on.
    if (m_vParent) {
        vAtlas->DestroyUI(m_vParent);
    }
}

void JQ_StatusButtonCtrl::OnClickAncientForceCategoryGroupSet()
{
    auto vAncient = JQ_UIBase::a_vCurrentUI().As<JQ_AncientForceUI>();
    if (!vAncient) {
        return;
    }
    vAncient->ResetSelectEquip(m_btType, m_iButtonIndex);
    if (m_vParent) {
        vAncient->DestroyUI(m_vParent);
    }
}
