#include "game/pvp/JQ_RTDuelAcceptCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_RTDuelAcceptCtrl, METHOD(SendAction))

void JQ_RTDuelAcceptCtrl::SendAction()
{
    NotBuilt();
}
