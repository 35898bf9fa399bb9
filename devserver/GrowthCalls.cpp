// Item growth: feeding materials to an item, mixing two items into one of the next
// grade, advancing a grade with elemental stones, transcending the level cap, the
// reinforce roll and the option change. Every rule reads the packed charts; a refused
// call changes nothing, and a grade, level or row outside the charts costs nothing
// rather than failing.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "devserver/Ledger.h"
#include "devserver/Refusals.h"
#include "devserver/Rules.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"

namespace devserver {
namespace {

constexpr int kItemTable = 4;
constexpr int kGearSets = 3;
constexpr int kOptionSlots = 3;
constexpr int kGrowSerials = 10;
constexpr int kTopGrade = 7;
// Both mixing and advancing ask for this level; mixing waives it for items already at the top
// grade.
constexpr int kMixLevel = 20;
constexpr int kMaxTranscendence = 10;
// Elements run from fire (0) to dark; 255 is none. Each has its stone.
constexpr int kElements = 5;
// The element number is added to this to find the stone's resource type: element 3 is paid with
// 101 + 3 = 104.
constexpr int kFirstElementStone = 101;
constexpr const char* kItemChart = "JQ_ITEM_CHART";
constexpr const char* kGradeChart = "JQ_ITEM_GRADE_CHART";
constexpr const char* kCoreLevelChart = "JQ_CORE_LEVEL_CHART";
constexpr const char* kOptionChart = "JQ_ITEM_OPTION_CHART";

// Reinforce tickets, by resource type.
enum TicketType : int {
    kTicketC = 601,
    kTicketB = 602,
    kTicketP = 603,
};

Reply Refused(int code)
{
    return std::move(Reply().ResultRow(code));
}

template <class E> Reply Refused(E refusal)
{
    // Code turns the enum into a plain number, so this call lands on the int overload above rather
    // than on the template again.
    return Refused(Code(refusal));
}

// The item with that GUID when it belongs to the character of slot; none for 0.
engine::Json* ItemOfSlot(Account& account, std::int64_t guid, int slot)
{
    // This is the ownership check behind the growth calls: an item of another character on the
    // same account looks just like one that does not exist. The pointer refers into the account's
    // item table and must not be used once DeleteItems has run.
    engine::Json* item = guid != 0 ? FindItem(account, guid) : nullptr;
    return item != nullptr && IntOf(*item, "Slot Index", -1) == slot ? item : nullptr;
}

bool IsWorn(const engine::Json& item)
{
    for (int set = 0; set < kGearSets; ++set) {
        // The flags are named "Gear SET0" to "Gear SET2"; being worn in one set is enough, even if
        // it is not the set in use.
        if (IntOf(item, "Gear SET" + std::to_string(set)) == 1) {
            return true;
        }
    }
    return false;
}

// Worn or locked items are never spent as material.
bool IsSpendable(const engine::Json& item)
{
    return !IsWorn(item) && IntOf(item, "Lock") != 1;
}

// The level an item grows to: 20, and two more per transcendence.
int LevelCap(const engine::Json& item)
{
    // An item with Transcendence 3 stops at 26, and one at the maximum of 10 stops at 40.
    return 20 + 2 * IntOf(item, "Transcendence");
}

// Integer costs scaled by a single-precision rate, truncated, as the client shows them.
std::int64_t ScaledCost(int cost, double rate)
{
    // The fraction is dropped, not rounded: 333 at a rate of 1.5 is 499.5 and costs 499.
    return static_cast<std::int64_t>(static_cast<float>(cost) * static_cast<float>(rate));
}

// Takes every material out of the account's items; the delete rows of the reply.
std::vector<engine::Json> DeleteItems(Account& account, const std::vector<std::int64_t>& guids)
{
    // The table is rebuilt without the named items and then replaced, which leaves earlier
    // pointers to its rows dangling. Callers therefore copy what the reply needs, and read the
    // GUIDs, before calling. A delete row is made for each GUID passed in, in the same order,
    // whether or not an item matched.
    auto& items = account.Rows(kItemTable);
    auto kept = engine::Json::Array();
    for (const auto& item : items.Items()) {
        if (std::find(guids.begin(), guids.end(), LongOf(item, "GUID")) == guids.end()) {
            kept.Add(item);
        }
    }
    items = std::move(kept);
    std::vector<engine::Json> rows;
    for (const auto guid : guids) {
        rows.push_back(Row({{"Delete GUID", engine::ToText(guid)}}));
    }
    return rows;
}

// The materials a growth names: ten serials padded with 0, or a list in one text. None
// when a serial is not a number.
std::optional<std::vector<std::int64_t>> GrowMaterials(const CallContext& context)
{
    std::vector<std::int64_t> serials;
    if (context.call == "jq_item_grow_new") {
        const std::string list = context.Text("strMatIDs");
        // An empty text is turned into an empty list by hand, so that it ends as "no materials"
        // and not as a serial that cannot be read. A 0 inside the list is kept, and GrowItem later
        // refuses it as an unknown item.
        for (const auto& part : list.empty() ? std::vector<std::string>() : engine::Split(list, ',')) {
            const auto serial = engine::TryParseLong(part);
            if (!serial) {
                return std::nullopt;
            }
            serials.push_back(*serial);
        }
        return serials;
    }
    for (int i = 1; i <= kGrowSerials; ++i) {
        const auto serial = context.Long("lMatSerialNo" + std::to_string(i));
        if (!serial) {
            return std::nullopt;
        }
        // Zeros are padding and are left out, so the count the client sends is compared with the
        // real serials only: 7, 9 and eight zeros make two materials.
        if (*serial != 0) {
            serials.push_back(*serial);
        }
    }
    return serials;
}

} // namespace

const engine::Json& Rules::ReinforceRow(int level) const
{
    const auto& rows = m_charts.Sheet("JQ_REINFORCE_CHART");
    // Levels count from 1 while rows count from 0, so level 1 is rows[0]. The lower bound is
    // tested first because a negative level would turn into a huge unsigned number in the second
    // test.
    if (level < 1 || static_cast<std::size_t>(level) > rows.Count()) {
        return engine::Json::None();
    }
    return rows[static_cast<std::size_t>(level) - 1];
}

Reply Rules::GrowItem(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    const bool byList = context.call == "jq_item_grow_new";
    const bool cash = context.Long("btCash").value_or(0) == 1;
    engine::Json* base = ItemOfSlot(*account, context.Long("lBaseSerialNo").value_or(0), account->slot);
    const auto serials = GrowMaterials(context);
    if (base == nullptr || !serials) {
        return Refused(GrowthRefusal::Unknown);
    }
    const auto count = context.Long("btMatCnt");
    // The count sent by the client must agree with the serials found. An item already at its cap
    // is refused here, so the level loop below starts under the cap.
    if (serials->empty() || !count || *count != static_cast<std::int64_t>(serials->size()) ||
        (!byList && serials->size() > kGrowSerials) || IntOf(*base, "Upgrade") >= LevelCap(*base)) {
        return Refused(GrowthRefusal::RuleBroken);
    }
    // Chart rows are numbered one above the grade, so grade 3 reads row 4.
    const auto& grade = m_charts.Row(kGradeChart, IntOf(*base, "Grade") + 1);
    const int unitCost = Charts::Int(grade, cash ? "iCashLevelupCost" : "iLevelupCost");
    std::int64_t cost = 0;
    std::int64_t experience = 0;
    // Remembers the serials already counted. Without it, one item named twice would give its
    // experience twice and be deleted once.
    std::set<std::int64_t> seen;
    for (const auto serial : *serials) {
        const engine::Json* material = ItemOfSlot(*account, serial, account->slot);
        if (material == nullptr) {
            return Refused(GrowthRefusal::Unknown);
        }
        if (material == base || !seen.insert(serial).second || !IsSpendable(*material)) {
            return Refused(GrowthRefusal::RuleBroken);
        }
        const auto& itemRow = m_charts.Row(kItemChart, IntOf(*material, "Item ID"));
        // The unit price comes from the base's grade and the rate from the material. Each share is
        // truncated before it is added: two materials of 499.5 cost 998, not 999.
        cost += ScaledCost(unitCost, Charts::Number(itemRow, "fCostRate", 1.0));
        const auto& coreLevel = m_charts.Row(kCoreLevelChart, ItemCoreLevel(*material, itemRow));
        experience += static_cast<std::int64_t>(Charts::Number(coreLevel, "lMatEXP"));
    }
    const int currency = cash ? kOdin : kGold;
    // The last step that can refuse. The loop above only adds up, so a bad material further down
    // the list leaves the account as it was.
    if (!Spend(*account, currency, cost, NowText())) {
        return Refused(GrowthRefusal::TooLittle);
    }

    // Levels follow the experience each needs at the base's core level, counted from a
    // core level of 1 for the row and without reinforce; at the cap what is left goes.
    const int cap = LevelCap(*base);
    int level = IntOf(*base, "Upgrade");
    experience += LongOf(*base, "EXP");
    while (true) {
        if (level >= cap) {
            level = cap;
            experience = 0;
            break;
        }
        const int coreLevel = CoreLevel(1, IntOf(*base, "Grade"), level, 0);
        const auto need =
            static_cast<std::int64_t>(Charts::Number(m_charts.Row(kCoreLevelChart, coreLevel), "lTotalEXP"));
        // A need below 1, as from a level the chart does not cover, ends the climb; otherwise
        // levels would be handed out for nothing. As an example, 280 experience against needs of
        // 100, 120 and 150 climbs two levels and keeps 60.
        if (need < 1 || experience < need) {
            break;
        }
        experience -= need;
        ++level;
    }
    base->Set("Upgrade", engine::ToText(level));
    base->Set("EXP", engine::ToText(experience));
    // Copied after the new level is set and before DeleteItems replaces the table that base points
    // into.
    const engine::Json grown = *base;
    const auto deleted = DeleteItems(*account, *serials);
    SaveAccounts();

    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(*account, {currency}));
    reply.Table({grown});
    reply.Table(deleted);
    return reply;
}

