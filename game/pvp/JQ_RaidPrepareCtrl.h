#pragma once

#include "game/foundation/JQ_Components.h"

// The raid preparation window of the hub.
class JQ_RaidPrepareCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RaidPrepareCtrl, JQ_SimpleComp)
public:
    // Fills the popup; vClose runs when it closes.
    void ResetScreen(Shared<Callback> vClose);
    // Closes a pending request box, else runs the close callback and hides the popup.
    void DoCloseRaidPrepare();
};
