#include "game/hud/JQ_ResultCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ResultCtrl)

void JQ_ResultCtrl::OnResurrection(bool isPay)
{
    NotBuilt();
}

void JQ_ResultCtrl::DestroyWaitUI()
{
    NotBuilt();
}