Reply Rules::MixItems(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    const int slot = account->slot;
    const engine::Json* base = ItemOfSlot(*account, context.Long("lBaseSerialNo").value_or(0), slot);
    const engine::Json* material = ItemOfSlot(*account, context.Long("lMatSerialNo").value_or(0), slot);
    if (base == nullptr || material == nullptr) {
        return Refused(GrowthRefusal::Unknown);
    }
    const auto& baseRow = m_charts.Row(kItemChart, IntOf(*base, "Item ID"));
    const auto& materialRow = m_charts.Row(kItemChart, IntOf(*material, "Item ID"));
    const int gradeNumber = IntOf(*base, "Grade");
    // A top-grade item can be mixed at whatever level it has, while a lower one must have reached
    // level 20.
    auto mixable = [](const engine::Json& item) {
        return IntOf(item, "Grade") == kTopGrade || IntOf(item, "Upgrade") >= kMixLevel;
    };
    // The base has to be spendable too, since both items are consumed. The differing defaults of
    // -1 and -2 make two items without a kind count as unlike, not as a match.
    if (base == material || !mixable(*base) || !mixable(*material) || !IsSpendable(*base) ||
        !IsSpendable(*material) || IntOf(*material, "Grade") != gradeNumber ||
        Charts::Int(baseRow, "btKind", -1) != Charts::Int(materialRow, "btKind", -2)) {
        return Refused(GrowthRefusal::RuleBroken);
    }
    const auto& grade = m_charts.Row(kGradeChart, gradeNumber + 1);
    const std::int64_t cost =
        ScaledCost(Charts::Int(grade, "iMixCost"), Charts::Number(baseRow, "fCostRate", 1.0));
    // The gold is only checked here, because making the new item can still fail and a refused call
    // must not have charged for it.
    if (ResourceCount(*account, kGold) < cost) {
        return Refused(GrowthRefusal::TooLittle);
    }
    // Two items of grade 3 make one of grade 4; two of grade 7 make another of grade 7.
    auto made = NewItemRow(IntOf(*base, "Item ID"), slot, std::min(gradeNumber + 1, kTopGrade));
    if (!made) {
        return Refused(GrowthRefusal::Unknown);
    }
    // The new item inherits the base's options and their rates. Those of the material are lost
    // with it.
    for (int i = 0; i < kOptionSlots; ++i) {
        const std::string index = std::to_string(i);
        made->Set("OptionID" + index, (*base)["OptionID" + index].Text());
        made->Set("OptionRateID" + index, (*base)["OptionRateID" + index].Text());
    }
    // The result needs no test: the same amount was checked above and nothing has been spent
    // since. The GUIDs are read on the next line before the table is replaced, and the new item is
    // added only afterwards.
    Spend(*account, kGold, cost, NowText());
    const auto deleted = DeleteItems(*account, {LongOf(*base, "GUID"), LongOf(*material, "GUID")});
    account->Rows(kItemTable).Add(*made);
    SaveAccounts();

    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(*account, {kGold}));
    reply.Table({*made});
    reply.Table(deleted);
    return reply;
}

