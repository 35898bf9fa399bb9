#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_CharacterCtrl;

// The chemistry line panel: the lines between worn items that form chemistry pairs and
// an element mark per equip part.
class JQ_ChemistrySetEffectCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ChemistrySetEffectCtrl, JQ_SimpleComp)
public:
    // Draws for the character that unit shows, or the account's current character.
    void ResetUI(Ref<JQ_CharacterCtrl> vCharacterCTRL);
    void ResetUI();
};
