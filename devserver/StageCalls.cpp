// Stages: a start charges the entry and rolls the drop grades, and an attack tonic bought
// with it runs the damage buff until the stage's result; a result adds the
// reported gold and experience, grades the clear by its time and counts clears and
// failures (a result needs no start before it); a play-mode start promises what a
// clear pays (a tower floor's rewards, the day dungeon's stones) and its clear's one
// report pays it; the items found are held until their commit.

#include <algorithm>

#include "devserver/Ledger.h"
#include "devserver/Refusals.h"
#include "devserver/Rules.h"
#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

constexpr int kItemTable = 4;
constexpr int kStageTable = 5;
constexpr int kSlotCount = 3;
constexpr int kOptionCount = 3;
constexpr int kGoldBoost = 201;
constexpr int kExpBoost = 202;
constexpr int kItemBoost = 203;
constexpr int kSuppressionBoost = 204;
constexpr int kMissionKind = 0;
constexpr int kTowerKind = 4;
// The boost chart's row for items found.
constexpr int kItemBoostRow = 3;
// The battle tonics sold with a stage start, by their gold price. The attack tonic is the
// damage buff for the stage; the client has no buff for health or defence, so those two
// are not sold.
constexpr std::int64_t kAttackTonicPrice = 800;
constexpr const char* kDamageBuff = "2";

// The key a run of a daily dungeon, tower or raid costs, by the stage row's kind.
int KeyOfStageKind(int kind)
{
    switch (kind) {
    case 3:
        return 303;
    case 4:
        return 306;
    case 5:
        return 305;
    default:
        return 0;
    }
}

// The character's record of a stage, made with no clears when it has none.
engine::Json& StageRecord(Account& account, int slot, int stageId)
{
    for (auto* row : RowsOfSlot(account, kStageTable, slot)) {
        if (IntOf(*row, "Stage ID") == stageId) {
            return *row;
        }
    }
    account.Rows(kStageTable)
        .Add(Row({{"Slot Index", engine::ToText(slot)},
                  {"Stage ID", engine::ToText(stageId)},
                  {"Perfect", "0"},
                  {"Good", "0"},
                  {"NotBad", "0"},
                  {"Failed", "0"}}));
    return account.Rows(kStageTable).Items().back();
}

void Count(engine::Json& record, const std::string& key, int times)
{
    record.Set(key, engine::ToText(IntOf(record, key) + times));
}

} // namespace

Rules::StagePlay Rules::StagePlayOf(const CallContext& context)
{
    StagePlay play;
    play.account = AccountOf(context);
    if (play.account == nullptr) {
        play.refusal = Reply(-1);
        return play;
    }
    play.character = CharacterBySerial(*play.account, context.Long("lCharNo").value_or(0));
    play.stageId = static_cast<int>(context.Long("iStageID").value_or(0));
    play.stage = &m_charts.Row("JQ_STAGE_CHART", play.stageId);
    if (play.character == nullptr || play.stage->IsEmpty()) {
        play.refusal = std::move(Reply().ResultRow(-1));
    }
    return play;
}

