// Missions: the client makes and counts them; the server keeps each by its GUID,
// echoes what was uploaded at the commit, pays each reward once and dates the next
// attendance day.

#include <algorithm>
#include <map>

#include "devserver/Ledger.h"
#include "devserver/Rules.h"
#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

constexpr int kMissionTable = 7;
constexpr const char* kMissionChart = "JQ_MISSION_CHART";

// Mission kinds of the chart's "btType" that the reward rules look at.
constexpr int kAttend = 6;
// Both attendance kinds are treated alike: rewarding one can date the mission that follows it.
constexpr int kNewbieAttend = 7;

// Reward kinds of the chart's "btRewardType" that are not a plain resource.
constexpr int kRewardItem = 5;
constexpr int kRewardHalcon = 6;
constexpr int kRewardRandomHalcon = 11;
// An element from 0 to 4 is added to this, giving types 101 to 105, the ones reward kinds 18 to 22
// pay directly.
constexpr int kFirstHalcon = 101;
constexpr int kHalconKinds = 5;

// The resource that a plain reward kind pays.
const std::map<int, int>& RewardResources()
{
    // Kinds 5, 6 and 11 are left out because MissionReward handles them in branches of their own.
    static const std::map<int, int> table = {
        {0, 1},    {1, 2},    {2, 301},  {3, 401},  {4, 204},  {7, 202},  {8, 201},  {9, 203},
        {10, 4},   {12, 501}, {13, 106}, {14, 107}, {15, 108}, {16, 109}, {17, 3},   {18, 101},
        {19, 102}, {20, 103}, {21, 104}, {22, 105}, {23, 303}, {24, 304}, {25, 305}, {26, 306},
        {27, 307}, {28, 601}, {29, 602}, {30, 603}, {31, 308}, {32, 110}, {33, 111},
    };
    return table;
}

// The pointer leads into the account's table, so setting a value through it changes the stored
// mission.
engine::Json* FindMission(Account& account, std::int64_t guid)
{
    for (auto& row : account.Rows(kMissionTable).Items()) {
        if (LongOf(row, "GUID") == guid) {
            return &row;
        }
    }
    return nullptr;
}

// Keeps an uploaded mission row ("v4" GUID to "v9" progress) in the form of the
// data load. A reward once paid stays paid for the same period.
void StoreMission(Account& account, const engine::Json& upload)
{
    const std::int64_t guid = LongOf(upload, "v4");
    // Built afresh from the upload and put in place of the old row as a whole, so nothing of the
    // old row survives but a paid mark.
    auto row = engine::Json::Object();
    row.Set("GUID", engine::ToText(guid));
    row.Set("Mission ID", engine::ToText(IntOf(upload, "v5")));
    // Anything but 1 is stored as 0, so the flags hold one of two values.
    row.Set("Complete", IntOf(upload, "v6") == 1 ? "1" : "0");
    row.Set("Rewarded", IntOf(upload, "v7") == 1 ? "1" : "0");
    row.Set("CreateTick", engine::ToText(LongOf(upload, "v8")));
    row.Set("Progress", engine::ToText(IntOf(upload, "v9")));
    engine::Json* stored = FindMission(account, guid);
    if (stored == nullptr) {
        account.Rows(kMissionTable).Add(std::move(row));
        return;
    }
    // The same mission with the same CreateTick is the same period. If it was paid and an upload
    // says 0, it stays 1; with a new CreateTick the uploaded flag counts, and the reward can be
    // paid again.
    const bool samePeriod = (*stored)["Mission ID"].Text() == row["Mission ID"].Text() &&
                            (*stored)["CreateTick"].Text() == row["CreateTick"].Text();
    if (samePeriod && IntOf(*stored, "Rewarded") == 1) {
        row.Set("Rewarded", "1");
    }
    *stored = std::move(row);
}

} // namespace

// Stores each uploaded mission and notes its GUID under the account's serial, for CommitMissions
// to send back. A row that is refused is neither stored nor noted.
Reply Rules::UpdateMissions(const CallContext& context)
{
    Reply reply = EachUploadRow(context, [&](const engine::Json& upload) {
        Account* account = AccountOfRow(context, upload);
        const std::int64_t guid = LongOf(upload, "v4");
        // GUID 0 is what an unreadable value reads as, so it cannot name a mission; the mission
        // must also have a row in the chart.
        if (account == nullptr || guid == 0 || m_charts.Row(kMissionChart, IntOf(upload, "v5")).IsEmpty()) {
            return false;
        }
        StoreMission(*account, upload);
        auto& echo = m_missionEcho[account->serial];
        const std::string key = engine::ToText(guid);
        // The lookup above makes an entry for an account seen for the first time, which must
        // become an array before GUIDs are added.
        if (!echo.IsArray()) {
            echo = engine::Json::Array();
        }
        // A mission uploaded several times before the commit is sent back once.
        if (std::none_of(echo.Items().begin(), echo.Items().end(),
                         [&](const engine::Json& item) { return item.Text() == key; })) {
            echo.Add(key);
        }
        return true;
    });
    SaveAccounts();
    return reply;
}

