#pragma once

#include <cstdint>

#include "game/net/packets/CRelayCarrier.h"
#include "game/net/packets/PLAYKEY_ACTION.h"

// A relay carrier keyed by a play key; its two pre-data items are the key and the
// operation. Declared with the protocol; this client never sends or handles one.
class CS_PLAYKEY : public CRelayCarrier {
    W6_BODY(CS_PLAYKEY)
    static constexpr CS_PROTOCOL kID = CS_PROTOCOL::CS_PLAYKEY;

    CS_PLAYKEY() = default;
    explicit CS_PLAYKEY(Shared<W6NetLib::CBody> cc_sub) : CRelayCarrier(kID, std::move(cc_sub)) {}
    explicit CS_PLAYKEY(short subid) : CRelayCarrier(subid) {}

    void SetKey(std::int32_t nKey, PLAYKEY_ACTION eAction);
    // Both zero unless the packet has exactly two items of the right types.
    static void GetKey(W6NetLib::CPacket& p, std::int32_t& nKey, PLAYKEY_ACTION& eAction);
    bool Send(W6NetLib::CSessionHost& host) { return SendCarrier(&host, kID); }
    bool Send(const Shared<W6NetLib::CSessionHost>& host) { return SendCarrier(host.Get(), kID); }
};
