// Store purchase calls of the account controller.

#include "engine/core/Log.h"
#include "game/api/core/JQ_AccountCtrl.h"

engine::Routine JQ_AccountCtrl::InitIAP()
{
    NotBuilt();
    co_return;
}
