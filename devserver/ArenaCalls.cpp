// The 1vs1 arena: each character's record, the ranking worked out every ten minutes,
// the weekly reward, the entry fee, the queue that pairs two players whose game rooms
// are up, the bot built from another account's character, the payment, the result
// that the first report of a live match fixes for both, and the paid extras.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>

#include "devserver/Arena.h"
#include "devserver/Ledger.h"
#include "devserver/Rules.h"
#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"
#include "engine/core/Sort.h"

namespace devserver {
namespace {

// The chart gives each league's grade limits as well as what a grade pays: TurnArena reads the
// limits into one list and keeps the row itself for the payment.
constexpr const char* kRewardChart = "JQ_1VS1ARENA_REWARD_CHART";
constexpr int kCharacterTable = 3;
constexpr int kSkillTable = 6;

// Formula type ArenaData (129) sits in row 130, as the client reads formula rows.
constexpr int kArenaFormulaRow = 130;
constexpr std::int64_t kDefaultOdinPrice = 150;
constexpr int kArenaKey = 304;
constexpr int kFame = 4;
// The fixed odin of the result window's extras.
constexpr std::int64_t kExtraOdin = 100;
constexpr int kMaintainStreak = 2;

// The arena tab (101) as rows carry it, its goods kinds and the entries' price types.
constexpr int kArenaTabIndex = 102;
constexpr int kPotionGoods = 12;
constexpr int kArenaPointGoods = 13;
constexpr int kFameGoods = 14;
constexpr int kKeyPrice = 6;
constexpr int kOdinPrice = 1;

// The "Result" codes of the arena's refusals.
enum ArenaRefusal : int {
    kRefused = -1,
    kNotYourMatch = -7,
    kRevivalOdinShort = -10,
    kOdinShort = -18,
    kNoKey = -19,
};

// The arena state and the answer rows hold their numbers as text. Everything written to them goes
// through here and comes back through IntOf or LongOf.
std::string Text(std::int64_t value)
{
    return engine::ToText(value);
}

// The division drops the part of a second: ticks worth two and a half seconds give 2, so a
// countdown shows 0 during its last second.
std::int64_t Seconds(std::int64_t ticks)
{
    return ticks / engine::TimeSpan::TicksPerSecond;
}

// Each fee but the odin one counts as the key's, including the -1 of a match nobody has paid. The
// price type then picks the shop entry whose counts the fight pays out.
int PriceTypeOfFee(int fee)
{
    return fee == arena::kOdinFee ? kOdinPrice : kKeyPrice;
}

// The arena's calls name the caller's own account and character: a call from another
// device than the account's would queue, pay or report for somebody else, so it is
// taken as naming no account, as the guild calls know their caller by its device.
Account* OnItsDevice(Account* account, const CallContext& context)
{
    // An empty header is refused before the comparison, since it would otherwise equal the device
    // of an account that has none recorded. A null account passes through as null, so callers can
    // wrap their lookup directly and test once.
    const auto device = context.request.headers.find("device-id");
    if (account == nullptr || device == context.request.headers.end() || device->second.empty() ||
        device->second != account->device) {
        return nullptr;
    }
    return account;
}

// Whether a match is a pairing with a player that nobody has paid or reported yet.
bool IsOpenPairing(const engine::Json& match)
{
    // All four marks must be untouched. Once this side has paid, or the other side's report has
    // written an outcome here, the match no longer counts as open and LeaveArenaQueue keeps it.
    return IntOf(match, "bot") == 0 && IntOf(match, "paid") == 0 && IntOf(match, "reported") == 0 &&
           match["outcome"].Text().empty();
}

// Gives the arena state all its parts, so that no later call adds one: a reference into
// a part stays good only while its parents gain no keys.
engine::Json& WithAllParts(engine::Json& state)
{
    if (!state["records"].IsObject()) {
        state.Set("records", engine::Json::Object());
    }
    if (!state["queue"].IsArray()) {
        state.Set("queue", engine::Json::Array());
    }
    if (!state["ranking"].IsObject()) {
        state.Set("ranking", engine::Json::Object());
    }
    // Both start as empty text rather than a number. TurnArena tells from the empty paidWeek that
    // no week was ever closed, and so pays nothing on its first run.
    for (const char* key : {"nextSerial", "paidWeek"}) {
        if (!state.Contains(key)) {
            state.Set(key, "");
        }
    }
    return state;
}

} // namespace

// ---- The clock: ranking and weekly reward ----

void Rules::TurnArena()
{
    // Works out the whole ranking anew from the records, pays the week's reward if the week has
    // turned, and stores the ranking as a snapshot that later calls read. Between turns it changes
    // nothing, so it may be called as often as wanted.
    engine::Json& state = WithAllParts(m_accounts.Arena());
    engine::Json& records = state.Member("records");
    const std::int64_t now = NowTicks();
    const std::int64_t week = arena::WeekStart(now);
    const bool newWeek = LongOf(state, "paidWeek", -1) != week;
    const std::int64_t period = arena::RankingStart(now);
    // Both stamps must match to skip the work. A new week forces a new ranking even if the
    // ten-minute period were unchanged, because the reward is paid from the standings made in this
    // same run.
    if (!newWeek && LongOf(state["ranking"], "start", -1) == period) {
        return;
    }
    std::vector<arena::Standing> standings;
    for (const auto& [serial, record] : records.Members()) {
        const std::int64_t character = engine::TryParseLong(serial).value_or(0);
        const Account* owner = m_accounts.FindSerial(LongOf(record, "account"));
        // A record of a character made again with its account ranks no more.
        if (LongOf(record, "first") == 0 || owner == nullptr || !HasCharacter(*owner, character)) {
            continue;
        }
        standings.push_back(
            {character, IntOf(record, "points"), IntOf(record, "win"), LongOf(record, "first")});
    }
    arena::SortStandings(standings);
    std::array<std::vector<arena::RewardRow>, arena::kLeagueCount> gradeRows;
    std::array<std::vector<const engine::Json*>, arena::kLeagueCount> rewardRows;
    // Both lists are filled in step, by league. Rows with a league outside 0 to kLeagueCount - 1,
    // or with none (-1), are left out, as they would index past the arrays.
    for (const auto& row : m_charts.Sheet(kRewardChart).Items()) {
        const int league = Charts::Int(row, "btLeague", -1);
        if (league >= 0 && league < arena::kLeagueCount) {
            gradeRows[static_cast<std::size_t>(league)].push_back(
                {Charts::Int(row, "btGrade"), Charts::Int(row, "btType"), Charts::Int(row, "iValue")});
            rewardRows[static_cast<std::size_t>(league)].push_back(&row);
        }
    }
    for (auto& rows : rewardRows) {
        // The payment finds a grade's row by its position, so the rows must stand in order of
        // grade. Rows of grades 3, 1, 2 become 1, 2, 3, and grade 2 is then found at index 1.
        engine::StableSort(rows, [](const engine::Json* one, const engine::Json* other) {
            return Charts::Int(*one, "btGrade") < Charts::Int(*other, "btGrade");
        });
    }
    std::array<int, arena::kLeagueCount> leagueSizes{};
    // The league sizes must be complete before the first grade is worked out, since RewardGrade
    // takes the size of the league along with the rank in it.
    for (const auto& standing : standings) {
        ++leagueSizes[static_cast<std::size_t>(arena::LeagueOf(standing.points))];
    }
    auto ranks = engine::Json::Object();
    auto order = engine::Json::Array();
    std::array<int, arena::kLeagueCount> leagueRanks{};
    for (std::size_t place = 0; place < standings.size(); ++place) {
        const auto& standing = standings[place];
        const auto league = static_cast<std::size_t>(arena::LeagueOf(standing.points));
        // The standings are sorted across all leagues, so counting up per league gives the rank
        // inside each. Three standings in leagues 2, 1, 2 get the places 1, 2, 3 and the league
        // ranks 1, 1, 2.
        const int leagueRank = ++leagueRanks[league];
        const int grade = arena::RewardGrade(gradeRows[league], leagueRank, leagueSizes[league]);
        const engine::Json& record = records[Text(standing.character)];
        // Points, wins and losses are copied beside the rank, so that the lists show the numbers
        // the rank was made from even after further fights have changed the record.
        ranks.Set(Text(standing.character), Row({{"rank", Text(static_cast<std::int64_t>(place) + 1)},
                                                 {"league", Text(static_cast<std::int64_t>(league))},
                                                 {"leagueRank", Text(leagueRank)},
                                                 {"grade", Text(grade)},
                                                 {"points", Text(standing.points)},
                                                 {"win", record["win"].Text()},
                                                 {"loss", record["loss"].Text()}}));
        order.Add(Text(standing.character));
        // The week's end pays each ranked character its row once, before anything of
        // the new week counts.
        const auto& rows = rewardRows[league];
        // Nothing is paid on the very first run, when paidWeek is still empty, nor in a league
        // whose chart does not hold exactly kGradeCount rows, because a row's position would then
        // not stand for its grade.
        if (newWeek && !state["paidWeek"].Text().empty() &&
            rows.size() == static_cast<std::size_t>(arena::kGradeCount)) {
            // Grade 1 takes index 0, grade 2 index 1 and so on. A character without a grade (0) is
            // paid from the last row, that of the highest grade number.
            const engine::Json& reward =
                *rows[static_cast<std::size_t>(grade == 0 ? arena::kGradeCount - 1 : grade - 1)];
            // The owner cannot be null here: a record whose account is gone was left out of the
            // standings above.
            Account* owner = m_accounts.FindSerial(LongOf(record, "account"));
            const bool odin = Charts::Int(reward, "btRewardType") == 1;
            const int type = odin ? kOdin : kGold;
            const int amount = Charts::Int(reward, odin ? "iRewardZiro" : "iRewardGold");
            SetResource(*owner, type, ResourceCount(*owner, type) + amount, NowText());
        }
    }
    auto ranking = engine::Json::Object();
    ranking.Set("start", Text(period));
    ranking.Set("order", std::move(order));
    ranking.Set("ranks", std::move(ranks));
    state.Set("ranking", std::move(ranking));
    // The week is marked even when nobody was paid, and saved together with the resources, so that
    // a later run in the same week does not pay again.
    state.Set("paidWeek", Text(week));
    SaveAccounts();
}

// The champion is the first entry of the last ranking, not whoever has the most points at this
// moment. Without a ranking, or with one that holds nobody, there is none.
std::optional<std::pair<std::int64_t, std::int64_t>> Rules::ArenaChampion()
{
    const engine::Json& state = m_accounts.Arena();
    const auto& order = state["ranking"]["order"].Items();
    if (order.empty()) {
        return std::nullopt;
    }
    const std::int64_t character = engine::TryParseLong(order[0].Text()).value_or(0);
    return std::pair{character, LongOf(state["records"][order[0].Text()], "account")};
}

// The account is compared too, because a record may still stand under a character's number from
// another account. A record whose "first" is 0 was made but never paid for a fight.
bool Rules::FoughtInArena(std::int64_t character, std::int64_t account)
{
    const engine::Json& record = m_accounts.Arena()["records"][Text(character)];
    return record.IsObject() && LongOf(record, "account") == account && LongOf(record, "first") != 0;
}

// ---- Records ----

engine::Json& Rules::ArenaRecord(std::int64_t character, std::int64_t account)
{
    // Finds or makes the record of a character. A record left by another account under the same
    // number is replaced whole, matches included, so its points do not pass to the new owner. The
    // reference returned holds only until the records gain another key.
    engine::Json& records = m_accounts.Arena().Member("records");
    const std::string key = Text(character);
    if (!records[key].IsObject() || LongOf(records[key], "account") != account) {
        records.Set(key, Row({{"account", Text(account)},
                              {"points", "0"},
                              {"win", "0"},
                              {"loss", "0"},
                              {"streak", "0"},
                              {"best", "0"},
                              {"broken", "0"},
                              {"lastLoss", "0"},
                              {"first", "0"}}));
        // The empty match list is added with the record, so callers can reach for "matches" on a
        // record from here without testing for it.
        records.Member(key).Set("matches", engine::Json::Object());
    }
    return records.Member(key);
}

void Rules::PrepareArenaRecord(const Account& account, const engine::Json& character,
                               const engine::Json& description)
{
    WithAllParts(m_accounts.Arena());
    // Sets up a record from a description. Keys the description lacks keep their value: one that
    // gives only 120 points leaves wins and losses at 0 on a new record, and the character is
    // ranked because the sum is above 0.
    engine::Json& record = ArenaRecord(LongOf(character, "Serial No"), account.serial);
    for (const char* key : {"points", "win", "loss", "streak", "best", "broken"}) {
        if (description.Contains(key)) {
            record.Set(key, Text(LongOf(description, key)));
        }
    }
    // A record with points or fights has fought: it is ranked.
    if (IntOf(record, "points") + IntOf(record, "win") + IntOf(record, "loss") > 0 &&
        LongOf(record, "first") == 0) {
        record.Set("first", Text(NowTicks()));
    }
    // A broken streak can be kept once, as after a real loss.
    if (IntOf(record, "broken") > 0) {
        // The serial comes from the same counter as real matches, so the made-up loss cannot share
        // its number with a later fight.
        const std::int64_t serial = LongOf(m_accounts.Arena(), "nextSerial", 1);
        m_accounts.Arena().Set("nextSerial", Text(serial + 1));
        // ArenaWinMaintain looks up the record by a match it holds, so a broken streak needs a
        // match to belong to. Marked as a paid bot fight, it is not dropped by LeaveArenaQueue;
        // marked as reported, it can be neither paid nor reported again.
        record.Member("matches").Set(Text(serial), Row({{"opponent", "0"},
                                                        {"opponentAccount", "0"},
                                                        {"bot", "1"},
                                                        {"fee", "1"},
                                                        {"paid", "1"},
                                                        {"reported", "1"},
                                                        {"outcome", "loss"}}));
        record.Set("lastLoss", Text(serial));
    }
    // The next ranking takes it in at once.
    m_accounts.Arena().Member("ranking").Set("start", "-1");
}

// ---- The game rooms' side ----

void Rules::SetInGameRoom(std::int64_t account, bool online)
{
    // ArenaMatch reads this set to pass over waiting players whose game room is not up. Telling it
    // twice that an account is online or gone changes nothing.
    const std::lock_guard lock(m_mutex);
    if (online) {
        m_inGameRoom.insert(account);
    } else {
        m_inGameRoom.erase(account);
    }
}

bool Rules::ArenaMatchStands(std::int64_t account, std::int64_t opponent, std::int32_t serial)
{
    const std::lock_guard lock(m_mutex);
    // The caller knows accounts but no character, so all records are searched for one of this
    // account that holds the serial against that opponent. A pairing that LeaveArenaQueue has
    // taken back is no longer found.
    for (const auto& [character, record] : m_accounts.Arena()["records"].Members()) {
        const engine::Json& match = record["matches"][Text(serial)];
        if (LongOf(record, "account") == account && match.IsObject() &&
            LongOf(match, "opponentAccount") == opponent) {
            return true;
        }
    }
    return false;
}

std::int64_t Rules::ClockTicks()
{
    const std::lock_guard lock(m_mutex);
    return NowTicks();
}

// ---- Shop tab 101 ----

std::int64_t Rules::ArenaOdinPrice() const
{
    // The price is read at each use, so the fee check, the payment and the shop row follow the
    // same formula row. Without that parameter it is 150.
    return static_cast<std::int64_t>(FormulaParam(kArenaFormulaRow, 0, 0, kDefaultOdinPrice));
}

std::vector<engine::Json> Rules::ArenaShopRows() const
{
    struct Entry {
        int priceType;
        std::int64_t price;
        int points, fame, potions;
    };
    // The odin entry is the premium one: it pays half as much again.
    const Entry entries[] = {{kKeyPrice, 1, 10, 20, 1}, {kOdinPrice, ArenaOdinPrice(), 15, 30, 2}};
    std::vector<engine::Json> rows;
    // The IDs follow the order of the two arrays: the key entry gets 101001 to 101003 and the odin
    // entry 101004 to 101006. Reordering entries or goods would move the IDs to other goods.
    int id = 101001;
    for (const auto& entry : entries) {
        const std::pair<int, int> goods[] = {
            {kArenaPointGoods, entry.points}, {kFameGoods, entry.fame}, {kPotionGoods, entry.potions}};
        for (const auto& [kind, count] : goods) {
            const char* name = kind == kArenaPointGoods ? "text_key_ui_arena_point"
                               : kind == kFameGoods     ? "text_key_resource_fame"
                                                        : "text_key_resource_hp_potion";
            const char* icon = kind == kArenaPointGoods ? "icon_trophy"
                               : kind == kFameGoods     ? "icon_resource_fame"
                                                        : "icon_resource_hp_potion";
            rows.push_back(Row({{"ID", Text(id++)},
                                {"TabIndex", Text(kArenaTabIndex)},
                                {"GoodsType", Text(kind)},
                                {"Name", name},
                                {"Icon", icon},
                                {"Count", Text(count)},
                                {"PriceType", Text(entry.priceType)},
                                {"PriceValue", Text(entry.price)},
                                {"Enable", "1"}}));
        }
    }
    return rows;
}

// Looks the count up in the shop's own rows, so what a fight pays cannot drift from what the tab
// shows. With the odin price type, arena points give 15 and fame 30; a pair that no row has gives
// 0.
int Rules::ArenaEntryCount(int priceType, int goods) const
{
    for (const auto& row : ArenaShopRows()) {
        if (IntOf(row, "PriceType") == priceType && IntOf(row, "GoodsType") == goods) {
            return IntOf(row, "Count");
        }
    }
    return 0;
}

// ---- Information ----

Reply Rules::ArenaInfo(const CallContext& context)
{
    Account* account = OnItsDevice(AccountOf(context, "lAccountNo"), context);
    const std::int64_t character = context.Long("lCharNo").value_or(0);
    // The character must belong to the account that the device proved, or one player could ask in
    // the name of another's character.
    if (account == nullptr || !HasCharacter(*account, character)) {
        return Reply(-1);
    }
    const engine::Json& state = m_accounts.Arena();
    const engine::Json& record = state["records"][Text(character)];
    const engine::Json& ranked = state["ranking"]["ranks"][Text(character)];
    const int points = IntOf(record, "points");
    const int league = arena::LeagueOf(points);
    const std::int64_t now = NowTicks();
    // Points, wins and streaks are the live record, while rank and reward grade come from the last
    // ranking. After a fight the two may therefore disagree until TurnArena runs again. The two
    // countdowns run to the next week and to the next ranking period.
    auto head = Row({{"League", Text(league)},
                     {"Point", Text(points)},
                     {"Rank", Text(IntOf(ranked, "rank"))},
                     {"Win", Text(IntOf(record, "win"))},
                     {"Loss", Text(IntOf(record, "loss"))},
                     {"Win CR", Text(IntOf(record, "streak"))},
                     {"Win MR", Text(IntOf(record, "best"))},
                     {"Reward Grade", Text(IntOf(ranked, "grade"))},
                     {"Reward Second", Text(Seconds(arena::WeekStart(now) + arena::kWeekTicks - now))},
                     {"Rank Second", Text(Seconds(arena::RankingStart(now) + arena::kRankingTicks - now))}});
    // The league list is the one the caller was ranked in, so that the rank shown beside
    // it stands in it until the next ranking, however the points have moved since; an
    // unranked caller sees the list of its league.
    const int listLeague = ranked.IsObject() ? IntOf(ranked, "league") : league;
    std::vector<engine::Json> leagueRows;
    std::vector<engine::Json> allRows;
    // The order is already by place, so both lists come out sorted and simply stop growing at
    // kListSize. The loop goes on after the overall list is full, because members of the caller's
    // league may stand further down.
    for (const auto& serial : state["ranking"]["order"].Items()) {
        const engine::Json& entry = state["ranking"]["ranks"][serial.Text()];
        const Account* owner = m_accounts.FindSerial(LongOf(state["records"][serial.Text()], "account"));
        // An account can have gone since the ranking was made. Its place is skipped, not closed
        // up, so the ranks shown may have a gap.
        if (owner == nullptr) {
            continue;
        }
        auto row = Row({{"Account No", Text(owner->serial)},
                        {"NickName", owner->nickname},
                        {"Char No", serial.Text()},
                        {"GameDB", Text(owner->GameDb())},
                        {"Point", entry["points"].Text()},
                        {"Win", entry["win"].Text()},
                        {"Loss", entry["loss"].Text()}});
        // The same row serves both lists with a different rank. It must be copied here, before the
        // league rank overwrites it below: a character seventh overall and second in its league
        // appears as 7 in one list and 2 in the other.
        if (allRows.size() < static_cast<std::size_t>(arena::kListSize)) {
            row.Set("Rank", entry["rank"].Text());
            allRows.push_back(row);
        }
        if (IntOf(entry, "league") == listLeague &&
            leagueRows.size() < static_cast<std::size_t>(arena::kListSize)) {
            row.Set("Rank", entry["leagueRank"].Text());
            leagueRows.push_back(std::move(row));
        }
    }
    return std::move(Reply().Table({head}).Table(leagueRows).Table(allRows));
}

Reply Rules::ArenaCharacterBase(const CallContext& context)
{
    const std::int64_t serial = context.Long("lCharNo").value_or(0);
    Account* owner =
        m_accounts.FindIf([&](const Account& candidate) { return HasCharacter(candidate, serial); });
    // A character that nobody owns and a caller whom PlayerOnToken does not accept for the owner
    // get the same empty table, so the answer does not tell which it was.
    if (owner == nullptr || PlayerOnToken(context, owner->serial) == nullptr) {
        return std::move(Reply().Table({}));
    }
    const engine::Json& character = *CharacterBySerial(*owner, serial);
    return std::move(Reply().Table({Row({{"Account No", Text(owner->serial)},
                                         {"Char No", Text(serial)},
                                         {"Exp", character["EXP"].Text()},
                                         {"Class ID", character["Class ID"].Text()}})}));
}

Reply Rules::ArenaPowerInfo(const CallContext& context)
{
    const std::int64_t serial = context.Long("lCharNo").value_or(0);
    Account* owner =
        m_accounts.FindIf([&](const Account& candidate) { return HasCharacter(candidate, serial); });
    Reply reply;
    if (owner == nullptr || PlayerOnToken(context, owner->serial) == nullptr) {
        // The refusal still carries five tables, all of them empty, rather than an error code.
        for (int table = 0; table < 5; ++table) {
            reply.Table({});
        }
        return reply;
    }
    const engine::Json& character = *CharacterBySerial(*owner, serial);
    auto tables = CharacterTables(*owner, character);
    // The viewer refuses a character without skills: without a learned one, the first
    // skill the character holds, at its levels (0 when it holds none).
    if (tables[2].empty()) {
        const auto held = RowsOfSlot(*owner, kSkillTable, IntOf(character, "Slot Index", 3));
        auto row = Row({{"SKILL ID", held.empty() ? "0" : (*held.front())["Skill ID"].Text()}});
        for (int level = 0; level < 3; ++level) {
            const std::string stat = "StatLevel" + std::to_string(level);
            // The level is copied only if the held row has that column, and is "0" otherwise, so
            // the made-up skill row has all three level columns in either case.
            row.Set("SKILL LEVEL " + std::to_string(level),
                    !held.empty() && held.front()->Contains(stat) ? (*held.front())[stat].Text() : "0");
        }
        tables[2].push_back(std::move(row));
    }
    for (const auto& table : tables) {
        reply.Table(table);
    }
    return reply;
}

// ---- Matching ----

void Rules::LeaveArenaQueue(std::int64_t character)
{
    // Takes the character out of everything it has not yet paid for: its place in the queue, its
    // open pairings and bots on offer. Paid matches stay, so they can still be reported. It does
    // not save; the callers do that once their own changes are made.
    engine::Json& state = m_accounts.Arena();
    engine::Json& queue = state.Member("queue");
    std::erase_if(queue.Items(),
                  [&](const engine::Json& entry) { return LongOf(entry, "char") == character; });
    engine::Json& records = state.Member("records");
    if (!records[Text(character)].IsObject()) {
        return;
    }
    engine::Json& matches = records.Member(Text(character)).Member("matches");
    // The serials are collected first and removed after the loop, since removing from the match
    // list while walking through it would upset the walk.
    std::vector<std::string> dropped;
    for (const auto& [serial, match] : matches.Members()) {
        // A bot the character was offered and did not pay for goes as well.
        const bool unpaidBot = IntOf(match, "bot") == 1 && IntOf(match, "paid") == 0;
        if (IsOpenPairing(match) || unpaidBot) {
            dropped.push_back(serial);
            // Both sides of a pairing hold it under the same serial, so the opponent's copy goes
            // too and nobody is left with a match against someone who has left. A bot's character
            // has no copy of the match, hence the test.
            if (records[match["opponent"].Text()].IsObject() && IntOf(match, "bot") == 0) {
                records.Member(match["opponent"].Text()).Member("matches").Remove(serial);
            }
        }
    }
    for (const auto& serial : dropped) {
        matches.Remove(serial);
    }
}

std::pair<std::int64_t, std::int32_t> Rules::ArenaMatch(Account& account, const engine::Json& character)
{
    const std::int64_t own = LongOf(character, "Serial No");
    // Every call starts afresh. Without this, a player who asks repeatedly would stand in the
    // queue several times or gather open pairings. It also means that asking again puts the caller
    // at the end of the queue with a new time.
    LeaveArenaQueue(own);
    engine::Json& state = m_accounts.Arena();
    engine::Json& queue = state.Member("queue");
    auto& waiting = queue.Items();
    // The first fitting entry wins, which is the one that has stood longest since its last call.
    // It must be of another account in the same world, with its game room up and its character
    // still there. Entries that do not fit stay in the queue for others.
    const auto other = std::find_if(waiting.begin(), waiting.end(), [&](const engine::Json& entry) {
        const Account* owner = m_accounts.FindSerial(LongOf(entry, "account"));
        return owner != nullptr && owner != &account && owner->world == account.world &&
               m_inGameRoom.contains(owner->serial) && HasCharacter(*owner, LongOf(entry, "char"));
    });
    if (other == waiting.end()) {
        queue.Add(Row({{"account", Text(account.serial)}, {"char", Text(own)}, {"since", Text(NowTicks())}}));
        SaveAccounts();
        // A target of 0 tells the caller that it is now waiting itself.
        return {0, 0};
    }
    // Account and character are read out before the erase, which makes the iterator invalid.
    const std::int64_t otherAccount = LongOf(*other, "account");
    const std::int64_t otherCharacter = LongOf(*other, "char");
    waiting.erase(other);
    const auto serial = static_cast<std::int32_t>(LongOf(state, "nextSerial", 1));
    state.Set("nextSerial", Text(serial + 1));
    auto pairing = [](std::int64_t opponent, std::int64_t opponentAccount, bool targeted) {
        return Row({{"opponent", Text(opponent)},
                    {"opponentAccount", Text(opponentAccount)},
                    {"bot", "0"},
                    {"targeted", targeted ? "1" : "0"},
                    {"fee", "-1"},
                    {"paid", "0"},
                    {"reported", "0"},
                    {"outcome", ""}});
    };
    // Each record is fetched and written in a single statement, because the second ArenaRecord may
    // add a record and so spoil a reference kept from the first.
    ArenaRecord(own, account.serial)
        .Member("matches")
        .Set(Text(serial), pairing(otherCharacter, otherAccount, false));
    // The player who waited is the targeted side. ArenaBot looks for this mark, so that a waiting
    // player who gives up and asks for a bot is handed the pairing instead.
    ArenaRecord(otherCharacter, otherAccount)
        .Member("matches")
        .Set(Text(serial), pairing(own, account.serial, true));
    SaveAccounts();
    return {otherAccount, serial};
}

Reply Rules::ArenaCheckFee(const CallContext& context)
{
    Account* account = OnItsDevice(AccountOf(context), context);
    const engine::Json* character =
        account != nullptr ? SelectedCharacter(*account, context, "lCharNo") : nullptr;
    if (character == nullptr) {
        return Reply(-1);
    }
    // The check spends nothing: the payment does, once an opponent is fixed.
    const int fee = static_cast<int>(context.Long("btFeeType").value_or(-1));
    // The fee is checked before the matching, so a player who cannot pay neither enters the queue
    // nor takes an opponent out of it.
    if (fee == arena::kKeyFee && ResourceCount(*account, kArenaKey) < 1) {
        return std::move(Reply().ResultRow(kNoKey));
    }
    if (fee == arena::kOdinFee && ResourceCount(*account, kOdin) < ArenaOdinPrice()) {
        return std::move(Reply().ResultRow(kOdinShort));
    }
    if (fee != arena::kKeyFee && fee != arena::kOdinFee) {
        return std::move(Reply().ResultRow(kRefused));
    }
    const auto [target, serial] = ArenaMatch(*account, *character);
    Reply reply;
    reply.ResultRow(0);
    reply.Table({Row({{"Target No", Text(target)}, {"Serial No", Text(serial)}})});
    return reply;
}

Reply Rules::ArenaWaiting(const CallContext& context)
{
    Account* account = OnItsDevice(AccountOf(context), context);
    const engine::Json* character =
        account != nullptr ? SelectedCharacter(*account, context, "lCharNo") : nullptr;
    if (character == nullptr) {
        return Reply(-1);
    }
    // Asks again for an opponent without looking at the fee, which ArenaCheckFee did on entry and
    // ArenaPayment will settle.
    const auto [target, serial] = ArenaMatch(*account, *character);
    return std::move(
        Reply().Table({Row({{"Result", "0"}, {"Target No", Text(target)}, {"Serial No", Text(serial)}})}));
}

Reply Rules::ArenaCancel(const CallContext& context)
{
    Account* account = OnItsDevice(AccountOf(context), context);
    const engine::Json* character = account != nullptr ? SelectedOf(*account) : nullptr;
    if (character == nullptr) {
        return Reply(-1);
    }
    // The request's character number is not read here: the account's selected character is the one
    // that leaves. Leaving without having queued is answered with 0 as well.
    LeaveArenaQueue(LongOf(*character, "Serial No"));
    SaveAccounts();
    return std::move(Reply().ResultRow(0));
}

Reply Rules::ArenaBot(const CallContext& context)
{
    Account* account = OnItsDevice(AccountOf(context), context);
    const engine::Json* character =
        account != nullptr ? SelectedCharacter(*account, context, "lCharNo") : nullptr;
    if (character == nullptr) {
        return Reply(-1);
    }
    const std::int64_t own = LongOf(*character, "Serial No");
    const engine::Json& record = ArenaRecord(own, account->serial);
    // A player who was paired with this one while it waited comes first.
    for (const auto& [serial, match] : record["matches"].Members()) {
        const Account* pairer = m_accounts.FindSerial(LongOf(match, "opponentAccount"));
        if (IsOpenPairing(match) && IntOf(match, "targeted") == 1 && pairer != nullptr) {
            return std::move(Reply().Table({Row({{"Target No", Text(pairer->serial)},
                                                 {"Serial No", serial},
                                                 {"NickName", pairer->nickname}})}));
        }
    }
    LeaveArenaQueue(own);
    // Else another account's character of the nearest points fights as a bot.
    const engine::Json& records = m_accounts.Arena()["records"];
    const int points = IntOf(record, "points");
    Account* botOwner = nullptr;
    const engine::Json* bot = nullptr;
    // Starting at the largest int lets the first usable character win whatever its distance. The
    // comparison is strict, so the first found keeps a tie: for a caller with 100 points,
    // characters with 130, 80 and 120 give 30, 20, 20 and the one with 80 is taken.
    int nearest = std::numeric_limits<int>::max();
    for (Account* other : m_accounts.All()) {
        if (other == account || other->world != account->world) {
            continue;
        }
        for (const auto& candidate : other->TableOf(kCharacterTable).Items()) {
            const int distance = std::abs(IntOf(records[candidate["Serial No"].Text()], "points") - points);
            if (LongOf(candidate, "Class ID") > 0 && distance < nearest) {
                nearest = distance;
                botOwner = other;
                bot = &candidate;
            }
        }
    }
    if (bot == nullptr) {
        SaveAccounts();
        // Both numbers at 0 mean that no other character in this world could serve. A bot has
        // target 0 as well, but a serial above 0.
        return std::move(Reply().Table({Row({{"Target No", "0"}, {"Serial No", "0"}})}));
    }
    engine::Json& state = m_accounts.Arena();
    const std::int64_t serial = LongOf(state, "nextSerial", 1);
    state.Set("nextSerial", Text(serial + 1));
    // The bot match is written to the caller's record only; the character's owner neither fights
    // nor gains or loses by it.
    ArenaRecord(own, account->serial)
        .Member("matches")
        .Set(Text(serial), Row({{"opponent", (*bot)["Serial No"].Text()},
                                {"opponentAccount", Text(botOwner->serial)},
                                {"bot", "1"},
                                {"fee", "-1"},
                                {"paid", "0"},
                                {"reported", "0"},
                                {"outcome", ""}}));
    SaveAccounts();
    Reply reply;
    reply.Table({Row({{"Target No", "0"}, {"Serial No", Text(serial)}, {"NickName", botOwner->nickname}})});
    // A copy: reading the owner's tables may move its rows.
    const engine::Json botCharacter = *bot;
    for (const auto& table : CharacterTables(*botOwner, botCharacter)) {
        reply.Table(table);
    }
    return reply;
}

// ---- Payment and result ----

Reply Rules::ArenaPayment(const CallContext& context)
{
    Account* account = OnItsDevice(AccountOf(context), context);
    const engine::Json* character =
        account != nullptr ? SelectedCharacter(*account, context, "lCharNo") : nullptr;
    if (character == nullptr) {
        return Reply(-1);
    }
    engine::Json& record = ArenaRecord(LongOf(*character, "Serial No"), account->serial);
    const std::string serial = Text(context.Long("iSerialNo").value_or(0));
    const engine::Json& paying = record["matches"][serial];
    // The match must stand in the record of the caller's own character. A serial never given out,
    // one taken back and one already reported all get the same refusal.
    if (!paying.IsObject() || IntOf(paying, "reported") != 0) {
        return std::move(Reply().ResultRow(kNotYourMatch));
    }
    // A payment sent again after its answer was lost is answered as done, spending
    // nothing twice, until the match is reported.
    if (IntOf(paying, "paid") != 0) {
        Reply again;
        again.ResultRow(0);
        again.Table(ResourceRows(*account));
        return again;
    }
    const int fee = static_cast<int>(context.Long("btPayType").value_or(-1));
    const bool tutorial = context.Long("btTutorial").value_or(0) == 1;
    const std::string now = NowText();
    if (tutorial) {
        // The tutorial's fight is free, and only the first one is a tutorial.
        if (LongOf(record, "first") != 0) {
            // A fight paid for, with a fee or as the tutorial, sets "first" below. A second claim
            // of the tutorial is therefore refused and cannot be used to fight for free.
            return std::move(Reply().ResultRow(kNotYourMatch));
        }
    } else if (fee == arena::kKeyFee) {
        // Spending comes before any mark on the match, so a player short of the fee leaves the
        // match unpaid and may try again with the other fee.
        if (!Spend(*account, kArenaKey, 1, now)) {
            return std::move(Reply().ResultRow(kNoKey));
        }
    } else if (fee == arena::kOdinFee) {
        if (!Spend(*account, kOdin, ArenaOdinPrice(), now)) {
            return std::move(Reply().ResultRow(kOdinShort));
        }
    } else {
        return std::move(Reply().ResultRow(kNotYourMatch));
    }
    engine::Json& match = record.Member("matches").Member(serial);
    match.Set("paid", "1");
    // The free tutorial is recorded as a key fight, so that its result pays by the key entry, with
    // 10 arena points as the base count.
    match.Set("fee", Text(tutorial ? arena::kKeyFee : fee));
    // From here on the character counts as having fought: TurnArena ranks it and FoughtInArena
    // answers yes, even if no result is ever reported.
    if (LongOf(record, "first") == 0) {
        record.Set("first", Text(NowTicks()));
    }
    auto& queue = m_accounts.Arena().Member("queue").Items();
    // A character with a paid match must not be found by ArenaMatch as somebody else's opponent.
    std::erase_if(queue, [&](const engine::Json& entry) {
        return LongOf(entry, "char") == LongOf(*character, "Serial No");
    });
    SaveAccounts();
    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(*account));
    return reply;
}

