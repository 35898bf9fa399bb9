#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "game/net/GROUP_TYPE.h"

using engine::Ref;
using engine::Shared;

// One socket session: the game room, the chat channel or the guild chat.
class JQ_Session {
public:
    GROUP_TYPE a_eType() const;
    bool a_bReady() const;
    int a_iGroupID() const;
    int a_iDelayConnect() const;
    void SendCS_PLUNDER_REQ(int iMapID, int iTerriGuildID);
    void SendCS_CHANGEGROUP_REQ(int nGroupID, int nMapID, std::int64_t lTargetID);
};
