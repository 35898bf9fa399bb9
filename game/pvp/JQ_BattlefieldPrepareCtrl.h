#pragma once

#include "game/foundation/JQ_Components.h"

// The battlefield preparation window of the hub.
class JQ_BattlefieldPrepareCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_BattlefieldPrepareCtrl, JQ_SimpleComp)
public:
    void OnStartBattlefield();
    // Fills the popup; vClose runs when it closes.
    void ResetBattlefieldPrepare(Shared<Callback> vClose);
    // Closes a pending request box, else the popup.
    void CloseBattlefieldPrepare();
};
