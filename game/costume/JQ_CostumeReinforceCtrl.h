#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_CharacterCtrl;
class JQ_CostumeItem;

// The costume level-up popup.
class JQ_CostumeReinforceCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CostumeReinforceCtrl, JQ_SimpleComp)
public:
    void ResetCTRL(Ref<JQ_CharacterCtrl> vCharCTRL, Shared<JQ_CostumeItem> vITEM,
                   Shared<Callback> vCloseDelegate);
};
