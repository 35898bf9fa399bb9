// The guild war's plunder: its entry and result calls, the seats of its rooms (a room
// per stage and defended guild), the points a fallen core brings, the daily ranking and
// the exchange of last week's plunder points for mystery keys in the territory phase.

#include <algorithm>
#include <string>
#include <vector>

#include "devserver/Ledger.h"
#include "devserver/Rules.h"
#include "engine/core/NumberText.h"
#include "engine/core/Sort.h"

namespace devserver {
namespace {

using engine::ToText;

// An attack costs one plunder key, taken in PlunderStart; mystery keys are what
// ExchangePlunderPoints pays out.
constexpr int kPlunderKey = 308;
constexpr int kMysteryKey = 501;
// Territory basic rows: the points a fallen core brings its attackers' guild, the points
// one exchange costs, the mystery keys one exchange gives and the points a fallen core
// takes from its own guild. The chat lines of a fallen core name the first and the last.
constexpr int kObjectDestroyPoint = 6;
// Guild and member points are separate balances: an exchange is paid from the member's and leaves
// the guild's ranking alone.
constexpr int kMysteryKeyExchangePointValue = 18;
constexpr int kPlunderPointExchangeResultValue = 26;
constexpr int kDestroyGuildCoreMinusPoint = 32;
// The guild exp method of a plunder.
constexpr int kPlunderMethod = 1;
// A Bronze team (below 100) stands in the plunder as its team number, counted down
// from the largest 32-bit number.
constexpr int kBronzeTeams = 100;
// Team 0 is side 2147483647 and team 99 is side 2147483548, so the sides of Bronze teams lie far
// above ordinary guild numbers.
constexpr int kLargestTeamNumber = 2147483647;

// Reasons a plunder seat is refused (the answer's "btResult").
enum PlunderSeatRefusal : int {
    // SeatPlunder tests the reasons in this order and answers the first that applies; 0 is kept
    // for a granted seat.
    kNotPlunderPhase = 1,
    kNotTodaysStage = 2,
    kNoGuild = 3,
    kNoSuchSide = 4,
};

std::string Text(std::int64_t value)
{
    return ToText(value);
}

// A negative amount lowers the value and nothing here stops it at zero, so CreditPlunder limits a
// defender's loss before calling.
void AddWarValue(engine::Json& war, const std::string& key, std::int64_t amount)
{
    war.Set(key, Text(LongOf(war, key) + amount));
}

} // namespace

bool Rules::IsGuildMember(std::int64_t account, int guild)
{
    const std::lock_guard lock(m_mutex);
    const Guild* found = m_guilds.Find(guild);
    return found != nullptr && found->Member(account) != nullptr;
}

// One more than the number of guilds in the same world with more plunder points, so equal guilds
// share a rank: 150, 100, 100 and 50 points give ranks 1, 2, 2 and 4.
int Rules::PlunderRank(const Guild& guild)
{
    int rank = 1;
    for (const Guild& other : m_guilds.All()) {
        if (other.world == guild.world && &other != &guild &&
            LongOf(other.war, "plunderPoints") > LongOf(guild.war, "plunderPoints")) {
            ++rank;
        }
    }
    return rank;
}

// Turns a side number into the guilds behind it: all guilds of a Bronze team, or one single guild.
// Only guilds of the given world count, and an empty result means that there is no such side.
std::vector<Guild*> Rules::PlunderSideGuilds(int world, int side)
{
    std::vector<Guild*> guilds;
    // Side 2147483645 gives team 2. Guild number 12 gives 2147483635, which is no Bronze team, so
    // it is looked up as a guild.
    const int team = kLargestTeamNumber - side;
    if (team >= 0 && team < kBronzeTeams) {
        for (Guild& guild : m_guilds.All()) {
            if (guild.world == world && guild.team == team) {
                guilds.push_back(&guild);
            }
        }
    } else if (Guild* guild = m_guilds.Find(side); guild != nullptr && guild->world == world) {
        guilds.push_back(guild);
    }
    return guilds;
}

// Only decides the seat and changes no record. The world comes from the player's own guild, so a
// side of another world is refused as unknown.
PlunderSeat Rules::SeatPlunder(std::int64_t account, int mapId, int guildNo)
{
    const std::lock_guard lock(m_mutex);
    PlunderSeat seat;
    const engine::Json* today = TodaysPlunderTerritory();
    const Guild* own = m_guilds.GuildOf(account);
    // Without a guild there is no world to search in, so the list stays empty; the missing guild
    // is tested before the empty side and gives the refusal.
    const auto sides = own != nullptr ? PlunderSideGuilds(own->world, guildNo) : std::vector<Guild*>{};
    if (WarPhaseNow() != WarPhase::Plunder) {
        seat.result = kNotPlunderPhase;
    } else if (today == nullptr || Charts::Int(*today, "iPlunderStageID") != mapId) {
        seat.result = kNotTodaysStage;
    } else if (own == nullptr) {
        seat.result = kNoGuild;
    } else if (sides.empty()) {
        seat.result = kNoSuchSide;
    } else {
        seat.result = 0;
        seat.side = guildNo;
        // A guild of the defended Bronze team sits with the defenders even if the room was opened
        // for the team and not for that guild.
        seat.team = std::find(sides.begin(), sides.end(), own) != sides.end() ? 0 : 1;
    }
    return seat;
}

// Books one player's report and answers the guild's points and rank after it. A player who is not
// a member of the reported guild changes nothing and gets zeros.
std::pair<int, int> Rules::CreditPlunder(const PlunderReport& report)
{
    const std::lock_guard lock(m_mutex);
    Guild* guild = m_guilds.Find(report.guild);
    if (guild == nullptr || guild->Member(report.account) == nullptr) {
        return {0, 0};
    }
    // The week has to turn before anything is booked; otherwise the new points would land in last
    // week's standings and be wiped at the next turn.
    TurnWarWeek();
    GuildPlayer& player = m_guilds.Player(report.account);
    // Battle points count for a lost plunder too; a negative report counts as 0.
    AddWarValue(player.war, "battlePoints", std::max(0, report.battlePoints));
    // A fallen Bronze core is a failed defence for each guild of the defended team.
    const auto defended = PlunderSideGuilds(guild->world, report.defended);
    const bool ownSide = std::find(defended.begin(), defended.end(), guild) != defended.end();
    // A win needs an existing side that isn't the guild's own. This also keeps attacker and
    // defender apart in the loop below, which would otherwise record a battle twice in one guild.
    if (report.won && !defended.empty() && !ownSide) {
        const auto points =
            static_cast<std::int64_t>(TerritoryBasic(kObjectDestroyPoint, kPlunderAttackPoints));
        const auto lost =
            static_cast<std::int64_t>(TerritoryBasic(kDestroyGuildCoreMinusPoint, kCoreLossPoints));
        AddWarValue(guild->war, "plunderPoints", points);
        AddWarValue(guild->war, "attacks", 1);
        // The member earns the guild's points plus its own: 50 and 20 make 70. They gather in
        // "weekPlunder" and can be exchanged only after the week's turn.
        AddWarValue(player.war, "weekPlunder", points + std::max(0, report.plunderPoints));
        AddGuildHonor(*guild, report.account, GuildMethodHonor(kPlunderMethod, kPlunderHonor));
        for (Guild* defender : defended) {
            AddWarValue(defender->war, "failedDefences", 1);
            // A guild's plunder points do not fall below nothing.
            const auto held = LongOf(defender->war, "plunderPoints");
            // The loss is the smaller of what the guild has and what the chart takes: with 60
            // points held and 100 to lose, it loses 60. A negative chart value counts as 0, so a
            // defeat can't add points.
            AddWarValue(defender->war, "plunderPoints", -std::min(held, std::max<std::int64_t>(lost, 0)));
            auto battle = engine::Json::Object();
            battle.Set("attacker", Text(guild->no));
            battle.Set("defender", Text(defender->no));
            // Both guilds keep the battle, so either one's lists can be built from its own record.
            // Against a Bronze team of three guilds the attacker gets three entries, though
            // "attacks" rises by 1.
            for (Guild* side : {guild, defender}) {
                if (!side->war["battles"].IsArray()) {
                    side->war.Set("battles", engine::Json::Array());
                }
                side->war.Member("battles").Add(battle);
            }
        }
    }
    // One battle can shift the rank of guilds that took no part, so all are stored anew, after the
    // points of every defender have changed.
    for (Guild& each : m_guilds.All()) {
        each.war.Set("plunderRank", Text(PlunderRank(each)));
    }
    SaveGuilds();
    return {static_cast<int>(LongOf(guild->war, "plunderPoints")), PlunderRank(*guild)};
}

// An unknown side gets an empty name and zeros. A Bronze team gets only today's territory, while a
// guild gets its name and symbol as well.
PlunderSide Rules::DescribePlunderSide(int side)
{
    const std::lock_guard lock(m_mutex);
    PlunderSide described;
    const Guild* guild = m_guilds.Find(side);
    const int team = kLargestTeamNumber - side;
    // A Bronze team has no name or symbol of its own.
    if (guild != nullptr || (team >= 0 && team < kBronzeTeams)) {
        if (guild != nullptr) {
            described.name = guild->name;
            described.symbol = guild->symbol;
        }
        const engine::Json* today = TodaysPlunderTerritory();
        described.territory = today != nullptr ? Charts::Int(*today, "iID") : 0;
    }
    return described;
}

// ---- Calls ----

Reply Rules::PlunderStart(const CallContext& context)
{
    Account* account = GuildAccount(context, "lAccountNo");
    engine::Json* character =
        account != nullptr ? CharacterBySerial(*account, context.Long("lCharNo").value_or(0)) : nullptr;
    Guild* guild = account != nullptr ? m_guilds.GuildOf(account->serial) : nullptr;
    if (character == nullptr || guild == nullptr) {
        return std::move(Reply().ResultRow(-1));
    }
    const engine::Json* today = TodaysPlunderTerritory();
    const int stageId = static_cast<int>(context.Long("iStageID").value_or(0));
    // Despite its name this builds the successful answer as well, with code 0: each answer from
    // here on carries the guild's rank and points.
    auto refuse = [&](int code) {
        return std::move(
            Reply().ResultRow(code, Row({{"PlunderRank", ToText(PlunderRank(*guild))},
                                         {"GuildPlunderPoint", Text(LongOf(guild->war, "plunderPoints"))}})));
    };
    if (WarPhaseNow() != WarPhase::Plunder || today == nullptr ||
        Charts::Int(*today, "iPlunderStageID") != stageId) {
        return refuse(-1);
    }
    const bool attack = context.Long("btAttack").value_or(0) == 1;
    // The same start again before its result is the repeat of one whose answer was
    // lost: answered again, paid and counted once.
    const auto open = m_plunderStarts.find(account->serial);
    // Another stage, or a change between attack and defence, is a new start and replaces the noted
    // one. Only an attack needs a key, and without one the answer is -102 and nothing is counted.
    if (open == m_plunderStarts.end() || open->second != std::pair{stageId, attack}) {
        if (attack && !Spend(*account, kPlunderKey, 1, NowText())) {
            return refuse(-102);
        }
        // Counts attacks and defences alike, once per new start; the member ranking shows it as
        // "PlunCnt".
        AddWarValue(m_guilds.Player(account->serial).war, "plunderCount", 1);
        m_plunderStarts[account->serial] = {stageId, attack};
        SaveGuilds();
        SaveAccounts();
    }
    Reply reply = refuse(0);
    reply.Table(ResourceRows(*account, {kPlunderKey}));
    reply.Table({});
    return reply;
}

Reply Rules::PlunderResult(const CallContext& context)
{
    Account* account = GuildAccount(context, "lAccountNo");
    if (account == nullptr || m_guilds.GuildOf(account->serial) == nullptr ||
        WarPhaseNow() != WarPhase::Plunder) {
        return std::move(Reply().ResultRow(-1));
    }
    // The points of the battle came through its room as the core fell; the result
    // only closes the stage.
    m_plunderStarts.erase(account->serial);
    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(*account, {kPlunderKey}));
    return reply;
}

