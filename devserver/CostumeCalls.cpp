// Costumes: buying one from the shop's costume tab, wearing it in a gear set, switching
// its stat or element bonus on in a set, its lock, growth and advancement, re-rolling
// its gear parts or stat types (and taking the last re-roll back), and sales for gold.
// Costs come from the charts the client reads (grade rows, price rows, the costume
// chart, the costume formula row); every draw from the rules' one generator. A refused
// call changes nothing.
//
// Costume rows are kept as the costume load sends them: stat types in wire form (the
// type + 1), gear parts as they are, "Gear SET" counting sets from 0 and the switches
// "Selected" and "Equip Element" from 1.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Ledger.h"
#include "devserver/Refusals.h"
#include "devserver/Rules.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

// Requests number the sets 0 to 2; other numbers are refused before a row key is built from them.
constexpr int kGearSets = 3;
constexpr int kCostumeValues = 3;
// Parts are drawn from 0 to 9.
constexpr int kEquipParts = 10;
// Elements run from 0 to 4 and also pick the halcon an advancement costs: element 3 takes resource
// 101 + 3 = 104.
constexpr int kElements = 5;
// Growth stops at this level, and an advancement needs exactly this level before it puts the
// costume back to 1.
constexpr int kTopLevel = 20;
// Grades up to this one advance; the grade after it is the last.
constexpr int kLastAdvancingGrade = 6;
// Rows carry their tab one up on the wire: the costume tab 9 reads 10.
constexpr int kCostumeShopTab = 10;
constexpr int kFirstHalcon = 101;
constexpr int kCostumeStone = 110;
// The formula rows of the stat types 0 to 37 compute values; of those, the types 5, 8
// and 21 to 33 always give 0, so a costume never grants them.
constexpr int kComputedStatTypes = 38;
// The costume rate, maximum core, maximum count and chemistry: the row of stat type 139.
constexpr int kCostumeFormulaRow = 140;
constexpr int kMaxCountParam = 2;
constexpr const char* kCostumeChart = "JQ_COSTUME_CHART";
constexpr const char* kPriceChart = "JQ_COSTUME_PRICE_CHART";
constexpr const char* kGradeChart = "JQ_ITEM_GRADE_CHART";
constexpr const char* kFormulaChart = "JQ_FORMULA_CHART";

// The two re-roll kinds, as "btModifyType" names them.
enum ModifyType : int {
    // These values also serve as the ledger keys "0" and "1" of the kept re-rolls, so changing
    // them would cut stored re-rolls off from their rollback.
    kPartModify = 0,
    kStatModify = 1,
};

// A refusal carries its code in a result row. The handlers that look their account up with
// AccountOf answer Reply(-1) instead when there is none.
Reply Refused(int code)
{
    return std::move(Reply().ResultRow(code));
}

// Takes the refusal enum of whichever call is refusing. A plain int goes to the overload above,
// which is not a template and so wins the match.
template <class E> Reply Refused(E refusal)
{
    return Refused(Code(refusal));
}

// Costume rows hold their numbers as text, so a number passes through here before it is set on a
// row or put in a reply.
std::string Text(std::int64_t value)
{
    return engine::ToText(value);
}

std::string Digit(int value)
{
    return std::to_string(value);
}

// The pointer leads into the account's own list, so setting a key through it changes the account.
// It must not be used once that list has been replaced, as a sale does. A guid of 0 means that the
// request names no costume, so it matches no row.
engine::Json* FindCostume(Account& account, std::int64_t guid)
{
    if (guid == 0) {
        return nullptr;
    }
    for (auto& row : account.costumes.Items()) {
        if (LongOf(row, "GUID") == guid) {
            return &row;
        }
    }
    return nullptr;
}

// Only the value 1 counts as on; a row that holds another number reads as off.
bool IsOn(const engine::Json& costume, const std::string& key)
{
    return IntOf(costume, key) == 1;
}

bool IsWornIn(const engine::Json& costume, int set)
{
    return IsOn(costume, "Gear SET" + Digit(set));
}

// Type 0 is the stat bonus and type 1 the element bonus. The set is counted from 0 but the key
// from 1: type 0 in set 0 is "Selected1", type 1 in set 2 is "Equip Element3".
std::string SwitchKey(int selectType, int set)
{
    return (selectType == 0 ? "Selected" : "Equip Element") + Digit(set + 1);
}

