#pragma once

#include <cstdint>
#include <optional>

#include "game/net/packets/CRelayCarrier.h"

// Relays the state of one network object; its three pre-data items are the object
// type (byte), the network object id (64-bit) and a sequence number (32-bit). Sent
// only as an item of a CS_OBJACTIONLIST.
class CS_OBJACTION : public CRelayCarrier {
    W6_BODY(CS_OBJACTION)
    static constexpr CS_PROTOCOL kID = CS_PROTOCOL::CS_OBJACTION;

    CS_OBJACTION() = default;
    explicit CS_OBJACTION(Shared<W6NetLib::CBody> cc_sub) : CRelayCarrier(kID, std::move(cc_sub)) {}
    explicit CS_OBJACTION(short subid) : CRelayCarrier(subid) {}

    // With an own packet: the three pre-data items, in this order.
    void SetObj(std::uint8_t btObjType, std::int64_t lObjID, std::int32_t nSeq);
    // The three items of a received packet, read from its position; all zero unless
    // there are exactly three of the right types.
    static void GetObj(W6NetLib::CPacket& p, std::uint8_t& btObjType, std::int64_t& lObjID,
                       std::int32_t& nSeq);
    // With an own packet: the body written behind the pre-data and the length set; the
    // finished frame, for a list. None without one.
    std::optional<W6NetLib::CPacket> Make();
    bool Send(W6NetLib::CSessionHost& host) { return SendCarrier(&host, kID); }
    bool Send(const Shared<W6NetLib::CSessionHost>& host) { return SendCarrier(host.Get(), kID); }
};
