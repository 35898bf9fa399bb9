#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_SettingBase.h"
#include "game/foundation/JQ_UseOption.h"

namespace engine {
class ButtonScale;
class Toggle;
} // namespace engine

// The settings window: the game, language and general tabs, and the account actions.
class JQ_SettingCtrl : public JQ_SettingBase {
    ENGINE_CLASS(JQ_SettingCtrl, JQ_SettingBase)
public:
    // Shows the tab buttons not in vHIDEs and opens eActive (the game tab for a value
    // past the tabs).
    void InitializationSetting(JQ_UseOption eActive, std::vector<JQ_UseOption> vHIDEs);
    void OnGameSetupTab();
    void OnLanguageSetupTab();
    void OnGeneralSetupTab();
    void OnCloseSetting();
    // A full save of the settings file.
    void Save();
    void LeaveGame();
    void DeleteAccount();
    void CopyAccountID();
    // The receipt button: offers the current player's pending store purchase again, or
    // tells that there is none.
    void OnProcessReceipt();

    // Bit t for each tab t; nothing for values past the tabs.
    static int GetTabCode(const std::vector<JQ_UseOption>& vOptions);
    static int GetTabCode(JQ_UseOption eOption);

    JQ_UseOption a_eUseOption() const { return m_eUseOption; }

protected:
    void OnCreate() override;

private:
    void AttributeChange(JQ_UseOption eOption);

    std::vector<Ref<engine::ButtonScale>> m_vTabTweens;
    std::vector<Ref<engine::Toggle>> m_vTabButtons;
    std::vector<Ref<engine::Object>> m_vTabPages;
    JQ_UseOption m_eUseOption = JQ_UseOption::Count;
};
