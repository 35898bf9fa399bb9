#include "game/costume/JQ_CostumeModifyCtrl.h"

#include "engine/core/Log.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_CostumeModifyCtrl)

void JQ_CostumeModifyCtrl::ResetCTRL(Ref<JQ_CharacterCtrl> vCharCTRL, Shared<JQ_CostumeItem> vITEM,
                                     JQ_CostumeModifyType eTYPE, Shared<Callback> vCloseDelegate)
{
    NotBuilt();
}
