#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Result.h"

namespace devserver {

// The "Result" codes with which the guild rules refuse a call, as the client's guild
// error table names them.
enum class GuildRefusal : int {
    // Anything else wrong with the call (the client's default box).
    Unknown = -1,
    // The information save: no setting authority; the day's changes used up.
    NoAuthorityToSet = -1,
    InfoChangesUsedUp = -2,
    // A value off its list or too long a description: a failure the client shows no box for.
    BadInformation = -3,
    // Creation short of gold; a skill reset short of odin.
    GoldShort = -2,
    OdinShort = -2,
    BadName = -102,
    // No such guild or member, or (creation) the player already has a guild.
    NotFound = -103,
    NameTaken = -104,
    InviteOnly = -105,
    AlreadyInGuild = -106,
    Waiting = -107,
    NoAuthority = -110,
    // Too low a level to join; a skill short of points or at its maximum.
    NotEnough = -1102,
    // The re-join wait after leaving (creation); an owner who cannot leave his members.
    CannotLeave = -1103,
    Full = -1104,
};

// Positions of a guild, as the position chart codes them.
enum GuildPosition : int {
    kMember = 0,
    kElder = 100,
    kSubOwner = 200,
    kOwner = 255,
};

// The guild-skill kinds, 1 to 4 (weapon, sub-weapon, armour, accessory).
inline constexpr int kGuildSkillKinds = 4;

struct GuildMember {
    std::int64_t account = 0;
    int position = kMember;
    // Honor the member earned for the guild.
    int honor = 0;
    std::int64_t joined = 0;
};

// A join request (by the player) or an invitation (by a member), waiting.
struct GuildAsk {
    std::int64_t account = 0;
    std::int64_t by = 0;
    std::int64_t ticks = 0;
};

struct GuildNoticeRow {
    int seq = 0;
    std::int64_t account = 0;
    // 0 an announcement, 1 a normal notice.
    int type = 1;
    // Kept with backslash-n for line breaks, as the client sends and reads them.
    std::string title;
    std::string text;
    std::int64_t ticks = 0;
};

struct Guild {
    int no = 0;
    int world = 1;
    std::string name;
    int type = 1;
    int symbol = 0;
    // Positions in the recruit region, type and level lists.
    int region = 0;
    int recruitType = 0;
    int recruitLevel = 0;
    // With real line feeds.
    std::string description;
    int honor = 0;
    int points = 0;
    int team = 0;
    std::array<int, 2> targets{};
    std::int64_t created = 0;
    std::int64_t updated = 0;
    // Levels by kind − 1; an automatic kind's level follows the grade on the client.
    std::array<int, kGuildSkillKinds> skills{};
    // The owner first, then in the order they joined.
    std::vector<GuildMember> members;
    std::vector<GuildAsk> requests;
    std::vector<GuildAsk> invites;
    std::vector<GuildNoticeRow> notices;
    // The server day of the last information changes and their count that day.
    std::int64_t infoDay = -1;
    int infoCount = 0;
    // What the guild war keeps of the guild, in its own form.
    engine::Json war = engine::Json::Object();

    GuildMember* Member(std::int64_t account);
    const GuildMember* Member(std::int64_t account) const;
};

// What the guilds keep of a player apart from a membership.
struct GuildPlayer {
    // The last sign-in, on the server clock.
    std::int64_t signIn = 0;
    // When the player last left or lost a guild (0: never), and which one.
    std::int64_t left = 0;
    int lastGuild = 0;
    engine::Json war = engine::Json::Object();
};

// Where a guild notice packet goes when the guilds file agrees with it: the guild's
// chat room (0: dropped), and the account whose chat channel also hears a join or
// who leaves the room after a removal (0: none).
struct GuildNoticeRoute {
    int guild = 0;
    std::int64_t joiner = 0;
    std::int64_t leaver = 0;
};

// Every guild of every world, kept in one file of the state folder and written whole
// after each change.
class GuildStore {
public:
    explicit GuildStore(std::filesystem::path file = {});

    // A missing file is an empty store.
    engine::Status Load();
    engine::Status Save() const;
    engine::Json ToJson() const;
    const std::filesystem::path& File() const { return m_file; }

    // In the order they were made; a guild keeps its place while it lives.
    std::list<Guild>& All() { return m_guilds; }
    Guild* Find(int no);
    Guild* FindName(int world, const std::string& name);
    // The guild the account is a member of.
    Guild* GuildOf(std::int64_t account);
    GuildPlayer& Player(std::int64_t account) { return m_players[account]; }
    Guild& Create(int world, const std::string& name, std::int64_t nowTicks);
    void Remove(int no);
    int NewNoticeNo() { return m_nextNotice++; }

private:
    std::filesystem::path m_file;
    int m_nextGuild = 1;
    int m_nextNotice = 1;
    std::list<Guild> m_guilds;
    std::map<std::int64_t, GuildPlayer> m_players;
};

} // namespace devserver
