#include "game/ui/JQ_AutoUpdateMsgCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_AutoUpdateMsgCtrl)

void JQ_AutoUpdateMsgCtrl::ResetAutoUpdateMsg(JQ_AutoExitType eTYPE)
{
    NotBuilt();
}
