// Timed buffs of an account, kept as the moment each runs out on the server clock,
// and the statue's buff purchase.

#include <algorithm>

#include "devserver/Ledger.h"
#include "devserver/Rules.h"
#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

constexpr int kEntry = 1;
constexpr int kRelease = 2;
// The subjugation gold penalty; its release is paid in odin.
constexpr int kGoldPenalty = 0;
constexpr int kNoBuff = 255;

std::int64_t SecondsLeft(std::int64_t endTicks, std::int64_t nowTicks)
{
    return std::max<std::int64_t>(0, (endTicks - nowTicks) / engine::TimeSpan::TicksPerSecond);
}

} // namespace

Reply Rules::LoadBuffs(const CallContext& context)
{
    Account* account = AccountOf(context, "lAccountNo");
    if (account == nullptr) {
        return Reply(-1);
    }
    const std::int64_t now = NowTicks();
    std::vector<engine::Json> rows;
    auto active = engine::Json::Object();
    for (const auto& [buff, end] : account->buffs.Members()) {
        const std::int64_t seconds = SecondsLeft(engine::TryParseLong(end.Text()).value_or(0), now);
        if (seconds > 0) {
            rows.push_back(Row({{"BuffID", buff}, {"Second", engine::ToText(seconds)}}));
            active.Set(buff, end);
        }
    }
    if (active.Count() != account->buffs.Count()) {
        account->buffs = std::move(active);
        SaveAccounts();
    }
    return std::move(Reply().Table(rows));
}

Reply Rules::SaveBuff(const CallContext& context)
{
    Account* account = AccountOf(context, "lAccountNo");
    if (account == nullptr) {
        return Reply(-1);
    }
    const auto action = context.Long("iAction");
    const auto buff = context.Long("iBuffID");
    const std::int64_t value = context.Long("iValue").value_or(0);
    if (!action || (*action != kEntry && *action != kRelease) || !buff || *buff < 0 || *buff >= kNoBuff ||
        value < 0) {
        return std::move(Reply().ResultRow(-1));
    }
    const std::string key = engine::ToText(*buff);
    const std::int64_t now = NowTicks();
    std::int64_t seconds = 0;
    if (*action == kEntry) {
        const std::int64_t end = now + value * engine::TimeSpan::TicksPerSecond;
        account->buffs.Set(key, engine::ToText(end));
        seconds = value;
    } else {
        if (*buff == kGoldPenalty && account->buffs.Contains(key) &&
            !Spend(*account, kOdin, value, NowText())) {
            return std::move(Reply().ResultRow(-50));
        }
        account->buffs.Remove(key);
    }
    SaveAccounts();
    return std::move(Reply().ResultRow(
        0,
        Row({{"Action", engine::ToText(*action)}, {"BuffID", key}, {"Buff Time", engine::ToText(seconds)}})));
}

Reply Rules::SaveSculptureBuff(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    if (CharacterBySerial(*account, context.Long("lCharNo").value_or(0)) == nullptr ||
        context.Long("iShopID").value_or(0) < 1) {
        return std::move(Reply().ResultRow(-1));
    }
    // The stand-in keeps no shop rows, so no entry changes; the statue then enters
    // the damage buff itself.
    Reply reply;
    reply.ResultRow(0);
    reply.Table({});
    return reply;
}

} // namespace devserver
