#include "game/hud/JQ_JoystickCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_JoystickCtrl)

void JQ_JoystickCtrl::ResetStickFixed(bool bFixed)
{
    NotBuilt();
}
