#include "game/hud/JQ_RewardPopupCtrl.h"

#include "engine/core/Log.h"
#include "game/shop/JQ_ShopData.h"

ENGINE_DESCRIBE(JQ_RewardPopupCtrl)

void JQ_RewardPopupCtrl::ResetBuffIconReward(JQ_BuffType eBuffType, Shared<JQ_ShopData> vDATA, float fTimeLeft)
{
    NotBuilt();
}
