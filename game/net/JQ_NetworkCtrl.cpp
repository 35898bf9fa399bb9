#include "game/net/JQ_NetworkCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_NetworkCtrl)

engine::Routine JQ_NetworkCtrl::Close(GROUP_TYPE eType)
{
    NotBuilt();
    co_return;
}

void JQ_NetworkCtrl::CloseAllForPauseAPP()
{
    NotBuilt();
}

void JQ_NetworkCtrl::CloseAllSession()
{
    NotBuilt();
}

engine::Routine JQ_NetworkCtrl::DelayReconnect(Shared<JQ_Session> vHost, int iWaitForSeconds)
{
    NotBuilt();
    co_return;
}

Shared<JQ_Session> JQ_NetworkCtrl::GetHost(GROUP_TYPE eType)
{
    NotBuilt();
    return nullptr;
}

bool JQ_NetworkCtrl::IsReady()
{
    NotBuilt();
    return false;
}

void JQ_NetworkCtrl::ReConnect(GROUP_TYPE eType)
{
    NotBuilt();
}

void JQ_NetworkCtrl::SetConnectionInfo(GROUP_TYPE eType, std::string strIP, int iPort)
{
    NotBuilt();
}
