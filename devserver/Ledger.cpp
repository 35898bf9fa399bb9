/*
 * Reads and changes the rows of an account: resources, characters and items. Numbers are stored in
 * the rows as text, so lookups go through LongOf and IntOf, which turn unreadable text into a
 * fallback. The finders return pointers into the account's own tables, so a change made through
 * one lands in the account at once; saving is left to the callers. SetCharging fills one shared
 * map that Recharge and Spend read, so it has to run before them; until then no resource charges.
 */
#include "devserver/Ledger.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

constexpr int kResourceTable = 2;
constexpr int kCharacterTable = 3;
constexpr int kItemTable = 4;

// A function-local static is built on first use, so it exists whichever caller comes first.
// Nothing here locks it.
std::map<int, Charging>& ChargingTypes()
{
    static std::map<int, Charging> charging;
    return charging;
}

// The client fills these keys to their limit at one charge, the rest by one.
bool RefillsWhole(int type)
{
    constexpr int kDailyKey = 303;
    constexpr int kTerritoryKey = 307;
    return type == kDailyKey || type == kTerritoryKey;
}

// Takes the first row of the type, as ResourceCount does, so reading and writing agree on the row.
engine::Json* FindResource(Account& account, int type)
{
    for (auto& row : account.Rows(kResourceTable).Items()) {
        if (IntOf(row, "Type") == type) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

std::int64_t LongOf(const engine::Json& row, const std::string& key, std::int64_t fallback)
{
    return engine::TryParseLong(row[key].Text()).value_or(fallback);
}

int IntOf(const engine::Json& row, const std::string& key, int fallback)
{
    return engine::TryParseInt(row[key].Text()).value_or(fallback);
}

std::int64_t ResourceCount(const Account& account, int type)
{
    for (const auto& row : account.TableOf(kResourceTable).Items()) {
        if (IntOf(row, "Type") == type) {
            return LongOf(row, "Count");
        }
    }
    return 0;
}

void SetResource(Account& account, int type, std::int64_t count, const std::string& maxTime)
{
    // An existing row keeps its charge time, and maxTime is not used; Spend sets that time itself
    // where it must restart.
    if (auto* row = FindResource(account, type)) {
        row->Set("Count", engine::ToText(count));
        return;
    }
    auto row = engine::Json::Object();
    row.Set("Type", engine::ToText(type));
    row.Set("Count", engine::ToText(count));
    row.Set("MaxTime", maxTime);
    account.Rows(kResourceTable).Add(std::move(row));
}

void SetCharging(std::map<int, Charging> charging)
{
    ChargingTypes() = std::move(charging);
}

void Recharge(Account& account, std::int64_t nowTicks)
{
    for (auto& row : account.Rows(kResourceTable).Items()) {
        const auto found = ChargingTypes().find(IntOf(row, "Type"));
        // A charge time below one minute would make the period zero or negative and break the
        // division below.
        if (found == ChargingTypes().end() || found->second.minutes < 1) {
            continue;
        }
        const auto [limit, minutes] = found->second;
        const std::int64_t held = LongOf(row, "Count");
        if (held >= limit) {
            continue;
        }
        const auto chargedAt = engine::DateTime::TryParse(row["MaxTime"].Text());
        const std::int64_t since = chargedAt ? chargedAt->Ticks() : 0;
        const std::int64_t period = minutes * engine::TimeSpan::TicksPerMinute;
        // A clock at or before the charge time counts no periods. Whole periods only: 25 minutes
        // at 10 a charge give 2.
        const std::int64_t periods = nowTicks > since ? (nowTicks - since) / period : 0;
        if (periods < 1) {
            continue;
        }
        // With limit 5, 2 held and 2 periods passed, 2 are counted and the amount becomes 4. The
        // charge time moves on by 20 minutes, so the 5 left over count towards the next charge.
        const std::int64_t counted = RefillsWhole(found->first) ? periods : std::min(periods, limit - held);
        row.Set("Count", engine::ToText(RefillsWhole(found->first) ? limit : held + counted));
        row.Set("MaxTime", engine::DateTime::FromTicks(since + counted * period).ToString());
    }
}

bool Spend(Account& account, int type, std::int64_t amount, const std::string& now)
{
    if (amount <= 0) {
        return true;
    }
    const std::int64_t held = ResourceCount(account, type);
    if (held < amount) {
        return false;
    }
    SetResource(account, type, held - amount, now);
    // The client charges once the charge time lies a charge period back; below the limit
    // the clock already runs, so only leaving the limit restarts it.
    const auto charging = ChargingTypes().find(type);
    if (charging != ChargingTypes().end() && held >= charging->second.limit &&
        held - amount < charging->second.limit) {
        // The row is there: held was at least amount, which is above zero, and a missing row would
        // have read as 0.
        FindResource(account, type)->Set("MaxTime", now);
    }
    return true;
}

std::vector<engine::Json> ResourceRows(const Account& account, const std::vector<int>& types)
{
    std::vector<engine::Json> rows;
    for (const auto& row : account.TableOf(kResourceTable).Items()) {
        const int type = IntOf(row, "Type");
        if (types.empty() || std::find(types.begin(), types.end(), type) != types.end()) {
            rows.push_back(row);
        }
    }
    return rows;
}

engine::Json* CharacterInSlot(Account& account, int slot)
{
    for (auto& row : account.Rows(kCharacterTable).Items()) {
        // A row without a readable slot counts as slot 3, here and in RowsOfSlot.
        if (IntOf(row, "Slot Index", 3) == slot) {
            return &row;
        }
    }
    return nullptr;
}

engine::Json* CharacterBySerial(Account& account, std::int64_t serial)
{
    // A row with an unreadable serial reads as 0, so without this check serial 0 would match it.
    if (serial <= 0) {
        return nullptr;
    }
    for (auto& row : account.Rows(kCharacterTable).Items()) {
        if (LongOf(row, "Serial No") == serial) {
            return &row;
        }
    }
    return nullptr;
}

bool HasCharacter(const Account& account, std::int64_t serial)
{
    const auto& rows = account.TableOf(kCharacterTable).Items();
    return serial > 0 && std::any_of(rows.begin(), rows.end(), [&](const engine::Json& row) {
               return LongOf(row, "Serial No") == serial;
           });
}

// The pointers may dangle once rows are added to or removed from the table.
std::vector<engine::Json*> RowsOfSlot(Account& account, int tableType, int slot)
{
    std::vector<engine::Json*> rows;
    for (auto& row : account.Rows(tableType).Items()) {
        if (IntOf(row, "Slot Index", 3) == slot) {
            rows.push_back(&row);
        }
    }
    return rows;
}

// Does not refuse 0, which would match a row with an unreadable GUID; ItemOfSlot rules it out
// before calling.
engine::Json* FindItem(Account& account, std::int64_t guid)
{
    for (auto& row : account.Rows(kItemTable).Items()) {
        if (LongOf(row, "GUID") == guid) {
            return &row;
        }
    }
    return nullptr;
}

int PriceResource(int priceType)
{
    static const std::map<int, int> kResources = {
        {0, 1},   {1, 2},   {3, 3},   {4, 4},    {5, 303},  {6, 304},
        {7, 305}, {8, 306}, {9, 307}, {10, 501}, {11, 308},
    };
    const auto found = kResources.find(priceType);
    return found == kResources.end() ? 0 : found->second;
}

} // namespace devserver
