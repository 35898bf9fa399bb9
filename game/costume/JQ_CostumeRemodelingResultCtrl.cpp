#include "game/costume/JQ_CostumeRemodelingResultCtrl.h"

#include "engine/core/Log.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeRemodelingType.h"

ENGINE_DESCRIBE(JQ_CostumeRemodelingResultCtrl)

void JQ_CostumeRemodelingResultCtrl::ResetCTRL(Shared<JQ_CostumeItem> vITEM, Shared<Callback> vCloseDelegate,
                                               JQ_ItemGradeType eGrade, int iLevel,
                                               JQ_CostumeRemodelingType eRemodelingType)
{
    NotBuilt();
}