// The switch keys of a select reply: the element key is written without its blank.
std::string ReplySwitchKey(int selectType, int set)
{
    return (selectType == 0 ? "Selected" : "EquipElement") + Digit(set + 1);
}

// A costume may be sold only when it is unlocked, worn in no set and has neither bonus
// switched on in any set.
bool IsSellable(const engine::Json& costume)
{
    if (IsOn(costume, "Lock")) {
        return false;
    }
    // One use in one set is enough to block the sale, so all three sets are looked through.
    for (int set = 0; set < kGearSets; ++set) {
        if (IsWornIn(costume, set) || IsOn(costume, SwitchKey(0, set)) || IsOn(costume, SwitchKey(1, set))) {
            return false;
        }
    }
    return true;
}

// The stored keys of a re-roll's three values: parts or stat types, counted from 1.
std::string ValueKey(int modifyType, int index)
{
    return (modifyType == kPartModify ? "PartID" : "StatID") + Digit(index + 1);
}

// Gives exactly three values in key order, entry 0 from "PartID1" or "StatID1", so callers index
// the result without checking its size.
std::vector<int> ValuesOf(const engine::Json& costume, int modifyType)
{
    std::vector<int> values;
    for (int i = 0; i < kCostumeValues; ++i) {
        values.push_back(IntOf(costume, ValueKey(modifyType, i)));
    }
    return values;
}

// The values must hold at least three entries. DrawDistinct pads its result to three, and a
// rollback collects three before it calls this.
void SetValues(engine::Json& costume, int modifyType, const std::vector<int>& values)
{
    for (int i = 0; i < kCostumeValues; ++i) {
        costume.Set(ValueKey(modifyType, i), Text(values[i]));
    }
}