Reply Rules::AdvanceItem(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    engine::Json* base = ItemOfSlot(*account, context.Long("lBaseSerialNo").value_or(0), account->slot);
    if (base == nullptr) {
        return Refused(GrowthRefusal::Unknown);
    }
    const auto& itemRow = m_charts.Row(kItemChart, IntOf(*base, "Item ID"));
    const int element = Charts::Int(itemRow, "btElementType", -1);
    const int gradeNumber = IntOf(*base, "Grade");
    // The element test also turns away 255, the value for none, and the -1 read when the chart
    // gives no element. Without it the stone number worked out below would point at some other
    // resource.
    if (IntOf(*base, "Upgrade") < kMixLevel || gradeNumber >= kTopGrade || element < 0 ||
        element >= kElements) {
        return Refused(GrowthRefusal::RuleBroken);
    }
    const auto& grade = m_charts.Row(kGradeChart, gradeNumber + 1);
    // The stones take no cost rate.
    const std::int64_t gold =
        ScaledCost(Charts::Int(grade, "iGradeupCost"), Charts::Number(itemRow, "fCostRate", 1.0));
    const std::int64_t stones = Charts::Int(grade, "iGradeupItem");
    const int stone = kFirstElementStone + element;
    // Both balances are checked before either is spent, so a lack of stones does not cost the
    // gold.
    if (ResourceCount(*account, kGold) < gold || ResourceCount(*account, stone) < stones) {
        return Refused(GrowthRefusal::TooLittle);
    }
    Spend(*account, kGold, gold, NowText());
    Spend(*account, stone, stones, NowText());
    base->Set("Grade", engine::ToText(gradeNumber + 1));
    // The new grade starts again at level 1 with no experience, so it has to be fed up to level 20
    // before the next advance.
    base->Set("Upgrade", "1");
    base->Set("EXP", "0");
    const engine::Json advanced = *base;
    SaveAccounts();

    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(*account, {kGold, stone}));
    reply.Table({advanced});
    // No item is consumed, but the empty table keeps the place that the delete rows have in the
    // other growth replies.
    reply.Table({});
    return reply;
}

