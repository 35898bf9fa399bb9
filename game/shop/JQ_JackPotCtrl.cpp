#include "game/shop/JQ_JackPotCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_JackPotCtrl)

void JQ_JackPotCtrl::ResetUI(Shared<JQ_ResourceData> vResourceData, int iCount)
{
    NotBuilt();
}
