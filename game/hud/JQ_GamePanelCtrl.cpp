#include "game/hud/JQ_GamePanelCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_GamePanelCtrl)

Ref<JQ_PotionCtrl> JQ_GamePanelCtrl::a_vPotionCtrl() const
{
    NotBuilt();
    return nullptr;
}
