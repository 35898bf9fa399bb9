#include "game/hud/JQ_DodgeButtonCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_DodgeButtonCtrl)

void JQ_DodgeButtonCtrl::OnUPDATE(Ref<JQ_UIBaseEx> vHostUI, Ref<JQ_UnitBase> vUNIT)
{
    NotBuilt();
}

void JQ_DodgeButtonCtrl::OnCreate()
{
    NotBuilt();
}
