// Socket frames from the server: the bytes are cut into frames as a connection's
// receive buffer does, and every frame is read as each packet class and as each
// relayed body, as a frame of any id may reach any reader.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "game/net/lib/CPacket.h"
#include "game/net/packets/CS_ADVERTISEMENT_ACK.h"
#include "game/net/packets/CS_BATTLEFIELDSTATUS_ACK.h"
#include "game/net/packets/CS_BATTLESCHEDULE_ACK.h"
#include "game/net/packets/CS_BATTLESCHEDULE_REQ.h"
#include "game/net/packets/CS_BOSSSPAWN_ACK.h"
#include "game/net/packets/CS_CHANGEGROUP_ACK.h"
#include "game/net/packets/CS_CHANGEGROUP_REQ.h"
#include "game/net/packets/CS_CHAT_ACK.h"
#include "game/net/packets/CS_CHAT_REQ.h"
#include "game/net/packets/CS_DEFENDLIST_ACK.h"
#include "game/net/packets/CS_DEFENDLIST_REQ.h"
#include "game/net/packets/CS_DEFEND_ACK.h"
#include "game/net/packets/CS_DEFEND_REQ.h"
#include "game/net/packets/CS_ENABLEEVENT_ACK.h"
#include "game/net/packets/CS_EVENT_ACK.h"
#include "game/net/packets/CS_FRIENDINSQUARE_ACK.h"
#include "game/net/packets/CS_FRIENDINSQUARE_REQ.h"
#include "game/net/packets/CS_FRIENDINVITE_ACK.h"
#include "game/net/packets/CS_FRIENDINVITE_REQ.h"
#include "game/net/packets/CS_FRIEND_ACK.h"
#include "game/net/packets/CS_FRIEND_REQ.h"
#include "game/net/packets/CS_GAMEROOMLIST_ACK.h"
#include "game/net/packets/CS_GAMEROOMLIST_REQ.h"
#include "game/net/packets/CS_GUILDBATTLEINFO_ACK.h"
#include "game/net/packets/CS_GUILDBATTLEINFO_REQ.h"
#include "game/net/packets/CS_GUILDMEMBERCON_ACK.h"
#include "game/net/packets/CS_GUILDMEMBERCON_REQ.h"
#include "game/net/packets/CS_GUILD_ACK.h"
#include "game/net/packets/CS_GUILD_REQ.h"
#include "game/net/packets/CS_HEARTBEAT_ACK.h"
#include "game/net/packets/CS_KICKVOTESTART_ACK.h"
#include "game/net/packets/CS_KICKVOTESTART_REQ.h"
#include "game/net/packets/CS_KICKVOTE_ACK.h"
#include "game/net/packets/CS_KICKVOTE_REQ.h"
#include "game/net/packets/CS_LEAVE_ACK.h"
#include "game/net/packets/CS_LEAVE_REQ.h"
#include "game/net/packets/CS_LOGIN_ACK.h"
#include "game/net/packets/CS_LOGIN_REQ.h"
#include "game/net/packets/CS_MAINTAIN_ACK.h"
#include "game/net/packets/CS_MONITEMDROP_ACK.h"
#include "game/net/packets/CS_MONITEMDROP_REQ.h"
#include "game/net/packets/CS_MONSPAWN_ACK.h"
#include "game/net/packets/CS_OBJACTIONLIST.h"
#include "game/net/packets/CS_OBJACT_LIST_ACK.h"
#include "game/net/packets/CS_OBJACT_LIST_REQ.h"
#include "game/net/packets/CS_PLUNDERPOINT_ACK.h"
#include "game/net/packets/CS_PLUNDERPOINT_REQ.h"
#include "game/net/packets/CS_PLUNDERRESULT_ACK.h"
#include "game/net/packets/CS_PLUNDERREWARD_ACK.h"
#include "game/net/packets/CS_PLUNDER_ACK.h"
#include "game/net/packets/CS_PLUNDER_REQ.h"
#include "game/net/packets/CS_PVP_ACK.h"
#include "game/net/packets/CS_PVP_REQ.h"
#include "game/net/packets/CS_RAIDHOST_ACK.h"
#include "game/net/packets/CS_RAIDSTART_ACK.h"
#include "game/net/packets/CS_RAIDSTART_REQ.h"
#include "game/net/packets/CS_RTDUEL_ANSWER_ACK.h"
#include "game/net/packets/CS_RTDUEL_ANSWER_REQ.h"
#include "game/net/packets/CS_RTDUEL_INVITE_ACK.h"
#include "game/net/packets/CS_RTDUEL_INVITE_REQ.h"
#include "game/net/packets/CS_SAVESTAGEITEM_ACK.h"
#include "game/net/packets/CS_SAVESTAGEITEM_REQ.h"
#include "game/net/packets/CS_SAVESTAGERESOURCE_ACK.h"
#include "game/net/packets/CS_SAVESTAGERESOURCE_REQ.h"
#include "game/net/packets/CS_SHOWOFF.h"
#include "game/net/packets/CS_TERRITORYEND_ACK.h"
#include "game/net/packets/CS_TERRITORYEND_REQ.h"
#include "game/net/packets/CS_TERRITORYREWARD_ACK.h"
#include "game/net/packets/CS_TERRITORY_ACK.h"
#include "game/net/packets/CS_WHISPERDEL_REQ.h"
#include "game/net/packets/CS_WHISPERVIEW_REQ.h"
#include "game/net/packets/CS_WHISPER_ACK.h"
#include "game/net/packets/CS_WHISPER_REQ.h"
#include "game/net/packets/W6Packet.h"