Reply Rules::StageStart(const CallContext& context)
{
    auto [account, character, stageId, stage, refusal] = StagePlayOf(context);
    if (refusal) {
        return std::move(*refusal);
    }
    if (auto shut = BattlefieldStartRefusal(*stage)) {
        return std::move(*shut);
    }
    const std::string now = NowText();
    const bool tutorial = context.Long("btTutorial").value_or(0) == 1;
    const std::int64_t entry = tutorial ? 0 : Charts::Int(*stage, "lUseAdventurePoint");
    // A tonic is bought at its own price; one not sold, or offered at another price, buys
    // nothing and the start is refused before anything is spent.
    const std::int64_t attackTonic = context.Long("iAPCost").value_or(0);
    if (context.Long("iHPCost").value_or(0) != 0 || context.Long("iDPCost").value_or(0) != 0 ||
        (attackTonic != 0 && attackTonic != kAttackTonicPrice)) {
        return std::move(Reply().ResultRow(-1));
    }
    const std::int64_t gold = attackTonic;
    // A sweep of n repeats costs n sweep tickets; an ordinary start asks for none.
    const std::int64_t tickets =
        std::clamp<std::int64_t>(context.Long("iSuppressionBoost").value_or(0), 0, 10);
    const int times = static_cast<int>(std::max<std::int64_t>(1, tickets));
    // The sweep buttons name their tickets alone: a sweep is paid by them, not by the
    // stage's adventure points.
    const std::int64_t adventure = tickets > 0 ? 0 : entry;
    if (ResourceCount(*account, kAdventurePoint) < adventure) {
        return std::move(Reply().ResultRow(Code(StageStartRefusal::AdventurePointShort)));
    }
    if (ResourceCount(*account, kGold) < gold) {
        return std::move(Reply().ResultRow(Code(StageStartRefusal::GoldShort)));
    }
    if (ResourceCount(*account, kSuppressionBoost) < tickets) {
        return std::move(Reply().ResultRow(Code(StageStartRefusal::SweepTicketShort)));
    }
    Spend(*account, kAdventurePoint, adventure, now);
    Spend(*account, kGold, gold, now);
    Spend(*account, kSuppressionBoost, tickets, now);
    // A boost asked for is used when the account holds one.
    auto use = [&](const char* flag, int type) {
        return context.Long(flag).value_or(0) == 1 && Spend(*account, type, 1, now) ? "1" : "0";
    };
    const std::string goldBoost = use("btGoldBoost", kGoldBoost);
    const std::string expBoost = use("btEXPBoost", kExpBoost);
    const std::string itemBoost = use("btItemBoost", kItemBoost);
    if (attackTonic != 0) {
        GrantAttackTonic(*account, *stage);
    }

    double rate = 1.0;
    if (itemBoost == "1") {
        rate += Charts::Number(m_charts.Row("JQ_BOOST_CHART", kItemBoostRow), "fRate");
    }
    const int drops = engine::TruncToInt(rate * Charts::Int(*stage, "iDropMAX"));
    const int lowest = Charts::Int(*stage, "iDropGradeMIN");
    const int highest = std::max(lowest, Charts::Int(*stage, "iDropGradeMAX"));
    std::vector<engine::Json> grades;
    for (int time = 0; time < times; ++time) {
        for (int drop = 0; drop < drops; ++drop) {
            grades.push_back(Row({{"Time Index", engine::ToText(time)},
                                  {"Item Grade", engine::ToText(m_draws.Next(lowest, highest + 1))}}));
        }
    }
    SaveAccounts();

    Reply reply;
    reply.ResultRow(0, Row({{"lEXP", (*character)["EXP"].Text()}}));
    reply.Table(ResourceRows(*account));
    reply.Table(grades);
    reply.Table({Row(
        {{"Used Gold Boost", goldBoost}, {"Used Exp Boost", expBoost}, {"Used Item Boost", itemBoost}})});
    reply.Table({});
    return reply;
}

void Rules::GrantAttackTonic(Account& account, const engine::Json& stage)
{
    // The damage buff runs for the stage's longest time limit, or longer when it already
    // ran longer; the stage's result takes the tonic's part away again.
    const std::int64_t now = NowTicks();
    const std::int64_t before =
        engine::TryParseLong(account.buffs.Contains(kDamageBuff) ? account.buffs[kDamageBuff].Text() : "")
            .value_or(0);
    const double limit = std::max(
        {Charts::Number(stage, "fTime0"), Charts::Number(stage, "fTime1"), Charts::Number(stage, "fTime2")});
    const std::int64_t seconds = std::max<std::int64_t>(60, engine::TruncToInt(limit));
    const std::int64_t end = std::max(before, now + seconds * engine::TimeSpan::TicksPerSecond);
    account.buffs.Set(kDamageBuff, engine::ToText(end));
    if (!m_tonicBuffEnds.contains(account.serial)) {
        m_tonicBuffEnds[account.serial] = before;
    }
}

void Rules::EndAttackTonic(Account& account)
{
    const auto tonic = m_tonicBuffEnds.find(account.serial);
    if (tonic == m_tonicBuffEnds.end()) {
        return;
    }
    if (tonic->second > NowTicks()) {
        account.buffs.Set(kDamageBuff, engine::ToText(tonic->second));
    } else {
        account.buffs.Remove(kDamageBuff);
    }
    m_tonicBuffEnds.erase(tonic);
}

Reply Rules::PveStageStart(const CallContext& context)
{
    auto [account, character, stageId, stage, refusal] = StagePlayOf(context);
    if (refusal) {
        return std::move(*refusal);
    }
    if (auto raidRefusal = RaidStartRefusal(*stage, context)) {
        return std::move(*raidRefusal);
    }
    const int key = KeyOfStageKind(Charts::Int(*stage, "btType"));
    if (key != 0 && context.Long("btTutorial").value_or(0) != 1 && !Spend(*account, key, 1, NowText())) {
        return std::move(Reply().ResultRow(Code(PveStageStartRefusal::KeyShort)));
    }
    const auto promised = KeepRaidDraw(*account, *character, *stage, stageId, context);
    std::vector<PveReward> rewards;
    if (Charts::Int(*stage, "btType") == kTowerKind) {
        const engine::Json& record =
            StageRecord(*account, IntOf(*character, "Slot Index", kSlotCount), stageId);
        rewards = TowerFloorRewards(Charts::Int(*stage, "iMission"), IntOf(record, "Perfect") == 0);
    }
    m_pendingPveRewards[account->serial] = {stageId, rewards};
    SaveAccounts();

    return PlayModeStartReply(*account, *character, rewards,
                              promised ? std::vector<engine::Json>{*promised} : std::vector<engine::Json>{});
}

