#pragma once

#include <string>

#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Components.h"
#include "game/net/GROUP_TYPE.h"

class JQ_Session;

// Owns the three socket sessions and dispatches what they receive.
class JQ_NetworkCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_NetworkCtrl, JQ_Component)
public:
    engine::Routine Close(GROUP_TYPE eType);
    void CloseAllForPauseAPP();
    virtual void CloseAllSession();
    engine::Routine DelayReconnect(Shared<JQ_Session> vHost, int iWaitForSeconds);
    Shared<JQ_Session> GetHost(GROUP_TYPE eType);
    bool IsReady();
    void ReConnect(GROUP_TYPE eType);
    // Gives the session of the group the address and port to connect to; nothing when
    // the group has none.
    void SetConnectionInfo(GROUP_TYPE eType, std::string strIP, int iPort);
};