Reply Rules::TranscendItem(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    const int slot = account->slot;
    engine::Json* base = ItemOfSlot(*account, context.Long("lBaseSerialNo").value_or(0), slot);
    const engine::Json* material = ItemOfSlot(*account, context.Long("lMatSerialNo").value_or(0), slot);
    if (base == nullptr || material == nullptr) {
        return Refused(GrowthRefusal::Unknown);
    }
    const auto& baseRow = m_charts.Row(kItemChart, IntOf(*base, "Item ID"));
    const auto& materialRow = m_charts.Row(kItemChart, IntOf(*material, "Item ID"));
    const int transcendence = IntOf(*base, "Transcendence");
    // The base must be at its present cap, so one with Transcendence 2 needs level 24. The
    // material needs the top grade and the same set group, but its level is not looked at. Only
    // the material must be spendable, as the base survives.
    if (base == material || IntOf(*base, "Grade") != kTopGrade || IntOf(*base, "Upgrade") < LevelCap(*base) ||
        transcendence >= kMaxTranscendence || IntOf(*material, "Grade") != kTopGrade ||
        !IsSpendable(*material) ||
        Charts::Int(baseRow, "iSetGroup", -1) != Charts::Int(materialRow, "iSetGroup", -2)) {
        return Refused(GrowthRefusal::RuleBroken);
    }
    const auto& grade = m_charts.Row(kGradeChart, kTopGrade + 1);
    const std::int64_t cost =
        ScaledCost(Charts::Int(grade, "iTranscendCost"), Charts::Number(baseRow, "fCostRate", 1.0));
    if (!Spend(*account, kGold, cost, NowText())) {
        return Refused(GrowthRefusal::TooLittle);
    }
    // Raising this lifts the cap by two and leaves the level alone, so GrowItem accepts the item
    // again.
    base->Set("Transcendence", engine::ToText(transcendence + 1));
    const engine::Json transcended = *base;
    const auto deleted = DeleteItems(*account, {LongOf(*material, "GUID")});
    SaveAccounts();

    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(*account, {kGold}));
    reply.Table({transcended});
    reply.Table(deleted);
    return reply;
}

