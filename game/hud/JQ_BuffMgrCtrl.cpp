#include "game/hud/JQ_BuffMgrCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_BuffMgrCtrl)

float JQ_BuffMgrCtrl::GetUsingBuffValue(JQ_BuffType eBuff)
{
    NotBuilt();
    return 0.0f;
}

void JQ_BuffMgrCtrl::UpdateBuffIcon(JQ_BuffType eTYPE, int iAction, int iSecond)
{
    NotBuilt();
}
