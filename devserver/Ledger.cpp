#include "devserver/Ledger.h"

#include <algorithm>
#include <map>

#include "engine/core/NumberText.h"

namespace devserver {
namespace {

constexpr int kResourceTable = 2;
constexpr int kCharacterTable = 3;
constexpr int kItemTable = 4;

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
        if (IntOf(row, "Slot Index", 3) == slot) {
            return &row;
        }
    }
    return nullptr;
}

engine::Json* CharacterBySerial(Account& account, std::int64_t serial)
{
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