// Three distinct entries of candidates, each drawn from what is left.
std::vector<int> DrawDistinct(engine::Random& draws, std::vector<int> candidates)
{
    std::vector<int> drawn;
    // Erasing the drawn entry is what keeps the values distinct, provided the candidates were
    // distinct to begin with. From {4, 7, 9, 12}, index 1 takes 7 and leaves {4, 9, 12}; index 1
    // again then takes 9. The list is passed by value, so the caller's copy stays whole.
    while (drawn.size() < kCostumeValues && !candidates.empty()) {
        const auto index = static_cast<std::size_t>(draws.Next(static_cast<int>(candidates.size())));
        drawn.push_back(candidates[index]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Charts too small for three distinct values repeat the last rather than send none.
    while (drawn.size() < kCostumeValues) {
        drawn.push_back(drawn.empty() ? 0 : drawn.back());
    }
    return drawn;
}

// A costume row at level 1, worn nowhere, every switch off and unlocked; its stats
// and parts are the caller's.
engine::Json NewCostume(int itemId, int slot, std::int64_t guid, int grade, int element)
{
    auto row = Row({{"Slot Index", Text(slot)},
                    {"Item ID", Text(itemId)},
                    {"GUID", Text(guid)},
                    {"Grade", Text(grade)},
                    {"Upgrade", "1"},
                    {"Element", Text(element)},
                    {"Lock", "0"}});
    // Each set gets its worn flag and both switches written out as "0", so the row has the full
    // set of keys from the start.
    for (int set = 0; set < kGearSets; ++set) {
        row.Set("Gear SET" + Digit(set), "0");
        row.Set(SwitchKey(0, set), "0");
        row.Set(SwitchKey(1, set), "0");
    }
    return row;
}

// The key of a re-roll's kept values in the account's ledger.
std::string RerollKey(int modifyType)
{
    // The ledger is keyed by the costume's GUID first and by this key below it, so one costume can
    // keep a part re-roll and a stat re-roll side by side.
    return Digit(modifyType);
}

} // namespace

// Finds the account by a costume it owns, for the equip and select calls, which name costumes by
// GUID. Since the account returned holds that GUID, a FindCostume for the same GUID on it
// succeeds.
Account* Rules::CostumeOwner(const CallContext& context, std::int64_t guid)
{
    if (guid == 0) {
        return nullptr;
    }
    Account* account = m_accounts.FindIf([&](const Account& candidate) {
        // Only accounts of the caller's world are searched, so a costume of another world reads as
        // unknown.
        if (candidate.world != context.world) {
            return false;
        }
        for (const auto& row : candidate.costumes.Items()) {
            if (LongOf(row, "GUID") == guid) {
                return true;
            }
        }
        return false;
    });
    // The token is compared only when the request carries one; a token that does not belong to the
    // account found is answered as if no account had been found.
    if (account == nullptr || (context.request.Param("TOKEN") != nullptr &&
                               context.Text("TOKEN") != GameDbToken(account->GameDb()))) {
        return nullptr;
    }
    return account;
}

// Gives three stat types in wire form, ready to be stored in a costume row.
std::vector<int> Rules::DrawCostumeStats()
{
    std::vector<int> candidates;
    for (int type = 0; type < kComputedStatTypes; ++type) {
        const bool alwaysZero = type == 5 || type == 8 || (type >= 21 && type <= 33);
        // The wire form and the formula row's id are both the type + 1: type 4 is looked up as row
        // 5 and granted as 5. Types without a formula row are left out too, so at most 38 - 2 - 13
        // = 23 candidates remain.
        if (!alwaysZero && !m_charts.Row(kFormulaChart, type + 1).IsEmpty()) {
            candidates.push_back(type + 1);
        }
    }
    return DrawDistinct(m_draws, candidates);
}

// All ten parts are candidates, so three distinct ones can be drawn without padding.
std::vector<int> Rules::DrawCostumeParts()
{
    std::vector<int> candidates;
    for (int part = 0; part < kEquipParts; ++part) {
        candidates.push_back(part);
    }
    return DrawDistinct(m_draws, candidates);
}

// The draws come from the shared generator in a fixed order: element, stats, then parts. Changing
// that order changes which costume the same run of draws gives. The caller adds the row to the
// account and saves.
engine::Json Rules::NewCostumeRow(const engine::Json& costumeRow, int slot)
{
    const std::int64_t guid = m_accounts.NewItemGuid();
    auto row = NewCostume(Charts::Int(costumeRow, "iID"), slot, guid, Charts::Int(costumeRow, "btBornGrade"),
                          m_draws.Next(kElements));
    SetValues(row, kStatModify, DrawCostumeStats());
    SetValues(row, kPartModify, DrawCostumeParts());
    return row;
}

// Completes costume rows that may give only some of their keys. Each is rebuilt from defaults and
// then overlaid with what was given, so a row that is already complete keeps its values.
void Rules::PrepareCostumes(Account& account)
{
    auto completed = engine::Json::Array();
    for (const auto& given : account.costumes.Items()) {
        const int itemId = IntOf(given, "Item ID");
        const int grade = Charts::Int(m_charts.Row(kCostumeChart, itemId), "btBornGrade");
        auto row = NewCostume(itemId, IntOf(given, "Slot Index"), LongOf(given, "GUID"), grade, 0);
        // A given GUID is kept; a new one is taken only for a row without the key, so completing
        // the rows again does not renumber them.
        if (!given.Contains("GUID")) {
            row.Set("GUID", Text(m_accounts.NewItemGuid()));
        }
        // Attack, defence and health; the weapon, armour and helmet.
        SetValues(row, kStatModify, {1, 2, 3});
        SetValues(row, kPartModify, {0, 1, 2});
        // This has to come after the defaults, because a given value must replace the default
        // under the same key. Keys that the defaults lack are carried over as well.
        for (const auto& [key, value] : given.Members()) {
            row.Set(key, value.Text());
        }
        completed.Add(std::move(row));
    }
    // The list is replaced only after the loop, which is still reading the old one.
    account.costumes = std::move(completed);
}

// Checks run from the account to the character to the shop row, and payment comes last, so a
// refusal on the way has taken nothing.
Reply Rules::PurchaseCostume(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    engine::Json* character = CharacterBySerial(*account, context.Long("lCharNo").value_or(0));
    if (character == nullptr) {
        return Refused(CostumePurchaseRefusal::Unknown);
    }
    // The shop row must be a costume of the costume tab made for the character's class.
    const int classCode = static_cast<int>(context.Long("iClassCode").value_or(0));
    const int classId = IntOf(*character, "Class ID");
    // The class code is a single bit, chosen by the class id: class 1 gives 1, class 2 gives 2 and
    // class 3 gives 4. Ids below 1 are read as class 1.
    const int characterCode = classId >= 2 ? 1 << (classId - 1) : 1;
    const auto shopRow = ShopRow(static_cast<int>(context.Long("iShopID").value_or(0)));
    const engine::Json& costumeRow =
        shopRow ? m_charts.Row(kCostumeChart, IntOf(*shopRow, "CostumeID")) : engine::Json::None();
    // The class code sent must agree both with the costume's chart row and with the code worked
    // out from the stored character, so the request alone can't choose the class.
    if (!shopRow || IntOf(*shopRow, "TabIndex") != kCostumeShopTab || IntOf(*shopRow, "Enable") != 1 ||
        costumeRow.IsEmpty() || Charts::Int(costumeRow, "iClass") != classCode ||
        classCode != characterCode) {
        return Refused(CostumePurchaseRefusal::NoShopRow);
    }
    // Spend both tests the balance and takes the price, so it must stay behind the checks that can
    // still refuse the purchase.
    if (!Spend(*account, kOdin, LongOf(*shopRow, "PriceValue"), NowText())) {
        return Refused(CostumePurchaseRefusal::OdinShort);
    }
    // The costume belongs to the buying character through that character's slot index, which the
    // equip and select calls compare later.
    auto costume = NewCostumeRow(costumeRow, IntOf(*character, "Slot Index"));
    account->costumes.Add(costume);
    SaveAccounts();
    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(*account, {kOdin}));
    reply.Table({costume});
    return reply;
}

