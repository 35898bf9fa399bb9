#pragma once

#include "game/foundation/JQ_Components.h"

// The battlefield preparation window of the hub.
class JQ_BattlefieldPrepareCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_BattlefieldPrepareCtrl, JQ_SimpleComp)
public:
    void OnStartBattlefield();
};
