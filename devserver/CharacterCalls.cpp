// Characters: creation (class, serial number, inventory, start resources, start gear,
// class skills and the ancient force of the chosen item group), selection, and the
// choice of an applied ancient force.

#include "devserver/Ledger.h"
#include "devserver/Refusals.h"
#include "devserver/Rules.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

constexpr int kCharacterTable = 3;
constexpr int kItemTable = 4;
constexpr int kSkillTable = 6;
constexpr int kAncientTable = 8;
constexpr int kSlotCount = 3;
constexpr int kStartGroupCount = 3;
constexpr int kAncientChangeTicket = 707;
// Item groups of categories 1 to 4 are ancient forces.
constexpr int kForceCategories = 4;
// Regenerating keys start full; their maximum comes from the resource chart.
constexpr int kFirstKey = 301;
// Inclusive: the loop in MakeCharacter runs up to and including this type.
constexpr int kLastKey = 307;
// Equip parts that the ancient-force start gear leaves out: amulet, earring, ring.
constexpr int kFirstJewel = 7;
// Skill groups that sit in a skill slot once learned: basic attack to the linked stun.
constexpr int kLastSlottedGroup = 6;

// One bit for each class: ids 1, 2, 3 give codes 1, 2, 4. Ids below 1 also give 1, which keeps the
// shift from going negative.
int ClassCode(int classId)
{
    return classId >= 2 ? 1 << (classId - 1) : 1;
}

// A class accepts a row whose class mask holds every bit of its own code.
bool Accepts(int mask, int classCode)
{
    // Mask 5 accepts codes 1 and 4 but not 2.
    return (mask & classCode) == classCode;
}

// Compares the full 64-bit value, so callers may narrow it to int afterwards without a large
// number turning into a valid slot. A missing value is refused before it is read.
bool ValidSlot(std::optional<std::int64_t> slot)
{
    return slot && *slot >= 0 && *slot < kSlotCount;
}

// The new row is already the applied one, so a caller must see to it that no other row of the slot
// stays applied.
engine::Json AncientRow(int slot, std::int64_t characterSerial, int group)
{
    return Row({{"Slot Index", engine::ToText(slot)},
                {"Serial No", engine::ToText(characterSerial)},
                {"SetGroupID", engine::ToText(group)},
                {"Applying", "1"},
                {"RegPart", "0"},
                {"Resource0", "0"},
                {"Resource1", "0"},
                {"Resource2", "0"},
                {"Liberate", "0"}});
}

} // namespace

// MakeCharacter changes the account only in memory; the single SaveAccounts at the end stores the
// character together with the slot it selects. A missing account answers with a bare code, the
// other failures with a result row.
Reply Rules::CreateCharacter(const CallContext& context)
{
    Account* account = AccountOf(context);
    const auto slot = context.Long("btSlotID");
    if (account == nullptr) {
        return Reply(-1);
    }
    if (!ValidSlot(slot)) {
        return std::move(Reply().ResultRow(-1));
    }
    // A creation resent after a lost answer gets the character already made.
    if (const auto* existing = CharacterInSlot(*account, static_cast<int>(*slot))) {
        // The category and element of the resent call are not compared, and the selected slot
        // stays as it is.
        return std::move(Reply().ResultRow(0, Row({{"SerialNo", (*existing)["Serial No"].Text()}})));
    }
    // A missing category becomes 0, which asks for no ancient force; a missing element becomes -1,
    // which matches groups that have none.
    const std::int64_t serial = MakeCharacter(*account, static_cast<int>(*slot),
                                              static_cast<int>(context.Long("btCategoryID").value_or(0)),
                                              static_cast<int>(context.Long("iElement").value_or(-1)));
    if (serial == 0) {
        return std::move(Reply().ResultRow(-1));
    }
    account->slot = static_cast<int>(*slot);
    SaveAccounts();
    return std::move(Reply().ResultRow(0, Row({{"SerialNo", engine::ToText(serial)}})));
}

