#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/Accounts.h"
#include "engine/core/Json.h"

namespace devserver {

// Resource types the server hands out and charges (the client's resource numbers).
enum ResourceType : int {
    kGold = 1,
    kOdin = 2,
    kAdventurePoint = 301,
    kPotion = 401,
};

// Reading plain row values.
std::int64_t LongOf(const engine::Json& row, const std::string& key, std::int64_t fallback = 0);
int IntOf(const engine::Json& row, const std::string& key, int fallback = 0);

// The resource ledger of an account: its resource rows ("Type", "Count", "MaxTime").
std::int64_t ResourceCount(const Account& account, int type);
// Sets the amount; a new type is added with the charge time maxTime.
void SetResource(Account& account, int type, std::int64_t count, const std::string& maxTime);
// A charging resource: the amount at which charging stops and the minutes one charge takes.
struct Charging {
    std::int64_t limit = 0;
    std::int64_t minutes = 0;
};
// The charging resources by type (the resource chart's types with a maximum and a charge
// time). Set once the charts are read.
void SetCharging(std::map<int, Charging> charging);
// Brings the charging resources below their limit up to the clock, so that the server
// never holds fewer than the client's own charging shows: one more for each charge period
// since the charge time, which moves on by the periods counted; the daily and territory
// keys refill whole at one period. A missing or unreadable charge time is the smallest
// date, as the client reads it.
void Recharge(Account& account, std::int64_t nowTicks);
// Takes amount away; false, changing nothing, when the account holds less. A charging
// resource spent from its limit to below it starts charging: its charge time is now.
bool Spend(Account& account, int type, std::int64_t amount, const std::string& now);
// The resource rows of the given types, or every row when types is empty.
std::vector<engine::Json> ResourceRows(const Account& account, const std::vector<int>& types = {});
// The resource a shop row's price type is paid in; 0 for cash and no price.
int PriceResource(int priceType);

// The character row of a slot, or of a serial number; none when there is none.
engine::Json* CharacterInSlot(Account& account, int slot);
engine::Json* CharacterBySerial(Account& account, std::int64_t serial);
bool HasCharacter(const Account& account, std::int64_t serial);
// The rows of a table that belong to one slot.
std::vector<engine::Json*> RowsOfSlot(Account& account, int tableType, int slot);
// The item row with that GUID, or none.
engine::Json* FindItem(Account& account, std::int64_t guid);

} // namespace devserver
