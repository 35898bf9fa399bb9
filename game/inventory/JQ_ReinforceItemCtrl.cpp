#include "game/inventory/JQ_ReinforceItemCtrl.h"

#include "engine/core/Log.h"
#include "game/data/model/JQ_GearItem.h"

ENGINE_DESCRIBE(JQ_ReinforceItemCtrl)

void JQ_ReinforceItemCtrl::ResetINFO(bool bEffect, int iChange)
{
    NotBuilt();
}

void JQ_ReinforceItemCtrl::ResetCost()
{
    NotBuilt();
}

void JQ_ReinforceItemCtrl::OnItemReinforceFinished()
{
    NotBuilt();
}
