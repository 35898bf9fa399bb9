// The guild war's territory part: the phase by the server clock, the territory overview
// and rankings, the guild's two targets, the territory battle's entry and result, and
// the week's turn, at which the standings restart and each territory's first keeps it.

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "devserver/Ledger.h"
#include "devserver/Rules.h"
#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"
#include "engine/core/Sort.h"

namespace devserver {
namespace {

using engine::ToText;

// The order of this chart's rows matters: SaveTargetTerritories hands out the server's choice in
// it and TodaysPlunderTerritory walks it day by day. A row gives the territory number (iID) and
// the stages of its two battles (iTerritoryStageID and iPlunderStageID).
constexpr const char* kTerritoryMap = "JQ_GUILD_TERRITORY_MAP_CHART";
constexpr const char* kTerritoryBasic = "JQ_GUILD_TERRITORY_BASIC_CHART";
// Territory basic rows: what one wave pays and how many waves a battle has.
constexpr int kOneWaveClearPoint = 1;
// TerritoryResult multiplies these two rows to get the most points one battle can bring.
constexpr int kWaveStep = 2;
// The territory tab of the shop ("TabIndex" is the tab + 1) and its price types.
constexpr int kTerritoryTabIndex = 105;
// JoinTerritory looks up its shop row by price type: the key price spends kTerritoryKey, the other
// one kOdin. How much it spends stands in the row's PriceValue.
constexpr int kKeyPrice = 9;
constexpr int kOdinPrice = 1;
constexpr int kTerritoryKey = 307;
// A territory battle pays upgrade stones of one element, so many for each wave
// cleared: the goods kinds of the five stones, fire first, and their resources.
constexpr int kFirstStoneGoods = 7;
// Goods kinds and resources follow the same element order, so one offset serves both: element 2 is
// goods kind 9 and resource 103.
constexpr int kFirstStone = 101;
constexpr int kStoneElements = 5;
constexpr int kStonesPerWave = 2;
// The companions a territory battle may bring.
constexpr int kCompanionSlots = 5;
// Page 0 holds ranks 1 to 20, page 1 ranks 21 to 40.
constexpr int kRankPage = 20;
// The guild exp method of a territory battle.
constexpr int kTerritoryMethod = 3;

std::string Text(std::int64_t value)
{
    return ToText(value);
}

std::int64_t WarValue(const engine::Json& war, const std::string& key)
{
    return LongOf(war, key);
}

// War records keep their numbers as text, so the value is read, added to and written back as text:
// "30" plus 20 becomes "50".
void AddWarValue(engine::Json& war, const std::string& key, std::int64_t amount)
{
    war.Set(key, Text(LongOf(war, key) + amount));
}

// Guild and player records both keep territory points in a "territories" object keyed by the
// territory number as text, so this reads either one.
std::int64_t TerritoryPoints(const engine::Json& war, int territory)
{
    return LongOf(war["territories"], ToText(territory));
}

void AddTerritoryPoints(engine::Json& war, int territory, std::int64_t amount)
{
    // The object has to be there before Member returns the reference that the new total is written
    // through.
    if (!war["territories"].IsObject()) {
        war.Set("territories", engine::Json::Object());
    }
    engine::Json& points = war.Member("territories");
    points.Set(ToText(territory), Text(LongOf(points, ToText(territory)) + amount));
}

bool Holds(const engine::Json& war, int territory)
{
    // "holds" lists the territories the guild won at the last turn of the week, as TurnWarWeek
    // writes them; points of the running week play no part.
    for (const auto& held : war["holds"].Items()) {
        if (engine::TryParseInt(held.Text()) == territory) {
            return true;
        }
    }
    return false;
}

} // namespace

// A forced phase wins over the clock. This takes no lock itself: CurrentWarPhase and
// TakeWarPhaseChange already hold m_mutex when they call it.
WarPhase Rules::WarPhaseNow() const
{
    return m_forcedWarPhase.value_or(WarPhaseAt(NowTicks()));
}

WarPhase Rules::CurrentWarPhase()
{
    const std::lock_guard lock(m_mutex);
    return WarPhaseNow();
}

// Answers a phase once, when it differs from the one answered last. If the phase turns to Plunder
// at 20:00, the next call returns Plunder and the calls after it return nothing until the phase
// changes again. The change is used up by whoever asks first, so two independent callers would
// miss each other's changes.
std::optional<WarPhase> Rules::TakeWarPhaseChange()
{
    const std::lock_guard lock(m_mutex);
    const WarPhase now = WarPhaseNow();
    if (m_toldWarPhase == now) {
        return std::nullopt;
    }
    m_toldWarPhase = now;
    return now;
}

// An empty phase gives control back to the clock. m_toldWarPhase stays as it is, so a forced
// change is told by TakeWarPhaseChange like one made by the clock.
void Rules::ForceWarPhase(std::optional<WarPhase> phase)
{
    const std::lock_guard lock(m_mutex);
    m_forcedWarPhase = phase;
}

// The territory basic chart is a list of settings, one per row, with the value in "fData". Callers
// that need whole numbers cast the result, which drops any fraction.
double Rules::TerritoryBasic(int id, double fallback) const
{
    return Charts::Number(m_charts.Row(kTerritoryBasic, id), "fData", fallback);
}

int Rules::GuildMethodHonor(int method, int fallback) const
{
    return Charts::Int(m_charts.Row("JQ_GUILDEXP_GET_METHOD_CHART", method), "iGuildExp", fallback);
}

// The same territory has a different stage for each battle, so the caller says which column to
// match. The result points into the chart sheet, and null means that no territory has this stage.
const engine::Json* Rules::TerritoryOfStage(int stageId, bool plunder) const
{
    for (const auto& row : m_charts.Sheet(kTerritoryMap).Items()) {
        if (Charts::Int(row, plunder ? "iPlunderStageID" : "iTerritoryStageID") == stageId) {
            return &row;
        }
    }
    return nullptr;
}

// The plunder moves one chart row further each day and starts over after the last: with 3 rows,
// day 10 gives 10 % 3 = 1, the second row. The row changes at midnight, well outside the clock's
// plunder window, so it stays the same through an evening.
const engine::Json* Rules::TodaysPlunderTerritory() const
{
    const auto& rows = m_charts.Sheet(kTerritoryMap).Items();
    // Without rows the remainder below would divide by zero.
    if (rows.empty()) {
        return nullptr;
    }
    const std::int64_t day = NowTicks() / engine::TimeSpan::TicksPerDay;
    return &rows[static_cast<std::size_t>(day % static_cast<std::int64_t>(rows.size()))];
}

// The first row of the territory tab with this price type decides; no such row means that the
// battle can't be entered at that price.
std::optional<engine::Json> Rules::TerritoryEntry(int priceType) const
{
    for (const auto& row : ShopRowsFor(nullptr)) {
        if (IntOf(row, "TabIndex") == kTerritoryTabIndex && IntOf(row, "PriceType") == priceType) {
            return row;
        }
    }
    return std::nullopt;
}

// The ranking is worked out anew from the guild records at each call. A guild without points on
// the territory is left out, so an empty result means that nobody has scored there. The pointers
// refer to the guilds in m_guilds and must not outlive a change to that list.
std::vector<Guild*> Rules::TerritoryStanding(int world, int territory)
{
    std::vector<Guild*> standing;
    for (Guild& guild : m_guilds.All()) {
        if (guild.world == world && TerritoryPoints(guild.war, territory) > 0) {
            standing.push_back(&guild);
        }
    }
    // The earlier guild first at equal points: it got there first.
    engine::StableSort(standing, [territory](const Guild* one, const Guild* other) {
        return TerritoryPoints(one->war, territory) > TerritoryPoints(other->war, territory);
    });
    return standing;
}

// The running week's leader comes first. Only while no guild of the world has points there does
// last week's winner still count as the holder.
Guild* Rules::TerritoryHolder(int world, int territory)
{
    const auto standing = TerritoryStanding(world, territory);
    if (!standing.empty()) {
        return standing.front();
    }
    for (Guild& guild : m_guilds.All()) {
        if (guild.world == world && Holds(guild.war, territory)) {
            return &guild;
        }
    }
    return nullptr;
}

// Each guild carries the number of the week its standings belong to, and a guild whose number
// differs from the current week is restarted. Repeated calls in one week therefore change nothing,
// and a turn that passed while nobody called is made up at the next call.
void Rules::TurnWarWeek()
{
    const std::int64_t week = WarWeekAt(NowTicks());
    std::vector<Guild*> stale;
    for (Guild& guild : m_guilds.All()) {
        // A guild without a week number takes the current one and keeps its standings.
        if (!guild.war.Contains("week")) {
            guild.war.Set("week", Text(week));
        } else if (WarValue(guild.war, "week") != week) {
            stale.push_back(&guild);
        }
    }
    if (stale.empty()) {
        return;
    }
    // Last week's first places, decided before anything restarts.
    std::vector<std::pair<Guild*, int>> holders;
    // TerritoryHolder reads the "territories" and "holds" that the loop further down empties, so
    // the winners have to be collected first. A territory nobody scored on goes to its former
    // holder again.
    for (const auto& row : m_charts.Sheet(kTerritoryMap).Items()) {
        const int territory = Charts::Int(row, "iID");
        // Only worlds with a stale guild need a decision, and each is taken once, so a holder is
        // not noted twice for one territory.
        std::vector<int> worlds;
        for (Guild* guild : stale) {
            if (std::find(worlds.begin(), worlds.end(), guild->world) == worlds.end()) {
                worlds.push_back(guild->world);
            }
        }
        for (int world : worlds) {
            if (Guild* holder = TerritoryHolder(world, territory)) {
                holders.emplace_back(holder, territory);
            }
        }
    }
    for (Guild* guild : stale) {
        for (GuildMember& member : guild->members) {
            GuildPlayer& player = m_guilds.Player(member.account);
            // The plunder points a member earned over the week become the ones
            // ExchangePlunderPoints can spend. They replace the old balance, so points left from
            // the week before lapse: with 300 unspent and 1200 newly earned, the member starts the
            // week with 1200.
            player.war.Set("plunderPoints", Text(WarValue(player.war, "weekPlunder")));
            player.war.Set("weekPlunder", "0");
            player.war.Set("territories", engine::Json::Object());
        }
        // The members' weekly rank: by the territory points they earned over the week.
        std::vector<GuildMember*> byPoints;
        for (GuildMember& member : guild->members) {
            byPoints.push_back(&member);
        }
        auto earned = [this](const GuildMember* member) {
            return WarValue(m_guilds.Player(member->account).war, "weekTerritory");
        };
        // The ranking must be complete before the next loop clears "weekTerritory", the value it
        // sorts by. Members with equal points keep their order in the guild's list.
        engine::StableSort(byPoints, [&](const GuildMember* one, const GuildMember* other) {
            return earned(one) > earned(other);
        });
        for (std::size_t rank = 0; rank < byPoints.size(); ++rank) {
            engine::Json& war = m_guilds.Player(byPoints[rank]->account).war;
            war.Set("weeklyRank", Text(static_cast<std::int64_t>(rank) + 1));
            war.Set("weekTerritory", "0");
        }
        // "holds" is emptied here and filled again from the collected winners below, so a guild
        // that lost its territory no longer lists it.
        guild->war.Set("holds", engine::Json::Array());
        guild->war.Set("territories", engine::Json::Object());
        guild->war.Set("plunderPoints", "0");
        guild->war.Set("plunderRank", "0");
        guild->war.Set("attacks", "0");
        guild->war.Set("failedDefences", "0");
        guild->war.Set("battles", engine::Json::Array());
        // Setting the week marks the guild as done; without it the next call would restart the
        // guild again and lose the new points.
        guild->war.Set("week", Text(week));
    }
    // This has to follow the restart, which would otherwise wipe the new entries.
    for (auto& [guild, territory] : holders) {
        guild->war.Member("holds").Add(engine::Json(ToText(territory)));
    }
    SaveGuilds();
}

// Finds the lowest team of the guild's world with a free place, leaving the guild itself out of
// the count. If team 0 has 4 other guilds and team 1 has 3, the answer is 1.
int Rules::NewBronzeTeam(const Guild& guild)
{
    constexpr int kBronzeTeamSize = 4;
    std::map<int, int> sizes;
    for (const Guild& other : m_guilds.All()) {
        if (other.world == guild.world && &other != &guild) {
            ++sizes[other.team];
        }
    }
    int team = 0;
    // Asking the map for a team nobody is in yet adds it with size 0, so the search ends at the
    // first unused number at the latest.
    while (sizes[team] >= kBronzeTeamSize) {
        ++team;
    }
    return team;
}

// ---- Territory information ----

Reply Rules::LoadTerritoryInfo(const CallContext& context)
{
    Account* account = GuildAccount(context, "lAccountNo");
    if (account == nullptr) {
        return Reply(-1);
    }
    // A player without a guild still gets the holders, the time left and the enabled territories;
    // only the standings table stays empty.
    const Guild* own = m_guilds.GuildOf(account->serial);
    std::vector<engine::Json> holders;
    std::vector<engine::Json> standings;
    std::vector<engine::Json> enabled;
    for (const auto& row : m_charts.Sheet(kTerritoryMap).Items()) {
        const int territory = Charts::Int(row, "iID");
        enabled.push_back(Row({{"Territory", ToText(territory)}, {"Enable", "1"}}));
        if (const Guild* holder = TerritoryHolder(context.world, territory)) {
            holders.push_back(Row({{"Territory", ToText(territory)},
                                   {"GuildNo", ToText(holder->no)},
                                   {"GuildName", holder->name},
                                   {"GuildSymbol", ToText(holder->symbol)},
                                   {"Point", Text(TerritoryPoints(holder->war, territory))}}));
        }
        if (own == nullptr) {
            continue;
        }
        const auto standing = TerritoryStanding(context.world, territory);
        const auto place = std::find(standing.begin(), standing.end(), own);
        // A guild without points on the territory has no rank there and gets no row.
        if (place == standing.end()) {
            continue;
        }
        const auto rank = place - standing.begin();
        // The points of the guild one place ahead, which is what the own guild has to beat; the
        // first place gets 0. With standings of 90, 70 and 40, the third guild reads rank 3 and
        // upper 70.
        const std::int64_t upper = rank > 0 ? TerritoryPoints((*(place - 1))->war, territory) : 0;
        standings.push_back(Row({{"Territory", ToText(territory)},
                                 {"Point", Text(TerritoryPoints(own->war, territory))},
                                 {"Rank", Text(rank + 1)},
                                 {"UpperPoint", Text(upper)}}));
    }
    // The reply's tables have no names, so their order carries the meaning: holders, own
    // standings, seconds to the week's turn, enabled territories.
    Reply reply;
    reply.Table(holders);
    reply.Table(standings);
    reply.Table({Row({{"iSecond", ToText(SecondsToWarWeekTurn(NowTicks()))}})});
    reply.Table(enabled);
    return reply;
}

Reply Rules::LoadTerritoryRank(const CallContext& context)
{
    Account* account = GuildAccount(context, "lAccNo");
    if (account == nullptr) {
        return Reply(-1);
    }
    const int territory = static_cast<int>(context.Long("btTerritory").value_or(0));
    const auto standing = TerritoryStanding(context.world, territory);
    // Pages count from 0, as the war tab asks for them; -1 asks for the page the
    // player's guild stands on.
    int page = static_cast<int>(context.Long("iPage").value_or(0));
    if (page < 0) {
        const Guild* own = m_guilds.GuildOf(account->serial);
        const auto place = std::find(standing.begin(), standing.end(), own);
        // A guild at index 25 stands on page 25 / 20 = 1. A player without a guild, or whose guild
        // has no points here, gets page 0.
        page = place == standing.end() ? 0 : static_cast<int>((place - standing.begin()) / kRankPage);
    }
    std::vector<engine::Json> rows;
    // A page past the end starts beyond the last guild and yields an empty table.
    for (std::size_t i = static_cast<std::size_t>(page) * kRankPage;
         i < standing.size() && rows.size() < kRankPage; ++i) {
        const Guild& guild = *standing[i];
        rows.push_back(Row({{"Guild No", ToText(guild.no)},
                            {"Symbol", ToText(guild.symbol)},
                            {"Honor", ToText(guild.honor)},
                            {"Name", guild.name},
                            {"Rank", Text(static_cast<std::int64_t>(i) + 1)},
                            {"Point", Text(TerritoryPoints(guild.war, territory))}}));
    }
    Reply reply;
    // The page goes back with the rows because the caller doesn't know it after asking for its own
    // guild's page.
    reply.Table({Row({{"Page", ToText(page)}})});
    reply.Table(rows);
    reply.Table({Row({{"iSecond", ToText(SecondsToWarWeekTurn(NowTicks()))}})});
    return reply;
}

Reply Rules::LoadTerritoryMemberRank(const CallContext& context)
{
    Guild* guild = m_guilds.Find(static_cast<int>(context.Long("iGuildNo").value_or(0)));
    // A guild of another world is answered like an unknown one, with an empty table.
    if (guild == nullptr || guild->world != context.world) {
        return Reply().Table({});
    }
    const int territory = static_cast<int>(context.Long("btTerritory").value_or(0));
    // Territory 0 (the war result window) ranks by the week's points on every territory.
    auto earned = [&](const GuildMember& member) {
        const engine::Json& war = m_guilds.Player(member.account).war;
        return territory == 0 ? WarValue(war, "weekTerritory") : TerritoryPoints(war, territory);
    };
    std::vector<const GuildMember*> members;
    for (const GuildMember& member : guild->members) {
        members.push_back(&member);
    }
    engine::StableSort(members, [&](const GuildMember* one, const GuildMember* other) {
        return earned(*one) > earned(*other);
    });
    std::vector<engine::Json> rows;
    for (const GuildMember* member : members) {
        const Account* player = m_accounts.FindSerial(member->account);
        const engine::Json& war = m_guilds.Player(member->account).war;
        // Ranks count the rows, so members with equal points get successive ranks. A member whose
        // account isn't found keeps its row, with an empty name and the caller's world.
        rows.push_back(Row(
            {{"Rank", Text(static_cast<std::int64_t>(rows.size()) + 1)},
             {"AccNo", Text(member->account)},
             {"Name", player != nullptr ? player->nickname : std::string()},
             {"Game DB", ToText(player != nullptr && player->gameDb != 0 ? player->gameDb : context.world)},
             {"Point", Text(earned(*member))},
             {"Login Date", ToText(GuildLoginSeconds(member->account))},
             {"Honor", ToText(member->honor)},
             {"Grade", ToText(member->position)},
             {"TerriCnt", Text(WarValue(war, "territoryCount"))},
             {"PlunCnt", Text(WarValue(war, "plunderCount"))}}));
    }
    return Reply().Table(rows);
}

// Answers -103 without a guild, -110 without the right to change guild settings and -1 for a
// territory the chart doesn't have. The targets are gathered in a local array and stored once both
// are accepted, so a refused call leaves the old pair in place.
Reply Rules::SaveTargetTerritories(const CallContext& context)
{
    Account* account = GuildAccount(context, "lAccNo");
    Guild* guild = account != nullptr ? m_guilds.GuildOf(account->serial) : nullptr;
    if (guild == nullptr) {
        return std::move(Reply().ResultRow(-103));
    }
    if (!GuildMayAct(guild->Member(account->serial)->position, "btCanGuildSetting")) {
        return std::move(Reply().ResultRow(-110));
    }
    std::vector<int> ids;
    for (const auto& row : m_charts.Sheet(kTerritoryMap).Items()) {
        ids.push_back(Charts::Int(row, "iID"));
    }
    std::array<int, 2> targets{};
    for (int slot = 0; slot < 2; ++slot) {
        // A wanted 0 is accepted as no target and needs no chart row. With -1 in both slots, they
        // get the first and second territory, or the same one if the chart has a single row.
        const auto wanted = context.Long(slot == 0 ? "btTerri1" : "btTerri2").value_or(0);
        if (wanted == -1) {
            // The server's choice: the territories in order, one each.
            targets[slot] = ids.empty() ? 0 : ids[std::min<std::size_t>(slot, ids.size() - 1)];
        } else if (wanted == 0 || std::find(ids.begin(), ids.end(), wanted) != ids.end()) {
            targets[slot] = static_cast<int>(wanted);
        } else {
            return std::move(Reply().ResultRow(-1));
        }
    }
    guild->targets = targets;
    SaveGuilds();
    return std::move(
        Reply().ResultRow(0, Row({{"Terri1", ToText(targets[0])}, {"Terri2", ToText(targets[1])}})));
}

// ---- The territory battle ----

Reply Rules::JoinTerritory(const CallContext& context)
{
    Account* account = GuildAccount(context, "lAccountNo");
    engine::Json* character =
        account != nullptr ? CharacterBySerial(*account, context.Long("lCharNo").value_or(0)) : nullptr;
    Guild* guild = account != nullptr ? m_guilds.GuildOf(account->serial) : nullptr;
    if (character == nullptr || guild == nullptr) {
        return std::move(Reply().ResultRow(-1));
    }
    const int stageId = static_cast<int>(context.Long("iStageID").value_or(0));
    const engine::Json* territory = TerritoryOfStage(stageId, false);
    if (WarPhaseNow() != WarPhase::Territory || territory == nullptr) {
        return std::move(Reply().ResultRow(-1));
    }
    // Companions are members of the player's guild, each once.
    std::vector<std::int64_t> companions;
    for (int slot = 1; slot <= kCompanionSlots; ++slot) {
        const auto member = context.Long("lTargetNo" + ToText(slot)).value_or(0);
        if (member == 0) {
            continue;
        }
        // The player can't be its own companion. One bad entry refuses the whole join, while empty
        // slots are simply skipped.
        if (member == account->serial || guild->Member(member) == nullptr ||
            std::find(companions.begin(), companions.end(), member) != companions.end()) {
            return std::move(Reply().ResultRow(-1));
        }
        companions.push_back(member);
    }
    const bool odin = context.Long("btZiro").value_or(0) == 1;
    const auto entry = TerritoryEntry(odin ? kOdinPrice : kKeyPrice);
    if (!entry) {
        return std::move(Reply().ResultRow(-1));
    }
    // The same entry again while its battle is open is the repeat of a join whose
    // answer was lost: answered again, paid once.
    const auto open = m_territoryJoins.find(account->serial);
    // The companions must match in the same order. A join with another stage, other companions or
    // another price is a new one: it is paid again and takes the place of the open one.
    const bool repeat = open != m_territoryJoins.end() && open->second.stageId == stageId &&
                        open->second.companions == companions && open->second.odin == odin;
    if (!repeat) {
        // The codes tell which payment was short: -101 for kOdin, -102 for the territory key.
        if (!Spend(*account, odin ? kOdin : kTerritoryKey, LongOf(*entry, "PriceValue"), NowText())) {
            return std::move(Reply().ResultRow(odin ? -101 : -102));
        }
        // The stone is drawn once and kept with the join, so a repeated join shows the same stone
        // and the result pays that one.
        const int stone = kFirstStone + m_draws.Next(kStoneElements);
        m_territoryJoins[account->serial] = {Charts::Int(*territory, "iID"), stageId, stone, companions,
                                             odin};
        SaveAccounts();
    }
    // Read from the stored join, which at this point exists for a new entry and for a repeat
    // alike: stone 104 gives element 3 and goods kind 10.
    const int element = m_territoryJoins[account->serial].stone - kFirstStone;
    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(*account, {kOdin, kTerritoryKey}));
    // The stones of one wave; the result window scales them by the waves cleared.
    reply.Table({Row({{"GoodsType", ToText(kFirstStoneGoods + element)}, {"Count", Text(kStonesPerWave)}})});
    reply.Table({});
    return reply;
}

