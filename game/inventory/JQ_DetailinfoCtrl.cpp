#include "game/inventory/JQ_DetailinfoCtrl.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/data/model/JQ_GearItem.h"

ENGINE_DESCRIBE(JQ_DetailinfoCtrl)

void JQ_DetailinfoCtrl::OnLockComplete(engine::Ref<engine::Object> vObj, engine::Shared<JQ_GearItem> vITEM)
{
    NotBuilt();
}