using W6NetLib::CBody;
using W6NetLib::CPacket;

namespace {

// Reads the frame once as T. The outcome is not examined: a frame that does not fit T is an
// ordinary case, and a reader fails here only by crashing, hanging or tripping a runtime check.
template <class T> void ReadAs(const CPacket& frame)
{
    CPacket packet;
    // Each read works on its own copy, so the position one reader leaves behind cannot affect the
    // next, and the const frame stays as it was received.
    packet.Copy(frame);
    // Puts the position just past the header whatever the copy brought along. ReadPreData has to
    // come before the body, which is read from where that call leaves off.
    packet.Rewind(CPacket::m_wHeaderSize);
    (void)packet.ReadPreData();
    // T must be default constructible and accepted by CPacket::Read; a fresh body keeps values of
    // an earlier frame out of this one.
    T body;
    packet.Read(body);
}

// The fold over the comma operator calls ReadAs once per listed type, from left to right. A new
// packet class is covered by adding its include and its name to the list in ReadFrame.
template <class... T> void ReadAsEach(const CPacket& frame)
{
    (ReadAs<T>(frame), ...);
}

// The frame's own id selects nothing here: the same bytes go first through the packet classes and
// then through the relayed bodies.
void ReadFrame(const CPacket& frame)
{
    ReadAsEach<CS_ADVERTISEMENT_ACK, CS_BATTLEFIELDSTATUS_ACK, CS_BATTLESCHEDULE_ACK, CS_BATTLESCHEDULE_REQ,
               CS_BOSSSPAWN_ACK, CS_CHANGEGROUP_ACK, CS_CHANGEGROUP_REQ, CS_CHAT_ACK, CS_CHAT_REQ,
               CS_CHAT_REQ, CS_DEFENDLIST_ACK, CS_DEFENDLIST_REQ, CS_DEFEND_ACK, CS_DEFEND_REQ,
               CS_ENABLEEVENT_ACK, CS_EVENT_ACK, CS_FRIENDINSQUARE_ACK, CS_FRIENDINSQUARE_REQ,
               CS_FRIENDINVITE_ACK, CS_FRIENDINVITE_REQ, CS_FRIEND_ACK, CS_FRIEND_REQ, CS_GAMEROOMLIST_ACK,
               CS_GAMEROOMLIST_REQ, CS_GUILDBATTLEINFO_ACK, CS_GUILDBATTLEINFO_REQ, CS_GUILDMEMBERCON_ACK,
               CS_GUILDMEMBERCON_REQ, CS_GUILD_ACK, CS_GUILD_REQ, CS_HEARTBEAT_ACK, CS_KICKVOTESTART_ACK,
               CS_KICKVOTESTART_REQ, CS_KICKVOTE_ACK, CS_KICKVOTE_REQ, CS_LEAVE_ACK, CS_LEAVE_REQ,
               CS_LOGIN_ACK, CS_LOGIN_REQ, CS_MAINTAIN_ACK, CS_MONITEMDROP_ACK, CS_MONITEMDROP_REQ,
               CS_MONSPAWN_ACK, CS_OBJACTIONLIST, CS_OBJACT_LIST_ACK, CS_OBJACT_LIST_REQ, CS_PLUNDERPOINT_ACK,
               CS_PLUNDERPOINT_REQ, CS_PLUNDERRESULT_ACK, CS_PLUNDERREWARD_ACK, CS_PLUNDER_ACK,
               CS_PLUNDER_REQ, CS_PVP_ACK, CS_PVP_REQ, CS_RAIDHOST_ACK, CS_RAIDSTART_ACK, CS_RAIDSTART_REQ,
               CS_RTDUEL_ANSWER_ACK, CS_RTDUEL_ANSWER_REQ, CS_RTDUEL_INVITE_ACK, CS_RTDUEL_INVITE_REQ,
               CS_SAVESTAGEITEM_ACK, CS_SAVESTAGEITEM_REQ, CS_SAVESTAGERESOURCE_ACK, CS_SAVESTAGERESOURCE_REQ,
               CS_SHOWOFF, CS_TERRITORYEND_ACK, CS_TERRITORYEND_REQ, CS_TERRITORYREWARD_ACK, CS_TERRITORY_ACK,
               CS_WHISPERDEL_REQ, CS_WHISPERVIEW_REQ, CS_WHISPER_ACK, CS_WHISPER_REQ>(frame);
    // Both ends are included, so this makes twenty passes. The result of MakeRelayedBody is
    // dereferenced without a test, so it has to give a body for each of these ids, -1 included;
    // widening the range extends that demand to the new ids.
    for (int wSubID = -1; wSubID <= 18; ++wSubID) {
        // The same steps as in ReadAs, written out because the body is chosen by a run-time number
        // and not by a type.
        CPacket packet;
        packet.Copy(frame);
        packet.Rewind(CPacket::m_wHeaderSize);
        (void)packet.ReadPreData();
        const auto body = MakeRelayedBody(static_cast<short>(wSubID));
        packet.Read(*body);
    }
}

} // namespace

