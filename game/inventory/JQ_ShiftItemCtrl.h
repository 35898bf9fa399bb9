#pragma once

#include "game/foundation/JQ_Components.h"

// The gear-set shift flow.
class JQ_ShiftItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ShiftItemCtrl, JQ_SimpleComp)
public:
    void DoNextStep(bool bEquip);
};
