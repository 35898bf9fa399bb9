#include "game/social/JQ_SendItemtoPlayerCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_SendItemtoPlayerCtrl)

void JQ_SendItemtoPlayerCtrl::ResetCTRL(Shared<Callback> vExitDelegate)
{
    NotBuilt();
}
