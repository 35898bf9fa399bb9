// The play modes of the hub: the day dungeon's and the tower's shop rows and the day
// dungeon's entry costs (part of the shop load), the day dungeon's entry, paid with a
// day key for today's element at rate 1 and in odin otherwise, with the stones its clear
// pays drawn at the entry, and what a tower floor pays.

#include <algorithm>
#include <array>

#include "devserver/Ledger.h"
#include "devserver/Refusals.h"
#include "devserver/Rules.h"
#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

constexpr int kZiro = 2;
constexpr int kDailyKey = 303;
constexpr int kDailyKind = 3;
constexpr int kFirstDailyStage = 3010100;
constexpr int kElements = 5;
constexpr int kDifficulties = 3;
constexpr int kRates = 5;
constexpr int kTowerFloors = 5;
// Shop tabs go out as their index + 1.
constexpr int kDailyTabIndex = 101;
constexpr int kTowerTabIndex = 104;
constexpr int kGoldGoods = 6;
constexpr int kFirstStoneGoods = 7;
// The element stones that the stone goods stand for, fire first.
constexpr int kFirstHalcon = 101;
constexpr int kZiroPrice = 1;
constexpr int kPenaltyGoods = 23;
constexpr int kArchiveMailTab = 201;
constexpr int kDamageBuffGoods = 24;
constexpr std::array<const char*, kElements> kElementNames = {"fire", "ice", "thunder", "poison", "dark"};

std::string Text(std::int64_t value)
{
    return engine::ToText(value);
}

// The odin price of a day dungeon's upgrade stones, by difficulty.
int RewardPrice(int difficulty)
{
    return 10 + 10 * difficulty;
}

// The odin surcharge of a magnification, by difficulty; rate 1 at easy costs nothing.
int Surcharge(int difficulty, int rate)
{
    return (rate - 1) * 20 + 10 * difficulty;
}

engine::Json StoneRow(int id, int tabIndex, int element, int difficulty, int rank, int count)
{
    const std::string strElement = kElementNames[static_cast<std::size_t>(element)];
    return Row({{"ID", Text(id)},
                {"TabIndex", Text(tabIndex)},
                {"GoodsType", Text(kFirstStoneGoods + element)},
                {"Name", "text_key_resource_upgrade_stone_" + strElement},
                {"Icon", "icon_resource_" + strElement + "_halcon"},
                {"Count", Text(count)},
                {"GambleGroupID", Text(id)},
                {"PriceType", Text(kZiroPrice)},
                {"PriceValue", Text(RewardPrice(difficulty))},
                {"Difficult", Text(difficulty)},
                {"Rank", Text(rank)},
                {"Enable", "1"}});
}

// Today's element of the day dungeon: the day's place in a five-day cycle from the
// first day of 2016.
int TodaysElement(std::int64_t nowTicks)
{
    const auto first = engine::DateTime::FromParts(2016, 1, 1).value_or(engine::DateTime::MinValue());
    const std::int64_t days = (nowTicks - first.Ticks()) / engine::TimeSpan::TicksPerDay;
    return static_cast<int>(((days % kElements) + kElements) % kElements);
}

} // namespace

std::vector<engine::Json> Rules::ModeShopRows()
{
    std::vector<engine::Json> rows;
    // The day dungeon's rewards, in element order within each difficulty.
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        for (int element = 0; element < kElements; ++element) {
            rows.push_back(StoneRow(100000 + difficulty * 10 + element, kDailyTabIndex, element, difficulty,
                                    0, 2 + 2 * difficulty));
        }
    }
    // The tower: each floor's first reward (rank 1), then each floor's second (rank 0).
    for (int floor = 1; floor <= kTowerFloors; ++floor) {
        engine::Json row =
            StoneRow(103000 + floor, kTowerTabIndex, (floor - 1) % kElements, floor, 1, floor * 2);
        row.Set("PriceType", Text(0));
        row.Set("PriceValue", Text(0));
        rows.push_back(std::move(row));
    }
    for (int floor = 1; floor <= kTowerFloors; ++floor) {
        rows.push_back(Row({{"ID", Text(103100 + floor)},
                            {"TabIndex", Text(kTowerTabIndex)},
                            {"GoodsType", Text(kGoldGoods)},
                            {"Name", "text_key_resource_gold"},
                            {"Icon", "icon_resource_gold"},
                            {"Count", Text(1000 * floor)},
                            {"Difficult", Text(floor)},
                            {"Rank", "0"},
                            {"Enable", "1"}}));
    }
    // The price of lifting the subjugation gold penalty early.
    rows.push_back(Row({{"ID", "200001"},
                        {"TabIndex", Text(kArchiveMailTab)},
                        {"GoodsType", Text(kPenaltyGoods)},
                        {"Name", "text_key_resource_odin"},
                        {"Icon", "icon_resource_odin"},
                        {"Count", "1"},
                        {"PriceType", Text(kZiroPrice)},
                        {"PriceValue", "10"},
                        {"Enable", "1"}}));
    // What a mission's gear reward stands for, found by its item group: the first
    // challenge chapter ends with a piece of the first weapon set.
    rows.push_back(Row({{"ID", "200101"},
                        {"TabIndex", Text(kArchiveMailTab)},
                        {"GoodsType", "0"},
                        {"Name", "text_key_shop_item_200101_0"},
                        {"Icon", "icon_set_1_0"},
                        {"Count", "1"},
                        {"GambleGroupID", "101"},
                        {"PriceType", "0"},
                        {"PriceValue", "0"},
                        {"Enable", "1"}}));
    // The damage buff, a fifth more damage for half an hour.
    rows.push_back(Row({{"ID", "400001"},
                        {"TabIndex", Text(kArchiveMailTab)},
                        {"PackageGroupID", "400001"},
                        {"GoodsType", Text(kDamageBuffGoods)},
                        {"Name", "text_key_shop_item_400001_0"},
                        {"Icon", "passiv_A_05"},
                        {"Count", "1"},
                        {"PriceType", Text(kZiroPrice)},
                        {"PriceValue", "30"},
                        {"ResetTime", "30"},
                        {"BuffValue", "20"},
                        {"Enable", "1"}}));
    return rows;
}

