// The guild controls: a prepared guild, and the guilds file as it stands.

#include "devserver/Ledger.h"
#include "devserver/Rules.h"
#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

constexpr std::int64_t kDay = engine::TimeSpan::TicksPerDay;
// This is the key that GuildBasic looks up, not a number of points.
constexpr int kStartSkillPoints = 11;

} // namespace

// Works in two passes under one lock: the first resolves the listed accounts and may refuse, the
// second replaces a guild of the same name and fills the new one. The number returned is a fresh
// one, even when a guild was replaced.
engine::Result<int> Rules::PrepareGuild(const engine::Json& description)
{
    const std::lock_guard lock(m_mutex);
    const int world = IntOf(description, "world", 1);
    const std::string name = description["name"].Text();
    if (!description.IsObject() || name.empty() || description["members"].Count() == 0) {
        return engine::Failure("a prepared guild needs a \"name\" and a member");
    }
    // An account by serial or by a nickname of the world.
    auto resolve = [&](const engine::Json& given) -> Account* {
        const engine::Json& named = given.IsObject() ? given["account"] : given;
        // A number is tried as a serial first and then falls through to the nicknames, so a player
        // nicknamed "777" is still found when no account of this world has that serial.
        if (const auto serial = engine::TryParseLong(named.Text())) {
            if (Account* account = m_accounts.FindSerial(*serial);
                account != nullptr && account->world == world) {
                return account;
            }
        }
        return m_accounts.FindIf([&](const Account& account) {
            return account.world == world && account.nickname == named.Text();
        });
    };
    // Checked first, so that a refused description changes nothing.
    for (const char* list : {"members", "requests", "invites"}) {
        for (const auto& given : description[list].Items()) {
            if (resolve(given) == nullptr) {
                return engine::Failure(std::string("no account of world ") + engine::ToText(world) + " for " +
                                       given.ToText());
            }
        }
    }
    const std::int64_t now = NowTicks();
    // The old guild goes before the new members join, so the loop below does not meet them as
    // members of another guild.
    if (Guild* old = m_guilds.FindName(world, name)) {
        m_guilds.Remove(old->no);
    }
    Guild& guild = m_guilds.Create(world, name, now);
    guild.type = IntOf(description, "type", 1);
    guild.symbol = IntOf(description, "symbol");
    guild.region = IntOf(description, "region");
    guild.recruitType = IntOf(description, "recruitType");
    guild.recruitLevel = IntOf(description, "recruitLevel");
    guild.description = description["description"].Text();
    guild.honor = IntOf(description, "honor");
    guild.points = IntOf(description, "points", GuildBasic(kStartSkillPoints));
    guild.team = description.Contains("team") ? IntOf(description, "team") : NewBronzeTeam(guild);
    for (std::size_t slot = 0; slot < guild.targets.size() && slot < description["targets"].Count(); ++slot) {
        guild.targets[slot] = engine::TryParseInt(description["targets"][slot].Text()).value_or(0);
    }
    // The levels are a plain list here, entry 0 for skill kind 1, unlike the kind and level pairs
    // of the saved file. Entries past the last kind are ignored.
    for (std::size_t kind = 0; kind < guild.skills.size() && kind < description["skills"].Count(); ++kind) {
        guild.skills[kind] = engine::TryParseInt(description["skills"][kind].Text()).value_or(0);
    }
    if (description["war"].IsObject()) {
        guild.war = description["war"];
    }
    for (const auto& given : description["members"].Items()) {
        // This cannot be null, since the loop above resolved the same entries under the same lock.
        Account& account = *resolve(given);
        // A member of another guild moves here, with no wait.
        if (Guild* other = m_guilds.GuildOf(account.serial); other != nullptr && other != &guild) {
            std::erase_if(other->members,
                          [&](const GuildMember& member) { return member.account == account.serial; });
            // Removing the emptied guild leaves the new guild's reference valid, because the
            // store's list keeps its other elements in place.
            if (other->members.empty()) {
                m_guilds.Remove(other->no);
            }
        }
        // An account listed twice, say by serial and by nickname, keeps what its first entry gave
        // it.
        if (guild.Member(account.serial) != nullptr) {
            continue;
        }
        JoinGuild(guild, account.serial);
        GuildMember& member = guild.members.back();
        member.position = IntOf(given, "position", kMember);
        member.honor = IntOf(given, "honor");
        GuildPlayer& player = m_guilds.Player(account.serial);
        player.left = 0;
        if (given["war"].IsObject()) {
            player.war = given["war"];
        }
        if (const auto signIn = engine::DateTime::TryParse(given["signIn"].Text())) {
            player.signIn = signIn->Ticks();
        } else {
            // Without a readable "signIn" the time is counted back from now: "days" of 3 gives now
            // minus three days of ticks.
            player.signIn = now - LongOf(given, "days") * kDay;
        }
    }
    // One owner: the first listed as one, else the first member.
    bool owned = false;
    // With two members listed as owner, the first keeps the place and the second becomes
    // kSubOwner.
    for (GuildMember& member : guild.members) {
        if (member.position == kOwner && owned) {
            member.position = kSubOwner;
        }
        owned = owned || member.position == kOwner;
    }
    if (!owned && !guild.members.empty()) {
        guild.members.front().position = kOwner;
    }
    for (const auto& given : description["requests"].Items()) {
        // A player asks for itself, so both serials are the same account; an invitation below
        // carries the first member as its sender.
        guild.requests.push_back({resolve(given)->serial, resolve(given)->serial, now});
    }
    for (const auto& given : description["invites"].Items()) {
        const std::int64_t by = guild.members.empty() ? 0 : guild.members.front().account;
        guild.invites.push_back({resolve(given)->serial, by, now});
    }
    SaveGuilds();
    return guild.no;
}

// Builds the tree from the guilds in memory, as Save does, without reading the file.
engine::Json Rules::GuildsFile()
{
    const std::lock_guard lock(m_mutex);
    return m_guilds.ToJson();
}

} // namespace devserver
