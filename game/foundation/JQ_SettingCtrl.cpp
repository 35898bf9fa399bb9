#include "game/foundation/JQ_SettingCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_SettingCtrl)

void JQ_SettingCtrl::InitializationSetting(JQ_UseOption eActive, std::vector<JQ_UseOption> vHIDEs)
{
    NotBuilt();
}
