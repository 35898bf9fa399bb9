#include "game/inventory/JQ_AutoSellPopupCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_AutoSellPopupCtrl)

void JQ_AutoSellPopupCtrl::ResetCTRL(JQ_CallLocaleType eCallLocaleType, Shared<Callback> vResponse)
{
    NotBuilt();
}
