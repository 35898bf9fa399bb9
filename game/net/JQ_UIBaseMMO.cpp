#include "game/net/JQ_UIBaseMMO.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_UIBaseMMO)

Ref<JQ_JoystickCtrl> JQ_UIBaseMMO::a_vJoystickCtrl() const
{
    NotBuilt();
    return nullptr;
}
