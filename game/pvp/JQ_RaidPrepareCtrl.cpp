#include "game/pvp/JQ_RaidPrepareCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_RaidPrepareCtrl)

void JQ_RaidPrepareCtrl::ResetScreen(Shared<Callback> vClose)
{
    NotBuilt();
}

void JQ_RaidPrepareCtrl::DoCloseRaidPrepare()
{
    NotBuilt();
}
