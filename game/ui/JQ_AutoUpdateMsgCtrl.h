#pragma once

#include "game/foundation/JQ_Components.h"
#include "game/ui/JQ_AutoExitType.h"

// The forced-exit countdown notice.
class JQ_AutoUpdateMsgCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_AutoUpdateMsgCtrl, JQ_SimpleComp)
public:
    void ResetAutoUpdateMsg(JQ_AutoExitType eTYPE);
};
