#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_CostumeItem;

// The costume advancement popup.
class JQ_CostumeAdvancementCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CostumeAdvancementCtrl, JQ_SimpleComp)
public:
    void ResetCTRL(Shared<JQ_CostumeItem> vITEM, Shared<Callback> vCloseDelegate);
};