// Takes a costume off, puts one on, or does both in one gear set. A GUID of 0 leaves out that half
// of the call; both being 0, or both naming the same costume, is refused.
Reply Rules::EquipCostume(const CallContext& context)
{
    const std::int64_t equipGuid = context.Long("lEquipSerialNo").value_or(0);
    const std::int64_t releaseGuid = context.Long("lReleaseSerialNo").value_or(0);
    const auto set = context.Long("btGearSetID");
    const auto slot = context.Long("btSlotIndex");
    // The costume put on names the account when there is one, otherwise the one taken off does.
    // The other costume is then looked for in that same account only.
    Account* account = CostumeOwner(context, equipGuid != 0 ? equipGuid : releaseGuid);
    if (account == nullptr || !set || *set < 0 || *set >= kGearSets || !slot || equipGuid == releaseGuid) {
        return Refused(CostumeRefusal::Unknown);
    }
    const auto gearSet = static_cast<int>(*set);
    // A costume of another character of the account is treated as not found. A row without a slot
    // reads -1.
    const auto ofSlot = [&](std::int64_t guid) {
        engine::Json* costume = FindCostume(*account, guid);
        return costume != nullptr && IntOf(*costume, "Slot Index", -1) == *slot ? costume : nullptr;
    };
    engine::Json* equip = ofSlot(equipGuid);
    engine::Json* release = ofSlot(releaseGuid);
    // A GUID of 0 with no row is fine, but a GUID that was sent must be found. The costume to
    // release must also be worn in this very set.
    if ((equipGuid != 0 && equip == nullptr) ||
        (releaseGuid != 0 && (release == nullptr || !IsWornIn(*release, gearSet)))) {
        return Refused(CostumeRefusal::Unknown);
    }
    const std::string wornKey = "Gear SET" + Digit(gearSet);
    // The released costume comes first: the client empties its part for that row, and
    // the costume put on then fills it again.
    std::vector<engine::Json*> changed;
    if (release != nullptr) {
        release->Set(wornKey, "0");
        changed.push_back(release);
    }
    if (equip != nullptr) {
        // A part holds one costume a set: the one worn there before comes off.
        const int part =
            Charts::Int(m_charts.Row(kCostumeChart, IntOf(*equip, "Item ID")), "btEquipPartID", 255);
        // With B worn on the same part, putting A on in set 1 turns B's "Gear SET1" to 0 and A's
        // to 1, and lists B before A. A costume released above already reads 0 here, so it is not
        // listed twice. Costumes with no part in the chart read 255 and count as sharing one part.
        for (auto& other : account->costumes.Items()) {
            if (&other != equip && IntOf(other, "Slot Index", -1) == *slot && IsWornIn(other, gearSet) &&
                Charts::Int(m_charts.Row(kCostumeChart, IntOf(other, "Item ID")), "btEquipPartID", 255) ==
                    part) {
                other.Set(wornKey, "0");
                changed.push_back(&other);
            }
        }
        equip->Set(wornKey, "1");
        changed.push_back(equip);
    }
    std::vector<engine::Json> rows;
    // The rows are built after the changes, so they carry the new state. Each one lists all three
    // sets, not only the one that changed.
    for (const auto* costume : changed) {
        auto row =
            Row({{"Slot Index", (*costume)["Slot Index"].Text()}, {"GUID", (*costume)["GUID"].Text()}});
        for (int n = 0; n < kGearSets; ++n) {
            row.Set("Gear SET" + Digit(n), Text(IsWornIn(*costume, n) ? 1 : 0));
        }
        rows.push_back(std::move(row));
    }
    SaveAccounts();
    Reply reply;
    reply.ResultRow(0);
    reply.Table({Row({{"Release GUID", Text(releaseGuid)}})});
    reply.Table(rows);
    return reply;
}

