// The whole-account save: begin, the account row and five table uploads held per
// account, then the commit that puts them in place of the account's tables. Only
// the device that holds the account may save it.

#include <map>

#include "devserver/Ledger.h"
#include "devserver/Rules.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

constexpr int kResourceTable = 2;
constexpr int kCharacterTable = 3;
constexpr int kItemTable = 4;
constexpr int kStageTable = 5;
constexpr int kSkillTable = 6;
constexpr int kSlotCount = 3;
constexpr int kOptionCount = 3;
// An item option travels packed: its option row id plus its rating times 1000, times 1000.
constexpr std::int64_t kOptionPack = 1000;

// The table an upload call fills.
int TableOfCall(const std::string& call)
{
    static const std::map<std::string, int> tables = {{"jq_save_resource", kResourceTable},
                                                      {"jq_save_char", kCharacterTable},
                                                      {"jq_save_item", kItemTable},
                                                      {"jq_save_stage", kStageTable},
                                                      {"jq_save_skill", kSkillTable}};
    const auto found = tables.find(call);
    return found == tables.end() ? 0 : found->second;
}

// Upload keys and the names the data load gives them, per table.
struct Column {
    const char* upload;
    const char* name;
};

const std::vector<Column>& ColumnsOf(int table)
{
    static const std::map<int, std::vector<Column>> columns = {
        {kResourceTable, {{"v4", "Type"}, {"v5", "Count"}}},
        {kCharacterTable,
         {{"v4", "Slot Index"},
          {"v5", "Serial No"},
          {"v6", "Class ID"},
          {"v7", "EXP"},
          {"v8", "Gear SET"},
          {"v9", "Chapter ID"},
          {"v10", "Ancient Passive"}}},
        {kItemTable,
         {{"v4", "Slot Index"},
          {"v5", "GUID"},
          {"v6", "Item ID"},
          {"v7", "EXP"},
          {"v8", "Grade"},
          {"v9", "Upgrade"},
          {"v10", "Transcendence"},
          {"v11", "Reinforce"},
          {"v12", "Lock"},
          {"v13", "Gear SET0"},
          {"v14", "Gear SET1"},
          {"v15", "Gear SET2"}}},
        {kStageTable,
         {{"v4", "Slot Index"},
          {"v5", "Stage ID"},
          {"v6", "Perfect"},
          {"v7", "Good"},
          {"v8", "NotBad"},
          {"v9", "Failed"}}},
        {kSkillTable,
         {{"v4", "Slot Index"},
          {"v5", "Skill ID"},
          {"v6", "Learning"},
          {"v7", "IsEquip"},
          {"v8", "StatLevel0"},
          {"v9", "StatLevel1"},
          {"v10", "StatLevel2"}}},
    };
    return columns.at(table);
}

// An uploaded row in the form of the data load; none when a value is not a number or
// the slot is none of the three.
std::optional<engine::Json> Convert(int table, const engine::Json& upload)
{
    auto row = engine::Json::Object();
    for (const auto& column : ColumnsOf(table)) {
        const auto value = engine::TryParseLong(upload[column.upload].Text());
        if (!value) {
            return std::nullopt;
        }
        row.Set(column.name, engine::ToText(*value));
    }
    if (table != kResourceTable) {
        const int slot = IntOf(row, "Slot Index", kSlotCount);
        if (slot < 0 || slot >= kSlotCount) {
            return std::nullopt;
        }
    }
    if (table == kItemTable) {
        for (int i = 0; i < kOptionCount; ++i) {
            const std::string index = std::to_string(i);
            const std::int64_t pack =
                engine::TryParseLong(upload["v" + std::to_string(16 + i)].Text()).value_or(0);
            const std::int64_t id = pack > 0 ? pack % kOptionPack : 0;
            const double rating = pack > 0 ? static_cast<double>(pack / kOptionPack) / kOptionPack : 0.0;
            row.Set("OptionID" + index, engine::ToText(id));
            row.Set("OptionRateID" + index, engine::ToText(rating));
        }
    }
    return row;
}

// The packed form of one stored option, to tell whether an upload changed it.
std::int64_t PackOf(const engine::Json& row, int index)
{
    const std::string key = std::to_string(index);
    const int id = IntOf(row, "OptionID" + key);
    const double rating = engine::TryParseDouble(row["OptionRateID" + key].Text()).value_or(0);
    return id == 0 ? 0 : id + engine::TruncToLong(rating * kOptionPack) * kOptionPack;
}

} // namespace

Reply Rules::BeginSave(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    if (context.Text("strDeviceID") != account->device) {
        return std::move(Reply().ResultRow(-2));
    }
    m_heldSaves[account->serial] = HeldSave{};
    return std::move(Reply().ResultRow(0));
}