Reply Rules::ExchangePlunderPoints(const CallContext& context)
{
    Account* account = GuildAccount(context, "lAccNo");
    if (account == nullptr || m_guilds.GuildOf(account->serial) == nullptr) {
        return std::move(Reply().ResultRow(-1));
    }
    GuildPlayer& player = m_guilds.Player(account->serial);
    // At least 1, because the points are divided by it below.
    const std::int64_t price = std::max<std::int64_t>(
        1, static_cast<std::int64_t>(TerritoryBasic(kMysteryKeyExchangePointValue, 1000)));
    const auto keysPerExchange =
        static_cast<std::int64_t>(TerritoryBasic(kPlunderPointExchangeResultValue, 1));
    const std::int64_t points = LongOf(player.war, "plunderPoints");
    // Only whole exchanges count: 2500 points at a price of 1000 are 2 exchanges, and 500 points
    // stay.
    const std::int64_t exchanges = points / price;
    // Closed outside the territory phase, and also when the chart would give no key, so that
    // points are never taken for nothing.
    if (WarPhaseNow() != WarPhase::Territory || keysPerExchange < 1) {
        return std::move(Reply().ResultRow(-1));
    }
    // Too few points exchange nothing and answer the standing as it is: a client whose
    // answer to the exchange was lost learns what it got when it asks again.
    if (exchanges >= 1) {
        // Points and keys belong to different records, the guild player's and the account's, so
        // both are saved.
        player.war.Set("plunderPoints", Text(points - exchanges * price));
        SetResource(*account, kMysteryKey, ResourceCount(*account, kMysteryKey) + exchanges * keysPerExchange,
                    NowText());
        SaveGuilds();
        SaveAccounts();
    }
    Reply reply;
    reply.ResultRow(0);
    reply.Table({Row({{"PlunderPoint", Text(points - exchanges * price)}})});
    reply.Table(ResourceRows(*account, {kMysteryKey}));
    return reply;
}

