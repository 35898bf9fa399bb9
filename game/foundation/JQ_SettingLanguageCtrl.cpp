#include "game/foundation/JQ_SettingLanguageCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_SettingLanguageCtrl)
