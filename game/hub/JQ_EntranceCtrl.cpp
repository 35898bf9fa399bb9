#include "game/hub/JQ_EntranceCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_EntranceCtrl)

void JQ_EntranceCtrl::ResetCTRL()
{
    NotBuilt();
}
