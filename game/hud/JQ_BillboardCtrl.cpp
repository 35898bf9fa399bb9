#include "game/hud/JQ_BillboardCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_BillboardCtrl)

void JQ_BillboardCtrl::ResetPosition(Ref<JQ_UnitBase> vUnit)
{
    NotBuilt();
}
