/*
 * Keeps the guilds and the players' guild records in memory and moves them to and from one JSON
 * file. Load fills both through GuildOfJson and its own loop over the players, and ToJson builds
 * the same layout back, so a new field has to be added on both sides. The lookups walk the list
 * from the front and hand out pointers into it, which hold until that guild is removed or the
 * store is loaded again. Changes made through them reach the file only with Save.
 */
#include "devserver/Guilds.h"

#include <algorithm>

#include "devserver/Ledger.h"
#include "engine/core/NumberText.h"
#include "engine/io/Files.h"

namespace devserver {
namespace {

using engine::ToText;

// Requests and invitations share this form, and AsksOf reads back the same three keys.
engine::Json AskJson(const GuildAsk& ask)
{
    auto node = engine::Json::Object();
    node.Set("account", ToText(ask.account));
    node.Set("by", ToText(ask.by));
    node.Set("date", ToText(ask.ticks));
    return node;
}

std::vector<GuildAsk> AsksOf(const engine::Json& list)
{
    std::vector<GuildAsk> asks;
    for (const auto& node : list.Items()) {
        asks.push_back({LongOf(node, "account"), LongOf(node, "by"), LongOf(node, "date")});
    }
    return asks;
}

// Numbers are written as text, which GuildOfJson turns back into numbers. Skills carry their kind
// beside the level, while targets depend on their order in the list.
engine::Json GuildJson(const Guild& guild)
{
    auto node = engine::Json::Object();
    node.Set("no", ToText(guild.no));
    node.Set("world", ToText(guild.world));
    node.Set("name", guild.name);
    node.Set("type", ToText(guild.type));
    node.Set("symbol", ToText(guild.symbol));
    node.Set("region", ToText(guild.region));
    node.Set("recruitType", ToText(guild.recruitType));
    node.Set("recruitLevel", ToText(guild.recruitLevel));
    node.Set("description", guild.description);
    node.Set("honor", ToText(guild.honor));
    node.Set("points", ToText(guild.points));
    node.Set("team", ToText(guild.team));
    auto targets = engine::Json::Array();
    for (const int target : guild.targets) {
        targets.Add(ToText(target));
    }
    node.Set("targets", std::move(targets));
    node.Set("created", ToText(guild.created));
    node.Set("updated", ToText(guild.updated));
    auto skills = engine::Json::Array();
    for (int kind = 1; kind <= kGuildSkillKinds; ++kind) {
        auto skill = engine::Json::Object();
        skill.Set("kind", ToText(kind));
        skill.Set("level", ToText(guild.skills[kind - 1]));
        skills.Add(std::move(skill));
    }
    node.Set("skills", std::move(skills));
    auto members = engine::Json::Array();
    for (const auto& member : guild.members) {
        auto entry = engine::Json::Object();
        entry.Set("account", ToText(member.account));
        entry.Set("position", ToText(member.position));
        entry.Set("honor", ToText(member.honor));
        entry.Set("joined", ToText(member.joined));
        members.Add(std::move(entry));
    }
    node.Set("members", std::move(members));
    auto requests = engine::Json::Array();
    for (const auto& ask : guild.requests) {
        requests.Add(AskJson(ask));
    }
    node.Set("requests", std::move(requests));
    auto invites = engine::Json::Array();
    for (const auto& ask : guild.invites) {
        invites.Add(AskJson(ask));
    }
    node.Set("invites", std::move(invites));
    auto notices = engine::Json::Array();
    for (const auto& notice : guild.notices) {
        auto entry = engine::Json::Object();
        entry.Set("seq", ToText(notice.seq));
        entry.Set("account", ToText(notice.account));
        entry.Set("type", ToText(notice.type));
        entry.Set("title", notice.title);
        entry.Set("text", notice.text);
        entry.Set("ticks", ToText(notice.ticks));
        notices.Add(std::move(entry));
    }
    node.Set("notices", std::move(notices));
    node.Set("infoDay", ToText(guild.infoDay));
    node.Set("infoCount", ToText(guild.infoCount));
    node.Set("war", guild.war);
    return node;
}

// Reads leniently: a missing field takes a default instead of failing the load, such as world 1,
// type 1 or an infoDay of -1.
Guild GuildOfJson(const engine::Json& node)
{
    Guild guild;
    guild.no = IntOf(node, "no");
    guild.world = IntOf(node, "world", 1);
    guild.name = node["name"].Text();
    guild.type = IntOf(node, "type", 1);
    guild.symbol = IntOf(node, "symbol");
    guild.region = IntOf(node, "region");
    guild.recruitType = IntOf(node, "recruitType");
    guild.recruitLevel = IntOf(node, "recruitLevel");
    guild.description = node["description"].Text();
    guild.honor = IntOf(node, "honor");
    guild.points = IntOf(node, "points");
    guild.team = IntOf(node, "team");
    // Stops at the shorter of the two lists: extra saved targets are dropped, and slots the file
    // does not fill keep their initial value.
    for (std::size_t slot = 0; slot < guild.targets.size() && slot < node["targets"].Count(); ++slot) {
        guild.targets[slot] = engine::TryParseInt(node["targets"][slot].Text()).value_or(0);
    }
    guild.created = LongOf(node, "created");
    guild.updated = LongOf(node, "updated");
    for (const auto& skill : node["skills"].Items()) {
        const int kind = IntOf(skill, "kind");
        // The kind comes from the file, so it is checked before it becomes an index: kind 1 goes
        // to skills[0], while 0 or a kind above kGuildSkillKinds is skipped.
        if (kind >= 1 && kind <= kGuildSkillKinds) {
            guild.skills[kind - 1] = IntOf(skill, "level");
        }
    }
    for (const auto& entry : node["members"].Items()) {
        guild.members.push_back({LongOf(entry, "account"), IntOf(entry, "position"), IntOf(entry, "honor"),
                                 LongOf(entry, "joined")});
    }
    guild.requests = AsksOf(node["requests"]);
    guild.invites = AsksOf(node["invites"]);
    for (const auto& entry : node["notices"].Items()) {
        guild.notices.push_back({IntOf(entry, "seq"), LongOf(entry, "account"), IntOf(entry, "type", 1),
                                 entry["title"].Text(), entry["text"].Text(), LongOf(entry, "ticks")});
    }
    guild.infoDay = LongOf(node, "infoDay", -1);
    guild.infoCount = IntOf(node, "infoCount");
    if (node["war"].IsObject()) {
        guild.war = node["war"];
    }
    return guild;
}

} // namespace

// Returns a pointer into the member list, or null for an account that is not in this guild. The
// pointer goes stale when that entry is removed.
GuildMember* Guild::Member(std::int64_t account)
{
    const auto found = std::find_if(members.begin(), members.end(),
                                    [&](const GuildMember& member) { return member.account == account; });
    return found == members.end() ? nullptr : &*found;
}

const GuildMember* Guild::Member(std::int64_t account) const
{
    // The cast only borrows the search above, which changes nothing, and the result is const again
    // on return.
    return const_cast<Guild*>(this)->Member(account);
}

GuildStore::GuildStore(std::filesystem::path file) : m_file(std::move(file)) {}

// A missing file counts as success and gives no guilds; one that cannot be read or parsed is a
// failure. The old content is cleared first, so the store is empty after a failure too.
engine::Status GuildStore::Load()
{
    m_guilds.clear();
    m_players.clear();
    if (!engine::FileExists(m_file)) {
        return {};
    }
    auto bytes = engine::ReadFile(m_file);
    if (!bytes) {
        return engine::Failure(bytes.Error());
    }
    const auto& content = bytes.Value();
    auto parsed =
        engine::Json::Parse(std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
    if (!parsed.Ok()) {
        return engine::Failure(m_file.string() + ": " + parsed.error);
    }
    const auto& root = parsed.tree;
    m_nextGuild = IntOf(root, "nextGuild", 1);
    m_nextNotice = IntOf(root, "nextNotice", 1);
    for (const auto& node : root["guilds"].Items()) {
        m_guilds.push_back(GuildOfJson(node));
        // Raises the counter past each loaded number, so that no number is given out twice: with
        // nextGuild at 3 and a guild 7 in the file, the next new guild gets 8.
        m_nextGuild = std::max(m_nextGuild, m_guilds.back().no + 1);
    }
    for (const auto& [serial, node] : root["players"].Members()) {
        GuildPlayer& player = m_players[engine::TryParseLong(serial).value_or(0)];
        player.signIn = LongOf(node, "signIn");
        player.left = LongOf(node, "left");
        player.lastGuild = IntOf(node, "lastGuild");
        if (node["war"].IsObject()) {
            player.war = node["war"];
        }
    }
    return {};
}

engine::Json GuildStore::ToJson() const
{
    auto root = engine::Json::Object();
    root.Set("nextGuild", ToText(m_nextGuild));
    root.Set("nextNotice", ToText(m_nextNotice));
    auto guilds = engine::Json::Array();
    for (const auto& guild : m_guilds) {
        guilds.Add(GuildJson(guild));
    }
    root.Set("guilds", std::move(guilds));
    auto players = engine::Json::Object();
    for (const auto& [serial, player] : m_players) {
        auto node = engine::Json::Object();
        node.Set("signIn", ToText(player.signIn));
        node.Set("left", ToText(player.left));
        node.Set("lastGuild", ToText(player.lastGuild));
        node.Set("war", player.war);
        players.Set(ToText(serial), std::move(node));
    }
    root.Set("players", std::move(players));
    return root;
}

// Writes the whole store anew at each call and hands the outcome of the write to the caller.
engine::Status GuildStore::Save() const
{
    return engine::WriteFileAtomic(m_file, ToJson().ToText(true));
}

Guild* GuildStore::Find(int no)
{
    for (auto& guild : m_guilds) {
        if (guild.no == no) {
            return &guild;
        }
    }
    return nullptr;
}

// Names are compared exactly and within one world, so two worlds may each hold a guild of the same
// name.
Guild* GuildStore::FindName(int world, const std::string& name)
{
    for (auto& guild : m_guilds) {
        if (guild.world == world && guild.name == name) {
            return &guild;
        }
    }
    return nullptr;
}

// The first guild that holds the account wins, so an account has to be in one guild at a time.
// PrepareGuild keeps to this by taking a player out of the old guild before the new one is joined.
Guild* GuildStore::GuildOf(std::int64_t account)
{
    for (auto& guild : m_guilds) {
        if (guild.Member(account) != nullptr) {
            return &guild;
        }
    }
    return nullptr;
}

// Does not look for a guild of the same name; that is left to the caller, as PrepareGuild does
// with FindName. The new guild has no members yet.
Guild& GuildStore::Create(int world, const std::string& name, std::int64_t nowTicks)
{
    Guild& guild = m_guilds.emplace_back();
    guild.no = m_nextGuild++;
    guild.world = world;
    guild.name = name;
    guild.created = nowTicks;
    guild.updated = nowTicks;
    return guild;
}

// An unknown number removes nothing. Pointers to the removed guild and its members are dead
// afterwards, those to other guilds still hold, and the players' records are not touched.
void GuildStore::Remove(int no)
{
    m_guilds.remove_if([&](const Guild& guild) { return guild.no == no; });
}

} // namespace devserver
