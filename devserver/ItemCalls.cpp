// Items: wearing one in a gear set in place of what the part held, taking it off,
// and selling the selected character's items for gold.

#include <algorithm>
#include <string>
#include <vector>

#include "devserver/Ledger.h"
#include "devserver/Rules.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

constexpr int kItemTable = 4;
constexpr int kGearSets = 3;
constexpr int kSaleSerials = 10;
constexpr const char* kItemChart = "JQ_ITEM_CHART";
constexpr const char* kCoreLevelChart = "JQ_CORE_LEVEL_CHART";

std::string GearSetKey(int set)
{
    return "Gear SET" + std::to_string(set);
}

bool WornIn(const engine::Json& item, int set)
{
    return IntOf(item, GearSetKey(set)) == 1;
}

// The item with that GUID when it belongs to the character of slot; none for 0.
engine::Json* ItemOfSlot(Account& account, std::int64_t guid, int slot)
{
    engine::Json* item = guid != 0 ? FindItem(account, guid) : nullptr;
    return item != nullptr && IntOf(*item, "Slot Index", -1) == slot ? item : nullptr;
}

// Takes the item off the set, or off every set; false, changing nothing, when it is
// worn in none of them.
bool TakeOff(engine::Json& item, int set, bool everySet)
{
    bool worn = false;
    for (int other = 0; other < kGearSets; ++other) {
        if ((everySet || other == set) && WornIn(item, other)) {
            item.Set(GearSetKey(other), "0");
            worn = true;
        }
    }
    return worn;
}

} // namespace

Reply Rules::EquipItem(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    const int set = static_cast<int>(context.Long("btGearSetID").value_or(-1));
    const bool allRelease = context.Long("btAllRelease").value_or(0) == 1;
    const std::int64_t equipGuid = context.Long("lEquipSerialNo").value_or(0);
    const std::int64_t releaseGuid = context.Long("lReleaseSerialNo").value_or(0);
    // Only the selected character's gear changes.
    const int slot = account->slot;
    const engine::Json* character = CharacterInSlot(*account, slot);
    if (character == nullptr || set < 0 || set >= kGearSets) {
        return std::move(Reply().ResultRow(-1));
    }

    std::vector<engine::Json> changed;
    if (equipGuid == 0) {
        // A take-off: the named item leaves the set, or every set.
        engine::Json* released = ItemOfSlot(*account, releaseGuid, slot);
        if (released == nullptr || !TakeOff(*released, set, allRelease)) {
            return std::move(Reply().ResultRow(-1));
        }
        changed.push_back(*released);
    } else {
        engine::Json* item = ItemOfSlot(*account, equipGuid, slot);
        if (item == nullptr) {
            return std::move(Reply().ResultRow(-1));
        }
        const auto& itemRow = m_charts.Row(kItemChart, IntOf(*item, "Item ID"));
        // The item's class code holds one bit a class, class 1 in the lowest; a row
        // without one fits every class.
        const int classCode = Charts::Int(itemRow, "iClass");
        const int classBit = 1 << (IntOf(*character, "Class ID", 1) - 1);
        if (itemRow.IsEmpty() || (classCode != 0 && (classCode & classBit) == 0)) {
            return std::move(Reply().ResultRow(-1));
        }
        // Whatever the part held in that set comes off; the named item, from every
        // set when asked.
        const int part = Charts::Int(itemRow, "btEquipPartID");
        for (engine::Json* worn : RowsOfSlot(*account, kItemTable, slot)) {
            if (worn == item ||
                Charts::Int(m_charts.Row(kItemChart, IntOf(*worn, "Item ID")), "btEquipPartID") != part) {
                continue;
            }
            const bool everySet = allRelease && LongOf(*worn, "GUID") == releaseGuid;
            if (TakeOff(*worn, set, everySet)) {
                changed.push_back(*worn);
            }
        }
        item->Set(GearSetKey(set), "1");
        changed.insert(changed.begin(), *item);
    }
    SaveAccounts();

    Reply reply;
    reply.ResultRow(0);
    reply.Table({});
    reply.Table(changed);
    reply.Table({Row({{"Result", allRelease ? "1" : "0"}, {"Release GUID", engine::ToText(releaseGuid)}})});
    return reply;
}

