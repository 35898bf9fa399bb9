#include "game/inventory/JQ_ShiftItemCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ShiftItemCtrl)

void JQ_ShiftItemCtrl::DoNextStep(bool bEquip)
{
    NotBuilt();
}
