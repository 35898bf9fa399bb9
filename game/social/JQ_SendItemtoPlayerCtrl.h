#pragma once

#include "game/foundation/JQ_Components.h"

// Sends gold or items to another player.
class JQ_SendItemtoPlayerCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SendItemtoPlayerCtrl, JQ_SimpleComp)
public:
    void ResetCTRL(Shared<Callback> vExitDelegate);
};
