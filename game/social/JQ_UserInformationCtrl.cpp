#include "game/social/JQ_UserInformationCtrl.h"

#include "engine/core/Log.h"
#include "game/hub/JQ_StageCtrl.h"

ENGINE_DESCRIBE(JQ_UserInformationCtrl, METHOD(BattleRequest))

std::int64_t JQ_UserInformationCtrl::a_lBackUpID() const
{
    NotBuilt();
    return 0;
}

void JQ_UserInformationCtrl::BattleRequest(Ref<JQ_StageCtrl> vStageCtrl)
{
    NotBuilt();
}

void JQ_UserInformationCtrl::Begin(std::vector<Shared<JQ_GearItem>> vGEARs, JQ_ClassType eClass,
                                   Shared<JQ_CharacterDB> vDB, Ref<JQ_CharacterCtrl> vUnit,
                                   std::int64_t lBackUpID, Shared<Callback> vClose)
{
    NotBuilt();
}

void JQ_UserInformationCtrl::End()
{
    NotBuilt();
}