// Books one side of a match: streak, points, fame and potions, then the outcome and the answer
// row. It adds on each call and does not test whether the match was settled before, so the caller
// must check that the outcome is still empty.
engine::Json Rules::SettleArenaMatch(engine::Json& record, const std::string& serial, bool win)
{
    engine::Json& match = record.Member("matches").Member(serial);
    const int priceType = PriceTypeOfFee(IntOf(match, "fee", arena::kKeyFee));
    int streak = IntOf(record, "streak");
    int winCount = 0;
    if (win) {
        ++streak;
        // The count shown is the streak that this fight reached or ended. After three wins in a
        // row, a fourth shows 4, while a loss shows 3, stores 3 as broken and sets the streak to
        // 0.
        winCount = streak;
        record.Set("win", Text(IntOf(record, "win") + 1));
        record.Set("best", Text(std::max(IntOf(record, "best"), streak)));
        // A win ends the chance to keep an earlier streak: with lastLoss at 0, ArenaWinMaintain no
        // longer accepts the lost match.
        record.Set("broken", "0");
        record.Set("lastLoss", "0");
    } else {
        winCount = streak;
        record.Set("loss", Text(IntOf(record, "loss") + 1));
        record.Set("broken", Text(streak));
        record.Set("lastLoss", serial);
        streak = 0;
    }
    record.Set("streak", Text(streak));
    const int count = ArenaEntryCount(priceType, kArenaPointGoods);
    // The same formula runs twice, once with a streak of 1 and once with the real one, so the
    // window can show the plain gain beside the total. The record gets only the total.
    const int base = arena::PointsGained(count, win, 1);
    const int gained = arena::PointsGained(count, win, streak);
    const int points = IntOf(record, "points") + gained;
    record.Set("points", Text(points));
    // If the account is gone, the record is still settled and just the fame and potions are left
    // out.
    if (Account* owner = m_accounts.FindSerial(LongOf(record, "account"))) {
        const std::string now = NowText();
        const int fame = arena::RewardGained(ArenaEntryCount(priceType, kFameGoods), win);
        const int potions = arena::RewardGained(ArenaEntryCount(priceType, kPotionGoods), win);
        SetResource(*owner, kFame, ResourceCount(*owner, kFame) + fame, now);
        SetResource(*owner, kPotion, ResourceCount(*owner, kPotion) + potions, now);
    }
    match.Set("outcome", win ? "win" : "loss");
    auto reply = Row({{"Result", "0"},
                      {"League", Text(arena::LeagueOf(points))},
                      {"Win Count", Text(winCount)},
                      {"Gain Point", Text(base)},
                      {"Gain Total", Text(gained)},
                      {"Point", Text(points)},
                      {"Result Win", win ? "1" : "0"}});
    // The row is kept with the match, because the other side's report may settle this one first.
    // Its own report then gets this row instead of being booked again.
    match.Set("reply", reply);
    return reply;
}