// Lists all guilds of the caller's world, including those without points. The sort sets the order
// of the rows, while PlunderRank sets the number, so equal guilds show the same rank.
Reply Rules::LoadDailyPlunderRank(const CallContext& context)
{
    std::vector<const Guild*> guilds;
    for (const Guild& guild : m_guilds.All()) {
        if (guild.world == context.world) {
            guilds.push_back(&guild);
        }
    }
    engine::StableSort(guilds, [](const Guild* one, const Guild* other) {
        return LongOf(one->war, "plunderPoints") > LongOf(other->war, "plunderPoints");
    });
    std::vector<engine::Json> rows;
    for (const Guild* guild : guilds) {
        rows.push_back(Row({{"Rank", ToText(PlunderRank(*guild))},
                            {"GuildNo", ToText(guild->no)},
                            {"GuildSymbol", ToText(guild->symbol)},
                            {"Point", Text(LongOf(guild->war, "plunderPoints"))},
                            {"Honor", ToText(guild->honor)},
                            {"GuildName", guild->name},
                            {"InWar", "0"},
                            {"Demote", "0"}}));
    }
    return Reply().Table(rows);
}

// Gives each guild two ranks from the same points: one in its league and one in the whole world,
// followed by today's stage in a table of its own.
Reply Rules::LoadPlunderStandings(const CallContext& context)
{
    std::vector<const Guild*> guilds;
    for (const Guild& guild : m_guilds.All()) {
        if (guild.world == context.world) {
            guilds.push_back(&guild);
        }
    }
    engine::StableSort(guilds, [](const Guild* one, const Guild* other) {
        return LongOf(one->war, "plunderPoints") > LongOf(other->war, "plunderPoints");
    });
    const bool inWar = WarPhaseNow() == WarPhase::Plunder;
    std::vector<engine::Json> rows;
    for (const Guild* guild : guilds) {
        const std::int64_t points = LongOf(guild->war, "plunderPoints");
        // The rank in its league: among the guilds of its Bronze team, or among all
        // Master guilds.
        const bool bronze = guild->team < kBronzeTeams;
        // Counted like PlunderRank but within the league: a Bronze guild with 80 points whose team
        // mates have 120 and 40 is second there, whatever its rank in the world.
        int leagueRank = 1;
        for (const Guild* other : guilds) {
            const bool sameLeague = bronze ? other->team == guild->team : other->team >= kBronzeTeams;
            if (sameLeague && LongOf(other->war, "plunderPoints") > points) {
                ++leagueRank;
            }
        }
        rows.push_back(Row({{"InWar", inWar ? "1" : "0"},
                            {"LeagueRank", ToText(leagueRank)},
                            {"TotalRank", ToText(PlunderRank(*guild))},
                            {"Team", ToText(guild->team)},
                            {"GuildNo", ToText(guild->no)},
                            {"GuildName", guild->name},
                            {"GuildSymbol", ToText(guild->symbol)},
                            {"Point", Text(points)},
                            {"Honor", ToText(guild->honor)},
                            {"Defence", Text(LongOf(guild->war, "failedDefences"))},
                            {"Attack", Text(LongOf(guild->war, "attacks"))},
                            {"Demote", "0"}}));
    }
    const engine::Json* today = TodaysPlunderTerritory();
    Reply reply;
    reply.Table(rows);
    // The stage is 0 when the chart has no territories.
    reply.Table({Row({{"MapID", ToText(today != nullptr ? Charts::Int(*today, "iPlunderStageID") : 0)}})});
    return reply;
}

