#pragma once

#include "game/units/JQ_AnimatableUnit.h"

class JQ_CostumeItem;

// A player's character in a 3D scene.
class JQ_CharacterCtrl : public JQ_AnimatableUnit {
    ENGINE_CLASS(JQ_CharacterCtrl, JQ_AnimatableUnit)
public:
    // Puts the costume on the unit's model.
    void EquipCostume(Shared<JQ_CostumeItem> vCostume);
    // Rebuilds the gear and costume models from the record.
    void ResetGEARs();
};
