// Shop calls of the account controller.

#include "engine/core/Log.h"
#include "game/api/core/JQ_AccountCtrl.h"

engine::Routine JQ_AccountCtrl::LoadShopDataFromAPI(engine::Ref<engine::Object> vWaitUI)
{
    NotBuilt();
    co_return;
}
