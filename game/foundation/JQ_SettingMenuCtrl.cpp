#include "game/foundation/JQ_SettingMenuCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_SettingMenuCtrl)

void JQ_SettingMenuCtrl::ResetHostUI(Ref<JQ_UIBase> vHostUI)
{
    NotBuilt();
}
