#include "game/inventory/JQ_MixItemCtrl.h"

#include "engine/core/Log.h"
#include "game/data/model/JQ_GearItem.h"

ENGINE_DESCRIBE(JQ_MixItemCtrl)

void JQ_MixItemCtrl::ResetINFO()
{
    NotBuilt();
}

void JQ_MixItemCtrl::UpdateOptionLabel()
{
    NotBuilt();
}

void JQ_MixItemCtrl::OnItemMixStart()
{
    NotBuilt();
}
