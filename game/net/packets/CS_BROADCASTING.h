#pragma once

#include <cstdint>

#include "game/net/packets/CRelayCarrier.h"

// Relays a body to the game room (or its chat group): to the whole group, or to the
// one user named by its single pre-data item, a 64-bit user id.
class CS_BROADCASTING : public CRelayCarrier {
    W6_BODY(CS_BROADCASTING)
    static constexpr CS_PROTOCOL kID = CS_PROTOCOL::CS_BROADCASTING;

    CS_BROADCASTING() = default;
    explicit CS_BROADCASTING(Shared<W6NetLib::CBody> cc_sub) : CRelayCarrier(kID, std::move(cc_sub)) {}
    explicit CS_BROADCASTING(short subid) : CRelayCarrier(subid) {}

    // With an own packet: one pre-data item holding the target user id.
    void SetTarget(std::int64_t lTarget);
    bool Send(W6NetLib::CSessionHost& host) { return SendCarrier(&host, kID); }
    bool Send(const Shared<W6NetLib::CSessionHost>& host) { return SendCarrier(host.Get(), kID); }
};
