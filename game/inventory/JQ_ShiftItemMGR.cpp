#include "game/inventory/JQ_ShiftItemMGR.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ShiftItemMGR)

Ref<JQ_ShiftItemMGR> JQ_ShiftItemMGR::a_inst()
{
    NotBuilt();
    return nullptr;
}

Ref<JQ_ShiftItemCtrl> JQ_ShiftItemMGR::a_vCtrl() const
{
    NotBuilt();
    return nullptr;
}

void JQ_ShiftItemMGR::ClearCache()
{
    NotBuilt();
}

void JQ_ShiftItemMGR::AddShiftITEM(const Shared<JQ_GearItem>& vITEM)
{
    NotBuilt();
}

// ---- Called by the result popups ----

void JQ_ShiftItemMGR::DoOpenShiftCtrl(Shared<Callback> vFinish)
{
    NotBuilt();
}