// The slot decides the class: slot 0 makes class 1, slot 2 makes class 3. Returns the new serial,
// or 0 when the chart has no such class. The caller must have checked that the slot is empty and
// must save afterwards.
std::int64_t Rules::MakeCharacter(Account& account, int characterSlot, int category, int element)
{
    const int classId = characterSlot + 1;
    const auto& classRow = m_charts.Row("JQ_CLASS_CHART", classId);
    // Checked before a serial is drawn or a row added, so a refused creation leaves the account
    // unchanged.
    if (classRow.IsEmpty()) {
        return 0;
    }
    const std::int64_t serial = m_accounts.NewCharacterSerial();
    const std::string now = NowText();

    // Inventory: the first level's capacity, and the price and capacity of the next.
    const auto& inventory = m_charts.Row("JQ_INVENTORY_LEVEL_CHART", 1);
    const auto& nextInventory = m_charts.Row("JQ_INVENTORY_LEVEL_CHART", 2);
    account.Rows(kCharacterTable)
        .Add(Row({{"Slot Index", engine::ToText(characterSlot)},
                  {"Class ID", engine::ToText(classId)},
                  {"Serial No", engine::ToText(serial)},
                  {"EXP", "0"},
                  {"Gear SET", "0"},
                  {"Chapter ID", "1"},
                  {"Inven MAX", engine::ToText(Charts::Int(inventory, "iMAX"))},
                  {"Inven Need Ziro", engine::ToText(Charts::Int(nextInventory, "iNeedZiro"))},
                  {"Inven Next Count", engine::ToText(Charts::Int(nextInventory, "iMAX"))},
                  {"Ancient Passive", "0"}}));

    // The account's resources start with the first character.
    if (account.TableOf(2).Count() == 0) {
        SetResource(account, kGold, 0, now);
        SetResource(account, kOdin, 0, now);
        for (int type = kFirstKey; type <= kLastKey; ++type) {
            const auto& row = m_charts.Row("JQ_RESOURCE_ITEM_CHART", type);
            // A type without a chart row is passed over, so gaps in the range do no harm.
            if (!row.IsEmpty()) {
                SetResource(account, type, Charts::Int(row, "iCountMAX"), now);
            }
        }
    }

    // Start gear: with an ancient force (an item group of the class, category and
    // element asked for), the book items of that set without jewels; otherwise one
    // of the class's start item groups.
    int ancientGroup = 0;
    // The first matching group in chart order wins. When none matches, ancientGroup stays 0 and
    // the character gets ordinary start gear instead of a refusal.
    if (category > 0) {
        for (const auto& group : m_charts.Sheet("JQ_ITEM_GROUP_CHART").Items()) {
            if (Charts::Int(group, "btCategoryID") == category &&
                Accepts(Charts::Int(group, "iClass"), ClassCode(classId)) &&
                Charts::Int(group, "iElement", -1) == element) {
                ancientGroup = Charts::Int(group, "iID");
                break;
            }
        }
    }
    std::vector<std::pair<int, int>> gear; // item id, grade
    if (ancientGroup != 0) {
        for (const auto& item : m_charts.Sheet("JQ_ITEM_CHART").Items()) {
            const int part = Charts::Int(item, "btEquipPartID");
            if (Charts::Int(item, "iSetGroup") == ancientGroup && Charts::Int(item, "btBook") == 1 &&
                Charts::Int(item, "btSetID") == 0 && part < kFirstJewel) {
                // The equip part also picks the grade column: an item for part 3 takes btGrade3 of
                // the class row.
                gear.emplace_back(Charts::Int(item, "iID"),
                                  Charts::Int(classRow, "btGrade" + std::to_string(part)));
            }
        }
    } else {
        std::vector<int> groups;
        for (int i = 0; i < kStartGroupCount; ++i) {
            // Zero marks an unused group column; leaving it out gives the draw below only real
            // groups, each with one entry.
            if (const int group = Charts::Int(classRow, "iGroup" + std::to_string(i)); group != 0) {
                groups.push_back(group);
            }
        }
        // A class without start groups gets no gear, and the draw is never asked to choose from
        // nothing.
        if (!groups.empty()) {
            const int group = groups[static_cast<std::size_t>(m_draws.Next(static_cast<int>(groups.size())))];
            int position = 0;
            for (const auto& ext : m_charts.Sheet("JQ_ITEM_EXT_CHART").Items()) {
                if (Charts::Int(ext, "iGroupID") == group) {
                    // Here the grade follows the item's place within its group, not its equip
                    // part: the third item found takes btGrade2. Reordering the group's rows in
                    // the chart would therefore change the grades.
                    gear.emplace_back(Charts::Int(ext, "iItemID"),
                                      Charts::Int(classRow, "btGrade" + std::to_string(position++)));
                }
            }
        }
    }
    for (const auto& [itemId, grade] : gear) {
        // Filtered only after the grades are assigned, so a dropped item does not shift the grades
        // of those behind it.
        if (Charts::Int(m_charts.Row("JQ_ITEM_CHART", itemId), "btType") != 0) {
            continue;
        }
        // An item for which no row can be made is left out; creation goes on without it.
        if (auto row = NewItemRow(itemId, characterSlot, grade)) {
            row->Set("Gear SET0", "1");
            account.Rows(kItemTable).Add(std::move(*row));
        }
    }

    AddClassSkills(account, characterSlot, serial, classId);
    // Without a chosen force no ancient row is made, so the character's first choice in
    // SaveCharacterAncient is free.
    if (ancientGroup != 0) {
        account.Rows(kAncientTable).Add(AncientRow(characterSlot, serial, ancientGroup));
    }
    return serial;
}