// Switches the stat or element bonus of one costume on, of another off, or both, for one set.
// Being worn is not required here. The checks that can refuse come before the first switch is
// written.
Reply Rules::SelectCostume(const CallContext& context)
{
    const std::int64_t selectGuid = context.Long("lSelectSerialNo").value_or(0);
    const std::int64_t releaseGuid = context.Long("lReleaseSerialNo").value_or(0);
    const auto set = context.Long("btIndex");
    const auto type = context.Long("btSelectType");
    Account* account = CostumeOwner(context, selectGuid != 0 ? selectGuid : releaseGuid);
    if (account == nullptr || !set || *set < 0 || *set >= kGearSets || !type || *type < 0 || *type > 1 ||
        selectGuid == releaseGuid) {
        return Refused(CostumeSelectRefusal::Unknown);
    }
    const auto gearSet = static_cast<int>(*set);
    const auto selectType = static_cast<int>(*type);
    // At least one of the two is found. The account was picked by selectGuid when that is not 0,
    // so a null select means that it was 0, and then releaseGuid picked the account and release is
    // set.
    engine::Json* select = FindCostume(*account, selectGuid);
    engine::Json* release = FindCostume(*account, releaseGuid);
    // Both costumes must be one character's.
    const int slot = IntOf(select != nullptr ? *select : *release, "Slot Index", -1);
    if ((selectGuid != 0 && select == nullptr) || (releaseGuid != 0 && release == nullptr) ||
        (release != nullptr && IntOf(*release, "Slot Index", -1) != slot)) {
        return Refused(CostumeSelectRefusal::Unknown);
    }
    const std::string key = SwitchKey(selectType, gearSet);
    // Only a switch that is on can be released, so a request that disagrees with the stored row is
    // refused.
    if (release != nullptr && !IsOn(*release, key)) {
        return Refused(CostumeSelectRefusal::SwitchOff);
    }
    std::vector<engine::Json*> changed;
    if (select != nullptr) {
        changed.push_back(select);
    }
    if (release != nullptr) {
        changed.push_back(release);
    }
    // A costume whose switch is already on adds nothing to the count, so it passes even at the
    // maximum.
    if (selectType == 0 && select != nullptr && !IsOn(*select, key)) {
        // The stat bonus counts for at most the formula's number of costumes a set.
        int selected = 0;
        for (const auto& costume : account->costumes.Items()) {
            // The costume being released is left out because its switch goes off in this same
            // call. With a maximum of 3 and three switched on, swapping one of them counts 2 and
            // passes, while adding a fourth counts 3 and is refused.
            if (IntOf(costume, "Slot Index", -1) == slot && IsOn(costume, key) && &costume != release) {
                ++selected;
            }
        }
        const auto maximum =
            static_cast<int>(FormulaParam(kCostumeFormulaRow, kMaxCountParam, kMaxCountParam, 0));
        if (selected >= maximum) {
            return Refused(CostumeSelectRefusal::AtMaxCount);
        }
    }
    if (selectType == 1 && select != nullptr) {
        // One element costume a set: switching one on releases the one before.
        for (auto& other : account->costumes.Items()) {
            // The released costume is skipped because it is in the changed list already and is
            // switched off below.
            if (&other != select && &other != release && IntOf(other, "Slot Index", -1) == slot &&
                IsOn(other, key)) {
                other.Set(key, "0");
                changed.push_back(&other);
            }
        }
    }
    if (select != nullptr) {
        select->Set(key, "1");
    }
    if (release != nullptr) {
        release->Set(key, "0");
    }
    std::vector<engine::Json> rows;
    // The reply lists the selected costume first, then the released one, then those switched off
    // to make room. The rows show only the kind of switch that was asked for, across all three
    // sets.
    for (const auto* costume : changed) {
        auto row =
            Row({{"Slot Index", (*costume)["Slot Index"].Text()}, {"GUID", (*costume)["GUID"].Text()}});
        for (int n = 0; n < kGearSets; ++n) {
            row.Set(ReplySwitchKey(selectType, n), Text(IsOn(*costume, SwitchKey(selectType, n)) ? 1 : 0));
        }
        rows.push_back(std::move(row));
    }
    SaveAccounts();
    Reply reply;
    reply.ResultRow(0);
    reply.Table({Row({{"Select GUID", Text(selectGuid)},
                      {"Release GUID", Text(releaseGuid)},
                      {"Select Type", Text(selectType)}})});
    reply.Table(rows);
    return reply;
}

