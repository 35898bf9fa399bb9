#include "game/inventory/JQ_ReinforceDirectCtrl.h"

#include "engine/core/Log.h"
#include "game/inventory/JQ_ReinforceItemCtrl.h"

ENGINE_DESCRIBE(JQ_ReinforceDirectCtrl)

void JQ_ReinforceDirectCtrl::ResetCtrl(Ref<JQ_ReinforceItemCtrl> vReinforceCtrl, int iNumber, bool bPremium)
{
    NotBuilt();
}
