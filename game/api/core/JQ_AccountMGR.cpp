#include "game/api/core/JQ_AccountMGR.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_AccountMGR, METHOD(GoToLogin))

Ref<JQ_AccountMGR> JQ_AccountMGR::a_inst()
{
    NotBuilt();
    return nullptr;
}

Shared<JQ_ContinuityReward> JQ_AccountMGR::a_vContinuityReward() const
{
    NotBuilt();
    return nullptr;
}

void JQ_AccountMGR::a_vContinuityReward(Shared<JQ_ContinuityReward> vReward)
{
    NotBuilt();
}

void JQ_AccountMGR::GoToLogin()
{
    NotBuilt();
}

void JQ_AccountMGR::SignoutFirebase()
{
    NotBuilt();
}

void JQ_AccountMGR::CalcClearStage(const Shared<JQ_CharacterDB>& vCharDB)
{
    NotBuilt();
}