// Sets the lock to the value sent rather than flipping it, so repeating the call gives the same
// result. A locked costume can't be sold.
Reply Rules::LockCostume(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    engine::Json* costume = FindCostume(*account, context.Long("lGUID").value_or(0));
    const auto lock = context.Long("btLock");
    if (costume == nullptr || !lock || *lock < 0 || *lock > 1) {
        return Refused(CostumeRefusal::Unknown);
    }
    costume->Set("Lock", Text(*lock));
    SaveAccounts();
    Reply reply;
    reply.ResultRow(0);
    reply.Table({Row({{"Slot Index", (*costume)["Slot Index"].Text()},
                      {"GUID", (*costume)["GUID"].Text()},
                      {"Lock", Text(*lock)}})});
    return reply;
}

// Raises a costume by one or more levels at once, paying costume stones for each level.
Reply Rules::GrowCostume(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    engine::Json* costume = FindCostume(*account, context.Long("lBaseSerialNo").value_or(0));
    if (costume == nullptr) {
        return Refused(CostumeGrowRefusal::Unknown);
    }
    const std::int64_t levels = context.Long("iUpgrade").value_or(0);
    const int level = IntOf(*costume, "Upgrade", 1);
    // From level 17, 3 levels reach 20 and are allowed; 4 are refused whole rather than cut down
    // to fit.
    if (levels < 1 || level + levels > kTopLevel) {
        return Refused(CostumeGrowRefusal::OutOfRange);
    }
    // Grade rows are numbered one above the grade: grade 0 is priced by row 1.
    const auto& grade = m_charts.Row(kGradeChart, IntOf(*costume, "Grade") + 1);
    if (grade.IsEmpty()) {
        return Refused(CostumeGrowRefusal::Unknown);
    }
    // The grade sets the price of one level, so 3 levels at 10 stones cost 30. The product is 64
    // bits wide because levels is.
    if (!Spend(*account, kCostumeStone, Charts::Int(grade, "iCostumeStone") * levels, NowText())) {
        return Refused(CostumeGrowRefusal::StoneShort);
    }
    costume->Set("Upgrade", Text(level + levels));
    SaveAccounts();
    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(*account, {kCostumeStone}));
    // The levels gained, not the new level.
    reply.Table({Row({{"GUID", (*costume)["GUID"].Text()}, {"Upgrade", Text(levels)}})});
    return reply;
}

// Turns a costume at the top level into level 1 of the next grade, for halcons of its element and
// gold. Its stats, parts and kept re-rolls stay as they are.
Reply Rules::AdvanceCostume(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    engine::Json* costume = FindCostume(*account, context.Long("lBaseSerialNo").value_or(0));
    if (costume == nullptr) {
        return Refused(CostumeAdvanceRefusal::Unknown);
    }
    const int gradeNumber = IntOf(*costume, "Grade");
    const int element = IntOf(*costume, "Element", -1);
    const auto& grade = m_charts.Row(kGradeChart, gradeNumber + 1);
    const auto& costumeRow = m_charts.Row(kCostumeChart, IntOf(*costume, "Item ID"));
    // The last grade that may advance is 6, which becomes 7; a costume at 7 is refused. The
    // element is checked because it picks the resource to be paid.
    if (IntOf(*costume, "Upgrade") != kTopLevel || gradeNumber < 0 || gradeNumber > kLastAdvancingGrade ||
        element < 0 || element >= kElements || grade.IsEmpty() || costumeRow.IsEmpty()) {
        return Refused(CostumeAdvanceRefusal::Unknown);
    }
    const int halcon = kFirstHalcon + element;
    const std::int64_t halcons = Charts::Int(grade, "iGradeupItem");
    // The gold the advancement popup shows: the grade's cost scaled by the costume's
    // rate in single precision, truncated.
    const auto gold = static_cast<std::int64_t>(static_cast<float>(Charts::Int(grade, "iGradeupCost")) *
                                                static_cast<float>(Charts::Number(costumeRow, "fSellRate")));
    // Both balances are checked before either is spent. Paying the halcons first and then finding
    // the gold short would leave a refused call that had taken something.
    if (ResourceCount(*account, halcon) < halcons) {
        return Refused(CostumeAdvanceRefusal::HalconShort);
    }
    if (ResourceCount(*account, kGold) < gold) {
        return Refused(CostumeAdvanceRefusal::GoldShort);
    }
    Spend(*account, halcon, halcons, NowText());
    Spend(*account, kGold, gold, NowText());
    costume->Set("Grade", Text(gradeNumber + 1));
    costume->Set("Upgrade", "1");
    SaveAccounts();
    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(*account, {kGold, halcon}));
    reply.Table({*costume});
    return reply;
}

