#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "game/foundation/JQ_NetOBJType.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/lib/CSessionHost.h"

namespace W6NetLib {
class CBody;
}

using engine::Ref;
using engine::Shared;

// One socket session: the game room, the chat channel or the guild chat.
class JQ_Session : public W6NetLib::CSessionHost {
public:
    GROUP_TYPE a_eType() const;
    bool a_bReady() const;
    int a_iGroupID() const;
    void a_iGroupID(int iGroupID);
    int a_iDelayConnect() const;
    void SendCS_PLUNDER_REQ(int iMapID, int iTerriGuildID);
    void SendCS_CHANGEGROUP_REQ(int nGroupID, int nMapID, std::int64_t lTargetID);
    virtual void SendCS_RTDUEL_INVITE_REQ(std::int64_t lTargetID);
    // Relays a client-to-client body to one member of the group (lTargetID above 0) or
    // to all the others.
    void SendCS_BROADCASTING(std::int64_t lTargetID, Shared<W6NetLib::CBody> vCC);
    // Queues the state of a network object on the current screen, which sends its
    // queue at the end of the frame.
    void SendCS_OBJACTION(JQ_NetOBJType eObjTYPE, std::int64_t lObjID, Shared<W6NetLib::CBody> vCC);
};
