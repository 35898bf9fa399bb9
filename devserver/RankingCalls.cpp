// Rankings, the arena champion and the hall of honor. At each full hour of the
// server clock every account's characters and worn items are ranked once; the first
// character overall is the champion until a later hour's first differs, and the
// champions' reigns make the hall of honor.

#include <algorithm>
#include <limits>
#include <map>

#include "devserver/Arena.h"
#include "devserver/Ledger.h"
#include "devserver/Rules.h"
#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"
#include "engine/core/Sort.h"

namespace devserver {
namespace {

constexpr int kPageSize = 20;
constexpr int kHallSize = 50;
constexpr int kClasses = 3;
constexpr int kParts = 10;
constexpr int kCharacterTable = 3;
constexpr int kItemTable = 4;
// Engine ticks, the same unit NowTicks gives, so clock values divide by these without conversion.
constexpr std::int64_t kHour = engine::TimeSpan::TicksPerHour;
constexpr std::int64_t kSecond = engine::TimeSpan::TicksPerSecond;

enum HallCategory : int { kAccumulate = 0, kDuration = 1 };

std::string Text(std::int64_t value)
{
    return engine::ToText(value);
}

// The entries of one page of a ranked list, with their ranks.
template <class Make>
std::vector<engine::Json> Page(const std::vector<const engine::Json*>& ranked, int page, Make make)
{
    std::vector<engine::Json> rows;
    // Pages count from 0: page 2 starts at index 40, and its first row carries rank 41. A page
    // past the end of the list gives no rows.
    const std::size_t first = static_cast<std::size_t>(page) * kPageSize;
    for (std::size_t i = first; i < ranked.size() && i < first + kPageSize; ++i) {
        rows.push_back(make(*ranked[i], static_cast<int>(i + 1)));
    }
    return rows;
}

// Ranks count from 1, so 0 is free to mean "not in the list". A value of 0 is never looked up: it
// stands for "no item" in RankEquipment, and a row whose number reads as 0 must not match it.
int RankOf(const std::vector<const engine::Json*>& ranked, const std::string& key, std::int64_t value)
{
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        if (value != 0 && LongOf(*ranked[i], key) == value) {
            return static_cast<int>(i + 1);
        }
    }
    return 0;
}

// One champion's reigns folded together, in whole seconds; LoadHallOfHonor ranks by either summed
// or longest.
struct Reign {
    std::int64_t character = 0;
    std::int64_t account = 0;
    std::int64_t summed = 0;
    std::int64_t longest = 0;
};

} // namespace

// Rounds up to whole seconds, so the countdown never shows 0: half a second before the hour gives
// 1, and exactly on the hour gives the full 3600.
int Rules::SecondsToNextHour() const
{
    const std::int64_t now = NowTicks();
    return static_cast<int>((kHour - now % kHour + kSecond - 1) / kSecond);
}

