// The store set-up of the account controller, run by the login.

#include "engine/scene/Routine.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/shop/JQ_IAPPurchaseMGR.h"

engine::Routine JQ_AccountCtrl::InitIAP()
{
    if (auto vResMGR = JQ_ResMGR::a_inst(); vResMGR && vResMGR->a_bOFFLINE()) {
        co_return;
    }
    auto vIAP = JQ_IAPPurchaseMGR::a_inst();
    if (!vIAP || vIAP->a_bCompleteRequest()) {
        co_return;
    }
    vIAP->InitMGR();
    // A failed start shows its retry-or-quit box; the login waits here until the
    // store has started.
    while (vIAP && !vIAP->a_bCompleteRequest()) {
        co_await engine::NextFrame();
    }
}