Reply Rules::ReinforceItem(const CallContext& context)
{
    // The call names the character, not the account.
    const std::int64_t characterSerial = context.Long("lCharNo").value_or(0);
    Account* account = m_accounts.FindIf([&](const Account& candidate) {
        return candidate.world == context.world && HasCharacter(candidate, characterSerial);
    });
    if (account == nullptr || context.Text("TOKEN") != GameDbToken(account->GameDb())) {
        return Reply(-1);
    }
    // Only the selected character reinforces.
    const int slot = IntOf(*CharacterBySerial(*account, characterSerial), "Slot Index", -1);
    engine::Json* item = ItemOfSlot(*account, context.Long("lBaseSerialNo").value_or(0), slot);
    if (item == nullptr || slot != account->slot) {
        return Refused(GrowthRefusal::Unknown);
    }
    const auto first = context.Long("iTicket1").value_or(0);
    const auto second = context.Long("iTicket2").value_or(0);
    const auto back = context.Long("btBack").value_or(0);
    // Three ticket combinations are valid: B with C is a normal roll, P alone a premium one, and P
    // with btBack 1 a step back. Everything else leaves all three flags false and is refused
    // below.
    const bool normal = first == kTicketB && second == kTicketC && back == 0;
    const bool premium = first == kTicketP && second == 0 && back == 0;
    const bool backward = first == kTicketP && second == 0 && back == 1;
    const int level = IntOf(*item, "Reinforce");
    // The row belongs to the level after the present one, so an unreinforced item reads row 1.
    // Past the end of the chart the row is empty and the call is refused.
    const auto& row = ReinforceRow(level + 1);
    if ((!normal && !premium && !backward) || row.IsEmpty() || (backward && level < 1)) {
        return Refused(GrowthRefusal::RuleBroken);
    }
    std::vector<std::pair<int, std::int64_t>> costs;
    if (normal) {
        // Transcendence counts as extra grade here: grade 7 with Transcendence 3 meets a minimum
        // of 10. Rows marked premium cannot be tried with normal tickets.
        if (IntOf(*item, "Grade") + IntOf(*item, "Transcendence") < Charts::Int(row, "btMinGrade") ||
            Charts::Int(row, "btPremium") == 1) {
            return Refused(GrowthRefusal::RuleBroken);
        }
        costs = {{kTicketB, Charts::Int(row, "btTicket_B")},
                 {kTicketC, Charts::Int(row, "btTicket_C")},
                 {kGold, Charts::Int(row, "iGoldCost")}};
    } else {
        costs = {{kTicketP, Charts::Int(row, "btTicket_P")}};
    }
    // Every cost is checked before the second loop spends any, so running out of gold does not use
    // up the tickets.
    for (const auto& [type, amount] : costs) {
        if (ResourceCount(*account, type) < amount) {
            return Refused(GrowthRefusal::TooLittle);
        }
    }
    for (const auto& [type, amount] : costs) {
        Spend(*account, type, amount, NowText());
    }
    // One draw of 0 to 99 against the row's rate decides a normal or premium roll.
    int changed = -1;
    if (!backward) {
        // A rate of 30 succeeds on draws 0 to 29. On failure a premium roll keeps the level and a
        // normal one loses a level, except at 0, where there is none to lose. A step back makes no
        // draw and needs at least level 1, so the stored level cannot fall below 0.
        const bool success = m_draws.Next(100) < Charts::Int(row, "btRate");
        changed = success ? 1 : (premium || level == 0 ? 0 : -1);
    }
    item->Set("Reinforce", engine::ToText(level + changed));
    SaveAccounts();

    Reply reply;
    reply.ResultRow(0, Row({{"Changed", engine::ToText(changed)}}));
    reply.Table(ResourceRows(*account, {kGold, kTicketC, kTicketB, kTicketP}));
    reply.Table({});
    reply.Table({});
    return reply;
}