Reply Rules::CommitMissions(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    std::vector<engine::Json> rows;
    const auto echo = m_missionEcho.find(account->serial);
    if (echo != m_missionEcho.end()) {
        for (const auto& guid : echo->second.Items()) {
            // Only GUIDs were noted, so the row read here is the latest stored state, even after
            // several uploads.
            if (const auto* row = FindMission(*account, engine::TryParseLong(guid.Text()).value_or(0))) {
                rows.push_back(*row);
            }
        }
        // The list is used up by one commit; the next one starts from new uploads.
        m_missionEcho.erase(echo);
    }
    // A commit with nothing new in between (a retried commit) gets every mission back.
    if (rows.empty()) {
        rows = account->TableOf(kMissionTable).Items();
    }
    Reply reply;
    reply.ResultRow(0);
    reply.Table(rows);
    return reply;
}

// Pays the reward of a completed mission once. The refusals come before any change, so a refused
// mission stays unpaid and can be claimed again.
Reply Rules::MissionReward(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    engine::Json* mission = FindMission(*account, context.Long("lSerialNo").value_or(0));
    const engine::Json* character = CharacterBySerial(*account, context.Long("lCharNo").value_or(0));
    if (mission == nullptr || character == nullptr) {
        return std::move(Reply().ResultRow(-1));
    }
    const auto& chart = m_charts.Row(kMissionChart, IntOf(*mission, "Mission ID"));
    if (chart.IsEmpty()) {
        return std::move(Reply().ResultRow(-1));
    }
    // The answers differ: -3 for a mission not yet complete, -4 for one already paid, -1 when
    // something needed is not found.
    if (IntOf(*mission, "Complete") != 1) {
        return std::move(Reply().ResultRow(-3));
    }
    if (IntOf(*mission, "Rewarded") == 1) {
        return std::move(Reply().ResultRow(-4));
    }

    const int kind = Charts::Int(chart, "btRewardType");
    const int value = Charts::Int(chart, "iRewardValue");
    const std::string now = NowText();
    std::vector<int> paidTypes;
    std::vector<engine::Json> items;
    std::vector<engine::Json> randomReward;
    if (kind == kRewardItem) {
        // Items drawn from the reward's item group by their weights.
        std::vector<int> itemIds;
        std::vector<double> weights;
        for (const auto& row : m_charts.Sheet("JQ_ITEM_EXT_CHART").Items()) {
            if (Charts::Int(row, "iGroupID") == Charts::Int(chart, "iRewardGroupID")) {
                itemIds.push_back(Charts::Int(row, "iItemID"));
                // Kept in step with itemIds, since the drawn index is used on that list. A
                // negative rate counts as 0.
                weights.push_back(std::max(0.0, Charts::Number(row, "iRate")));
            }
        }
        if (itemIds.empty()) {
            return std::move(Reply().ResultRow(-1));
        }
        const int slot = IntOf(*character, "Slot Index", 3);
        // For items the value is the number of draws. Each draw uses the full list, so a value of
        // 3 can bring the same item more than once.
        for (int i = 0; i < value; ++i) {
            if (auto item = NewItemRow(itemIds[WeightedDraw(weights)], slot, 1)) {
                // Copied into the account first and moved into the answer after; the other order
                // would store an emptied row.
                account->Rows(4).Add(*item);
                items.push_back(std::move(*item));
            }
        }
    } else if (kind == kRewardHalcon || kind == kRewardRandomHalcon) {
        // A stone reward names its element by its group; a random one draws it.
        const int group = Charts::Int(chart, "iRewardGroupID");
        // Kind 6 with group 2 pays type 103. Kind 11 draws, and so does kind 6 with a group
        // outside 0 to 4.
        const int element =
            kind == kRewardHalcon && group >= 0 && group < kHalconKinds ? group : m_draws.Next(kHalconKinds);
        const int type = kFirstHalcon + element;
        SetResource(*account, type, ResourceCount(*account, type) + value, now);
        paidTypes.push_back(type);
        // Filled for both stone kinds, so the answer names the type even when it was not drawn.
        randomReward.push_back(Row({{"Type", engine::ToText(type)}, {"Value", engine::ToText(value)}}));
    } else if (const auto found = RewardResources().find(kind); found != RewardResources().end()) {
        SetResource(*account, found->second, ResourceCount(*account, found->second) + value, now);
        paidTypes.push_back(found->second);
    }
    // Set in the same save as the payment, so that a repeated request gets -4.
    mission->Set("Rewarded", "1");
    // Copied after the mark is set, so the answer shows the mission as rewarded.
    std::vector<engine::Json> missions = {*mission};

    // The next attendance day opens at the start of the next server day.
    const int missionType = Charts::Int(chart, "btType");
    if (missionType == kAttend || missionType == kNewbieAttend) {
        // The following attendance day is the mission whose GUID is one higher; when none is
        // stored, nothing is dated.
        engine::Json* next = FindMission(*account, LongOf(*mission, "GUID") + 1);
        // A mission that already has a date keeps it.
        if (next != nullptr && LongOf(*next, "CreateTick") <= 0) {
            next->Set("CreateTick", engine::ToText(engine::DateTime::FromTicks(NowTicks()).Date().Ticks()));
            missions.push_back(*next);
        }
    }
    SaveAccounts();

    Reply reply;
    reply.ResultRow(0);
    // An empty type list would make ResourceRows return every row, so a reward without resources
    // sends an empty table instead.
    reply.Table(paidTypes.empty() ? std::vector<engine::Json>{} : ResourceRows(*account, paidTypes));
    reply.Table(missions);
    // Tables without rows are sent too, so each one keeps its place in the answer.
    reply.Table(items);
    reply.Table(randomReward);
    return reply;
}

} // namespace devserver
