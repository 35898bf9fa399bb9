// Guild changes told to the guild's members: a notice goes on to the guild's chat room,
// sender included, only when the guilds file shows the change it tells.

#include <algorithm>
#include <vector>

#include "devserver/SocketPackets.h"
#include "devserver/SocketRooms.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace devserver {

using namespace packets;

void SocketRooms::RelayGuildNotice(ConnectionId from, const engine::ByteVector& frame)
{
    const std::int64_t sender = MemberOf(from)->user;
    const auto request = Decode<GuildReq>(frame);
    const GuildNoticeRoute route =
        m_links.routeGuildNotice
            ? m_links.routeGuildNotice(sender, request.btAction, request.lTarget, request.iValue)
            : GuildNoticeRoute{};
    if (route.guild == 0) {
        engine::Log::Trace("devserver", "a guild notice the guilds do not show was dropped: action " +
                                            engine::ToText(request.btAction) + " from " +
                                            engine::ToText(sender));
        return;
    }
    GuildAck notice;
    notice.btAction = request.btAction;
    notice.lTarget = request.lTarget;
    notice.iValue = request.iValue;
    notice.strName = request.strName;
    const engine::ByteVector encoded = Encode(kGuildAck, notice);
    std::vector<ConnectionId> reached;
    for (const auto& [key, room] : m_rooms) {
        if (std::get<0>(key) != kChatGuild || std::get<2>(key) != route.guild) {
            continue;
        }
        for (const Member& member : room.members) {
            reached.push_back(member.connection);
            Send(member.connection, encoded);
        }
    }
    // A new member is not in the room yet: it hears its join on the chat channel.
    if (route.joiner != 0) {
        const ConnectionId channel = ConnectionOf(route.joiner, kChatChannel);
        if (channel != 0 && std::find(reached.begin(), reached.end(), channel) == reached.end()) {
            Send(channel, encoded);
        }
    }
    if (route.leaver != 0) {
        const ConnectionId guildChat = ConnectionOf(route.leaver, kChatGuild);
        if (guildChat != 0 && std::get<2>(m_seats.at(guildChat).room) == route.guild) {
            Leave(guildChat);
        }
    }
}

} // namespace devserver