Reply Rules::SaveAccountRow(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    const auto slot = context.Long("btSlotID");
    if (context.Text("strDeviceID") != account->device || !slot || *slot < 0 || *slot > kSlotCount) {
        return std::move(Reply().ResultRow(-1));
    }
    // After a take-over at the begin the client goes on here without beginning again.
    auto& held = m_heldSaves[account->serial];
    held.accountRow = true;
    held.slot = static_cast<int>(*slot);
    held.fileVersion = context.Long("lVerFILE").value_or(0);
    return std::move(Reply().ResultRow(0));
}

Reply Rules::SaveTable(const CallContext& context)
{
    const int table = TableOfCall(context.call);
    if (table == 0) {
        return Reply(-1);
    }
    return EachUploadRow(context, [&](const engine::Json& upload) {
        Account* account = AccountOfRow(context, upload);
        auto row = Convert(table, upload);
        if (account == nullptr || upload["v2"].Text() != account->device || !row) {
            return false;
        }
        auto& held = m_heldSaves[account->serial].tables[table];
        if (!held.IsArray()) {
            held = engine::Json::Array();
        }
        held.Add(std::move(*row));
        return true;
    });
}

Reply Rules::CommitSave(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    if (context.Text("strDeviceID") != account->device) {
        return std::move(Reply().ResultRow(-3));
    }
    const auto found = m_heldSaves.find(account->serial);
    if (found == m_heldSaves.end()) {
        // Nothing to commit; the client reloads what the server holds.
        return std::move(Reply().ResultRow(-1));
    }
    HeldSave held = std::move(found->second);
    m_heldSaves.erase(found);
    const std::string now = NowText();
    auto uploaded = [&](int table) {
        auto rows = held.tables[table];
        return rows.IsArray() ? rows : engine::Json::Array();
    };

    if (held.accountRow) {
        account->slot = held.slot;
        if (held.fileVersion > 0) {
            account->fileVersion = held.fileVersion;
        }
    }
    // Resources: an amount the client sent replaces the server's; charge times stay.
    const auto resources = uploaded(kResourceTable);
    for (const auto& row : resources.Items()) {
        SetResource(*account, IntOf(row, "Type"), LongOf(row, "Count"), now);
    }
    // Characters keep what the upload does not carry (the inventory size); one the
    // server has not made yet gets its serial number here.
    auto characters = uploaded(kCharacterTable);
    for (auto& row : characters.Items()) {
        const engine::Json* old = CharacterInSlot(*account, IntOf(row, "Slot Index"));
        auto merged = old != nullptr && IntOf(*old, "Class ID") == IntOf(row, "Class ID")
                          ? *old
                          : engine::Json::Object();
        for (const auto& [key, value] : row.Members()) {
            merged.Set(key, value);
        }
        if (LongOf(merged, "Serial No") <= 0) {
            merged.Set("Serial No", engine::ToText(m_accounts.NewCharacterSerial()));
        }
        row = std::move(merged);
    }
    // Items keep their stored options when the packed form did not change; an item
    // the client made itself gets a GUID.
    auto items = uploaded(kItemTable);
    for (auto& row : items.Items()) {
        const std::int64_t guid = LongOf(row, "GUID");
        if (guid <= 0) {
            row.Set("GUID", engine::ToText(m_accounts.NewItemGuid()));
        } else if (const engine::Json* old = FindItem(*account, guid)) {
            for (int i = 0; i < kOptionCount; ++i) {
                const std::string index = std::to_string(i);
                if (PackOf(*old, i) == PackOf(row, i)) {
                    row.Set("OptionID" + index, (*old)["OptionID" + index]);
                    row.Set("OptionRateID" + index, (*old)["OptionRateID" + index]);
                }
            }
        }
    }
    // Stage records keep the time of their last clear.
    auto stages = uploaded(kStageTable);
    for (auto& row : stages.Items()) {
        for (const auto* old : RowsOfSlot(*account, kStageTable, IntOf(row, "Slot Index"))) {
            if ((*old)["Stage ID"].Text() == row["Stage ID"].Text() && old->Contains("Last Clear")) {
                row.Set("Last Clear", (*old)["Last Clear"]);
            }
        }
    }
    account->Rows(kCharacterTable) = std::move(characters);
    account->Rows(kItemTable) = std::move(items);
    account->Rows(kStageTable) = std::move(stages);
    account->Rows(kSkillTable) = uploaded(kSkillTable);
    SaveAccounts();
    return std::move(Reply().ResultRow(0));
}

} // namespace devserver
