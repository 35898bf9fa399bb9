#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_UIBase;

// The small settings menu: the game and general settings, the language list and
// leaving the game. Each entry acts on the screen that opened it and closes the menu.
class JQ_SettingMenuCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SettingMenuCtrl, JQ_SimpleComp)
public:
    void ResetHostUI(Ref<JQ_UIBase> vHostUI);
    void OnGameSetting();
    void OnGeneralSetting();
    void OnLanguageSetting();
    void OnExitGame();
    void OnCloseUI();

private:
    Ref<JQ_UIBase> m_vHostUI;
};
