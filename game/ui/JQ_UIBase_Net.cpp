// Socket message hooks.

#include "engine/core/Log.h"
#include "game/ui/JQ_UIBase.h"

void JQ_UIBase::OnOBJACTION_MSG(Shared<CS_OBJACTION> vMSG, CC_PROTOCOL eMSG, JQ_NetOBJType eNetObjTYPE,
                                std::int64_t lNetObjID)
{
    NotBuilt();
}

void JQ_UIBase::OnSESSION_MSG(Shared<CS_BROADCASTING> vMSG, CC_PROTOCOL eMSG)
{
    NotBuilt();
}

void JQ_UIBase::OnCS_LEAVE_ACK(Shared<JQ_Session> vHOST, Shared<CS_LEAVE_ACK> vMSG)
{
    NotBuilt();
}

void JQ_UIBase::OnCS_OBJACT_LIST_ACK(Shared<JQ_Session> vHOST, Shared<CS_OBJACT_LIST_ACK> vMSG)
{
    NotBuilt();
}

void JQ_UIBase::OnCS_DEFEND_ACK(Shared<JQ_Session> vHOST, Shared<CS_DEFEND_ACK> vMSG)
{
    NotBuilt();
}

void JQ_UIBase::OnCS_MAINTAIN_ACK(Shared<JQ_Session> vHOST, Shared<CS_MAINTAIN_ACK> vMSG)
{
    NotBuilt();
}

void JQ_UIBase::OnCS_MONITEMDROP_ACK(Shared<CS_MONITEMDROP_ACK> vMSG)
{
    NotBuilt();
}

void JQ_UIBase::OnCS_MONSPAWN_ACK(Shared<CS_MONSPAWN_ACK> vMSG)
{
    NotBuilt();
}

void JQ_UIBase::OnCS_BOSSSPAWN_ACK(Shared<CS_BOSSSPAWN_ACK> vMSG)
{
    NotBuilt();
}

void JQ_UIBase::OnCS_GAMEROOMLIST_ACK(Shared<JQ_Session> vHOST, Shared<CS_GAMEROOMLIST_ACK> vMSG)
{
    NotBuilt();
}

void JQ_UIBase::OnCC_CHAT(Shared<CC_CHAT> vMSG)
{
    NotBuilt();
}

void JQ_UIBase::CheckServerADMessage()
{
    NotBuilt();
}

void JQ_UIBase::RealTimeRaidStartREQ()
{
    NotBuilt();
}

void JQ_UIBase::RealTimeRaidStartACK()
{
    NotBuilt();
}

void JQ_UIBase::RealTimeRaidHostACK(Shared<CS_RAIDHOST_ACK> vMSG)
{
    NotBuilt();
}

void JQ_UIBase::ResetBattleFieldStatus(Shared<CS_BATTLEFIELDSTATUS_ACK> vMSG)
{
    NotBuilt();
}

void JQ_UIBase::AddCS_DEFEND_REQ(Shared<CS_DEFEND_REQ> vDefend)
{
    NotBuilt();
}

void JQ_UIBase::AddCS_OBJACTION(Shared<CS_OBJACTION> vObjAction)
{
    NotBuilt();
}

void JQ_UIBase::OnRealTimeInviteAgree(int nGroupID, int nMapID, std::int64_t lTargetID)
{
    NotBuilt();
}

void JQ_UIBase::OnBattleSchedule(std::vector<int> iStart, std::vector<int> iDuration)
{
    NotBuilt();
}