Reply Rules::PlayModeStartReply(const Account& account, const engine::Json& character,
                                const std::vector<PveReward>& rewards, const std::vector<engine::Json>& items)
{
    Reply reply;
    reply.ResultRow(0, Row({{"lEXP", character["EXP"].Text()}}));
    reply.Table(ResourceRows(account));
    reply.Table(items);
    std::vector<engine::Json> promised;
    for (const auto& reward : rewards) {
        promised.push_back(
            Row({{"GoodsType", engine::ToText(reward.goods)}, {"Count", engine::ToText(reward.count)}}));
    }
    reply.Table(std::move(promised));
    return reply;
}

Reply Rules::StageResult(const CallContext& context)
{
    auto [account, character, stageId, stage, refusal] = StagePlayOf(context);
    if (refusal) {
        return std::move(*refusal);
    }
    const std::string now = NowText();
    const bool success = context.Long("btSuccess").value_or(0) == 1;
    const int repeats = static_cast<int>(std::max<std::int64_t>(1, context.Long("iRepeatCount").value_or(1)));
    const std::int64_t gold = std::max<std::int64_t>(0, context.Long("lGold").value_or(0));
    const std::int64_t experience =
        std::max<std::int64_t>(0, LongOf(*character, "EXP") + context.Long("lEXP").value_or(0));
    const std::int64_t potions = std::max<std::int64_t>(0, context.Long("iUsePotionCount").value_or(0));
    SetResource(*account, kGold, ResourceCount(*account, kGold) + gold, now);
    if (potions > 0) {
        SetResource(*account, kPotion, std::max<std::int64_t>(0, ResourceCount(*account, kPotion) - potions),
                    now);
    }
    character->Set("EXP", engine::ToText(experience));
    EndAttackTonic(*account);

    engine::Json& record = StageRecord(*account, IntOf(*character, "Slot Index", kSlotCount), stageId);
    if (success) {
        // The clear's grade by its time: within the first limit perfect, the second good.
        const std::int64_t seconds = context.Long("iSecond").value_or(0);
        const char* grade = seconds <= Charts::Number(*stage, "fTime0")   ? "Perfect"
                            : seconds <= Charts::Number(*stage, "fTime1") ? "Good"
                                                                          : "NotBad";
        Count(record, grade, repeats);
        record.Set("Last Clear", now);
        // Each clear of a mission stage earns the merit its result shows.
        if (Charts::Int(*stage, "btType") == kMissionKind) {
            CreditMissionMerit(account->serial, repeats);
        }
    } else {
        Count(record, "Failed", 1);
    }
    const engine::Json stageRow = record;
    SaveAccounts();

    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(*account, {kGold, kPotion}));
    reply.Table({Row({{"EXP", engine::ToText(experience)}})});
    reply.Table({stageRow});
    reply.Table({Row({{"Levelup Mail", "0"}})});
    reply.Table({});
    return reply;
}

Reply Rules::PveStageResult(const CallContext& context)
{
    auto [account, character, stageId, stage, refusal] = StagePlayOf(context);
    if (refusal) {
        return std::move(*refusal);
    }
    const std::string now = NowText();
    engine::Json& record = StageRecord(*account, IntOf(*character, "Slot Index", kSlotCount), stageId);
    // A run pays what its start promised, once: a report with no start of that stage
    // before it, or a second report of one run, neither pays nor counts.
    std::vector<PveReward> rewards;
    bool started = false;
    if (const auto pending = m_pendingPveRewards.find(account->serial);
        pending != m_pendingPveRewards.end() && pending->second.first == stageId) {
        rewards = pending->second.second;
        started = true;
    }
    m_pendingPveRewards.erase(account->serial);
    const bool won = context.Long("btSuccess").value_or(0) == 1;
    if (started && won) {
        PayPveRewards(*account, rewards, now);
        Count(record, "Perfect", 1);
        record.Set("Last Clear", now);
    } else if (started) {
        Count(record, "Failed", 1);
    }
    const engine::Json stageRow = record;
    std::vector<engine::Json> granted;
    if (auto raidReward = DrawRaidReward(*account, stageId, won)) {
        granted.push_back(std::move(*raidReward));
    }
    SaveAccounts();

    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(*account));
    reply.Table({stageRow});
    reply.Table(std::move(granted));
    return reply;
}

