/*
 * Turns the entries of a small menu into calls on the host screen given to ResetHostUI. Until a
 * host is set, every entry does nothing. The host carries out the chosen action first and is then
 * told to close the menu.
 */
#include "game/foundation/JQ_SettingMenuCtrl.h"

#include "game/foundation/JQ_UseOption.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_SettingMenuCtrl, METHOD(OnGameSetting), METHOD(OnGeneralSetting),
                METHOD(OnLanguageSetting), METHOD(OnExitGame), METHOD(OnCloseUI))

void JQ_SettingMenuCtrl::ResetHostUI(Ref<JQ_UIBase> vHostUI)
{
    m_vHostUI = std::move(vHostUI);
}

void JQ_SettingMenuCtrl::OnGameSetting()
{
    if (!m_vHostUI) {
        return;
    }
    // The language tab is hidden here and in OnGeneralSetting, because this menu reaches the
    // languages through its own entry, OnLanguageSetting.
    m_vHostUI->OptionSettingOpen(JQ_UseOption::GameSetting, {JQ_UseOption::LanguageSetting});
    m_vHostUI->OnCloseOptionSettingMenu();
}

void JQ_SettingMenuCtrl::OnGeneralSetting()
{
    if (!m_vHostUI) {
        return;
    }
    m_vHostUI->OptionSettingOpen(JQ_UseOption::GeneralSettinge, {JQ_UseOption::LanguageSetting});
    m_vHostUI->OnCloseOptionSettingMenu();
}

void JQ_SettingMenuCtrl::OnLanguageSetting()
{
    if (!m_vHostUI) {
        return;
    }
    m_vHostUI->OpenLanguageSet();
    m_vHostUI->OnCloseOptionSettingMenu();
}

void JQ_SettingMenuCtrl::OnExitGame()
{
    if (!m_vHostUI) {
        return;
    }
    m_vHostUI->OnQuitApplication();
    // Runs as soon as the quit call returns, so the menu does not stay open behind it.
    m_vHostUI->OnCloseOptionSettingMenu();
}

void JQ_SettingMenuCtrl::OnCloseUI()
{
    if (m_vHostUI) {
        m_vHostUI->OnCloseOptionSettingMenu();
    }
}
