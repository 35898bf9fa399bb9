#include "game/hud/JQ_GoldDebuffCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_GoldDebuffCtrl)

void JQ_GoldDebuffCtrl::UpdateTimer()
{
    NotBuilt();
}

void JQ_GoldDebuffCtrl::ResetInfo()
{
    NotBuilt();
}

void JQ_GoldDebuffCtrl::OnClickDeletePenaltyButton()
{
    NotBuilt();
}

void JQ_GoldDebuffCtrl::DoPopupClose()
{
    NotBuilt();
}

void JQ_GoldDebuffCtrl::OnStart()
{
    NotBuilt();
}

void JQ_GoldDebuffCtrl::OnFrame()
{
    NotBuilt();
}
