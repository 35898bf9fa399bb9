// A character's ancient forces beyond applying one: registering set gear into a
// group's parts, storing its liberation materials, liberating its skill and opening
// the passives. Needs and prices come from the liberate, item group and formula
// charts; a refused call changes nothing.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Ledger.h"
#include "devserver/Refusals.h"
#include "devserver/Rules.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

constexpr int kItemTable = 4;
constexpr int kAncientTable = 8;
constexpr int kParts = 10;
// Ten bits set, 1023: the RegPart value of a group whose parts are all registered. Bit p stands
// for equip part p.
constexpr int kAllParts = (1 << kParts) - 1;
constexpr int kMaterials = 3;
constexpr int kGearSets = 3;
constexpr int kTopGrade = 7;
constexpr int kRegisterLevel = 20;
constexpr int kFinalPassive = 5;
// The final passive opens once all four category passives are open.
constexpr int kCategoryPassives = 0b1111;
// LiberateAncient teaches skill group * 10, so group 12 gives skill 120. The passives count up
// from their own base instead: category 2 gives skill 1000002.
constexpr int kActiveSkillFactor = 10;
constexpr int kPassiveSkillBase = 1000000;
// The formula row of the gold each stored material costs.
constexpr int kStoreGoldFormula = 150;
// Read with two kinds of key: storing and liberating look a row up by group number,
// OpenAncientPassive by category number from 1 to 5, and there only for the price.
constexpr const char* kLiberateChart = "JQ_ANCIENT_SKILL_LIBERATE_CHART";

// Takes the refusal enum of whichever call uses it and answers with its code in a result row. An
// account that can't be found is answered with Reply(-1) instead.
template <class E> Reply Refused(E refusal)
{
    return std::move(Reply().ResultRow(Code(refusal)));
}

std::string ResourceKey(int index)
{
    return "Resource" + std::to_string(index);
}

// The pointer leads into the account's own table, so a Set through it changes the account. Null
// when the slot has no record of the group.
engine::Json* RecordOf(Account& account, int slot, int group)
{
    for (auto* row : RowsOfSlot(account, kAncientTable, slot)) {
        if (IntOf(*row, "SetGroupID") == group) {
            return row;
        }
    }
    return nullptr;
}

// The character's record of a group, made empty and not applied when it has none.
engine::Json& MakeRecord(Account& account, const engine::Json& character, int group)
{
    const int slot = IntOf(character, "Slot Index", 3);
    if (engine::Json* record = RecordOf(account, slot, group)) {
        return *record;
    }
    auto row = Row({{"Slot Index", engine::ToText(slot)},
                    {"Serial No", character["Serial No"].Text()},
                    {"SetGroupID", engine::ToText(group)},
                    {"Applying", "0"},
                    {"RegPart", "0"},
                    {"Liberate", "0"}});
    for (int i = 0; i < kMaterials; ++i) {
        row.Set(ResourceKey(i), "0");
    }
    account.Rows(kAncientTable).Add(std::move(row));
    // The local row ends with this function, so the record is looked up again to hand out a
    // reference to the one in the table.
    return *RecordOf(account, slot, group);
}

// A null record counts as not liberated, so the result of RecordOf can be passed in unchecked.
bool IsLiberated(const engine::Json* record)
{
    return record != nullptr && IntOf(*record, "Liberate") == 1;
}

// Being on in one of the three gear sets is enough. Registering uses the item up, so a worn one
// has to be kept out.
bool IsWorn(const engine::Json& item)
{
    for (int set = 0; set < kGearSets; ++set) {
        if (IntOf(item, "Gear SET" + std::to_string(set)) == 1) {
            return true;
        }
    }
    return false;
}

// A liberate row's materials and needs; none unless it names exactly three.
struct Liberation {
    // Entry i of both arrays belongs to the record's Resource i column; the materials are resource
    // types, as ResourceCount takes them.
    std::array<int, kMaterials> materials{};
    std::array<std::int64_t, kMaterials> needs{};
    std::int64_t gold = 0;
};

