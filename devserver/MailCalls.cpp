// The mailbox and gold gifts. A mail lives in its receiver's account until it is
// collected or expires; a gift of gold is a mail of kind 100 (the receiver pays the
// fee on collecting) or 101 (the sender paid it), and goes back to its sender as a
// mail of kind 102 or 103. The gift rules come from the formula rows the client reads.

#include <algorithm>

#include "devserver/Ledger.h"
#include "devserver/Refusals.h"
#include "devserver/Rules.h"
#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

// Formula rows: the gift's step, fee per step and day's maximum; the sender's least level.
constexpr int kSendGoldRow = 135;
constexpr int kSendMinimumLevelRow = 139;
// Places of the three parameters in the gift's row. They are asked for with a count of 3, so a row
// of another size yields none of them.
constexpr int kStepParam = 0;
constexpr int kFeeParam = 1;
constexpr int kMaxParam = 2;
// The client's own fallback for a missing minimum-level row.
constexpr int kDefaultMinimumLevel = 80;

// A return's kind is its gift's kind plus 2. CollectMail charges for kFeeCollect alone, so
// returned gold is collected without a fee.
enum MailKind : int {
    kFeeCollect = 100,
    kFeePayment = 101,
    kReturnFeeCollect = 102,
    kReturnFeePayment = 103,
};

constexpr int kDone = 0;

// Holds for gifts and returns alike; a return starts a fresh term rather than using up what was
// left of the gift's.
constexpr std::int64_t kGiftDays = 7;

std::string Text(std::int64_t value)
{
    return engine::ToText(value);
}

// The mail row as the load sends it, without the stand-in's own keys.
engine::Json MailRow(const engine::Json& mail)
{
    // Works on a copy, because the stored mail still needs its "expire" ticks for the expiry
    // checks.
    auto row = mail;
    row.Remove("expire");
    return row;
}

} // namespace

// Gives a value only when the row exists, has exactly count parameters and index lies within them.
// Callers must decide what a missing value means: CollectMail then charges nothing, while SendGold
// refuses the gift.
std::optional<double> Rules::FormulaValue(int rowId, int index, int count) const
{
    const auto& row = m_charts.Row("JQ_FORMULA_CHART", rowId);
    if (row.IsEmpty() || Charts::Int(row, "iParamCount") != count || index < 0 || index >= count) {
        return std::nullopt;
    }
    return Charts::Number(row, "fParam" + std::to_string(index), 0);
}

// Builds a mail from defaults, lays the given fields over them and files it by expiry. The
// returned reference points into the mailbox and may dangle after the next insertion or removal
// there.
engine::Json& Rules::AddMail(Account& account, engine::Json fields, std::int64_t expireTicks)
{
    auto mail = Row({{"GUID", Text(m_accounts.NewMailGuid())},
                     {"Send AccountNo", "0"},
                     {"Send Nickname", ""},
                     {"Mail Type", "0"},
                     {"Mail Type Name", ""},
                     {"Title", ""},
                     {"Message", ""},
                     {"Resource ID", "0"},
                     {"Shop ID", "0"},
                     {"Count", "0"},
                     {"Mail Check Time", NowText()},
                     {"Item Receive Time", NowText()}});
    for (const auto& [key, value] : fields.Members()) {
        // The new GUID stands even if the fields carry one, since collecting and returning find a
        // mail by it.
        if (key != "GUID") {
            mail.Set(key, value.Text());
        }
    }
    // The same moment in two forms: a date that goes out with the row, and ticks that the server
    // compares.
    mail.Set("Expire Time", engine::DateTime::FromTicks(expireTicks).ToString());
    mail.Set("expire", Text(expireTicks));
    auto& items = account.mail.Items();
    // Keeps the box sorted by expiry, with equal ones in order of arrival: a new 20 among 10, 20,
    // 30 goes between 20 and 30.
    const auto place = std::upper_bound(
        items.begin(), items.end(), expireTicks,
        [](std::int64_t ticks, const engine::Json& other) { return ticks < LongOf(other, "expire"); });
    return *items.insert(place, std::move(mail));
}

