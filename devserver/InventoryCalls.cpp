// What a character keeps besides its items' growth: which gear set it wears, the
// lock of each item and how many items its inventory holds.

#include <string>

#include "devserver/Ledger.h"
#include "devserver/Refusals.h"
#include "devserver/Rules.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

constexpr int kGearSets = 3;
constexpr const char* kInventoryChart = "JQ_INVENTORY_LEVEL_CHART";

} // namespace

Reply Rules::ChangeGearSet(const CallContext& context)
{
    // The call names no account: the character's serial number finds it in the world.
    const std::int64_t serial = context.Long("lCharNo").value_or(0);
    Account* account = m_accounts.FindIf([&](const Account& candidate) {
        return candidate.world == context.world && HasCharacter(candidate, serial);
    });
    if (account == nullptr || (context.request.Param("TOKEN") != nullptr &&
                               context.Text("TOKEN") != GameDbToken(account->GameDb()))) {
        return Reply(-1);
    }
    const auto set = context.Long("btSetID");
    if (!set || *set < 0 || *set >= kGearSets) {
        return std::move(Reply().ResultRow(-1));
    }
    engine::Json& character = *CharacterBySerial(*account, serial);
    character.Set("Gear SET", engine::ToText(*set));
    SaveAccounts();
    return std::move(Reply().ResultRow(
        0, Row({{"SetID", engine::ToText(*set)}, {"SlotID", character["Slot Index"].Text()}})));
}

Reply Rules::LockItem(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    engine::Json* item = FindItem(*account, context.Long("lSerialNo").value_or(0));
    if (item == nullptr) {
        return std::move(Reply().ResultRow(-1));
    }
    // The request names no state: each lock call turns it over.
    const std::string lock = IntOf(*item, "Lock") == 1 ? "0" : "1";
    item->Set("Lock", lock);
    SaveAccounts();
    Reply reply;
    reply.ResultRow(0);
    reply.Table({Row({{"GUID", (*item)["GUID"].Text()}, {"LOCK", lock}})});
    return reply;
}

Reply Rules::LevelUpInventory(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    engine::Json* character = CharacterBySerial(*account, context.Long("lCharNo").value_or(0));
    if (character == nullptr) {
        return std::move(Reply().ResultRow(-1));
    }
    // The character's level is the chart row of its present size.
    const int size = IntOf(*character, "Inven MAX");
    int level = 0;
    for (const auto& row : m_charts.Sheet(kInventoryChart).Items()) {
        if (Charts::Int(row, "iMAX") == size) {
            level = Charts::Int(row, "iID");
            break;
        }
    }
    if (level == 0) {
        return std::move(Reply().ResultRow(-1));
    }
    const auto& next = m_charts.Row(kInventoryChart, level + 1);
    if (next.IsEmpty()) {
        return std::move(Reply().ResultRow(Code(InventoryLevelUpRefusal::AtLargest)));
    }
    if (!Spend(*account, kOdin, Charts::Int(next, "iNeedZiro"), NowText())) {
        return std::move(Reply().ResultRow(Code(InventoryLevelUpRefusal::OdinShort)));
    }
    // The price and size of the level after the new one; at the top, none and the
    // size it has.
    const int newSize = Charts::Int(next, "iMAX");
    const auto& after = m_charts.Row(kInventoryChart, level + 2);
    character->Set("Inven MAX", engine::ToText(newSize));
    character->Set("Inven Need Ziro", engine::ToText(after.IsEmpty() ? 0 : Charts::Int(after, "iNeedZiro")));
    character->Set("Inven Next Count",
                   engine::ToText(after.IsEmpty() ? newSize : Charts::Int(after, "iMAX")));
    SaveAccounts();

    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(*account, {kOdin}));
    reply.Table({Row({{"Inven MAX", (*character)["Inven MAX"].Text()},
                      {"Inven Need Ziro", (*character)["Inven Need Ziro"].Text()},
                      {"Inven Next Count", (*character)["Inven Next Count"].Text()}})});
    return reply;
}

} // namespace devserver
