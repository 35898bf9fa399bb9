#include "game/hud/JQ_TwoWayGaugeCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_TwoWayGaugeCtrl)

int JQ_TwoWayGaugeCtrl::CalcHP(int iHP, int iMaxHP)
{
    NotBuilt();
    return iHP;
}

void JQ_TwoWayGaugeCtrl::ResetHPPercent(float fValue)
{
    NotBuilt();
}

void JQ_TwoWayGaugeCtrl::ResetUIPosition()
{
    NotBuilt();
}