// Every skill the class accepts gets a row, learned or not; the Learning field tells them apart.
// Nothing checks for rows already there, so this must run once for a character.
void Rules::AddClassSkills(Account& account, int slot, std::int64_t characterSerial, int classId)
{
    for (const auto& skill : m_charts.Sheet("JQ_CHARSKILL_CHART").Items()) {
        if (!Accepts(Charts::Int(skill, "iClass"), ClassCode(classId))) {
            continue;
        }
        const bool learned = Charts::Int(skill, "IsLearning") == 1;
        // The default of 255 lies above kLastSlottedGroup, so a skill without a group is never put
        // in a slot.
        const int group = Charts::Int(skill, "btGroupType", 255);
        auto row = Row({{"Slot Index", engine::ToText(slot)},
                        {"CharNO", engine::ToText(characterSerial)},
                        {"Skill ID", Charts::Text(skill, "iID")},
                        {"Learning", learned ? "1" : "0"},
                        {"IsEquip", learned && group <= kLastSlottedGroup ? "1" : "0"}});
        // A skill with an iStatCount of 3 gets StatLevel0 to StatLevel2, each at level 1; with 0
        // it gets none.
        for (int stat = 0; stat < Charts::Int(skill, "iStatCount"); ++stat) {
            row.Set("StatLevel" + std::to_string(stat), "1");
        }
        account.Rows(kSkillTable).Add(std::move(row));
    }
}

Reply Rules::SelectCharacter(const CallContext& context)
{
    Account* account = AccountOf(context);
    const auto slot = context.Long("btSlotID");
    if (account == nullptr) {
        return Reply(-1);
    }
    // The slot is validated first, since the lookup reads and narrows its value. A valid but empty
    // slot is refused too, so the stored slot points to an existing character.
    if (!ValidSlot(slot) || CharacterInSlot(*account, static_cast<int>(*slot)) == nullptr) {
        return std::move(Reply().ResultRow(-1));
    }
    account->slot = static_cast<int>(*slot);
    SaveAccounts();
    Reply reply;
    reply.ResultRow(0);
    reply.Table({Row({{"Slot Index", engine::ToText(account->slot)}})});
    return reply;
}

