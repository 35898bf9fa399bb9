// Skills a character learns, equips and raises. Level needs and prices come from the
// skill charts, the caps of ancient skills from the formula chart; the prices a call
// carries are never read. A refused call changes nothing.

#include <algorithm>
#include <string>
#include <vector>

#include "devserver/Ledger.h"
#include "devserver/Refusals.h"
#include "devserver/Rules.h"
#include "engine/core/NumberText.h"
#include "engine/core/Sort.h"

namespace devserver {
namespace {

constexpr int kSkillTable = 6;
constexpr const char* kSkillChart = "JQ_CHARSKILL_CHART";
constexpr const char* kSkillLevelChart = "JQ_CHARSKILL_LEVEL_CHART";
constexpr const char* kSkillGroupChart = "JQ_ANCIENT_SKILLGROUP_CHART";
constexpr const char* kLevelChart = "JQ_LEVEL_CHART";
constexpr const char* kFormulaChart = "JQ_FORMULA_CHART";

// Skill groups ("btGroupType") that the calls tell apart.
enum SkillGroup : int {
    kTakeDown = 1,
    kLinkedStun = 6,
    kActiveAncient = 10,
    kPassiveAttack = 11,
    kPassiveAssistant = 13,
    kPassiveAncient = 14,
    kFinalPassiveAncient = 15,
};

// The formula row of the ancient category passive: the levels one passive level adds
// to its actives (0), its own cap until the final passive opens (1) and the actives'
// cap while it is closed (2). An open passive lifts its actives from a cap of 10.
constexpr int kCategoryPassiveFormula = 39;
constexpr int kOpenActiveCapBase = 10;
constexpr int kFinalPassive = 5;
constexpr int kPassiveSkillBase = 1000000;
// The character row keeps whether its one free tutorial raise is spent.
constexpr const char* kFreeRaiseKey = "Free Skill Raise";

Reply Refused(SkillRefusal refusal)
{
    return std::move(Reply().ResultRow(Code(refusal)));
}

bool IsSlotted(int group)
{
    return group >= kTakeDown && group <= kLinkedStun;
}

bool IsLearnable(int group)
{
    return IsSlotted(group) || (group >= kPassiveAttack && group <= kPassiveAssistant);
}

// The ancient force's skills: raised from its own panel, which names no character level.
bool IsAncient(int group)
{
    return group == kActiveAncient || group == kPassiveAncient || group == kFinalPassiveAncient;
}

// The stats a skill row gives: its "btUseStat" columns up to its count, 0 columns skipped.
int UsedStatCount(const engine::Json& skillRow)
{
    int used = 0;
    for (int i = 0; i < Charts::Int(skillRow, "iStatCount"); ++i) {
        if (Charts::Int(skillRow, "btUseStat" + std::to_string(i)) != 0) {
            ++used;
        }
    }
    return used;
}

std::string StatKey(int index)
{
    return "StatLevel" + std::to_string(index);
}

engine::Json* SkillRowOf(Account& account, int slot, int skillId)
{
    for (auto* row : RowsOfSlot(account, kSkillTable, slot)) {
        if (IntOf(*row, "Skill ID") == skillId) {
            return row;
        }
    }
    return nullptr;
}

bool IsLearned(const engine::Json& skill)
{
    return IntOf(skill, "Learning") == 1;
}

// The head of every skill row of a reply: whose skill it is.
engine::Json ReplySkillRow(const engine::Json& character, int skillId)
{
    return Row({{"Slot Index", character["Slot Index"].Text()},
                {"CharNO", character["Serial No"].Text()},
                {"SkillID", engine::ToText(skillId)}});
}

int PassiveBit(int category)
{
    return category >= 1 && category <= kFinalPassive ? 1 << (category - 1) : 0;
}

} // namespace

engine::Json* Rules::SelectedCharacter(Account& account, const CallContext& context,
                                       const std::string& serialName)
{
    const auto serial = context.Long(serialName);
    engine::Json* character = CharacterInSlot(account, account.slot);
    if (character == nullptr || !serial || LongOf(*character, "Serial No") != *serial) {
        return nullptr;
    }
    return character;
}

int Rules::CharacterLevel(const engine::Json& character) const
{
    // As the client counts: the first level whose running total passes the experience,
    // else the top level; a missing row is passed over.
    int top = 0;
    for (const auto& row : m_charts.Sheet(kLevelChart).Items()) {
        top = std::max(top, Charts::Int(row, "iID"));
    }
    const std::int64_t experience = LongOf(character, "EXP");
    std::int64_t total = 0;
    int reached = 1;
    for (int level = 1; level <= top; ++level) {
        const auto& row = m_charts.Row(kLevelChart, level);
        if (row.IsEmpty()) {
            continue;
        }
        total += static_cast<std::int64_t>(Charts::Number(row, "lEXP"));
        reached = level;
        if (total > experience) {
            break;
        }
    }
    return reached;
}

std::vector<const engine::Json*> Rules::SkillLevelRows(int skillId) const
{
    std::vector<const engine::Json*> rows;
    for (const auto& row : m_charts.Sheet(kSkillLevelChart).Items()) {
        if (Charts::Int(row, "iSkillID") == skillId) {
            rows.push_back(&row);
        }
    }
    engine::StableSort(rows, [](const engine::Json* a, const engine::Json* b) {
        return Charts::Int(*a, "iLevel") < Charts::Int(*b, "iLevel");
    });
    return rows;
}

double Rules::FormulaParam(int rowId, int index, int least, double fallback) const
{
    const auto& row = m_charts.Row(kFormulaChart, rowId);
    const int count = Charts::Int(row, "iParamCount");
    if (row.IsEmpty() || count <= least || index < 0 || index >= count) {
        return fallback;
    }
    return Charts::Number(row, "fParam" + std::to_string(index), 0);
}

int Rules::SkillLevelCap(Account& account, const engine::Json& character, const engine::Json& skillRow) const
{
    const int skillId = Charts::Int(skillRow, "iID");
    const int levels = static_cast<int>(SkillLevelRows(skillId).size());
    const int group = Charts::Int(skillRow, "btGroupType", 255);
    const int passives = IntOf(character, "Ancient Passive");
    const int slot = IntOf(character, "Slot Index", 3);
    if (group == kActiveAncient) {
        const int category = Charts::Int(m_charts.Row(kSkillGroupChart, skillId), "btCategoryID");
        if ((passives & PassiveBit(category)) == 0) {
            const auto closedCap = static_cast<int>(FormulaParam(kCategoryPassiveFormula, 2, 2, 0));
            return std::min(levels, closedCap);
        }
        const engine::Json* passive = SkillRowOf(account, slot, kPassiveSkillBase + category);
        const int passiveLevel = passive != nullptr ? IntOf(*passive, StatKey(0), 1) : 0;
        const auto perLevel = static_cast<int>(FormulaParam(kCategoryPassiveFormula, 0, 0, 2));
        return std::min(levels, passiveLevel * perLevel + kOpenActiveCapBase);
    }
    if (group == kPassiveAncient && (passives & PassiveBit(kFinalPassive)) == 0) {
        return std::min(levels, static_cast<int>(FormulaParam(kCategoryPassiveFormula, 1, 1, 5)));
    }
    return levels;
}

engine::Json Rules::LearnSkillOf(Account& account, const engine::Json& character, int skillId)
{
    auto learned = ReplySkillRow(character, skillId);
    learned.Set("isLearn", "1");
    const int slot = IntOf(character, "Slot Index", 3);
    engine::Json* skill = SkillRowOf(account, slot, skillId);
    if (skill == nullptr) {
        // A character made before its class had the skill in the charts.
        auto row = Row({{"Slot Index", engine::ToText(slot)},
                        {"CharNO", character["Serial No"].Text()},
                        {"Skill ID", engine::ToText(skillId)},
                        {"Learning", "0"},
                        {"IsEquip", "0"}});
        for (int stat = 0; stat < UsedStatCount(m_charts.Row(kSkillChart, skillId)); ++stat) {
            row.Set(StatKey(stat), "1");
        }
        account.Rows(kSkillTable).Add(std::move(row));
        skill = SkillRowOf(account, slot, skillId);
    }
    skill->Set("Learning", "1");
    return learned;
}

Reply Rules::LearnSkill(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    const engine::Json* character = SelectedCharacter(*account, context, "lCharNo");
    const int skillId = static_cast<int>(context.Long("iSkillID").value_or(0));
    const auto& skillRow = m_charts.Row(kSkillChart, skillId);
    const engine::Json* skill = character != nullptr ? SkillRowOf(*account, account->slot, skillId) : nullptr;
    if (skill == nullptr || skillRow.IsEmpty() || !IsLearnable(Charts::Int(skillRow, "btGroupType", 255)) ||
        IsLearned(*skill)) {
        return Refused(SkillRefusal::Unknown);
    }
    const bool gold = context.Long("btUseCost").value_or(0) == 0;
    int currency = kOdin;
    std::int64_t price = Charts::Int(skillRow, "iUseZiroLearn");
    if (gold) {
        if (CharacterLevel(*character) < Charts::Int(skillRow, "iCanLearnLevel")) {
            return Refused(SkillRefusal::Unknown);
        }
        currency = kGold;
        price = Charts::Int(skillRow, "iUseGoldLearn");
    }
    if (!Spend(*account, currency, price, NowText())) {
        return Refused(gold ? SkillRefusal::GoldShort : SkillRefusal::OdinShort);
    }
    const auto learned = LearnSkillOf(*account, *character, skillId);
    SaveAccounts();

    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(*account, {currency}));
    reply.Table({learned});
    return reply;
}

