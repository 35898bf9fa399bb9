/*
 * Writes and reads the key and operation as pre-data of a carrier; SetKey does nothing without an
 * own packet.
 */
#include "game/net/packets/CS_PLAYKEY.h"

#include <variant>

void CS_PLAYKEY::SetKey(std::int32_t nKey, PLAYKEY_ACTION eAction)
{
    if (sendPk) {
        sendPk->WritePreData(nKey);
        sendPk->WritePreData(eAction);
    }
}

void CS_PLAYKEY::GetKey(W6NetLib::CPacket& p, std::int32_t& nKey, PLAYKEY_ACTION& eAction)
{
    nKey = 0;
    eAction = PLAYKEY_ACTION::NONE;
    const auto items = p.ReadPreData();
    if (items.size() != 2) {
        return;
    }
    const auto* key = std::get_if<std::int32_t>(&items[0]);
    // The operation is read as the enum's underlying 32-bit integer, so 2 becomes UPDATE.
    const auto* action = std::get_if<std::int32_t>(&items[1]);
    if (key && action) {
        nKey = *key;
        eAction = static_cast<PLAYKEY_ACTION>(*action);
    }
}
