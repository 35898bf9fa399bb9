#include "game/units/JQ_CharacterCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_CharacterCtrl)

void JQ_CharacterCtrl::EquipCostume(Shared<JQ_CostumeItem> vCostume)
{
    NotBuilt();
}

void JQ_CharacterCtrl::ResetGEARs()
{
    NotBuilt();
}
