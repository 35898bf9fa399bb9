#include "game/inventory/JQ_MaterialBoxCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_MaterialBoxCtrl)

void JQ_MaterialBoxCtrl::InitCtrl()
{
    NotBuilt();
}