Reply Rules::EquipSkill(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    const engine::Json* character = SelectedCharacter(*account, context, "lCharNo");
    const int skillId = static_cast<int>(context.Long("iSkillID").value_or(0));
    const int group = Charts::Int(m_charts.Row(kSkillChart, skillId), "btGroupType", 255);
    const auto equip = context.Long("btEquip");
    engine::Json* skill = character != nullptr ? SkillRowOf(*account, account->slot, skillId) : nullptr;
    if (skill == nullptr || !IsLearned(*skill) || !IsSlotted(group) ||
        context.Long("btGroupType").value_or(-1) != group || !equip || (*equip != 0 && *equip != 1)) {
        return Refused(SkillRefusal::Unknown);
    }
    if (*equip == 1) {
        // One skill a slot: the group's other skill leaves it.
        for (auto* other : RowsOfSlot(*account, kSkillTable, account->slot)) {
            if (other != skill && Charts::Int(m_charts.Row(kSkillChart, IntOf(*other, "Skill ID")),
                                              "btGroupType", 255) == group) {
                other->Set("IsEquip", "0");
            }
        }
    }
    skill->Set("IsEquip", engine::ToText(*equip));
    SaveAccounts();

    // Only the named skill's row: a row taking the replaced skill off would empty the
    // slot the named one now holds.
    auto equipped = ReplySkillRow(*character, skillId);
    equipped.Set("isEquip", engine::ToText(*equip));
    Reply reply;
    reply.ResultRow(0);
    reply.Table({equipped});
    return reply;
}

