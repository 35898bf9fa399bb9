// What passes between players beyond a room: chat, whispers (kept by the rules for
// their conversations), show-off lines, duel matching, friend invitations
// and notices, and announcements.

#include <algorithm>
#include <vector>

#include "devserver/SocketPackets.h"
#include "devserver/SocketRooms.h"

namespace devserver {

using namespace packets;

// Carries lines and invitations between players who may sit in different rooms. A single receiver
// is found through ConnectionOf for one room type, with 0 meaning there is none, and a packet that
// finds no receiver is not queued here. Names of senders come from their Member, not from the
// frame. Whispers are also handed to the m_links callbacks for their conversations. Duels keep
// state between calls: InviteToDuel writes m_duelInvitations and AnswerDuel uses the entry up.
void SocketRooms::Chat(ConnectionId from, const engine::ByteVector& frame)
{
    const Member& member = *MemberOf(from);
    const auto request = Decode<ChatReq>(frame);
    ChatAck line;
    line.eType = request.eType;
    line.eShowType = request.eShowType;
    line.strName = member.name;
    line.strChat = request.strChat;
    line.lUnitID = request.lUnitID;
    SendToEveryone(kChatChannel, Encode(kChatAck, line));
}

// A whisper to oneself finds target equal to from and so arrives once, by the last Send. A target
// off the chat channel misses only the live packet; the line still goes to keepWhisper and back to
// the sender.
void SocketRooms::Whisper(ConnectionId from, const engine::ByteVector& frame)
{
    const Member& member = *MemberOf(from);
    const auto request = Decode<WhisperReq>(frame);
    WhisperAck whisper;
    whisper.lSender = member.user;
    whisper.strSenderName = member.name;
    whisper.strText = request.strText;
    const engine::ByteVector encoded = Encode(kWhisperAck, whisper);
    // Kept for the conversation's loads, also when the target is not on.
    if (m_links.keepWhisper) {
        m_links.keepWhisper(member.user, request.lTarget, request.strText);
    }
    // The sender gets its own line back; that is how its whisper reaches its log.
    if (const ConnectionId target = ConnectionOf(request.lTarget, kChatChannel);
        target != 0 && target != from) {
        Send(target, encoded);
    }
    Send(from, encoded);
}

// The viewer is taken from the connection, so the packet names only the other side of the
// conversation. No answer is sent from here.
void SocketRooms::ViewWhisperRoom(ConnectionId from, const engine::ByteVector& frame)
{
    const auto request = Decode<WhisperViewReq>(frame);
    if (m_links.viewWhisperRoom) {
        m_links.viewWhisperRoom(MemberOf(from)->user, request.lTargetID);
    }
}

void SocketRooms::DeleteWhisperRoom(ConnectionId from, const engine::ByteVector& frame)
{
    const auto request = Decode<WhisperDelReq>(frame);
    if (m_links.deleteWhisperRoom) {
        m_links.deleteWhisperRoom(MemberOf(from)->user, request.lTarget);
    }
}

void SocketRooms::TellFriend(ConnectionId from, const engine::ByteVector& frame)
{
    const Member& member = *MemberOf(from);
    const auto request = Decode<FriendReq>(frame);
    const ConnectionId target = ConnectionOf(request.lTargetID, kChatChannel);
    // A friend without a chat connection is not told later, since nothing is stored here.
    if (target == 0 || target == from) {
        return;
    }
    // The notice names its sender as the server knows it.
    FriendAck notice;
    notice.btType = request.btType;
    notice.strName = member.name;
    Send(target, Encode(kFriendAck, notice));
}

void SocketRooms::ShowOff(ConnectionId from, const engine::ByteVector& frame)
{
    const Member& member = *MemberOf(from);
    auto line = Decode<packets::ShowOff>(frame);
    // The line names its sender as the server knows it, not as the body claims.
    line.lUserID = member.user;
    line.strName = member.name;
    const engine::ByteVector encoded = Encode(kShowOff, line);
    // This line goes to the whole chat channel, guild members there included, so it returns before
    // the room and guild steps.
    if (line.eType == kEveryGroup) {
        SendToEveryone(kChatChannel, encoded);
        return;
    }
    std::vector<ConnectionId> reached;
    // Remembers each connection it has sent to, so when both calls below lead to the same room its
    // members still see the line once.
    auto reach = [&](const Room* room) {
        if (room == nullptr) {
            return;
        }
        for (const Member& other : room->members) {
            if (std::find(reached.begin(), reached.end(), other.connection) == reached.end()) {
                reached.push_back(other.connection);
                Send(other.connection, encoded);
            }
        }
    };
    // eType serves as a room type here: the line goes to the sender's room of that type, or to the
    // room the packet came from when the sender has no connection there.
    const ConnectionId own = ConnectionOf(member.user, line.eType);
    reach(own != 0 ? RoomOf(own) : RoomOf(from));
    if (line.btGuild != 0) {
        if (const ConnectionId guild = ConnectionOf(member.user, kChatGuild); guild != 0) {
            reach(RoomOf(guild));
        }
    }
}

void SocketRooms::InviteToDuel(ConnectionId from, const engine::ByteVector& frame)
{
    const std::int64_t user = MemberOf(from)->user;
    const auto request = Decode<RtDuelInviteReq>(frame);
    const ConnectionId target = ConnectionOf(request.lTargetID, kGameRoom);
    if (target == 0 || target == from) {
        return;
    }
    // One invitation waits per target, and a later one replaces it: if 5 and then 6 invite 9, only
    // an answer naming 6 is accepted.
    m_duelInvitations[request.lTargetID] = user;
    RtDuelInviteAck invitation;
    invitation.lInvitorID = user;
    Send(target, Encode(kRtDuelInviteAck, invitation));
}

void SocketRooms::AnswerDuel(ConnectionId from, const engine::ByteVector& frame)
{
    const std::int64_t user = MemberOf(from)->user;
    const auto request = Decode<RtDuelAnswerReq>(frame);
    // Only the invitation that is waiting for this user can be answered.
    const auto invitation = m_duelInvitations.find(user);
    if (invitation == m_duelInvitations.end() || invitation->second != request.lInvitorID) {
        return;
    }
    // Used up before anything is sent, so a second answer to the same invitation stops at the
    // check above. The iterator is dead from here on, which is why the inviter is read from the
    // request.
    m_duelInvitations.erase(invitation);
    RtDuelAnswerAck outcome;
    outcome.btResult = request.btResult;
    outcome.nMapID = request.nMapID;
    // Only result 0 draws a match group; any other leaves nGroup at its default. Both players get
    // the same encoded packet and so the same group. StartRaid draws from this counter too, which
    // keeps duel and raid numbers apart.
    if (request.btResult == 0) {
        outcome.nGroup = m_nextMatchGroup++;
    }
    const engine::ByteVector encoded = Encode(kRtDuelAnswerAck, outcome);
    if (const ConnectionId invitor = ConnectionOf(request.lInvitorID, kGameRoom); invitor != 0) {
        Send(invitor, encoded);
    }
    Send(from, encoded);
}

// Nothing is stored, so unlike a duel there is no entry waiting for an answer. A target without a
// game-room connection gets no invitation.
void SocketRooms::InviteFriend(ConnectionId from, const engine::ByteVector& frame)
{
    const Member& member = *MemberOf(from);
    const Seat& seat = m_seats.at(from);
    const auto request = Decode<FriendInviteReq>(frame);
    const ConnectionId target = ConnectionOf(request.lTargetID, kGameRoom);
    if (target == 0 || target == from) {
        return;
    }
    // The invitation names the room the inviter is really in.
    FriendInviteAck invitation;
    invitation.strName = member.name;
    invitation.nMapID = std::get<1>(seat.room);
    invitation.nGroupID = std::get<2>(seat.room);
    invitation.lFriendID = member.user;
    Send(target, Encode(kFriendInviteAck, invitation));
}

// An ordinary chat packet without a sender: strName and lUnitID keep their defaults, and
// kShowAnnounce marks it as an announcement.
void SocketRooms::Announce(const std::string& text)
{
    ChatAck line;
    line.eType = kEveryGroup;
    line.eShowType = kShowAnnounce;
    line.strChat = text;
    SendToEveryone(kChatChannel, Encode(kChatAck, line));
}

} // namespace devserver
