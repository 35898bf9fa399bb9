/*
 * Writes the target as pre-data; without an own packet, nothing happens.
 */
#include "game/net/packets/CS_BROADCASTING.h"

void CS_BROADCASTING::SetTarget(std::int64_t lTarget)
{
    if (sendPk) {
        sendPk->WritePreData(lTarget);
    }
}