std::optional<Liberation> LiberationOf(const engine::Json& row)
{
    // An empty chart row and a row with another material count end the same way, so callers refuse
    // the group and never work with half-filled needs.
    if (row.IsEmpty() || Charts::Int(row, "iMaterialCount") != kMaterials) {
        return std::nullopt;
    }
    Liberation liberation;
    for (int i = 0; i < kMaterials; ++i) {
        liberation.materials[i] = Charts::Int(row, "iMaterialID" + std::to_string(i));
        liberation.needs[i] = static_cast<std::int64_t>(Charts::Number(row, "lNeed" + std::to_string(i)));
    }
    liberation.gold = static_cast<std::int64_t>(Charts::Number(row, "lLiberateCost"));
    return liberation;
}

// Categories 1 to 4 give 1, 2, 4 and 8, the final one gives 16. The category must be at least 1,
// as a shift by a negative count is undefined; OpenAncientPassive checks the range first.
int PassiveBit(int category)
{
    return 1 << (category - 1);
}

} // namespace

// The loop over the parts only checks and collects; the record and the item table are touched
// after the last refusal, so a bad tenth part leaves the first nine items in place.
Reply Rules::RegisterAncientItems(const CallContext& context)
{
    // The call names no account: the character's serial number finds it in the world.
    const std::int64_t serial = context.Long("lSerialNo").value_or(0);
    Account* account = m_accounts.FindIf([&](const Account& candidate) {
        return candidate.world == context.world && HasCharacter(candidate, serial);
    });
    if (account == nullptr || context.Text("TOKEN") != GameDbToken(account->GameDb())) {
        return Reply(-1);
    }
    const engine::Json* character = SelectedCharacter(*account, context, "lSerialNo");
    const int group = static_cast<int>(context.Long("iSetGroupID").value_or(0));
    if (character == nullptr || !IsForceOfClass(group, *character)) {
        return Refused(AncientRegisterRefusal::Unknown);
    }
    const engine::Json* record = RecordOf(*account, account->slot, group);
    const int held = record != nullptr ? IntOf(*record, "RegPart") : 0;
    // Entry p gives the item for equip part p.
    int added = 0;
    std::vector<std::int64_t> guids;
    for (int part = 0; part < kParts; ++part) {
        // The call counts from 1: part 0 arrives as lReleaseItemGUID1, part 9 as
        // lReleaseItemGUID10. All ten fields must be there, and 0 marks a part that is not handed
        // in.
        const auto guid = context.Long("lReleaseItemGUID" + std::to_string(part + 1));
        if (!guid) {
            return Refused(AncientRegisterRefusal::Unknown);
        }
        if (*guid == 0) {
            continue;
        }
        if ((held & (1 << part)) != 0) {
            return Refused(AncientRegisterRefusal::PartHeld);
        }
        // Locked items may be registered.
        const engine::Json* item = FindItem(*account, *guid);
        const auto& itemRow =
            item != nullptr ? m_charts.Row("JQ_ITEM_CHART", IntOf(*item, "Item ID")) : engine::Json::None();
        // The null test must stay first, since the later ones read the item. The -1 defaults keep
        // a missing slot or equip part from matching, where 0 would pass for part 0. As an item's
        // chart row names one equip part, the same GUID can't be accepted for two parts.
        if (item == nullptr || IntOf(*item, "Slot Index", -1) != account->slot || IsWorn(*item) ||
            IntOf(*item, "Grade") != kTopGrade || IntOf(*item, "Upgrade") < kRegisterLevel ||
            Charts::Int(itemRow, "iSetGroup") != group || Charts::Int(itemRow, "btEquipPartID", -1) != part) {
            return Refused(AncientRegisterRefusal::Unknown);
        }
        added |= 1 << part;
        guids.push_back(*guid);
    }
    // The caller sends the mask it expects afterwards, which catches a view out of step with the
    // record. With parts 0 and 1 held (3) and part 2 added (4), iRegPart must be 7.
    if (added == 0 || context.Long("iRegPart").value_or(-1) != (held | added)) {
        return Refused(AncientRegisterRefusal::Unknown);
    }
    engine::Json& changed = MakeRecord(*account, *character, group);
    changed.Set("RegPart", engine::ToText(held | added));
    const engine::Json registered = changed;
    auto& items = account->Rows(kItemTable);
    // Registered items are consumed: the table is rebuilt from the rows whose GUID was not handed
    // in, in their old order.
    auto kept = engine::Json::Array();
    for (const auto& item : items.Items()) {
        if (std::find(guids.begin(), guids.end(), LongOf(item, "GUID")) == guids.end()) {
            kept.Add(item);
        }
    }
    items = std::move(kept);
    SaveAccounts();

    std::vector<engine::Json> deleted;
    for (const auto guid : guids) {
        deleted.push_back(Row({{"Delete GUID", engine::ToText(guid)}}));
    }
    Reply reply;
    reply.ResultRow(0);
    reply.Table({registered});
    reply.Table(deleted);
    return reply;
}

