#pragma once

#include "game/foundation/JQ_Components.h"

// The entrance popup of the hub.
class JQ_EntranceCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_EntranceCtrl, JQ_SimpleComp)
public:
    void ResetCTRL();
};
