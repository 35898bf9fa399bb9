#include "game/social/JQ_ChatCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ChatCtrl)

bool JQ_ChatCtrl::ChildPopupClose()
{
    NotBuilt();
    return false;
}