Reply Rules::LoadPlunderTeam(const CallContext& context)
{
    // A call without a team asks for -1, which NewBronzeTeam never gives out, as it counts up from
    // 0.
    const int team = static_cast<int>(context.Long("iTeam").value_or(-1));
    std::vector<const Guild*> guilds;
    for (const Guild& guild : m_guilds.All()) {
        if (guild.world == context.world && guild.team == team) {
            guilds.push_back(&guild);
        }
    }
    engine::StableSort(guilds, [](const Guild* one, const Guild* other) {
        return LongOf(one->war, "plunderPoints") > LongOf(other->war, "plunderPoints");
    });
    std::vector<engine::Json> rows;
    for (const Guild* guild : guilds) {
        // The rank is the row's position, so guilds with equal points get successive ranks here
        // instead of sharing one.
        rows.push_back(Row({{"TeamRank", Text(static_cast<std::int64_t>(rows.size()) + 1)},
                            {"GuildNo", ToText(guild->no)},
                            {"GuildName", guild->name},
                            {"GuildSymbol", ToText(guild->symbol)},
                            {"Point", Text(LongOf(guild->war, "plunderPoints"))},
                            {"Honor", ToText(guild->honor)}}));
    }
    return Reply().Table(rows);
}

Reply Rules::LoadPlunderBattles(const CallContext& context)
{
    const Guild* guild = m_guilds.Find(static_cast<int>(context.Long("iGuildNo").value_or(0)));
    std::vector<engine::Json> rows;
    if (guild != nullptr && guild->world == context.world) {
        // Each of the week's won attacks the guild fought, by its attacker.
        for (const auto& battle : guild->war["battles"].Items()) {
            const Guild* attacker = m_guilds.Find(IntOf(battle, "attacker"));
            // A battle whose attacker can no longer be found has no name or symbol to show and is
            // left out.
            if (attacker == nullptr) {
                continue;
            }
            // "Point" is the attacker's present total, not what this battle brought.
            rows.push_back(Row({{"GuildNo", ToText(attacker->no)},
                                {"GuildName", attacker->name},
                                {"GuildSymbol", ToText(attacker->symbol)},
                                {"Point", Text(LongOf(attacker->war, "plunderPoints"))},
                                {"Honor", ToText(attacker->honor)},
                                {"DefGuildNo", battle["defender"].Text()}}));
        }
    }
    return Reply().Table(rows);
}

