#include "game/costume/JQ_CostumeDetailInfoCtrl.h"

#include "engine/core/Log.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_CostumeDetailInfoCtrl)

void JQ_CostumeDetailInfoCtrl::ResetCTRL(Ref<JQ_CharacterCtrl> vCharCTRL, Shared<JQ_CostumeItem> vITEM,
                                         Shared<Callback> vCloseDelegate)
{
    NotBuilt();
}

void JQ_CostumeDetailInfoCtrl::Reset()
{
    NotBuilt();
}
