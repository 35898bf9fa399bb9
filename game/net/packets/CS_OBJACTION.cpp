/*
 * Writes and reads the pre-data of an object action and turns an own packet into a finished frame.
 * SetObj has to come before Make, because Make gives the packet away.
 */
#include "game/net/packets/CS_OBJACTION.h"

#include <variant>

void CS_OBJACTION::SetObj(std::uint8_t btObjType, std::int64_t lObjID, std::int32_t nSeq)
{
    if (sendPk) {
        sendPk->WritePreData(btObjType);
        sendPk->WritePreData(lObjID);
        sendPk->WritePreData(nSeq);
    }
}

void CS_OBJACTION::GetObj(W6NetLib::CPacket& p, std::uint8_t& btObjType, std::int64_t& lObjID,
                          std::int32_t& nSeq)
{
    // Zeroed first, so a wrong item count or a type mismatch leaves no stale values.
    btObjType = 0;
    lObjID = 0;
    nSeq = 0;
    const auto items = p.ReadPreData();
    if (items.size() != 3) {
        return;
    }
    const auto* type = std::get_if<std::uint8_t>(&items[0]);
    const auto* id = std::get_if<std::int64_t>(&items[1]);
    const auto* seq = std::get_if<std::int32_t>(&items[2]);
    if (type && id && seq) {
        btObjType = *type;
        lObjID = *id;
        nSeq = *seq;
    }
}

std::optional<W6NetLib::CPacket> CS_OBJACTION::Make()
{
    if (!sendPk) {
        return std::nullopt;
    }
    auto packet = std::move(*sendPk);
    // A moved-from optional still counts as filled; the reset makes a second Make return none.
    sendPk.reset();
    packet.Write(*this);
    packet.SetSize();
    return packet;
}
