#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Handle.h"
#include "game/net/lib/CBody.h"
#include "game/net/lib/CFieldVisitor.h"
#include "game/net/packets/CC_PROTOCOL.h"
#include "game/net/packets/CS_PROTOCOL.h"

namespace W6NetLib {
class CSessionHost;
}

using engine::Ref;
using engine::Shared;

// What every packet and body class has in common. See CBody.h for how a class lists
// its fields; a class begins with one of these:
//
//   W6_BODY(CC_SKILL)         a body, nested or relayed: its type name
//   W6_PACKET(CS_CHAT_REQ)    a packet class: its type name, its id kID (the
//                             CS_PROTOCOL member of the same name) and Send
//
// A relayed body (one with a CC_PROTOCOL sub id) is also registered once, in its .cpp:
//
//   W6_RELAYED_BODY(CC_CHAT)
//
// so that a received carrier can make the body its sub id names.
#define W6_BODY(NAME)                                                                                        \
public:                                                                                                      \
    static constexpr std::string_view kTypeName = #NAME;                                                     \
    std::string_view TypeName() const override                                                               \
    {                                                                                                        \
        return kTypeName;                                                                                    \
    }

#define W6_PACKET(NAME)                                                                                      \
    W6_BODY(NAME)                                                                                            \
    static constexpr CS_PROTOCOL kID = CS_PROTOCOL::NAME;                                                    \
    /* Builds a packet with the id and this object's fields and queues it; false when */                     \
    /* the host has no connection, refuses it, or a value did not fit. */                                    \
    bool Send(W6NetLib::CSessionHost& host)                                                                  \
    {                                                                                                        \
        return SendPacket(&host, kID, *this);                                                                \
    }                                                                                                        \
    bool Send(const Shared<W6NetLib::CSessionHost>& host)                                                    \
    {                                                                                                        \
        return SendPacket(host.Get(), kID, *this);                                                           \
    }

#define W6_RELAYED_BODY(NAME)                                                                                \
    static const RelayedBodyRegistrar s_relayed##NAME(                                                       \
        CC_PROTOCOL::NAME, NAME::kTypeName, [] { return Shared<W6NetLib::CBody>(Shared<NAME>::Make()); })

bool SendPacket(W6NetLib::CSessionHost* host, CS_PROTOCOL eID, W6NetLib::CBody& obj);

// The table between sub ids and relayed body classes.
class RelayedBodyRegistrar {
public:
    using Factory = Shared<W6NetLib::CBody> (*)();
    RelayedBodyRegistrar(CC_PROTOCOL eSubID, std::string_view strName, Factory make);
};

// A new default body of the class the sub id names; an empty CC_NONE for a number
// that names none.
Shared<W6NetLib::CBody> MakeRelayedBody(short wSubID);
// The sub id of a body's class; none for a class that is never relayed.
std::optional<CC_PROTOCOL> RelayedSubID(const W6NetLib::CBody& body);