Reply Rules::ArenaResult(const CallContext& context)
{
    Account* account = OnItsDevice(AccountOf(context), context);
    const engine::Json* character =
        account != nullptr ? SelectedCharacter(*account, context, "lCharNo") : nullptr;
    if (character == nullptr) {
        return Reply(-1);
    }
    engine::Json& records = m_accounts.Arena().Member("records");
    const std::string own = (*character)["Serial No"].Text();
    const std::string serial = Text(context.Long("iArenaSerialNo").value_or(0));
    // Only a paid match not yet reported by this side is taken. Sending the same result twice is
    // refused and books nothing more.
    if (!records[own]["matches"][serial].IsObject() || IntOf(records[own]["matches"][serial], "paid") != 1 ||
        IntOf(records[own]["matches"][serial], "reported") != 0) {
        return std::move(Reply().ResultRow(kRefused));
    }
    engine::Json& record = records.Member(own);
    engine::Json& match = record.Member("matches").Member(serial);
    match.Set("reported", "1");
    const bool win = context.Long("btWin").value_or(0) != 0;
    engine::Json row;
    // Whoever reports first decides. If A reports a win, B's side is settled as a loss at once;
    // when B then reports, its btWin is not used and B gets the loss row stored for it.
    if (!match["outcome"].Text().empty()) {
        // The other side's report came first and fixed this side too.
        row = match["reply"];
    } else {
        row = SettleArenaMatch(record, serial, win);
        const std::string opponent = match["opponent"].Text();
        // The other side is fixed with it; one that never paid did not fight.
        const engine::Json& other = records[opponent]["matches"][serial];
        if (IntOf(match, "bot") == 0 && other.IsObject() && IntOf(other, "paid") == 1) {
            SettleArenaMatch(records.Member(opponent), serial, !win);
        } else if (IntOf(match, "bot") == 0 && other.IsObject()) {
            records.Member(opponent).Member("matches").Remove(serial);
        }
    }
    SaveAccounts();
    Reply reply;
    reply.Table({row});
    reply.Table(ResourceRows(*account));
    return reply;
}

