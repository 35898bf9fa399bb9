#pragma once

#include "game/foundation/JQ_Components.h"

// The language list popup.
class JQ_SettingLanguageCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SettingLanguageCtrl, JQ_SimpleComp)
};