Reply Rules::StageResultItems(const CallContext& context)
{
    return EachUploadRow(context, [&](const engine::Json& upload) {
        Account* account = AccountOfRow(context, upload);
        const int slot = IntOf(upload, "v4", kSlotCount);
        const int itemId = IntOf(upload, "v7");
        if (account == nullptr || slot < 0 || slot >= kSlotCount ||
            CharacterInSlot(*account, slot) == nullptr || m_charts.Row("JQ_ITEM_CHART", itemId).IsEmpty()) {
            return false;
        }
        // Kept as found; the commit gives it a GUID of the server's.
        auto item = Row({{"Slot Index", engine::ToText(slot)},
                         {"Item ID", engine::ToText(itemId)},
                         {"Grade", engine::ToText(IntOf(upload, "v8"))}});
        for (int i = 0; i < kOptionCount; ++i) {
            const std::string index = std::to_string(i);
            item.Set("OptionID" + index, engine::ToText(IntOf(upload, "v" + std::to_string(9 + 2 * i))));
            const auto rating = engine::TryParseDouble(upload["v" + std::to_string(10 + 2 * i)].Text());
            item.Set("OptionRateID" + index, engine::ToText(rating.value_or(0)));
        }
        auto& held = m_heldStageItems[account->serial];
        if (!held.IsArray()) {
            held = engine::Json::Array();
        }
        held.Add(std::move(item));
        return true;
    });
}

Reply Rules::CommitStageResultItems(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    std::vector<engine::Json> added;
    if (const auto held = m_heldStageItems.find(account->serial); held != m_heldStageItems.end()) {
        for (const auto& found : held->second.Items()) {
            auto item =
                NewItemRow(IntOf(found, "Item ID"), IntOf(found, "Slot Index"), IntOf(found, "Grade"));
            if (!item) {
                continue;
            }
            for (int i = 0; i < kOptionCount; ++i) {
                const std::string index = std::to_string(i);
                item->Set("OptionID" + index, found["OptionID" + index]);
                item->Set("OptionRateID" + index, found["OptionRateID" + index]);
            }
            account->Rows(kItemTable).Add(*item);
            added.push_back(std::move(*item));
        }
        m_heldStageItems.erase(held);
        SaveAccounts();
    }
    Reply reply;
    reply.ResultRow(0);
    reply.Table(added);
    return reply;
}

Reply Rules::SaveStageResources(const CallContext& context)
{
    Account* account = AccountOf(context, "lAccountNo");
    if (account == nullptr) {
        return Reply(-1);
    }
    engine::Json* character = CharacterBySerial(*account, context.Long("lCharNo").value_or(0));
    const auto experience = context.Long("lExp");
    const auto gold = context.Long("lGold");
    if (character == nullptr || !experience || !gold || *experience < 0 || *gold < 0) {
        return std::move(Reply().ResultRow(-1));
    }
    // The client sends its new totals.
    character->Set("EXP", engine::ToText(*experience));
    SetResource(*account, kGold, *gold, NowText());
    SaveAccounts();
    Reply reply;
    reply.ResultRow(0);
    reply.Table({Row({{"Levelup Mail", "0"}})});
    return reply;
}

void Rules::KeepPotionsLeft(std::int64_t character, std::int64_t potions)
{
    const std::lock_guard lock(m_mutex);
    for (Account* account : m_accounts.All()) {
        if (CharacterBySerial(*account, character) == nullptr) {
            continue;
        }
        if (potions >= 0 && potions < ResourceCount(*account, kPotion)) {
            SetResource(*account, kPotion, potions, NowText());
            SaveAccounts();
        }
        return;
    }
}

std::int64_t Rules::KeepStageItem(std::int64_t character, const engine::Json& item)
{
    const std::lock_guard lock(m_mutex);
    for (Account* account : m_accounts.All()) {
        const engine::Json* found = CharacterBySerial(*account, character);
        if (found == nullptr) {
            continue;
        }
        auto row =
            NewItemRow(IntOf(item, "Item ID"), IntOf(*found, "Slot Index", kSlotCount), IntOf(item, "Grade"));
        if (!row) {
            return 0;
        }
        for (const auto& [key, value] : item.Members()) {
            row->Set(key, value);
        }
        const std::int64_t guid = LongOf(*row, "GUID");
        account->Rows(kItemTable).Add(std::move(*row));
        SaveAccounts();
        return guid;
    }
    return 0;
}

Reply Rules::CharacterRevival(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    const std::int64_t pay = context.Long("lPay").value_or(-1);
    if (pay < 0) {
        return std::move(Reply().ResultRow(-1));
    }
    // The client refuses a revival it cannot pay for with -18.
    if (pay > 0 && !Spend(*account, kOdin, pay, NowText())) {
        return std::move(Reply().ResultRow(-18));
    }
    // The client revives only when the reply carries the odin row, so it always does.
    SetResource(*account, kOdin, ResourceCount(*account, kOdin), NowText());
    SaveAccounts();
    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(*account, {kOdin}));
    return reply;
}

} // namespace devserver
