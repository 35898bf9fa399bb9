#include "game/stage/JQ_PlayUI.h"

#include "engine/core/Log.h"

void JQ_PlayUI::OnCS_DEFEND_ACK(Shared<JQ_Session> vHOST, Shared<CS_DEFEND_ACK> vMSG)
{
    NotBuilt();
}
void JQ_PlayUI::OnCS_MONITEMDROP_ACK(Shared<CS_MONITEMDROP_ACK> vMSG)
{
    NotBuilt();
}
void JQ_PlayUI::CalcRealTimeRaidReward(std::int64_t lDefenderNo)
{
    NotBuilt();
}
void JQ_PlayUI::ApplyRealTimeRaidSpawn(int iUnitID)
{
    NotBuilt();
}
bool JQ_PlayUI::ApplyRealTimeRaidEntryStep(int iStep)
{
    NotBuilt();
    return false;
}
void JQ_PlayUI::ApplyRealTimeRaidStep(JQ_RealTimeRaidStep eStep, JQ_RealTimeRaidRewardType eReward,
                                      JQ_BuffType eBuff)
{
    NotBuilt();
}