// Moves the account's join from m_territoryJoins to m_territoryReported and pays for it. The phase
// isn't asked here, so a battle joined before the phase ended still counts.
Reply Rules::TerritoryResult(const CallContext& context)
{
    Account* account = GuildAccount(context, "lAccountNo");
    Guild* guild = account != nullptr ? m_guilds.GuildOf(account->serial) : nullptr;
    const auto join = account != nullptr ? m_territoryJoins.find(account->serial) : m_territoryJoins.end();
    const int stageId = static_cast<int>(context.Long("iStageID").value_or(0));
    // A result counts once, for the battle joined, by a member; the repeat of the last
    // one counted gets its answer again.
    if (guild == nullptr) {
        return std::move(Reply().ResultRow(-1));
    }
    // No open join for this stage means either a repeat or a battle never joined. A repeat gets
    // the current count of the stone it was paid, and nothing is added.
    if (join == m_territoryJoins.end() || join->second.stageId != stageId) {
        const auto reported = m_territoryReported.find(account->serial);
        if (reported == m_territoryReported.end() || reported->second.stageId != stageId) {
            return std::move(Reply().ResultRow(-1));
        }
        Reply reply;
        reply.ResultRow(0);
        reply.Table(ResourceRows(*account, {reported->second.stone}));
        reply.Table({});
        return reply;
    }
    // The join is copied because erasing it makes the iterator unusable, and the territory and
    // stone are still needed below.
    const TerritoryJoin joined = join->second;
    m_territoryJoins.erase(join);
    m_territoryReported[account->serial] = joined;
    const auto most =
        static_cast<std::int64_t>(TerritoryBasic(kWaveStep) * TerritoryBasic(kOneWaveClearPoint));
    // The client's points are held between 0 and the full battle: with 10 waves at 5 points, a
    // report of 80 counts as 50.
    const std::int64_t points = std::clamp<std::int64_t>(context.Long("iPoint").value_or(0), 0, most);
    // The same points are booked three times: for the guild's standing, for the member's rank on
    // this territory and for the member's rank over the whole week.
    AddTerritoryPoints(guild->war, joined.territory, points);
    GuildPlayer& player = m_guilds.Player(account->serial);
    AddTerritoryPoints(player.war, joined.territory, points);
    AddWarValue(player.war, "weekTerritory", points);
    AddWarValue(player.war, "territoryCount", 1);
    AddGuildHonor(*guild, account->serial, GuildMethodHonor(kTerritoryMethod, kTerritoryHonor));
    const std::string now = NowText();
    // The stones for the waves the points stand for, as the result window counts them.
    const auto wavePoint = static_cast<std::int64_t>(TerritoryBasic(kOneWaveClearPoint));
    // The division drops a started wave: 23 points at 5 a wave are 4 waves, or 8 stones. A chart
    // value below 1 pays no stones instead of dividing by zero.
    const std::int64_t stones = wavePoint >= 1 ? points / wavePoint * kStonesPerWave : 0;
    SetResource(*account, joined.stone, ResourceCount(*account, joined.stone) + stones, now);
    SaveGuilds();
    SaveAccounts();
    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(*account, {joined.stone}));
    reply.Table({});
    return reply;
}

} // namespace devserver
