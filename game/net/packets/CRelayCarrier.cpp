/*
 * Builds a carrier around a body for sending, or around a default body chosen by sub id for
 * receiving, and hands it to the host.
 */
#include "game/net/packets/CRelayCarrier.h"

#include <string>

#include "engine/core/Log.h"
#include "game/net/lib/CSessionHost.h"
#include "game/net/packets/CC_NONE.h"

CRelayCarrier::CRelayCarrier() : sub(Shared<CC_NONE>::Make()) {}

CRelayCarrier::CRelayCarrier(CS_PROTOCOL eID, Shared<W6NetLib::CBody> cc_sub)
    : sub(std::move(cc_sub)), sendPk(W6NetLib::CPacket(static_cast<short>(eID)))
{
    // Guards the dereference below: a null body becomes an empty CC_NONE.
    if (!sub) {
        sub = Shared<CC_NONE>::Make();
    }
    const auto eSubID = RelayedSubID(*sub);
    if (!eSubID) {
        engine::Log::Error("CRelayCarrier", std::string(sub->TypeName()) + " is not a relayed body");
    }
    sendPk->SetSubData(static_cast<short>(eSubID.value_or(CC_PROTOCOL::CC_NONE)));
}

CRelayCarrier::CRelayCarrier(short subid) : sub(MakeRelayedBody(subid)) {}

bool CRelayCarrier::SendCarrier(W6NetLib::CSessionHost* host, CS_PROTOCOL eID)
{
    if (!host) {
        return false;
    }
    if (!sendPk) {
        return host->Send(static_cast<short>(eID), *this);
    }
    auto packet = std::move(*sendPk);
    // Moving from an optional leaves it engaged, so the reset is what makes HasPacket false after
    // the send.
    sendPk.reset();
    return host->Send(std::move(packet), *this);
}
