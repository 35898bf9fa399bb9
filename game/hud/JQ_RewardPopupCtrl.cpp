#include "game/hud/JQ_RewardPopupCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_RewardPopupCtrl)
