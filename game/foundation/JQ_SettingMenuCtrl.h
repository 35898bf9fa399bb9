#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_UIBase;

// The settings menu popup.
class JQ_SettingMenuCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SettingMenuCtrl, JQ_SimpleComp)
public:
    void ResetHostUI(Ref<JQ_UIBase> vHostUI);
};