// Materials may be brought in several calls, each adding to what the record holds. The first one
// makes the record, so this can come before any part is registered.
Reply Rules::StoreAncientResources(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    const engine::Json* character = SelectedCharacter(*account, context, "lSerialNo");
    const int group = static_cast<int>(context.Long("iSetGroupID").value_or(0));
    const auto liberation = LiberationOf(m_charts.Row(kLiberateChart, group));
    const engine::Json* record = character != nullptr ? RecordOf(*account, account->slot, group) : nullptr;
    if (character == nullptr || !IsForceOfClass(group, *character) || !liberation || IsLiberated(record)) {
        return Refused(AncientStoreRefusal::Unknown);
    }
    std::array<std::int64_t, kMaterials> amounts{};
    std::int64_t total = 0;
    for (int i = 0; i < kMaterials; ++i) {
        const auto amount = context.Long("iResourceValue" + std::to_string(i));
        const std::int64_t stored = record != nullptr ? LongOf(*record, ResourceKey(i)) : 0;
        // A deposit may not go past the need: with 100 needed and 60 stored, at most 40 is taken.
        // A negative amount would turn the deduction below into a gain.
        if (!amount || *amount < 0 || *amount > liberation->needs[i] - stored) {
            return Refused(AncientStoreRefusal::Unknown);
        }
        amounts[i] = *amount;
        total += *amount;
    }
    if (total <= 0) {
        return Refused(AncientStoreRefusal::Unknown);
    }
    // All materials are checked before Spend, because a refusal after it would leave the gold
    // taken.
    for (int i = 0; i < kMaterials; ++i) {
        if (ResourceCount(*account, liberation->materials[i]) < amounts[i]) {
            return Refused(AncientStoreRefusal::MaterialShort);
        }
    }
    // The price of one material is cut to whole gold before it is multiplied: at 12.5 each, 4
    // materials would cost 48, not 50.
    const auto gold = static_cast<std::int64_t>(FormulaParam(kStoreGoldFormula, 0, 0, 1000)) * total;
    if (!Spend(*account, kGold, gold, NowText())) {
        return Refused(AncientStoreRefusal::GoldShort);
    }
    engine::Json& changed = MakeRecord(*account, *character, group);
    // Collects the resource types that changed, gold first, so the reply can list their new
    // balances.
    std::vector<int> types = {kGold};
    for (int i = 0; i < kMaterials; ++i) {
        const int material = liberation->materials[i];
        SetResource(*account, material, ResourceCount(*account, material) - amounts[i], NowText());
        changed.Set(ResourceKey(i), engine::ToText(LongOf(changed, ResourceKey(i)) + amounts[i]));
        types.push_back(material);
    }
    const engine::Json stored = changed;
    SaveAccounts();

    Reply reply;
    reply.ResultRow(0);
    reply.Table({stored});
    reply.Table(ResourceRows(*account, types));
    return reply;
}