Reply Rules::RaiseSkillStat(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    engine::Json* character = SelectedCharacter(*account, context, "lCharNo");
    const int skillId = static_cast<int>(context.Long("iSkillID").value_or(0));
    const auto& skillRow = m_charts.Row(kSkillChart, skillId);
    engine::Json* skill = character != nullptr ? SkillRowOf(*account, account->slot, skillId) : nullptr;
    const auto stat = context.Long("iStatIndex");
    const auto costType = context.Long("btCostType");
    if (skill == nullptr || skillRow.IsEmpty() || !IsLearned(*skill) || !stat || *stat < 0 ||
        *stat >= UsedStatCount(skillRow) || !costType || (*costType != 0 && *costType != 1)) {
        return Refused(SkillRefusal::Unknown);
    }
    const std::string statKey = StatKey(static_cast<int>(*stat));
    const int level = IntOf(*skill, statKey, 1);
    const auto levelRows = SkillLevelRows(skillId);
    if (level < 1) {
        return Refused(SkillRefusal::Unknown);
    }
    if (level >= SkillLevelCap(*account, *character, skillRow)) {
        return Refused(SkillRefusal::AtMaxLevel);
    }
    // Row L prices the raise from level L.
    const engine::Json& levelRow = *levelRows[static_cast<std::size_t>(level) - 1];
    const bool gold = *costType == 0;
    const int currency = gold ? kGold : kOdin;
    const std::int64_t price = Charts::Int(levelRow, gold ? "iGoldCost" : "iZiroCost");
    // The tutorial's raise sends no price; it is free once for each character.
    const bool freeRaise =
        gold && price > 0 && context.Long("iCost").value_or(-1) == 0 && IntOf(*character, kFreeRaiseKey) != 1;
    if (freeRaise) {
        character->Set(kFreeRaiseKey, "1");
    } else {
        // An ancient skill is held back by its passives alone (the cap above), as its
        // panel shows; a level it does not name would refuse a price it offers.
        const bool levelBound = !IsAncient(Charts::Int(skillRow, "btGroupType", 255));
        if (gold && levelBound && CharacterLevel(*character) < Charts::Int(levelRow, "iNeedLevel")) {
            return Refused(SkillRefusal::Unknown);
        }
        if (!Spend(*account, currency, price, NowText())) {
            return Refused(gold ? SkillRefusal::GoldShort : SkillRefusal::OdinShort);
        }
    }
    skill->Set(statKey, engine::ToText(level + 1));
    SaveAccounts();

    auto raised = ReplySkillRow(*character, skillId);
    raised.Set("iStat Index", engine::ToText(*stat));
    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(*account, {currency}));
    reply.Table({raised});
    return reply;
}

} // namespace devserver