Reply Rules::LoadTerritoryPlunderResults(const CallContext& context)
{
    const Guild* guild = m_guilds.Find(static_cast<int>(context.Long("iGuildNo").value_or(0)));
    // The guild's won attacks ("Result" 1), then the attacks it failed to hold ("Result" 0),
    // each naming the other side.
    std::vector<engine::Json> attacks;
    std::vector<engine::Json> defences;
    if (guild != nullptr && guild->world == context.world) {
        // Battles are stored without their points, so a won attack shows what the chart pays now.
        const auto points =
            static_cast<std::int64_t>(TerritoryBasic(kObjectDestroyPoint, kPlunderAttackPoints));
        for (const auto& battle : guild->war["battles"].Items()) {
            // The guild's own list holds attacks and defences mixed; the attacker's number tells
            // them apart and also decides which end of the entry is the other side.
            const bool attacked = IntOf(battle, "attacker") == guild->no;
            const Guild* other = m_guilds.Find(IntOf(battle, attacked ? "defender" : "attacker"));
            if (other == nullptr) {
                continue;
            }
            (attacked ? attacks : defences)
                .push_back(Row({{"GuildNo", ToText(other->no)},
                                {"GuildName", other->name},
                                {"GuildSymbol", ToText(other->symbol)},
                                {"Result", attacked ? "1" : "0"},
                                {"Point", Text(attacked ? points : 0)}}));
        }
    }
    Reply reply;
    // The attacks must come first, since the two tables are told apart by their order. Both are
    // sent even when empty, as for an unknown guild or one of another world.
    reply.Table(attacks);
    reply.Table(defences);
    return reply;
}

} // namespace devserver
