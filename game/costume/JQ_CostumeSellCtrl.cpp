#include "game/costume/JQ_CostumeSellCtrl.h"

#include "engine/core/Log.h"
#include "game/costume/JQ_CostumeItem.h"

ENGINE_DESCRIBE(JQ_CostumeSellCtrl)

void JQ_CostumeSellCtrl::ResetCTRL(Shared<Callback> vSellDelegate, Shared<Callback> vCloseDelegate)
{
    NotBuilt();
}

void JQ_CostumeSellCtrl::UpdateInfo(const std::vector<Shared<JQ_CostumeItem>>& vSellCostumes)
{
    NotBuilt();
}
