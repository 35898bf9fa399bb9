#include "game/stage/JQ_TriggerCtrl.h"

#include "engine/core/Log.h"
#include "game/net/packets/CC_ENTER.h"

ENGINE_DESCRIBE(JQ_TriggerCtrl)

void JQ_TriggerCtrl::a_vHost(Ref<JQ_OBJBase> vHost)
{
    NotBuilt();
}

void JQ_TriggerCtrl::Invoke(Shared<JQ_TriggerData> vData, Ref<JQ_OBJBase> vHost, int iTrap)
{
    NotBuilt();
}

void JQ_TriggerCtrl::ClearAction()
{
    NotBuilt();
}

void JQ_TriggerCtrl::ClearTrigger()
{
    NotBuilt();
}

void JQ_TriggerCtrl::ResetAction(int iID)
{
    NotBuilt();
}

void JQ_TriggerCtrl::ResetTrigger(int iID)
{
    NotBuilt();
}

Shared<CC_ENTER> JQ_TriggerCtrl::ToCC_ENTER(Ref<JQ_UnitBase> vUNIT)
{
    NotBuilt();
    return nullptr;
}

void JQ_TriggerCtrl::OnCC_TRIGGER(Shared<CC_TRIGGER> vMSG, int iTriggerID)
{
    NotBuilt();
}

void JQ_TriggerCtrl::OnCC_ACTION(Shared<CC_ACTION> vMSG, Ref<JQ_OBJBase> vHost, int iActionID, bool bDoAction)
{
    NotBuilt();
}