// True only for a known group of categories 1 to 4 whose class mask holds the character's class.
bool Rules::IsForceOfClass(int group, const engine::Json& character) const
{
    const auto& groupRow = m_charts.Row("JQ_ITEM_GROUP_CHART", group);
    const int category = Charts::Int(groupRow, "btCategoryID");
    return !groupRow.IsEmpty() && category >= 1 && category <= kForceCategories &&
           Accepts(Charts::Int(groupRow, "iClass"), ClassCode(IntOf(character, "Class ID")));
}

std::vector<int> Rules::ForcesOfCategory(int category, const engine::Json& character) const
{
    std::vector<int> groups;
    for (const auto& group : m_charts.Sheet("JQ_ITEM_GROUP_CHART").Items()) {
        const int id = Charts::Int(group, "iID");
        // The category is compared first, so the second chart lookup runs only for groups that
        // could count. A category outside 1 to 4 gives an empty list, because IsForceOfClass
        // refuses its groups.
        if (Charts::Int(group, "btCategoryID") == category && IsForceOfClass(id, character)) {
            groups.push_back(id);
        }
    }
    return groups;
}

// Refusals all come before the ancient rows are touched, with the ticket payment as the last of
// them. The answer holds the result, the slot's ancient rows and the ticket's resource row.
Reply Rules::SaveCharacterAncient(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    const engine::Json* character = SelectedCharacter(*account, context, "lSerialNo");
    const int group = static_cast<int>(context.Long("iSetGroupID").value_or(0));
    if (character == nullptr) {
        return std::move(Reply().ResultRow(Code(AncientApplyRefusal::Unknown)));
    }
    const std::int64_t serial = LongOf(*character, "Serial No");
    // The fallback is one past the last valid slot, so a character row without an index is not
    // mistaken for slot 0.
    const int slot = IntOf(*character, "Slot Index", kSlotCount);
    if (!IsForceOfClass(group, *character)) {
        return std::move(Reply().ResultRow(Code(AncientApplyRefusal::NotAForce)));
    }
    // Zero stands for no applied force.
    int applied = 0;
    for (const auto* row : RowsOfSlot(*account, kAncientTable, slot)) {
        if (IntOf(*row, "Applying") == 1) {
            applied = IntOf(*row, "SetGroupID");
        }
    }
    // The first force is free; changing an applied one takes a ticket, and only a call
    // that says it spends one may change it.
    std::vector<int> changedTypes;
    // Going from force 12 to 15 costs a ticket; choosing 12 again, or choosing with none applied,
    // costs nothing.
    if (applied != 0 && applied != group) {
        if (context.Long("useTicket").value_or(0) != 1) {
            return std::move(Reply().ResultRow(Code(AncientApplyRefusal::NotAForce)));
        }
        if (!Spend(*account, kAncientChangeTicket, 1, NowText())) {
            return std::move(Reply().ResultRow(Code(AncientApplyRefusal::TicketShort)));
        }
        changedTypes.push_back(kAncientChangeTicket);
    }

    bool found = false;
    std::vector<engine::Json> records;
    // One pass switches the chosen force on and the others off. The others keep their rows and
    // remaining fields, so a later change back finds them as they were.
    for (auto* row : RowsOfSlot(*account, kAncientTable, slot)) {
        const bool chosen = IntOf(*row, "SetGroupID") == group;
        found = found || chosen;
        row->Set("Applying", chosen ? "1" : "0");
    }
    // A force the character never had starts with a fresh row, added after the pass has switched
    // off the old one.
    if (!found) {
        account->Rows(kAncientTable).Add(AncientRow(slot, serial, group));
    }
    // The rows are gathered again so that one just added is in the answer.
    for (const auto* row : RowsOfSlot(*account, kAncientTable, slot)) {
        records.push_back(*row);
    }
    SaveAccounts();

    Reply reply;
    reply.ResultRow(0);
    reply.Table(records);
    // This table is sent even when no ticket was spent, then empty, so a successful answer keeps
    // the same number of tables.
    reply.Table(changedTypes.empty() ? std::vector<engine::Json>{} : ResourceRows(*account, changedTypes));
    return reply;
}

} // namespace devserver
