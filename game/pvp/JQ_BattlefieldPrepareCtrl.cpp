#include "game/pvp/JQ_BattlefieldPrepareCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_BattlefieldPrepareCtrl, METHOD(OnStartBattlefield))

void JQ_BattlefieldPrepareCtrl::OnStartBattlefield()
{
    NotBuilt();
}

void JQ_BattlefieldPrepareCtrl::ResetBattlefieldPrepare(Shared<Callback> vClose)
{
    NotBuilt();
}

void JQ_BattlefieldPrepareCtrl::CloseBattlefieldPrepare()
{
    NotBuilt();
}
