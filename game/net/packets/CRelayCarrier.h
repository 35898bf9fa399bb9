#pragma once

#include <optional>

#include "game/net/lib/CPacket.h"
#include "game/net/packets/W6Packet.h"

// Base of the carriers that relay a client-to-client body through the server: the
// body is the one wire field `sub`; the frame's sub id names its class, and the
// carrier's pre-data items stand before it.
class CRelayCarrier : public W6NetLib::CBody {
public:
    // The relayed body, written as a nested object of the class it holds.
    Shared<W6NetLib::CBody> sub;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(sub); }
    // The carrier's own packet exists (the sending form).
    bool HasPacket() const { return sendPk.has_value(); }

protected:
    // For reading: an empty CC_NONE body.
    CRelayCarrier();
    // The sending form: an own packet with the id and the body's sub id.
    CRelayCarrier(CS_PROTOCOL eID, Shared<W6NetLib::CBody> cc_sub);
    // The receiving form: a default body of the class the sub id names.
    explicit CRelayCarrier(short subid);

    // With an own packet: the body behind the pre-data, then the host's Send; without:
    // a new packet of the id, like any packet class.
    bool SendCarrier(W6NetLib::CSessionHost* host, CS_PROTOCOL eID);

    // Not on the wire: the packet being built, sending side only.
    std::optional<W6NetLib::CPacket> sendPk;
};
