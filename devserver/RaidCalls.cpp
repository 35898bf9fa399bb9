// The raid's rules: the reward rows of the raid shop tab (four ticket kinds, one row
// per difficulty), the draw group a raid start must name, and the reward the start
// draws from it and a won raid gives: one piece of the character's class, of the
// kind's equip parts, at a grade drawn from the difficulty's grade table.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/Ledger.h"
#include "devserver/Refusals.h"
#include "devserver/Rules.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

// Shop tabs go out as their index + 1: the raid tab 102.
constexpr int kRaidTabIndex = 103;
constexpr int kRaidKind = 5;
constexpr int kRaidKinds = 4;
constexpr int kRaidDifficulties = 5;
// Row ids keep the client's kind rule, (id mod 103000) div 100, clear of the tower's ids.
constexpr int kFirstRaidRow = 206000;
constexpr int kItemGoods = 0;
constexpr int kItemTable = 4;
constexpr int kSlotCount = 3;
// The grades a draw can give from the difficulty up, and their weights.
constexpr std::array<double, 3> kGradeWeights = {60.0, 30.0, 10.0};

struct RaidKind {
    const char* name;
    const char* icon;
    std::vector<int> parts;
};

// Weapon; the body armour pieces; the cape, worn as the off-hand piece; the jewellery.
const std::array<RaidKind, kRaidKinds>& RaidKinds()
{
    static const std::array<RaidKind, kRaidKinds> kKinds = {{
        {"text_key_ui_weapon_summon_ticket", "card_weapon_gold", {0}},
        {"text_key_ui_armor_summon_ticket", "card_armor_n_weapon_gold", {1, 2, 3, 5, 6}},
        {"text_key_ui_subweapon_ticket", "card_sub_armor_gold", {4}},
        {"text_key_ui_acaccessory_summon_ticket", "card_accessory_gold", {7, 8, 9}},
    }};
    return kKinds;
}

int ClassCode(int classId)
{
    return classId >= 2 ? 1 << (classId - 1) : 1;
}

bool HasPart(const std::vector<int>& parts, int part)
{
    for (const int one : parts) {
        if (one == part) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<engine::Json> Rules::RaidShopRows()
{
    std::vector<engine::Json> rows;
    for (int kind = 0; kind < kRaidKinds; ++kind) {
        const auto& raidKind = RaidKinds()[static_cast<std::size_t>(kind)];
        for (int difficulty = 0; difficulty < kRaidDifficulties; ++difficulty) {
            // A row's draw group is its own id.
            const std::string id = engine::ToText(kFirstRaidRow + 100 * kind + difficulty);
            rows.push_back(Row({{"ID", id},
                                {"TabIndex", engine::ToText(kRaidTabIndex)},
                                {"GoodsType", engine::ToText(kItemGoods)},
                                {"Name", raidKind.name},
                                {"Contents", "text_key_raid_reward_grade_" + engine::ToText(difficulty)},
                                {"Icon", raidKind.icon},
                                {"Count", "1"},
                                {"GambleGroupID", id},
                                {"Difficult", engine::ToText(difficulty)},
                                {"Rank", "1"},
                                {"Enable", "1"}}));
        }
    }
    return rows;
}

std::optional<Reply> Rules::RaidStartRefusal(const engine::Json& stage, const CallContext& context)
{
    if (Charts::Int(stage, "btType") != kRaidKind) {
        return std::nullopt;
    }
    const std::int64_t group = context.Long("iRate").value_or(0);
    const int difficulty = Charts::Int(stage, "iMission");
    for (const auto& row : RaidShopRows()) {
        if (IntOf(row, "GambleGroupID") == group && IntOf(row, "Difficult") == difficulty) {
            return std::nullopt;
        }
    }
    return std::move(Reply().ResultRow(Code(PveStageStartRefusal::DrawGroup)));
}

std::optional<engine::Json> Rules::KeepRaidDraw(const Account& account, const engine::Json& character,
                                                const engine::Json& stage, int stageId,
                                                const CallContext& context)
{
    m_pendingRaidDraws.erase(account.serial);
    if (Charts::Int(stage, "btType") != kRaidKind) {
        return std::nullopt;
    }
    const int group = static_cast<int>(context.Long("iRate").value_or(0));
    const int kind = (group - kFirstRaidRow) / 100;
    const int difficulty = (group - kFirstRaidRow) % 100;
    if (kind < 0 || kind >= kRaidKinds || difficulty < 0 || difficulty >= kRaidDifficulties) {
        return std::nullopt;
    }
    const auto& parts = RaidKinds()[static_cast<std::size_t>(kind)].parts;
    const int classCode = ClassCode(IntOf(character, "Class ID"));
    std::vector<int> pieces;
    for (const auto& item : m_charts.Sheet("JQ_ITEM_CHART").Items()) {
        const int mask = Charts::Int(item, "iClass");
        if (Charts::Int(item, "btType") == 0 && Charts::Int(item, "btBook") == 0 &&
            Charts::Int(item, "iSetGroup") == 0 && (mask & classCode) == classCode &&
            HasPart(parts, Charts::Int(item, "btEquipPartID"))) {
            pieces.push_back(Charts::Int(item, "iID"));
        }
    }
    if (pieces.empty()) {
        return std::nullopt;
    }
    const std::vector<double> weights(kGradeWeights.begin(), kGradeWeights.end());
    const int grade = 1 + difficulty + static_cast<int>(WeightedDraw(weights));
    const int itemId = pieces[static_cast<std::size_t>(m_draws.Next(static_cast<int>(pieces.size())))];
    auto item = NewItemRow(itemId, IntOf(character, "Slot Index", kSlotCount), grade);
    KeepDrawState();
    if (!item) {
        return std::nullopt;
    }
    m_pendingRaidDraws[account.serial] = {stageId, *item};
    return item;
}

std::optional<engine::Json> Rules::DrawRaidReward(Account& account, int stageId, bool won)
{
    const auto pending = m_pendingRaidDraws.find(account.serial);
    if (pending == m_pendingRaidDraws.end()) {
        return std::nullopt;
    }
    auto [keptStage, item] = std::move(pending->second);
    m_pendingRaidDraws.erase(pending);
    if (!won || keptStage != stageId) {
        return std::nullopt;
    }
    account.Rows(kItemTable).Add(item);
    return item;
}

} // namespace devserver