// Takes the hourly snapshot that the ranking calls read. Run calls this before handling a world's
// call, so the first such call of an hour pays for the ranking and later ones return at the hour
// check. Experience or gear changed within the hour shows up in the next snapshot.
void Rules::RefreshRankings()
{
    const std::int64_t now = NowTicks();
    const std::int64_t hour = now - now % kHour;
    engine::Json& rankings = m_accounts.Rankings();
    // Compared for equality, not for "later than", so a clock set back to an earlier hour also
    // makes a new snapshot. A tree without "hour" has not been ranked yet.
    if (rankings.Contains("hour") && LongOf(rankings, "hour") == hour) {
        return;
    }
    auto characters = engine::Json::Array();
    auto items = engine::Json::Array();
    for (Account* account : m_accounts.All()) {
        for (const auto& character : account->TableOf(kCharacterTable).Items()) {
            // Values are kept as texts, ready to go into reply rows. The same entry is the base of
            // the item rows below, which is how a ranked item carries its wearer's nickname and
            // class.
            auto entry = Row({{"account", Text(account->serial)},
                              {"char", character["Serial No"].Text()},
                              {"nickname", account->nickname},
                              {"class", character["Class ID"].Text()},
                              {"exp", character["EXP"].Text()},
                              {"gameDb", Text(account->GameDb())}});
            // The item's flag for the set the character is using: with "Gear SET" 1 the key is
            // "Gear SET1". An item that is flagged just for another set does not count as worn.
            const std::string gearSet = "Gear SET" + character["Gear SET"].Text();
            // The fallback 3 lies outside the character slots 0 to 2, so a row without a slot
            // index does not borrow slot 0's items.
            for (const auto* item : RowsOfSlot(*account, kItemTable, IntOf(character, "Slot Index", 3))) {
                const auto& itemRow = m_charts.Row("JQ_ITEM_CHART", IntOf(*item, "Item ID"));
                if (IntOf(*item, gearSet) != 1 || itemRow.IsEmpty()) {
                    continue;
                }
                // A copy, because entry is still needed for the next item and is moved into the
                // character list after this loop.
                auto ranked = entry;
                ranked.Set("part", Charts::Text(itemRow, "btEquipPartID"));
                ranked.Set("core", Text(ItemCoreLevel(*item, itemRow)));
                for (const char* key : {"GUID", "Item ID", "Grade", "Upgrade", "Reinforce"}) {
                    ranked.Set(key, (*item)[key].Text());
                }
                items.Add(std::move(ranked));
            }
            characters.Add(std::move(entry));
        }
    }
    // Highest experience first. Equal experience goes to the lower character number, so the order
    // does not hang on how the accounts are walked: at 500 each, character 7 stands before
    // character 9.
    engine::StableSort(characters.Items(), [](const auto& one, const auto& other) {
        const std::int64_t a = LongOf(one, "exp");
        const std::int64_t b = LongOf(other, "exp");
        return a != b ? a > b : LongOf(one, "char") < LongOf(other, "char");
    });
    // Highest core level first, with the lower item GUID ahead on a tie.
    engine::StableSort(items.Items(), [](const auto& one, const auto& other) {
        const std::int64_t a = LongOf(one, "core");
        const std::int64_t b = LongOf(other, "core");
        return a != b ? a > b : LongOf(one, "GUID") < LongOf(other, "GUID");
    });
    // The first character at this hour reigns from this hour; the former champion's
    // reign ends here.
    auto reigns = rankings["reigns"].IsArray() ? rankings["reigns"] : engine::Json::Array();
    engine::Json* open = nullptr;
    for (auto& reign : reigns.Items()) {
        // An "end" of 0 marks the reign still running. The pointer reaches into reigns, so it must
        // not be used after a row has been added there.
        if (LongOf(reign, "end") == 0) {
            open = &reign;
        }
    }
    // The arena's first of all is the champion; until the arena ranks somebody who has
    // fought there, nobody reigns.
    const auto arenaChampion = ArenaChampion();
    // Without an arena champion this is 0, which differs from a sitting champion's number, so an
    // open reign is closed then too and no new one starts.
    const std::int64_t champion = arenaChampion ? arenaChampion->first : 0;
    const std::string championAccount = arenaChampion ? Text(arenaChampion->second) : "0";
    if (open != nullptr && LongOf(*open, "char") != champion) {
        // With the clock set back, the hour can lie before the reign's start. The reign then ends
        // where it began and counts nothing, instead of having a negative length.
        open->Set("end", Text(std::max(hour, LongOf(*open, "start"))));
        open = nullptr;
    }
    // Reached with open still set when the champion is unchanged, and then the running reign goes
    // on. Otherwise the new reign starts at the same hour that closed the old one, leaving no gap
    // between them.
    if (open == nullptr && champion != 0) {
        reigns.Add(Row(
            {{"char", Text(champion)}, {"account", championAccount}, {"start", Text(hour)}, {"end", "0"}}));
    }
    // Built anew from an empty object, so nothing of the last hour's snapshot stays except the
    // reigns carried over.
    rankings = engine::Json::Object();
    rankings.Set("hour", Text(hour));
    rankings.Set("characters", std::move(characters));
    rankings.Set("items", std::move(items));
    rankings.Set("reigns", std::move(reigns));
    SaveAccounts();
}

