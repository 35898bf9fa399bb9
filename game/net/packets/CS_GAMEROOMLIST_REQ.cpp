/*
 * Defines Send for the channel-list request, whose body has no fields.
 */
#include "game/net/packets/CS_GAMEROOMLIST_REQ.h"

#include "engine/core/Log.h"

void CS_GAMEROOMLIST_REQ::Send(const Shared<JQ_Session>& vSession)
{
    NotBuilt();
}