// ---- The result window's and the panel's extras ----

Reply Rules::ArenaWinMaintain(const CallContext& context)
{
    Account* account = OnItsDevice(AccountOf(context), context);
    if (account == nullptr) {
        return Reply(-1);
    }
    const std::string serial = Text(context.Long("iSerialNo").value_or(0));
    engine::Json* record = nullptr;
    // The request names a match but no character, so the account's own records are searched for
    // the one that holds the serial.
    for (auto& [character, candidate] : m_accounts.Arena().Member("records").Members()) {
        if (LongOf(candidate, "account") == account->serial && candidate["matches"].Contains(serial)) {
            record = &candidate;
        }
    }
    // Only the streak the last loss broke, of two wins or more, and only once.
    if (record == nullptr || context.Long("lZiro").value_or(0) != kExtraOdin ||
        (*record)["lastLoss"].Text() != serial || IntOf(*record, "broken") < kMaintainStreak ||
        IntOf((*record)["matches"][serial], "maintained") != 0) {
        return std::move(Reply().ResultRow(kRefused));
    }
    if (!Spend(*account, kOdin, kExtraOdin, NowText())) {
        return std::move(Reply().ResultRow(kOdinShort));
    }
    // Only the streak comes back; the loss, the points and the goods stay as booked. A broken
    // streak of 5 is 5 again, and the next win makes it 6. The broken value stays in the record,
    // so the mark below is what stops a second use.
    record->Set("streak", (*record)["broken"].Text());
    record->Member("matches").Member(serial).Set("maintained", "1");
    SaveAccounts();
    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(*account));
    return reply;
}

Reply Rules::BotRevival(const CallContext& context)
{
    Account* account = OnItsDevice(AccountOf(context), context);
    if (account == nullptr) {
        return Reply(-1);
    }
    // The stated price is only compared; the amount spent is the constant. Too little odin is
    // answered with -10 here, where the other odin refusals give -18.
    if (context.Long("lZiro").value_or(0) != kExtraOdin) {
        return std::move(Reply().ResultRow(kRefused));
    }
    if (!Spend(*account, kOdin, kExtraOdin, NowText())) {
        return std::move(Reply().ResultRow(kRevivalOdinShort));
    }
    SaveAccounts();
    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(*account, {kOdin}));
    return reply;
}

} // namespace devserver
