/*
 * Sends packets and keeps two lookups, from sub id to factory and from type name to sub id, which
 * the registrars fill and MakeRelayedBody and RelayedSubID read.
 */
#include "game/net/packets/W6Packet.h"

#include <map>
#include <string>

#include "game/net/lib/CSessionHost.h"
#include "game/net/packets/CC_NONE.h"

namespace {

struct RelayedBodies {
    std::map<short, RelayedBodyRegistrar::Factory> factories;
    // std::less<> lets find take the string_view from TypeName without building a string.
    std::map<std::string, CC_PROTOCOL, std::less<>> subIDs;
};

// Filled by the registrars before main() and only read after.
RelayedBodies& Table()
{
    // Built on first use, so a registrar in another source file can run before this file's own
    // statics are set up.
    static RelayedBodies table;
    return table;
}

} // namespace

bool SendPacket(W6NetLib::CSessionHost* host, CS_PROTOCOL eID, W6NetLib::CBody& obj)
{
    return host && host->Send(static_cast<short>(eID), obj);
}

RelayedBodyRegistrar::RelayedBodyRegistrar(CC_PROTOCOL eSubID, std::string_view strName, Factory make)
{
    auto& table = Table();
    table.factories[static_cast<short>(eSubID)] = make;
    table.subIDs.emplace(std::string(strName), eSubID);
}

Shared<W6NetLib::CBody> MakeRelayedBody(short wSubID)
{
    const auto& factories = Table().factories;
    const auto found = factories.find(wSubID);
    if (found == factories.end()) {
        return Shared<CC_NONE>::Make();
    }
    return found->second();
}

std::optional<CC_PROTOCOL> RelayedSubID(const W6NetLib::CBody& body)
{
    const auto& subIDs = Table().subIDs;
    const auto found = subIDs.find(body.TypeName());
    if (found == subIDs.end()) {
        return std::nullopt;
    }
    return found->second;
}