bool Rules::DropExpiredMail(Account& account)
{
    const std::int64_t now = NowTicks();
    // A mail expires at the very tick of its expiry, as CollectMail and SendGold also judge it.
    // One without readable ticks reads as 0 and is dropped.
    return std::erase_if(account.mail.Items(),
                         [&](const engine::Json& mail) { return LongOf(mail, "expire") <= now; }) > 0;
}

Reply Rules::LoadMail(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    // Loading writes the accounts only when something was dropped.
    if (DropExpiredMail(*account)) {
        SaveAccounts();
    }
    std::vector<engine::Json> rows;
    for (const auto& mail : account->mail.Items()) {
        rows.push_back(MailRow(mail));
    }
    return std::move(Reply().ResultRow(0).Table(rows));
}

// Answers each uploaded row with its own part, in upload order, so one refusal does not stop the
// rows after it. Whatever changed is saved once, after the last row.
Reply Rules::CollectMail(const CallContext& context)
{
    const auto uploads = UploadRows(context);
    if (!uploads || uploads->Count() == 0) {
        return Reply(-1);
    }
    const auto step = FormulaValue(kSendGoldRow, kStepParam, 3);
    const auto fee = FormulaValue(kSendGoldRow, kFeeParam, 3);
    std::vector<Reply> parts;
    bool changed = false;
    for (const auto& upload : uploads->Items()) {
        Account* account = AccountOfRow(context, upload);
        const std::int64_t guid = LongOf(upload, "v5");
        if (account == nullptr || !HasCharacter(*account, LongOf(upload, "v4"))) {
            parts.push_back(std::move(Reply().ResultRow(Code(MailRewardRefusal::NotYours))));
            continue;
        }
        const auto& collected = account->collectedMail.Items();
        // Looked up before the mailbox, because a collected mail is no longer in it and would be
        // refused as not the caller's.
        if (std::find(collected.begin(), collected.end(), engine::Json(Text(guid))) != collected.end()) {
            // Collected before: the answer that went astray, without paying again.
            Reply again;
            again.ResultRow(kDone).Table({}).Table({}).Table({Row({{"GUID", Text(guid)}})});
            // Sends every resource row: the mail is gone, and the record of it holds only the
            // GUID, not the type that was paid.
            again.Table(ResourceRows(*account));
            parts.push_back(std::move(again));
            continue;
        }
        auto& box = account->mail.Items();
        const auto mail = std::find_if(box.begin(), box.end(),
                                       [&](const engine::Json& row) { return LongOf(row, "GUID") == guid; });
        if (mail == box.end()) {
            parts.push_back(std::move(Reply().ResultRow(Code(MailRewardRefusal::NotYours))));
            continue;
        }
        if (LongOf(*mail, "expire") <= NowTicks()) {
            box.erase(mail);
            // The refusal still removed a mail, so the accounts need saving.
            changed = true;
            parts.push_back(std::move(Reply().ResultRow(Code(MailRewardRefusal::CannotCollect))));
            continue;
        }
        const int type = IntOf(*mail, "Resource ID");
        const std::int64_t count = LongOf(*mail, "Count");
        // The resource types whose new amounts the answer reports; a fee adds its own.
        std::vector<int> touched = {type};
        if (IntOf(*mail, "Mail Type") == kFeeCollect) {
            // Only full steps are charged: with a step of 1000 and a fee of 2, a count of 3500
            // gives 3 * 2 = 6. A missing rule or a step below 1 charges nothing, which also keeps
            // the division from meeting zero.
            const std::int64_t charge = step && fee && *step >= 1 ? count / static_cast<std::int64_t>(*step) *
                                                                        static_cast<std::int64_t>(*fee)
                                                                  : 0;
            // The fee is taken before the gift is paid out. When the account holds too little,
            // nothing has changed yet and the mail stays in the box to be collected later. A
            // charge of 0 passes.
            if (!Spend(*account, kOdin, charge, NowText())) {
                parts.push_back(std::move(Reply().ResultRow(Code(MailRewardRefusal::CannotCollect))));
                continue;
            }
            touched.push_back(kOdin);
        }
        // A mail without a resource or amount pays nothing but is still collected below.
        if (type > 0 && count > 0) {
            SetResource(*account, type, ResourceCount(*account, type) + count, NowText());
        }
        Reply part;
        part.ResultRow(kDone);
        part.Table({Row({{"GUID", Text(guid)}, {"Type", Text(type)}, {"Count", Text(count)}})});
        part.Table({});
        part.Table({Row({{"GUID", Text(guid)}})});
        // Read after the fee and the payment, so the rows show the final amounts.
        part.Table(ResourceRows(*account, touched));
        parts.push_back(std::move(part));
        // The iterator is invalid from here on, so everything needed from the mail has been read
        // before.
        box.erase(mail);
        // This record lets a repeated request be answered without a second payment. It is saved
        // together with the payment and the removal.
        account->collectedMail.Add(Text(guid));
        changed = true;
    }
    if (changed) {
        SaveAccounts();
    }
    return std::move(Reply().Data(parts));
}