Reply Rules::LiberateAncient(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    const engine::Json* character = SelectedCharacter(*account, context, "SerialNo");
    const int group = static_cast<int>(context.Long("iSetGroupID").value_or(0));
    const auto liberation = LiberationOf(m_charts.Row(kLiberateChart, group));
    engine::Json* record = character != nullptr ? RecordOf(*account, account->slot, group) : nullptr;
    // A missing character also ends here, as it leaves the record null. Every one of the ten parts
    // must be registered.
    if (record == nullptr || !liberation || IsLiberated(record) || IntOf(*record, "RegPart") != kAllParts) {
        return Refused(AncientLiberateRefusal::Unknown);
    }
    for (int i = 0; i < kMaterials; ++i) {
        // Compares what was stored in the record, not what the account carries: the materials were
        // already deducted by StoreAncientResources, so only gold is spent here.
        if (LongOf(*record, ResourceKey(i)) < liberation->needs[i]) {
            return Refused(AncientLiberateRefusal::Unknown);
        }
    }
    if (!Spend(*account, kGold, liberation->gold, NowText())) {
        return Refused(AncientLiberateRefusal::Unknown);
    }
    record->Set("Liberate", "1");
    const engine::Json liberated = *record;
    const auto learned = LearnSkillOf(*account, *character, group * kActiveSkillFactor);
    SaveAccounts();

    Reply reply;
    reply.ResultRow(0);
    reply.Table({liberated});
    reply.Table(ResourceRows(*account, {kGold}));
    reply.Table({learned});
    return reply;
}

Reply Rules::OpenAncientPassive(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    engine::Json* character = SelectedCharacter(*account, context, "lSerialNo");
    const auto category = context.Long("btCategory");
    if (character == nullptr || !category || *category < 1 || *category > kFinalPassive) {
        return Refused(AncientPassiveRefusal::Unknown);
    }
    const int open = IntOf(*character, "Ancient Passive");
    const int bit = PassiveBit(static_cast<int>(*category));
    if ((open & bit) != 0) {
        return Refused(AncientPassiveRefusal::AlreadyOpen);
    }
    if (*category == kFinalPassive) {
        // All four low bits are needed: 7 is refused because category 4 is missing, 15 passes.
        if ((open & kCategoryPassives) != kCategoryPassives) {
            return Refused(AncientPassiveRefusal::FinalNotReady);
        }
    } else {
        // Every force of the category that the class may take, liberated.
        const auto groups = ForcesOfCategory(static_cast<int>(*category), *character);
        // A category without a force for this class is not ready; starting from true would open
        // its passive for nothing.
        bool ready = !groups.empty();
        for (const int group : groups) {
            ready = ready && IsLiberated(RecordOf(*account, account->slot, group));
        }
        if (!ready) {
            return Refused(AncientPassiveRefusal::CategoryNotReady);
        }
    }
    const auto& liberateRow = m_charts.Row(kLiberateChart, static_cast<int>(*category));
    const auto price = static_cast<std::int64_t>(Charts::Number(liberateRow, "lLiberateCost"));
    // Only tested here, because the mask check below can still refuse; the gold is taken once
    // nothing can.
    if (ResourceCount(*account, kGold) < price) {
        return Refused(AncientPassiveRefusal::GoldShort);
    }
    // The mask the caller expects must equal the result: with 3 open, category 3 adds 4 and
    // btAncientPassive must be 7.
    if (context.Long("btAncientPassive").value_or(-1) != (open | bit)) {
        return Refused(AncientPassiveRefusal::Unknown);
    }
    Spend(*account, kGold, price, NowText());
    character->Set("Ancient Passive", engine::ToText(open | bit));
    const auto learned = LearnSkillOf(*account, *character, kPassiveSkillBase + static_cast<int>(*category));
    SaveAccounts();

    Reply reply;
    reply.ResultRow(0);
    reply.Table({Row({{"AncientPassive", engine::ToText(open | bit)}})});
    reply.Table(ResourceRows(*account, {kGold}));
    reply.Table({learned});
    return reply;
}

} // namespace devserver