// Bytes go from the input into receive, are cut into frames by CheckMessage and Retrieve, and each
// frame goes to ReadFrame. An empty input skips the loop, so data is not touched. Zero is the
// normal return value for libFuzzer, also when the bytes are refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CPacket receive;
    // The buffer needs its full size before the loop, because the copy below writes straight into
    // it and nFree is reckoned against kMaxSize.
    receive.ExpandIoBuffer(CPacket::kMaxSize);
    receive.Rewind(0);
    std::size_t taken = 0;
    while (taken < size) {
        receive.Flush();
        // Measured after Flush, so that the free room and the copy's offset both come from the
        // same count of read bytes.
        const int nFree = CPacket::kMaxSize - receive.GetReadBytes();
        // With no room left, no chunk could be taken and the outer loop would never advance. The
        // test also keeps the cast to an unsigned size below from seeing a negative number.
        if (nFree <= 0) {
            return 0;
        }
        // Takes what fits and leaves the rest for later rounds: with 100 bytes free and 250
        // remaining, 100 are copied now and 150 wait.
        const std::size_t chunk = std::min<std::size_t>(static_cast<std::size_t>(nFree), size - taken);
        std::copy_n(data + taken, chunk, receive.GetBuffer() + receive.GetReadBytes());
        // Receives the size of the new chunk, not a running total, and must follow the copy, whose
        // target offset is the count before this call.
        receive.SetReadBytes(static_cast<int>(chunk));
        taken += chunk;
        // One chunk may hold several frames or only part of one. Two whole frames and a half give
        // two calls of ReadFrame, then kIncomplete returns to the outer loop for more bytes.
        for (;;) {
            const int nResult = receive.CheckMessage();
            // Ends the whole input, not just this frame: after an invalid message there is no
            // known place where the next one starts.
            if (nResult == CPacket::kInvalid) {
                return 0;
            }
            if (nResult == CPacket::kIncomplete) {
                break;
            }
            CPacket frame;
            // Taking the frame out of receive is what lets the next CheckMessage see the bytes
            // behind it. The readers then work on a separate packet and leave the receive buffer
            // alone.
            frame.Retrieve(receive);
            ReadFrame(frame);
        }
    }
    return 0;
}
