// The guild war in the real-time rooms: the phase and the daily windows a player's chat
// login hears, who may enter a guild's chat room, the plunder rooms (one per stage and
// defended guild, the defenders on team 0 and the attackers on team 1), a fallen core
// told to its room, the points it brings and the live battle counters.

#include <algorithm>

#include "devserver/SocketPackets.h"
#include "devserver/SocketRooms.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

using namespace packets;

constexpr double kMillisecondsPerSecond = 1000.0;

TerritoryAck WarStateOf(WarPhase phase)
{
    TerritoryAck state;
    state.btBattle = static_cast<std::uint8_t>(phase);
    state.tStart = kPlunderStartSecond * kMillisecondsPerSecond;
    state.tEnd = (kPlunderStartSecond + kPlunderSeconds) * kMillisecondsPerSecond;
    // The weekend ends on Sunday.
    state.btTheEnd = 0;
    return state;
}

} // namespace

void SocketRooms::TellWarPhase(WarPhase phase)
{
    SendToEveryone(kChatChannel, Encode(kTerritoryAck, WarStateOf(phase)));
}

void SocketRooms::SendWarState(ConnectionId to, std::int32_t type)
{
    // A player's login to the real-time servers is its chat channel's.
    if (type != kChatChannel || !m_links.war.phase) {
        return;
    }
    Send(to, Encode(kTerritoryAck, WarStateOf(m_links.war.phase())));
    // The battlefield's hours as a game-room login hears them; the plunder's window is the weekend's.
    const BattlefieldSchedule battlefield;
    BattleScheduleAck schedule;
    schedule.iStart = {battlefield.parity, kPlunderStartSecond};
    schedule.iDuration = {battlefield.openSeconds, kPlunderSeconds};
    Send(to, Encode(kBattleScheduleAck, schedule));
}

bool SocketRooms::MayEnterGuildChat(std::int64_t user, std::int32_t guild) const
{
    return m_links.war.isGuildMember && m_links.war.isGuildMember(user, guild);
}

std::optional<std::uint8_t> SocketRooms::PlunderTeam(std::int64_t user, const RoomKey& key) const
{
    const auto seat = m_plunderSeats.find(user);
    if (seat == m_plunderSeats.end() || seat->second.first != key) {
        return std::nullopt;
    }
    return seat->second.second;
}

void SocketRooms::SeatPlunder(ConnectionId from, const engine::ByteVector& frame)
{
    const std::int64_t user = MemberOf(from)->user;
    const auto request = Decode<PlunderReq>(frame);
    const PlunderSeat seat = m_links.war.seatPlunder
                                 ? m_links.war.seatPlunder(user, request.iMapID, request.iGuildNo)
                                 : PlunderSeat{};
    PlunderAck answer;
    answer.btResult = static_cast<std::uint8_t>(seat.result);
    if (seat.result == 0) {
        const RoomKey key{kGameRoom, request.iMapID, seat.side};
        m_plunderSeats[user] = {key, seat.team};
        if (std::find(m_plunderRooms.begin(), m_plunderRooms.end(), key) == m_plunderRooms.end()) {
            m_plunderRooms.push_back(key);
        }
        answer.nGroup = seat.side;
        answer.nMapID = request.iMapID;
        // An empty address keeps the game room on this server.
    }
    Send(from, Encode(kPlunderAck, answer));
}

void SocketRooms::EndTerritory(ConnectionId from, const engine::ByteVector& frame)
{
    const auto seat = m_seats.find(from);
    if (seat == m_seats.end() || seat->second.type != kGameRoom ||
        std::find(m_plunderRooms.begin(), m_plunderRooms.end(), seat->second.room) == m_plunderRooms.end()) {
        return;
    }
    Room& room = m_rooms.at(seat->second.room);
    const auto request = Decode<TerritoryEndReq>(frame);
    // The core fell: each attacker in the room has one win to report.
    for (const Member& member : room.members) {
        if (member.team == 1 && std::find(room.fallenCoreAttackers.begin(), room.fallenCoreAttackers.end(),
                                          member.user) == room.fallenCoreAttackers.end()) {
            room.fallenCoreAttackers.push_back(member.user);
        }
    }
    TerritoryEndAck notice;
    notice.nGroupID = request.nGroupID;
    notice.nTerriGuildID = request.nTerriGuildID;
    notice.lAttacker = request.lAttacker;
    notice.lDefender = request.lDefender;
    SendToRoom(room, Encode(kTerritoryEndAck, notice));
}

void SocketRooms::ReportPlunderPoints(ConnectionId from, const engine::ByteVector& frame)
{
    const Member* member = MemberOf(from);
    const auto request = Decode<PlunderPointReq>(frame);
    PlunderReport report;
    // The session's login names the account, whatever the request says.
    report.account = member->user;
    report.guild = request.iGuildNo;
    report.defended = request.iDefGuildNo;
    report.plunderPoints = request.iPlunderPoint;
    report.battlePoints = request.iBattlePoint;
    Room* room = RoomOf(from);
    const auto& key = m_seats.at(from).room;
    if (request.btWin != 0 && room != nullptr && member->team == 1 &&
        std::get<2>(key) == request.iDefGuildNo) {
        auto& waiting = room->fallenCoreAttackers;
        const auto found = std::find(waiting.begin(), waiting.end(), member->user);
        if (found != waiting.end()) {
            waiting.erase(found);
            report.won = true;
        }
    }
    const auto [points, rank] =
        m_links.war.creditPlunder ? m_links.war.creditPlunder(report) : std::pair{0, 0};
    PlunderPointAck answer;
    answer.lAccountNo = member->user;
    answer.iGuildPoint = points;
    answer.iGuildRank = rank;
    Send(from, Encode(kPlunderPointAck, answer));
}

void SocketRooms::SendBattleInfo(ConnectionId from)
{
    GuildBattleInfoAck counters;
    for (const RoomKey& key : m_plunderRooms) {
        const auto room = m_rooms.find(key);
        if (room == m_rooms.end()) {
            continue;
        }
        const auto& members = room->second.members;
        const auto attackers = std::count_if(members.begin(), members.end(),
                                             [](const Member& member) { return member.team == 1; });
        const int side = std::get<2>(key);
        const PlunderSide described =
            m_links.war.describeSide ? m_links.war.describeSide(side) : PlunderSide{};
        counters.lstGuildNo.push_back(side);
        counters.lstGuildName.push_back(described.name);
        counters.lstSymbol.push_back(described.symbol);
        counters.lstTerritory.push_back(described.territory);
        counters.lstAtkCount.push_back(static_cast<std::uint8_t>(std::min<std::ptrdiff_t>(attackers, 255)));
        counters.lstDefCount.push_back(
            static_cast<std::uint8_t>(std::min<std::ptrdiff_t>(members.size() - attackers, 255)));
        counters.lstSecond.push_back(0);
    }
    Send(from, Encode(kGuildBattleInfoAck, counters));
}

} // namespace devserver