// Lists the caller's friends as possible receivers. A friend whose account is not found is left
// out.
Reply Rules::LoadGoldTargets(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    std::vector<engine::Json> rows;
    for (const auto& entry : account->friends.Items()) {
        const Account* other = m_accounts.FindSerial(LongOf(entry, "account"));
        if (other != nullptr) {
            rows.push_back(Row({{"Friend ID", Text(other->serial)},
                                {"Friend Name", other->nickname},
                                {"Game DB", Text(other->GameDb())},
                                {"Login Date", Text(LoginSeconds(*other))},
                                {"Heart Date", "0"},
                                {"Raid Date", "0"}}));
        }
    }
    return std::move(Reply().Table(rows));
}

// Handles two requests by kind: 102 and 103 send a received gift back, 100 and 101 send a new one.
// For a new gift every check comes before the first change, so a refusal leaves both accounts as
// they were.
Reply Rules::SendGold(const CallContext& context)
{
    Account* sender = AccountOf(context, "lSendAccNo");
    if (sender == nullptr) {
        return Reply(-1);
    }
    const std::int64_t kind = context.Long("btMailType").value_or(-1);
    const std::int64_t count = context.Long("iCount").value_or(0);
    Account* receiver = m_accounts.FindSerial(context.Long("lReceiveAccNo").value_or(0));
    // Gold moves only between two different accounts of the same world; this holds for returns
    // too.
    if (receiver == nullptr || receiver == sender || receiver->world != sender->world ||
        context.Long("iResourceID").value_or(0) != kGold) {
        return std::move(Reply().ResultRow(Code(SendGoldRefusal::Unknown)));
    }
    // Reads the sender's gold and odin when called, so after a gift the rows show what is left.
    // Only a done result saves.
    auto answer = [&](int result) {
        if (result == kDone) {
            SaveAccounts();
        }
        return std::move(Reply().ResultRow(result).Table(ResourceRows(*sender, {kGold, kOdin})));
    };
    const std::int64_t now = NowTicks();
    const std::int64_t expire = now + kGiftDays * engine::TimeSpan::TicksPerDay;
    auto mailFields = [&](std::int64_t mailKind) {
        auto fields = Row({{"Send AccountNo", Text(sender->serial)},
                           {"Send Nickname", sender->nickname},
                           {"Mail Type", Text(mailKind)},
                           {"Mail Type Name", context.Text("strMailType")},
                           {"Title", context.Text("strTitle")},
                           {"Message", context.Text("strMessage")},
                           {"Resource ID", Text(kGold)},
                           {"Count", Text(count)}});
        return fields;
    };

    if (kind == kReturnFeeCollect || kind == kReturnFeePayment) {
        // A gift in the caller's box goes back to its sender, free of charge.
        const std::int64_t returned = kind == kReturnFeeCollect ? kFeeCollect : kFeePayment;
        auto& box = sender->mail.Items();
        const auto gift = std::find_if(box.begin(), box.end(), [&](const engine::Json& mail) {
            // The gift must match in GUID, kind, amount and sender and be unexpired, so the
            // request cannot return another amount or send it to somebody else.
            return LongOf(mail, "GUID") == context.Long("lMailNo").value_or(0) &&
                   LongOf(mail, "Mail Type") == returned && LongOf(mail, "Count") == count &&
                   LongOf(mail, "Send AccountNo") == receiver->serial && LongOf(mail, "expire") > now;
        });
        // The gift's GUID names the return, so a return sent again after its answer
        // went astray is told by it and answered as done, with nothing sent twice.
        auto returnOf = Row({{"returned", Text(context.Long("lMailNo").value_or(0))},
                             {"kind", Text(kind)},
                             {"to", Text(receiver->serial)},
                             {"count", Text(count)}});
        if (gift == box.end()) {
            const auto& taken = sender->collectedMail.Items();
            // Compares the whole record, so a repeat counts as done only with the same GUID, kind,
            // receiver and amount.
            if (std::find(taken.begin(), taken.end(), returnOf) != taken.end()) {
                return answer(kDone);
            }
            return std::move(Reply().ResultRow(Code(SendGoldRefusal::Unknown)));
        }
        box.erase(gift);
        // Shares the list with the plain GUID texts of CollectMail.
        sender->collectedMail.Add(std::move(returnOf));
        // The gold travels in the mail alone: no balance or daily count changes, and the receiver
        // is paid on collecting it.
        AddMail(*receiver, mailFields(kind), expire);
        return answer(kDone);
    }
    if (kind != kFeeCollect && kind != kFeePayment) {
        return std::move(Reply().ResultRow(Code(SendGoldRefusal::Unknown)));
    }
    const engine::Json* character = SelectedOf(*sender);
    const int leastLevel = static_cast<int>(
        FormulaValue(kSendMinimumLevelRow, 0, 1).value_or(static_cast<double>(kDefaultMinimumLevel)));
    if (character == nullptr || CharacterLevel(*character) < leastLevel) {
        return answer(Code(SendGoldRefusal::BelowLevel));
    }
    const auto step = FormulaValue(kSendGoldRow, kStepParam, 3);
    const auto feePerStep = FormulaValue(kSendGoldRow, kFeeParam, 3);
    const auto most = FormulaValue(kSendGoldRow, kMaxParam, 3);
    const auto stepGold = static_cast<std::int64_t>(step.value_or(0));
    const auto maxGold = static_cast<std::int64_t>(most.value_or(0));
    // With a step of 1000 and a maximum of 10000, 3000 passes, while 500, 2500 and 11000 are
    // refused. A missing rule reads as 0, so every gift is refused, and the first test keeps the
    // remainder from dividing by 0.
    if (stepGold < 1 || count < stepGold || count % stepGold != 0 || count > maxGold) {
        return answer(Code(SendGoldRefusal::Unknown));
    }
    // The division is exact here, as count is a multiple of the step: 3000 in steps of 1000 at a
    // fee of 2 costs 6.
    const std::int64_t fee = count / stepGold * static_cast<std::int64_t>(feePerStep.value_or(0));
    if (ResourceCount(*sender, kGold) < count) {
        return answer(Code(SendGoldRefusal::GoldShort));
    }
    // For the other kind the receiver is charged in CollectMail, so the sender's odin does not
    // matter.
    if (kind == kFeePayment && ResourceCount(*sender, kOdin) < fee) {
        return answer(Code(SendGoldRefusal::FeeShort));
    }
    // The maximum for one gift is also the day's total: with 10000 allowed and 8000 sent, another
    // 3000 is refused but 2000 passes. The receiver's total is held to the same figure.
    if (DailyCount(*sender, "goldSent") + count > maxGold) {
        return answer(Code(SendGoldRefusal::SenderDayLimit));
    }
    if (DailyCount(*receiver, "goldReceived") + count > maxGold) {
        return answer(Code(SendGoldRefusal::ReceiverDayLimit));
    }
    // The results need no check, as both amounts were compared with the balances above.
    Spend(*sender, kGold, count, NowText());
    if (kind == kFeePayment) {
        Spend(*sender, kOdin, fee, NowText());
    }
    // Both days are counted at sending, so gold still waiting in the mail already uses up the
    // receiver's limit.
    AddDailyCount(*sender, "goldSent", count);
    AddDailyCount(*receiver, "goldReceived", count);
    AddMail(*receiver, mailFields(kind), expire);
    return answer(kDone);
}

} // namespace devserver