int Rules::ItemCoreLevel(const engine::Json& item, const engine::Json& itemRow)
{
    return CoreLevel(Charts::Int(itemRow, "iCoreLevel", 1), IntOf(item, "Grade"), IntOf(item, "Upgrade"),
                     IntOf(item, "Reinforce"));
}

int Rules::CoreLevel(int rowLevel, int gradeNumber, int upgrade, int reinforceLevel) const
{
    // The item's own core level: its row's, raised by its grade, upgrades and reinforce
    // level, the way the client works out the price it shows.
    const auto& grade = m_charts.Row("JQ_ITEM_GRADE_CHART", gradeNumber + 1);
    if (grade.IsEmpty()) {
        // The client falls back on the lowest core level, whatever the row's.
        return 1;
    }
    const auto& reinforce = ReinforceRow(reinforceLevel);
    const float levelInc =
        reinforce.IsEmpty() ? 0.0f : static_cast<float>(Charts::Int(reinforce, "btLevelInc"));
    const float base = static_cast<float>(rowLevel) + static_cast<float>(Charts::Int(grade, "iCoreLevel"));
    const float upgradeInc =
        static_cast<float>(upgrade - 1) * static_cast<float>(Charts::Number(grade, "fCoreINC"));
    return static_cast<int>(base + upgradeInc + levelInc);
}

Reply Rules::SellItems(const CallContext& context)
{
    const auto rows = UploadRows(context);
    if (!rows || rows->Count() == 0) {
        return Reply(-1);
    }
    std::vector<Reply> parts;
    for (const auto& upload : rows->Items()) {
        Account* account = AccountOfRow(context, upload);
        const int count = IntOf(upload, "v5");
        if (account == nullptr || count < 1 || count > kSaleSerials) {
            parts.push_back(std::move(Reply().ResultRow(-1)));
            continue;
        }
        std::int64_t gold = 0;
        std::vector<std::int64_t> sold;
        for (int i = 0; i < count; ++i) {
            const std::int64_t guid = LongOf(upload, "v" + std::to_string(6 + i));
            // Only the selected character's items go; worn or locked ones stay.
            const engine::Json* item = ItemOfSlot(*account, guid, account->slot);
            bool keep = item == nullptr || IntOf(*item, "Lock") == 1;
            for (int set = 0; item != nullptr && set < kGearSets; ++set) {
                keep = keep || WornIn(*item, set);
            }
            if (keep) {
                continue;
            }
            const auto& itemRow = m_charts.Row(kItemChart, IntOf(*item, "Item ID"));
            const auto& coreLevel = m_charts.Row(kCoreLevelChart, ItemCoreLevel(*item, itemRow));
            // Single precision, as the client prices what it shows.
            gold += static_cast<std::int64_t>(static_cast<float>(Charts::Number(coreLevel, "iSalePrice")) *
                                              static_cast<float>(Charts::Number(itemRow, "fCostRate", 1.0)));
            sold.push_back(guid);
        }
        auto& items = account->Rows(kItemTable);
        auto kept = engine::Json::Array();
        for (const auto& item : items.Items()) {
            if (std::find(sold.begin(), sold.end(), LongOf(item, "GUID")) == sold.end()) {
                kept.Add(item);
            }
        }
        items = std::move(kept);
        SetResource(*account, kGold, ResourceCount(*account, kGold) + gold, NowText());

        std::vector<engine::Json> deleted;
        deleted.reserve(sold.size());
        for (const auto guid : sold) {
            deleted.push_back(Row({{"Delete GUID", engine::ToText(guid)}}));
        }
        Reply part;
        part.ResultRow(0);
        part.Table(ResourceRows(*account, {kGold}));
        part.Table(deleted);
        parts.push_back(std::move(part));
    }
    SaveAccounts();
    return std::move(Reply().Data(parts));
}

} // namespace devserver