Reply Rules::ChangeItemOption(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    const int slot = account->slot;
    engine::Json* base = ItemOfSlot(*account, context.Long("lBaseSerialNo").value_or(0), slot);
    const engine::Json* material = ItemOfSlot(*account, context.Long("lMatSerialNo").value_or(0), slot);
    const auto baseOption = context.Long("btBaseOption");
    const auto materialOption = context.Long("btMatOption");
    if (base == nullptr || material == nullptr || base == material) {
        return Refused(OptionChangeRefusal::UnknownItem);
    }
    const auto& grade = m_charts.Row(kGradeChart, IntOf(*base, "Grade") + 1);
    if (grade.IsEmpty()) {
        return Refused(OptionChangeRefusal::NoChartRow);
    }
    // The base's options are the filled slots from the first; the change takes one of
    // them or the next free one.
    int baseCount = 0;
    // Counting stops at the first empty slot, so an option stored behind a gap is not counted.
    while (baseCount < kOptionSlots && IntOf(*base, "OptionID" + std::to_string(baseCount)) != 0) {
        ++baseCount;
    }
    const auto& baseRow = m_charts.Row(kItemChart, IntOf(*base, "Item ID"));
    const auto& materialRow = m_charts.Row(kItemChart, IntOf(*material, "Item ID"));
    // A base with one option may change slot 0 or fill slot 1; a full one may change slots 0 to 2.
    // The material must be of the same kind and at least the base's grade, and must be free to be
    // consumed.
    if (!baseOption || !materialOption || *baseOption < 0 || *baseOption > baseCount ||
        *baseOption >= kOptionSlots || *materialOption < 0 || *materialOption >= kOptionSlots ||
        Charts::Int(baseRow, "btKind", -1) != Charts::Int(materialRow, "btKind", -2) ||
        IntOf(*material, "Grade") < IntOf(*base, "Grade") || !IsSpendable(*material)) {
        return Refused(OptionChangeRefusal::NoChange);
    }
    const std::string materialIndex = std::to_string(*materialOption);
    const int optionId = IntOf(*material, "OptionID" + materialIndex);
    if (optionId == 0) {
        return Refused(OptionChangeRefusal::NoChange);
    }
    const auto& option = m_charts.Row(kOptionChart, optionId);
    if (option.IsEmpty()) {
        return Refused(OptionChangeRefusal::NoChartRow);
    }
    // No two options of the item may raise one stat.
    for (int i = 0; i < baseCount; ++i) {
        const auto& other = m_charts.Row(kOptionChart, IntOf(*base, "OptionID" + std::to_string(i)));
        // The slot being replaced is left out of the comparison, so an option can give way to
        // another that raises the same stat.
        if (i != *baseOption && Charts::Int(other, "btStatID", -1) == Charts::Int(option, "btStatID")) {
            return Refused(OptionChangeRefusal::NoChange);
        }
    }
    const std::int64_t cost = Charts::Int(grade, "iRemodelCost");
    // Paid before the roll, so the price is due whether or not the change succeeds.
    if (!Spend(*account, kOdin, cost, NowText())) {
        return Refused(OptionChangeRefusal::OdinShort);
    }
    // The rate is a percentage; the draw is 0 to 99.
    const bool success = m_draws.Next(100) < Charts::Number(grade, "fRemodelRate");
    if (success) {
        const std::string baseIndex = std::to_string(*baseOption);
        base->Set("OptionID" + baseIndex, engine::ToText(optionId));
        base->Set("OptionRateID" + baseIndex, (*material)["OptionRateID" + materialIndex].Text());
    }
    // Built before DeleteItems, while base still points at a live row. After a failed roll it
    // carries the old options.
    auto changed = Row({{"GUID", (*base)["GUID"].Text()}});
    for (int i = 0; i < kOptionSlots; ++i) {
        const std::string index = std::to_string(i);
        changed.Set("OptionID" + index, (*base)["OptionID" + index].Text());
        changed.Set("OptionRateID" + index, (*base)["OptionRateID" + index].Text());
    }
    const auto deleted = DeleteItems(*account, {LongOf(*material, "GUID")});
    SaveAccounts();

    Reply reply;
    // A failed roll still sends all the tables, unlike a refusal, because the currency and the
    // material are gone either way and the client has to be told.
    reply.ResultRow(success ? 0 : Code(OptionChangeRefusal::RollFailed));
    reply.Table(ResourceRows(*account, {kOdin}));
    reply.Table({changed});
    reply.Table(deleted);
    return reply;
}

} // namespace devserver
