#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"

enum class JQ_UseOption : std::uint8_t;

// The settings window with its option tabs.
class JQ_SettingCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_SettingCtrl, JQ_Component)
public:
    void InitializationSetting(JQ_UseOption eActive, std::vector<JQ_UseOption> vHIDEs);
};
