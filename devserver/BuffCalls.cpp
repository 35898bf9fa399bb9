// Timed buffs of an account, kept as the moment each runs out on the server clock,
// and the statue's buff purchase, a timed shop row kept with the account's buys.

#include <algorithm>

#include "devserver/Ledger.h"
#include "devserver/Refusals.h"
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
// The shop row of the champion statue's damage buff.
constexpr int kSculptureBuffRow = 400001;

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
    const std::int64_t shopId = context.Long("iShopID").value_or(0);
    const auto row = shopId == kSculptureBuffRow ? ShopRow(kSculptureBuffRow) : std::nullopt;
    if (CharacterBySerial(*account, context.Long("lCharNo").value_or(0)) == nullptr || !row) {
        return std::move(Reply().ResultRow(Code(SculptureBuffRefusal::Unknown)));
    }
    // The blessing is the champion's: with nobody ranked first in the arena it is not sold.
    const auto champion = ArenaChampion();
    const Account* holder = champion ? m_accounts.FindSerial(champion->second) : nullptr;
    if (holder == nullptr || !HasCharacter(*holder, champion->first)) {
        return std::move(Reply().ResultRow(Code(SculptureBuffRefusal::Unknown)));
    }
    // Bought again only once its time has run out.
    const std::int64_t now = NowTicks();
    auto& bought = account->shop.Member(engine::ToText(shopId));
    if (!bought.IsObject()) {
        bought = engine::Json::Object();
    }
    if (now < LongOf(bought, "enable")) {
        return std::move(Reply().ResultRow(Code(SculptureBuffRefusal::StillOn)));
    }
    // Paid in the row's own currency; a row sold for cash or for nothing is not sold here.
    const int currency = PriceResource(IntOf(*row, "PriceType", -1));
    if (currency == 0) {
        return std::move(Reply().ResultRow(Code(SculptureBuffRefusal::Unknown)));
    }
    if (!Spend(*account, currency, LongOf(*row, "PriceValue"), NowText())) {
        return std::move(Reply().ResultRow(Code(SculptureBuffRefusal::PriceShort)));
    }
    // Whole seconds, so the statue's countdown shows round times.
    const std::int64_t second = now - now % engine::TimeSpan::TicksPerSecond;
    bought.Set("count", engine::ToText(LongOf(bought, "count") + 1));
    bought.Set("start", engine::ToText(now));
    bought.Set("enable",
               engine::ToText(second + LongOf(*row, "ResetTime") * engine::TimeSpan::TicksPerMinute));
    SaveAccounts();
    Reply reply;
    reply.ResultRow(0);
    reply.Table(ShopInstanceRows(*account));
    return reply;
}

} // namespace devserver
