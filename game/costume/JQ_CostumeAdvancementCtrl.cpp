#include "game/costume/JQ_CostumeAdvancementCtrl.h"

#include "engine/core/Log.h"
#include "game/costume/JQ_CostumeItem.h"

ENGINE_DESCRIBE(JQ_CostumeAdvancementCtrl)

void JQ_CostumeAdvancementCtrl::ResetCTRL(Shared<JQ_CostumeItem> vITEM, Shared<Callback> vCloseDelegate)
{
    NotBuilt();
}
