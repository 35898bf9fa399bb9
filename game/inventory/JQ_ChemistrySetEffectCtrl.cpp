#include "game/inventory/JQ_ChemistrySetEffectCtrl.h"

#include "engine/core/Log.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_ChemistrySetEffectCtrl)

void JQ_ChemistrySetEffectCtrl::ResetUI(Ref<JQ_CharacterCtrl> vCharacterCTRL)
{
    NotBuilt();
}

void JQ_ChemistrySetEffectCtrl::ResetUI()
{
    NotBuilt();
}