// Draws new parts or new stat types for a costume and keeps the replaced ones for one rollback.
// The result is applied at once; the player undoes it with RollbackCostumeModify.
Reply Rules::ModifyCostume(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    engine::Json* costume = FindCostume(*account, context.Long("lTargetID").value_or(0));
    const auto type = context.Long("btModifyType");
    if (costume == nullptr || !type || (*type != kPartModify && *type != kStatModify)) {
        return Refused(CostumeModifyRefusal::Unknown);
    }
    const auto modifyType = static_cast<int>(*type);
    const auto& grade = m_charts.Row(kGradeChart, IntOf(*costume, "Grade") + 1);
    if (grade.IsEmpty()) {
        return Refused(CostumeModifyRefusal::Unknown);
    }
    // Parts and stats have separate prices, both read from the row of the costume's present grade.
    const int cost =
        Charts::Int(grade, modifyType == kPartModify ? "iCostumePartChangeCost" : "iCostumeStatChangeCost");
    if (!Spend(*account, kOdin, cost, NowText())) {
        return Refused(CostumeModifyRefusal::OdinShort);
    }
    // Both kinds are copied before the draw overwrites one of them, since the reply shows old and
    // new values of both.
    const auto partsBefore = ValuesOf(*costume, kPartModify);
    const auto statsBefore = ValuesOf(*costume, kStatModify);
    SetValues(*costume, modifyType, modifyType == kPartModify ? DrawCostumeParts() : DrawCostumeStats());
    // What this re-roll replaced is what a rollback restores; an earlier one's is gone.
    auto kept = engine::Json::Array();
    for (const int value : modifyType == kPartModify ? partsBefore : statsBefore) {
        kept.Add(Text(value));
    }
    // Only the entry of this kind is replaced: a stat re-roll leaves the kept parts in place.
    // Keeping the values in the account lets a later call check them.
    account->costumeRerolls.Member((*costume)["GUID"].Text()).Set(RerollKey(modifyType), std::move(kept));
    SaveAccounts();

    auto row = Row({{"Slot Index", (*costume)["Slot Index"].Text()},
                    {"GUID", (*costume)["GUID"].Text()},
                    {"ModifyType", Text(modifyType)}});
    const auto partsAfter = ValuesOf(*costume, kPartModify);
    const auto statsAfter = ValuesOf(*costume, kStatModify);
    // For the kind that was not re-rolled, old and new are equal. The reply counts these keys from
    // 0, while the stored row counts them from 1, so "PartID1" is sent as "New PartID0".
    for (int n = 0; n < kCostumeValues; ++n) {
        row.Set("Old StatID" + Digit(n), Text(statsBefore[n]));
        row.Set("New StatID" + Digit(n), Text(statsAfter[n]));
        row.Set("Old PartID" + Digit(n), Text(partsBefore[n]));
        row.Set("New PartID" + Digit(n), Text(partsAfter[n]));
    }
    Reply reply;
    reply.ResultRow(0);
    reply.Table({row});
    reply.Table(ResourceRows(*account, {kOdin}));
    return reply;
}