// Answers with three tables: the asking character's own place, one page of the list, and the
// seconds until the next snapshot. The places come from the hourly snapshot, so they hold still
// while a player turns pages.
Reply Rules::RankCharacters(const CallContext& context)
{
    const std::int64_t serial = context.Long("lCharNo").value_or(0);
    // The account is found through its character, then held to the call's world and TOKEN. A call
    // without TOKEN fails here, since an absent parameter reads as empty text and GameDbToken
    // never gives that.
    Account* owner =
        m_accounts.FindIf([&](const Account& candidate) { return HasCharacter(candidate, serial); });
    // 0 asks for the classes together, 1 to 3 for one class.
    const auto type = context.Long("btType");
    const auto page = context.Long("iPage");
    if (owner == nullptr || owner->world != context.world ||
        context.Text("TOKEN") != GameDbToken(owner->GameDb()) || !type || *type < 0 || *type > kClasses ||
        !page || *page < 0) {
        return Reply(-1);
    }
    std::vector<const engine::Json*> ranked;
    // The snapshot is already sorted, so filtering keeps the order and places count within the
    // chosen class. The pointers hold while the snapshot stands, which it does for the length of
    // the call under Run's lock.
    for (const auto& entry : m_accounts.Rankings()["characters"].Items()) {
        if (*type == 0 || LongOf(entry, "class") == *type) {
            ranked.push_back(&entry);
        }
    }
    // A character third overall but first of its class gets 3 for type 0 and 1 for its own class.
    const int rank = RankOf(ranked, "char", serial);
    auto own = engine::Json::Object();
    // Rank 0 leaves own without fields, so the first table still has its one row. A character made
    // since the last snapshot is such a case.
    if (rank > 0) {
        own = Row({{"iRank", Text(rank)},
                   {"btClassID", (*ranked[rank - 1])["class"].Text()},
                   {"lEXP", (*ranked[rank - 1])["exp"].Text()}});
    }
    const auto rows = Page(ranked, static_cast<int>(*page), [](const engine::Json& entry, int place) {
        return Row({{"iRank", Text(place)},
                    {"strNickName", entry["nickname"].Text()},
                    {"btClassID", entry["class"].Text()},
                    {"lEXP", entry["exp"].Text()},
                    {"lCharNo", entry["char"].Text()},
                    {"btGameDB", entry["gameDb"].Text()}});
    });
    return std::move(Reply().Table({own}).Table(rows).Table({Row({{"iSecond", Text(SecondsToNextHour())}})}));
}

// Works as RankCharacters does, but over worn items of one equipment part, ordered by core level.
// The first table holds just the rank of the item the caller names.
Reply Rules::RankEquipment(const CallContext& context)
{
    const std::int64_t serial = context.Long("lCharNo").value_or(0);
    Account* owner =
        m_accounts.FindIf([&](const Account& candidate) { return HasCharacter(candidate, serial); });
    const auto part = context.Long("btType");
    const auto page = context.Long("iPage");
    // A missing number becomes -1 and is refused, while a given 0 is accepted and means that no
    // item of one's own is asked about. Another number must be an item of the owner.
    const std::int64_t itemNo = context.Long("lItemNo").value_or(-1);
    if (owner == nullptr || owner->world != context.world ||
        context.Text("TOKEN") != GameDbToken(owner->GameDb()) || !part || *part < 0 || *part >= kParts ||
        !page || *page < 0 || itemNo < 0 || (itemNo != 0 && FindItem(*owner, itemNo) == nullptr)) {
        return Reply(-1);
    }
    std::vector<const engine::Json*> ranked;
    for (const auto& entry : m_accounts.Rankings()["items"].Items()) {
        if (LongOf(entry, "part") == *part) {
            ranked.push_back(&entry);
        }
    }
    const auto rows = Page(ranked, static_cast<int>(*page), [](const engine::Json& entry, int place) {
        // The client takes "btTranscend" for the item's reinforce level.
        return Row({{"iRank", Text(place)},
                    {"strNickName", entry["nickname"].Text()},
                    {"btClassID", entry["class"].Text()},
                    {"lEXP", entry["exp"].Text()},
                    {"btGameDB", entry["gameDb"].Text()},
                    {"iItemID", entry["Item ID"].Text()},
                    {"btGrade", entry["Grade"].Text()},
                    {"btLevel", entry["Upgrade"].Text()},
                    {"lItemNo", entry["GUID"].Text()},
                    {"btTranscend", entry["Reinforce"].Text()}});
    });
    // The rank is 0 for an item owned but not in the snapshot under this part, for example one put
    // on after the hour turned.
    return std::move(Reply()
                         .Table({Row({{"iRank", Text(RankOf(ranked, "GUID", itemNo))}})})
                         .Table(rows)
                         .Table({Row({{"iSecond", Text(SecondsToNextHour())}})}));
}

