#include "game/net/JQ_Session.h"

#include "engine/core/Log.h"

GROUP_TYPE JQ_Session::a_eType() const
{
    NotBuilt();
    return GROUP_TYPE::COUNT;
}

bool JQ_Session::a_bReady() const
{
    NotBuilt();
    return false;
}

int JQ_Session::a_iGroupID() const
{
    NotBuilt();
    return 0;
}

void JQ_Session::a_iGroupID(int iGroupID)
{
    NotBuilt();
}

int JQ_Session::a_iDelayConnect() const
{
    NotBuilt();
    return 0;
}

void JQ_Session::SendCS_PLUNDER_REQ(int iMapID, int iTerriGuildID)
{
    NotBuilt();
}

void JQ_Session::SendCS_CHANGEGROUP_REQ(int nGroupID, int nMapID, std::int64_t lTargetID)
{
    NotBuilt();
}

void JQ_Session::SendCS_BROADCASTING(std::int64_t lTargetID, Shared<W6NetLib::CBody> vCC)
{
    NotBuilt();
}

void JQ_Session::SendCS_OBJACTION(JQ_NetOBJType eObjTYPE, std::int64_t lObjID, Shared<W6NetLib::CBody> vCC)
{
    NotBuilt();
}

void JQ_Session::SendCS_RTDUEL_INVITE_REQ(std::int64_t lTargetID)
{
    NotBuilt();
}
