#include "game/costume/JQ_CostumeReinforceCtrl.h"

#include "engine/core/Log.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_CostumeReinforceCtrl)

void JQ_CostumeReinforceCtrl::ResetCTRL(Ref<JQ_CharacterCtrl> vCharCTRL, Shared<JQ_CostumeItem> vITEM,
                                        Shared<Callback> vCloseDelegate)
{
    NotBuilt();
}
