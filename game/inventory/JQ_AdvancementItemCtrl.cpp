#include "game/inventory/JQ_AdvancementItemCtrl.h"

#include "engine/core/Log.h"
#include "game/data/model/JQ_GearItem.h"

ENGINE_DESCRIBE(JQ_AdvancementItemCtrl)

void JQ_AdvancementItemCtrl::ResetINFO()
{
    NotBuilt();
}

void JQ_AdvancementItemCtrl::OnItemAdvancementStart()
{
    NotBuilt();
}
