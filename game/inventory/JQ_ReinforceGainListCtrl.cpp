#include "game/inventory/JQ_ReinforceGainListCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ReinforceGainListCtrl)

void JQ_ReinforceGainListCtrl::ResetDATA()
{
    NotBuilt();
}