std::vector<Rules::PveReward> Rules::TowerFloorRewards(int floor, bool firstClear)
{
    std::vector<PveReward> rewards;
    for (const auto& row : ModeShopRows()) {
        if (IntOf(row, "TabIndex") == kTowerTabIndex && IntOf(row, "Difficult") == floor &&
            (IntOf(row, "Rank") == 0 || firstClear)) {
            rewards.push_back({IntOf(row, "GoodsType"), LongOf(row, "Count")});
        }
    }
    return rewards;
}

void Rules::PayPveRewards(Account& account, const std::vector<PveReward>& rewards, const std::string& now)
{
    for (const auto& reward : rewards) {
        const int type = reward.goods == kGoldGoods ? kGold
                         : reward.goods >= kFirstStoneGoods && reward.goods < kFirstStoneGoods + kElements
                             ? kFirstHalcon + reward.goods - kFirstStoneGoods
                             : 0;
        if (type != 0) {
            SetResource(account, type, ResourceCount(account, type) + reward.count, now);
        }
    }
}

std::vector<engine::Json> Rules::ModeShopDraws()
{
    // The count range of each day dungeon reward: its draw group is its row id.
    std::vector<engine::Json> rows;
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        for (int element = 0; element < kElements; ++element) {
            const int count = 2 + 2 * difficulty;
            rows.push_back(Row({{"TabIndex", Text(kDailyTabIndex)},
                                {"GambleGroupID", Text(100000 + difficulty * 10 + element)},
                                {"CountMIN", Text(count)},
                                {"CountMAX", Text(count + 2 + difficulty)}}));
        }
    }
    return rows;
}

std::vector<engine::Json> Rules::DailyEntryCosts()
{
    std::vector<engine::Json> rows;
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        for (int rate = 1; rate <= kRates; ++rate) {
            rows.push_back(Row({{"Difficulty", Text(difficulty)},
                                {"Rate", Text(rate)},
                                {"Price", Text(Surcharge(difficulty, rate))}}));
        }
    }
    return rows;
}

Reply Rules::PlayModeStageStart(const CallContext& context)
{
    auto [account, character, stageId, stage, refusal] = StagePlayOf(context);
    if (refusal) {
        return std::move(*refusal);
    }
    if (Charts::Int(*stage, "btType") != kDailyKind) {
        return PveStageStart(context);
    }
    const std::string now = NowText();
    const int element = (stageId - kFirstDailyStage) / 100;
    const int difficulty = std::clamp(Charts::Int(*stage, "btDifficulty"), 0, kDifficulties - 1);
    const int rate = static_cast<int>(std::clamp<std::int64_t>(context.Long("iRate").value_or(1), 1, kRates));
    const bool tutorial = context.Long("btTutorial").value_or(0) == 1;
    // The client sends no price: a day key pays today's element at rate 1, odin the rest.
    if (!tutorial) {
        if (rate == 1 && element == TodaysElement(NowTicks()) && ResourceCount(*account, kDailyKey) >= 1) {
            Spend(*account, kDailyKey, 1, now);
        } else if (!Spend(*account, kZiro, Surcharge(difficulty, rate) + RewardPrice(difficulty), now)) {
            return std::move(Reply().ResultRow(Code(PveStageStartRefusal::ZiroShort)));
        }
    }
    // The stones the run pays when cleared, drawn now from the day's range and
    // multiplied by the chosen magnification.
    std::vector<PveReward> rewards;
    for (const auto& draw : ModeShopDraws()) {
        if (IntOf(draw, "GambleGroupID") == 100000 + difficulty * 10 + element) {
            const int lowest = IntOf(draw, "CountMIN");
            const int count = m_draws.Next(lowest, std::max(lowest, IntOf(draw, "CountMAX")) + 1);
            rewards.push_back({kFirstStoneGoods + element, static_cast<std::int64_t>(count) * rate});
        }
    }
    m_pendingPveRewards[account->serial] = {stageId, rewards};
    SaveAccounts();

    return PlayModeStartReply(*account, *character, rewards);
}

} // namespace devserver