// Reads the item's present row, not the hourly copy, so upgrades made since the snapshot show. An
// item nobody holds gives an empty table with result 0; result -1 is kept for a bad token or
// number.
Reply Rules::ItemInfo(const CallContext& context)
{
    const auto database = TokenDatabase(context);
    const std::int64_t guid = context.Long("lItemNo").value_or(0);
    if (!database || guid < 1) {
        return Reply(-1);
    }
    for (Account* account : m_accounts.All()) {
        // The search stays within the caller's world and the game database its token names.
        if (account->world != context.world || account->GameDb() != *database) {
            continue;
        }
        if (const engine::Json* item = FindItem(*account, guid); item != nullptr) {
            return std::move(Reply().Table({*item}));
        }
    }
    return std::move(Reply().Table({}));
}

// Folds the recorded reigns by champion, drops those who may hold no place, then ranks by total or
// by longest reign. The first table is the caller's own standing, the second the hall's rows.
Reply Rules::LoadHallOfHonor(const CallContext& context)
{
    Account* account = AccountOf(context);
    const std::int64_t own = context.Long("lCharNo").value_or(0);
    const std::int64_t category = context.Long("btType").value_or(-1);
    if (account == nullptr) {
        return Reply(-1);
    }
    if (!HasCharacter(*account, own) || (category != kAccumulate && category != kDuration)) {
        // The account is known here, so the refusal goes into the row's "Result" while the
        // transport result stays 0.
        return std::move(Reply().ResultRow(-1));
    }
    // Each champion's summed and longest unbroken reign, the current one up to now.
    const std::int64_t now = NowTicks();
    // Keyed by character, so separate reigns meet in one record: reigns of 7200 and 3600 seconds
    // give summed 10800 and longest 7200.
    std::map<std::int64_t, Reign> reigns;
    for (const auto& reign : m_accounts.Rankings()["reigns"].Items()) {
        const std::int64_t end = LongOf(reign, "end") == 0 ? now : LongOf(reign, "end");
        // A start later than the end, possible after the clock was set back, counts as 0.
        // Fractions of a second are dropped per reign, before the adding.
        const std::int64_t seconds = std::max<std::int64_t>(0, end - LongOf(reign, "start")) / kSecond;
        Reign& held = reigns[LongOf(reign, "char")];
        held.character = LongOf(reign, "char");
        held.account = LongOf(reign, "account");
        held.summed += seconds;
        held.longest = std::max(held.longest, seconds);
    }
    const bool summed = category == kAccumulate;
    // A champion whose character is gone (its account made again), or who never fought
    // in the arena, holds no place.
    std::vector<Reign> ranked;
    // Filtered before the sort, so those left out leave no gaps in the places.
    for (const auto& [character, reign] : reigns) {
        const Account* holder = m_accounts.FindSerial(reign.account);
        if (holder != nullptr && HasCharacter(*holder, character) &&
            FoughtInArena(character, reign.account)) {
            ranked.push_back(reign);
        }
    }
    engine::StableSort(ranked, [&](const Reign& one, const Reign& other) {
        const std::int64_t a = summed ? one.summed : one.longest;
        const std::int64_t b = summed ? other.summed : other.longest;
        return a != b ? a > b : one.character < other.character;
    });
    // Caps the shown seconds at 2147483647, the largest 32-bit signed value. The ranking itself
    // compares the uncapped numbers.
    auto clampSeconds = [](std::int64_t seconds) {
        return Text(std::min<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::max()));
    };
    const std::string rankKey = summed ? "RankS" : "RankC";
    const std::string secondKey = summed ? "SumSecond" : "ConSecond";
    std::vector<engine::Json> rows;
    // The answer for a character without a place: rank 0 and 0 seconds.
    auto mine = Row({{summed ? "My RankS" : "My RankC", "0"}, {summed ? "SumSec" : "ConSec", "0"}});
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const Reign& reign = ranked[i];
        const std::int64_t seconds = summed ? reign.summed : reign.longest;
        if (reign.character == own) {
            mine = Row({{summed ? "My RankS" : "My RankC", Text(static_cast<std::int64_t>(i + 1))},
                        {summed ? "SumSec" : "ConSec", clampSeconds(seconds)}});
        }
        // Goes on rather than stopping, because the caller may stand below the shown rows: in
        // place 73 its own rank is still found, though it gets no row.
        if (rows.size() == kHallSize) {
            continue;
        }
        // Neither this nor the character below is null: the filter above kept just those found by
        // the same numbers. Name and experience are today's, not the snapshot's.
        Account* holder = m_accounts.FindSerial(reign.account);
        const engine::Json* character = CharacterBySerial(*holder, reign.character);
        rows.push_back(Row({{rankKey, Text(static_cast<std::int64_t>(i + 1))},
                            {"AccNo", Text(holder->serial)},
                            {"CharNo", Text(reign.character)},
                            {"NickName", holder->nickname},
                            {"Class", (*character)["Class ID"].Text()},
                            {"GameDB", Text(holder->GameDb())},
                            {"EXP", (*character)["EXP"].Text()},
                            {secondKey, clampSeconds(seconds)}}));
    }
    return std::move(Reply().Table({mine}).Table(rows));
}