// Puts back the values that the last re-roll of one kind replaced, for a price, and drops them
// from the ledger so that the same rollback can't be made twice.
Reply Rules::RollbackCostumeModify(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    engine::Json* costume = FindCostume(*account, context.Long("lTargetID").value_or(0));
    const auto type = context.Long("btModifyType");
    if (costume == nullptr || !type || (*type != kPartModify && *type != kStatModify)) {
        return Refused(CostumeModifyRefusal::Unknown);
    }
    const auto modifyType = static_cast<int>(*type);
    const std::string guid = (*costume)["GUID"].Text();
    const auto& kept = account->costumeRerolls[guid][RerollKey(modifyType)];
    // The values sent must be the ones the last re-roll replaced.
    std::vector<int> restored;
    for (int n = 0; n < kCostumeValues; ++n) {
        const auto sent = context.Long("ID" + Digit(n + 1));
        // With nothing kept for this kind the node is no array, and the call is refused. Order
        // counts too: kept 3, 7, 1 must be sent as ID1 = 3, ID2 = 7, ID3 = 1.
        if (!kept.IsArray() || kept.Count() != kCostumeValues || !sent || kept[n].Text() != Text(*sent)) {
            return Refused(CostumeModifyRefusal::Unknown);
        }
        // The checked values are copied here, so nothing below reads the kept array after its
        // entry is removed.
        restored.push_back(static_cast<int>(*sent));
    }
    const auto& grade = m_charts.Row(kGradeChart, IntOf(*costume, "Grade") + 1);
    if (grade.IsEmpty()) {
        return Refused(CostumeModifyRefusal::Unknown);
    }
    // The price follows the grade the costume has now. After an advancement the kept values can
    // still be restored, but at the new grade's cost.
    if (!Spend(*account, kOdin, Charts::Int(grade, "iRollbackCost"), NowText())) {
        return Refused(CostumeModifyRefusal::OdinShort);
    }
    SetValues(*costume, modifyType, restored);
    auto& rerolls = account->costumeRerolls.Member(guid);
    rerolls.Remove(RerollKey(modifyType));
    // The costume's entry goes once neither kind is kept, so the ledger does not gather empty
    // entries.
    if (rerolls.Count() == 0) {
        account->costumeRerolls.Remove(guid);
    }
    SaveAccounts();

    auto row = Row(
        {{"Slot Index", (*costume)["Slot Index"].Text()}, {"GUID", guid}, {"ModifyType", Text(modifyType)}});
    const auto parts = ValuesOf(*costume, kPartModify);
    const auto stats = ValuesOf(*costume, kStatModify);
    for (int n = 0; n < kCostumeValues; ++n) {
        row.Set("StatID" + Digit(n), Text(stats[n]));
        row.Set("PartID" + Digit(n), Text(parts[n]));
    }
    Reply reply;
    reply.ResultRow(0);
    reply.Table({row});
    reply.Table(ResourceRows(*account, {kOdin}));
    return reply;
}

// Sells a batch of costumes, each judged on its own: a refused one gets its refusal in the answer
// and the rest go on. The parts of the reply follow the order of the uploaded rows.
Reply Rules::SellCostumes(const CallContext& context)
{
    const auto uploads = UploadRows(context);
    if (!uploads || uploads->Count() == 0) {
        return Reply(-1);
    }
    std::vector<Reply> parts;
    for (const auto& upload : uploads->Items()) {
        Account* account = m_accounts.FindSerial(LongOf(upload, "v2"));
        // Each row names its own account, so the world and token checks are made again for each.
        // An account that fails them is treated as not found.
        if (account != nullptr &&
            (account->world != context.world || (context.request.Param("TOKEN") != nullptr &&
                                                 context.Text("TOKEN") != GameDbToken(account->GameDb())))) {
            account = nullptr;
        }
        const std::int64_t guid = LongOf(upload, "v3");
        engine::Json* costume = account != nullptr ? FindCostume(*account, guid) : nullptr;
        // A GUID listed twice is paid once, because its row is gone by the second time and that
        // one is refused.
        if (costume == nullptr || !IsSellable(*costume)) {
            parts.push_back(Refused(CostumeRefusal::Unknown));
            continue;
        }
        // The price row of the costume's level and grade; none pays nothing.
        const int priceId = IntOf(*costume, "Upgrade") * 100 + IntOf(*costume, "Grade");
        const std::int64_t price = Charts::Int(m_charts.Row(kPriceChart, priceId), "iPrice");
        SetResource(*account, kGold, ResourceCount(*account, kGold) + price, NowText());
        auto kept = engine::Json::Array();
        // The list is rebuilt without the sold GUID, and the other rows keep their order.
        for (const auto& row : account->costumes.Items()) {
            if (LongOf(row, "GUID") != guid) {
                kept.Add(row);
            }
        }
        account->costumes = std::move(kept);
        // A sold costume can't be rolled back, so its kept re-rolls leave the ledger with it.
        account->costumeRerolls.Remove(Text(guid));
        Reply part;
        part.ResultRow(0);
        part.Table(ResourceRows(*account, {kGold}));
        part.Table({Row({{"Delete GUID", Text(guid)}})});
        parts.push_back(std::move(part));
    }
    // One save covers the whole batch, after the last row has been handled.
    SaveAccounts();
    return std::move(Reply().Data(parts));
}

} // namespace devserver