// Prefers the arena's own champion and falls back to the open reign of the hourly record when
// there is none or its character is gone.
Reply Rules::LoadArenaChampion(const CallContext& context)
{
    if (!TokenDatabase(context)) {
        return Reply(-1);
    }
    // The arena's first of all as of its last ranking, which comes every ten minutes.
    if (const auto arenaChampion = ArenaChampion()) {
        const Account* holder = m_accounts.FindSerial(arenaChampion->second);
        const std::int64_t now = NowTicks();
        if (holder != nullptr && HasCharacter(*holder, arenaChampion->first)) {
            // Time left in the current ranking period, rounded down: 180 seconds into a period of
            // 600 leaves 420.
            const auto next =
                (arena::RankingStart(now) + arena::kRankingTicks - now) / engine::TimeSpan::TicksPerSecond;
            return std::move(Reply().Table({Row({{"Char No", Text(arenaChampion->first)},
                                                 {"NickName", holder->nickname},
                                                 {"GameDB", Text(holder->GameDb())},
                                                 {"Rank Second", Text(next)}})}));
        }
    }
    for (const auto& reign : m_accounts.Rankings()["reigns"].Items()) {
        Account* holder = m_accounts.FindSerial(LongOf(reign, "account"));
        // A character gone since the hour's snapshot (its account made again), or one that
        // never fought in the arena, reigns no more.
        if (LongOf(reign, "end") != 0 || holder == nullptr || !HasCharacter(*holder, LongOf(reign, "char")) ||
            !FoughtInArena(LongOf(reign, "char"), holder->serial)) {
            continue;
        }
        // This champion comes from the hourly record, so the countdown runs to the next hour
        // instead of the arena's next ranking.
        return std::move(Reply().Table({Row({{"Char No", reign["char"].Text()},
                                             {"NickName", holder->nickname},
                                             {"GameDB", Text(holder->GameDb())},
                                             {"Rank Second", Text(SecondsToNextHour())}})}));
    }
    // No champion yet: the statue stays empty.
    return std::move(Reply().Table({}));
}

} // namespace devserver
