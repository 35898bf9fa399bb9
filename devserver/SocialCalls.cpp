// Friends, the player search, other players' characters, whisper rooms and the paid
// chat line's odin. A friendship is kept on both accounts; a request waits on the
// account that sent it until the other answers.

#include <algorithm>
#include <limits>

#include "devserver/Ledger.h"
#include "devserver/Refusals.h"
#include "devserver/Rules.h"
#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"
#include "engine/core/Sort.h"

namespace devserver {
namespace {

// The calls resolve the caller's account first, or with "TOKEN" a player of the caller's world on
// the named database, then read or change JSON entries and answer with tables of text fields.
// Friend and request entries name the other account by its serial number, so requests received are
// found by looking through the other accounts' lists. Whispers sit outside the accounts in one
// shared list, one conversation for a pair, with an unread flag and a cleared mark for each side.
// The room a player has open and its presence on the chat channel are kept in members, and they
// decide whether a new line counts as unread and how long ago a player was seen. A change is
// followed by SaveAccounts, and the whisper methods that take plain account numbers lock m_mutex
// themselves.
constexpr int kMaxFriends = 30;
// The resource that a sent friend point raises by 1 on both accounts.
constexpr int kFriendship = 3;
constexpr int kDeletesPerDay = 3;
constexpr int kRecommended = 10;
// Inclusive both ways: a call naming level 50 is recommended characters from 40 to 60.
constexpr int kLevelWindow = 10;
constexpr int kLastDatabase = 254;
// In ticks, like the stored times. It serves as a 24-hour span and as the divisor that numbers
// calendar days, and the two uses expire differently.
constexpr std::int64_t kDay = engine::TimeSpan::TicksPerDay;
constexpr std::int64_t kSecond = engine::TimeSpan::TicksPerSecond;
// "Heart Date" of a friend never sent a point: long past the day's wait.
constexpr int kNeverSent = 30 * 86400;
constexpr int kItemTable = 4;
constexpr int kSkillTable = 6;
constexpr int kAncientTable = 8;
constexpr int kSkillLevels = 3;
constexpr int kOptions = 3;

// The friend list's kinds as "btType" names them.
constexpr int kFriendList = 0;
// The kinds skip 1, which ListCharacters refuses like any other unlisted value.
constexpr int kReceivedList = 2;
constexpr int kSentList = 3;

// The result of a friend call that went through; only this value makes the friend actions save.
constexpr int kDone = 0;

// Numbers are stored and sent as text, so a value goes through here before it enters an entry or a
// row and comes back through LongOf or IntOf.
std::string Text(std::int64_t value)
{
    return engine::ToText(value);
}

// Whole seconds, cut down and held between 0 and the largest 32-bit value: 2.9 seconds give 2, and
// a time that lies ahead of now gives 0 instead of a negative age.
int Seconds(std::int64_t ticks)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(ticks / kSecond, 0, std::numeric_limits<std::int32_t>::max()));
}

// The first entry naming the account, or null. The pointer leads into the list, so it must not be
// used after entries are added or removed.
const engine::Json* EntryFor(const engine::Json& list, std::int64_t serial)
{
    for (const auto& entry : list.Items()) {
        if (LongOf(entry, "account") == serial) {
            return &entry;
        }
    }
    return nullptr;
}

// The same search for callers that change the entry in place, such as setting "heart" or "since".
engine::Json* EntryFor(engine::Json& list, std::int64_t serial)
{
    for (auto& entry : list.Items()) {
        if (LongOf(entry, "account") == serial) {
            return &entry;
        }
    }
    return nullptr;
}

// Takes out every entry naming the account and tells whether there was one, which is how a refusal
// or a cancellation learns that a request existed.
bool RemoveEntry(engine::Json& list, std::int64_t serial)
{
    auto& items = list.Items();
    const auto before = items.size();
    std::erase_if(items, [&](const engine::Json& entry) { return LongOf(entry, "account") == serial; });
    return items.size() != before;
}

// The common shape of friend and request entries: "account" plus times in ticks. Friends carry
// "since" and "heart", requests carry "date".
engine::Json Entry(std::int64_t serial,
                   std::initializer_list<std::pair<std::string_view, std::int64_t>> fields)
{
    auto entry = engine::Json::Object();
    entry.Set("account", Text(serial));
    for (const auto& [key, value] : fields) {
        entry.Set(key, Text(value));
    }
    return entry;
}

// The conversation of two accounts, "a" the smaller number; none when they have none.
engine::Json* ConversationOf(engine::Json& conversations, std::int64_t one, std::int64_t other)
{
    // Ordering the pair first makes both directions find the same conversation: 7 writing to 3 and
    // 3 writing to 7 both look for a = 3, b = 7. KeepWhisper stores new ones in the same order.
    const std::int64_t a = std::min(one, other);
    const std::int64_t b = std::max(one, other);
    for (auto& conversation : conversations.Items()) {
        if (LongOf(conversation, "a") == a && LongOf(conversation, "b") == b) {
            return &conversation;
        }
    }
    return nullptr;
}

// The side of a conversation an account is: "A" or "B".
std::string SideOf(const engine::Json& conversation, std::int64_t account)
{
    // The letter completes the keys "new" and "cleared". An account that is on neither end comes
    // out as "B", so callers must pass one of the two.
    return LongOf(conversation, "a") == account ? "A" : "B";
}

// The lines a side still sees, oldest first.
std::vector<const engine::Json*> VisibleLines(const engine::Json& conversation, std::int64_t account)
{
    const std::int64_t cleared = LongOf(conversation, "cleared" + SideOf(conversation, account));
    std::vector<const engine::Json*> lines;
    for (const auto& line : conversation["messages"].Items()) {
        if (LongOf(line, "SerialNo") > cleared) {
            lines.push_back(&line);
        }
    }
    return lines;
}

} // namespace

// ---- Shared helpers ----

std::optional<int> Rules::TokenDatabase(const CallContext& context)
{
    // The token is read as a plain database number from 1 to 254; a missing or out-of-range one
    // gives no value.
    const auto database = context.Long("TOKEN");
    if (!database || *database < 1 || *database > kLastDatabase) {
        return std::nullopt;
    }
    return static_cast<int>(*database);
}

Account* Rules::PlayerOnToken(const CallContext& context, std::int64_t serial)
{
    // The serial number alone finds the account, so world and database are compared afterwards.
    // Null covers a bad token, an unknown number and a player who is elsewhere.
    const auto database = TokenDatabase(context);
    Account* account = m_accounts.FindSerial(serial);
    if (!database || account == nullptr || account->world != context.world ||
        account->GameDb() != *database) {
        return nullptr;
    }
    return account;
}

engine::Json* Rules::SelectedOf(Account& account)
{
    // Null when the selected slot holds no character; callers test for it before reading
    // experience or class.
    return CharacterInSlot(account, account.slot);
}

int Rules::LoginSeconds(const Account& account) const
{
    // Presence on the chat channel counts as being online now, whatever the last call was.
    if (m_onChatChannel.contains(account.serial)) {
        return 0;
    }
    // An account that has made no call yet is measured from its creation, not from tick 0.
    const std::int64_t last = account.lastCall > 0 ? account.lastCall : account.createdTicks;
    return Seconds(NowTicks() - last);
}

bool Rules::AreFriends(const Account& one, const Account& other) const
{
    // Looks at one side only. That is enough as long as adding and removing a friend always touch
    // both lists.
    return EntryFor(one.friends, other.serial) != nullptr;
}

bool Rules::HasAsked(const Account& asker, const Account& target) const
{
    // The direction matters: the entry lies with the asker, so swapping the arguments asks the
    // opposite question.
    return EntryFor(asker.requests, target.serial) != nullptr;
}

std::int64_t Rules::DailyCount(Account& account, const std::string& counter) const
{
    // A record left from another day reads as 0 without being cleared. The fallback of -1 matches
    // no day number, so an account without a record also reads as 0.
    if (LongOf(account.daily, "day", -1) != NowTicks() / kDay) {
        return 0;
    }
    return LongOf(account.daily, counter);
}

void Rules::AddDailyCount(Account& account, const std::string& counter, std::int64_t amount) const
{
    const std::int64_t today = NowTicks() / kDay;
    // The first count of a new day discards the whole record, every counter in it included. With 3
    // deletions kept under day 100, one more on day 101 leaves day 101 and a count of 1.
    if (LongOf(account.daily, "day", -1) != today) {
        account.daily = engine::Json::Object();
        account.daily.Set("day", Text(today));
    }
    account.daily.Set(counter, Text(LongOf(account.daily, counter) + amount));
}

std::vector<std::vector<engine::Json>> Rules::CharacterTables(Account& account, const engine::Json& character)
{
    // Builds the five tables both detail calls send: head, gear, skills, costumes and ancient
    // force. Gear, skills, costumes and force rows belong to the whole account, so each is
    // narrowed to this character's slot.
    const int slot = IntOf(character, "Slot Index", 3);
    // The active set's number completes a column name: set 2 gives "Gear SET2", and an item or
    // costume with 1 in that column is worn in the set.
    const std::string gearSet = "Gear SET" + character["Gear SET"].Text();
    std::vector<engine::Json> head = {Row({{"EXP", character["EXP"].Text()},
                                           {"CLASS ID", character["Class ID"].Text()},
                                           {"Guild Symbol", "-1"},
                                           {"Gear Set", character["Gear SET"].Text()}})};
    // A player without a guild sends no name and the symbol -1.
    if (const Guild* guild = m_guilds.GuildOf(account.serial)) {
        head[0].Set("Guild Name", guild->name);
        head[0].Set("Guild Symbol", Text(guild->symbol));
    }
    std::vector<engine::Json> gear;
    for (const auto* item : RowsOfSlot(account, kItemTable, slot)) {
        if (IntOf(*item, gearSet) != 1) {
            continue;
        }
        auto row = Row({{"ITEM ID", (*item)["Item ID"].Text()},
                        {"ITEM GRADE", (*item)["Grade"].Text()},
                        {"ITEM LEVEL", (*item)["Upgrade"].Text()},
                        {"Reinforce", (*item)["Reinforce"].Text()},
                        {"Transcendence", (*item)["Transcendence"].Text()}});
        // Options are stored from 0 but sent from 1: "OptionID0" becomes "OPTION 1" and
        // "OptionRateID0" becomes "OPTION RATE 1".
        for (int option = 0; option < kOptions; ++option) {
            row.Set("OPTION " + std::to_string(option + 1),
                    (*item)["OptionID" + std::to_string(option)].Text());
            row.Set("OPTION RATE " + std::to_string(option + 1),
                    (*item)["OptionRateID" + std::to_string(option)].Text());
        }
        gear.push_back(std::move(row));
    }
    std::vector<engine::Json> skills;
    for (const auto* skill : RowsOfSlot(account, kSkillTable, slot)) {
        // A character has rows for skills it has not learned yet; those stay out of the reply.
        if (IntOf(*skill, "Learning") != 1) {
            continue;
        }
        auto row = Row({{"SKILL ID", (*skill)["Skill ID"].Text()}});
        for (int level = 0; level < kSkillLevels; ++level) {
            // A skill row holds only the levels its stats use, while the reply names all three, so
            // an absent one is sent as 0.
            const std::string stat = "StatLevel" + std::to_string(level);
            row.Set("SKILL LEVEL " + std::to_string(level),
                    skill->Contains(stat) ? (*skill)[stat].Text() : "0");
        }
        skills.push_back(std::move(row));
    }
    std::vector<engine::Json> costumes;
    for (const auto& costume : account.costumes.Items()) {
        if (IntOf(costume, "Slot Index", 3) == slot && IntOf(costume, gearSet) == 1) {
            // A copy, so that the extra "ITEM ID" column goes into the reply and not into the
            // account's stored costume.
            auto row = costume;
            row.Set("ITEM ID", costume["Item ID"].Text());
            costumes.push_back(std::move(row));
        }
    }
    std::vector<engine::Json> ancient;
    for (const auto* force : RowsOfSlot(account, kAncientTable, slot)) {
        ancient.push_back(Row({{"SetGroupID", (*force)["SetGroupID"].Text()},
                               {"Applying", (*force)["Applying"].Text()},
                               {"Liberate", (*force)["Liberate"].Text()}}));
    }
    // The order is the order of the reply's tables, since both callers add them one by one as they
    // come.
    return {head, gear, skills, costumes, ancient};
}

// ---- The account control ----

void Rules::PrepareSocial(Account& account, const engine::Json& description)
{
    // Replaces the account's friends, requests and mail with those described. Friends are settled
    // before requests, because a request between friends is dropped. One reading of the clock
    // serves as the default time for all of them.
    const std::int64_t now = NowTicks();
    // A serial number or a nickname of the same world.
    auto resolve = [&](const engine::Json& node) -> Account* {
        // An entry may be a bare name or number, or an object that names the player under
        // "account" and can carry dates as well.
        const engine::Json& named = node.IsObject() ? node["account"] : node;
        // A number is tried as a serial first. If no account of this world has it, the search goes
        // on by nickname, so a nickname made only of digits can still be found.
        if (const auto serial = engine::TryParseLong(named.Text())) {
            if (Account* found = m_accounts.FindSerial(*serial);
                found != nullptr && found->world == account.world) {
                return found;
            }
        }
        return m_accounts.FindIf([&](const Account& other) {
            return other.world == account.world && other.nickname == named.Text();
        });
    };
    // Reads a date as ticks. A bare entry, a missing key and an unreadable date all give the
    // fallback.
    auto ticksOf = [&](const engine::Json& node, const char* key, std::int64_t fallback) {
        if (!node.IsObject() || !node.Contains(key)) {
            return fallback;
        }
        const auto parsed = engine::DateTime::TryParse(node[key].Text());
        return parsed ? parsed->Ticks() : fallback;
    };

    // Only this account's list is emptied; the entries others hold for it remain and are used
    // below to restore its side.
    account.friends = engine::Json::Array();
    for (const auto& given : description["friends"].Items()) {
        Account* other = resolve(given);
        // Skips names that match nobody, the account itself and a friend listed twice.
        if (other == nullptr || other == &account || AreFriends(account, *other)) {
            continue;
        }
        const std::int64_t since = ticksOf(given, "since", now);
        account.friends.Add(Entry(other->serial, {{"since", since}, {"heart", ticksOf(given, "heart", 0)}}));
        // When the other side already has its entry, only the start date is aligned and its own
        // "heart" is kept. Otherwise the missing half is added, with no point sent yet.
        if (engine::Json* mirror = EntryFor(other->friends, account.serial); mirror != nullptr) {
            mirror->Set("since", Text(since));
        } else {
            other->friends.Add(Entry(account.serial, {{"since", since}, {"heart", 0}}));
        }
    }
    // Friendships other accounts hold with this one stay, whatever order they came in.
    for (Account* other : m_accounts.All()) {
        // An account prepared earlier may have named this one as a friend before its list was
        // emptied. The start date is copied from that side so that both agree.
        if (const auto* theirs = EntryFor(other->friends, account.serial);
            theirs != nullptr && other != &account && !AreFriends(account, *other)) {
            account.friends.Add(Entry(other->serial, {{"since", LongOf(*theirs, "since")}, {"heart", 0}}));
        }
    }
    account.requests = engine::Json::Array();
    for (const auto& given : description["requests"].Items()) {
        Account* other = resolve(given);
        // Leaves out the account itself, friends and a second request to the same player, so a
        // target appears once at most.
        if (other != nullptr && other != &account && !AreFriends(account, *other) &&
            !HasAsked(account, *other)) {
            account.requests.Add(Entry(other->serial, {{"date", ticksOf(given, "date", now)}}));
        }
    }
    account.mail = engine::Json::Array();
    for (const auto& given : description["mail"].Items()) {
        auto fields = engine::Json::Object();
        for (const auto& [key, value] : given.Members()) {
            // "minutes" is not a field of the mail but the span used for its time below; the other
            // members are stored as text.
            if (key != "minutes") {
                fields.Set(key, value.Text());
            }
        }
        // Without "minutes" a mail gets 7 * 24 * 60 = 10080 minutes, one week from now.
        const std::int64_t minutes = given.Contains("minutes") ? LongOf(given, "minutes") : 7 * 24 * 60;
        AddMail(account, std::move(fields), now + minutes * engine::TimeSpan::TicksPerMinute);
    }
}

// ---- Friend lists ----

Reply Rules::LoadFriends(const CallContext& context)
{
    Account* account = AccountOf(context, "lAccountNo");
    if (account == nullptr) {
        return Reply(-1);
    }
    const std::int64_t now = NowTicks();
    std::vector<engine::Json> rows;
    for (const auto& entry : account->friends.Items()) {
        // An entry whose account can't be found is passed over and stays in the list.
        const Account* other = m_accounts.FindSerial(LongOf(entry, "account"));
        if (other == nullptr) {
            continue;
        }
        const std::int64_t heart = LongOf(entry, "heart");
        // "Heart Date" is the age of the caller's last point to this friend: 3600 after one hour.
        // A stored 0 means none was sent, and then 30 * 86400 = 2592000 goes out.
        rows.push_back(Row({{"Friend ID", Text(other->serial)},
                            {"Friend Name", other->nickname},
                            {"Game DB", Text(other->GameDb())},
                            {"Login Date", Text(LoginSeconds(*other))},
                            {"Heart Date", Text(heart > 0 ? Seconds(now - heart) : kNeverSent)}}));
    }
    return std::move(Reply().Table(rows));
}

Reply Rules::LoadFriendRequests(const CallContext& context)
{
    // Two calls share this answer and differ in the names of their fields: "lAccNo" with
    // "iCharLevel" here, "lAccountNo" with "iLevel" otherwise.
    const bool beforehand = context.call == "jq_beforehand_load_firend";
    Account* account = AccountOf(context, beforehand ? "lAccNo" : "lAccountNo");
    if (account == nullptr) {
        return Reply(-1);
    }
    auto requestRow = [&](const Account& other) {
        return Row({{"Friend ID", Text(other.serial)},
                    {"Friend Name", other.nickname},
                    {"Game DB", Text(other.GameDb())},
                    {"Login Date", Text(LoginSeconds(other))}});
    };
    // A request is recorded with its sender only, so those received take a pass over all accounts,
    // while those sent are read from the caller's own list.
    std::vector<engine::Json> received;
    for (const Account* other : m_accounts.All()) {
        if (other->world == account->world && HasAsked(*other, *account)) {
            received.push_back(requestRow(*other));
        }
    }
    std::vector<engine::Json> sent;
    for (const auto& entry : account->requests.Items()) {
        if (const Account* other = m_accounts.FindSerial(LongOf(entry, "account")); other != nullptr) {
            sent.push_back(requestRow(*other));
        }
    }
    // Players near the caller's level on its database that it has no tie with yet,
    // those on the chat channel first.
    const int level = static_cast<int>(context.Long(beforehand ? "iCharLevel" : "iLevel").value_or(1));
    std::vector<std::pair<Account*, engine::Json*>> candidates;
    for (Account* other : m_accounts.All()) {
        engine::Json* character = SelectedOf(*other);
        // The test for a missing character must stand before CharacterLevel, which reads it. The
        // level compared against is the one the call names, not one worked out from the caller's
        // character.
        if (other == account || other->world != account->world || other->GameDb() != account->GameDb() ||
            character == nullptr || AreFriends(*account, *other) || HasAsked(*account, *other) ||
            HasAsked(*other, *account) || std::abs(CharacterLevel(*character) - level) > kLevelWindow) {
            continue;
        }
        candidates.emplace_back(other, character);
    }
    // The shortest time since last seen comes first, and chat channel members count as 0. Equal
    // times keep the order in which the accounts were listed.
    engine::StableSort(candidates, [&](const auto& one, const auto& other) {
        return LoginSeconds(*one.first) < LoginSeconds(*other.first);
    });
    std::vector<engine::Json> recommended;
    for (const auto& [other, character] : candidates) {
        // Cut off only after sorting, so the ten kept are the ones seen most recently.
        if (recommended.size() == kRecommended) {
            break;
        }
        recommended.push_back(Row({{"Account No", Text(other->serial)},
                                   {"Nick Name", other->nickname},
                                   {"EXP", (*character)["EXP"].Text()},
                                   {"Class ID", (*character)["Class ID"].Text()},
                                   {"Login Date", Text(LoginSeconds(*other))}}));
    }
    // The tables carry no names, so their order tells them apart: received, recommended, sent.
    return std::move(Reply().Table(received).Table(recommended).Table(sent));
}

Reply Rules::ListCharacters(const CallContext& context)
{
    // The gift call differs only in the field that names the account.
    const bool gift = context.call == "jq_load_sendgold_target_info";
    const auto serial = context.Long(gift ? "lAccNo" : "lAccountNo");
    Account* account = serial ? m_accounts.FindSerial(*serial) : nullptr;
    const auto type = context.Long("btType");
    if (account == nullptr || account->world != context.world || !TokenDatabase(context) || !type ||
        (*type != kFriendList && *type != kReceivedList && *type != kSentList)) {
        return Reply(-1);
    }
    // The three kinds only gather account numbers; the lookup and its checks are then the same for
    // all of them.
    std::vector<std::int64_t> listed;
    if (*type == kFriendList) {
        for (const auto& entry : account->friends.Items()) {
            listed.push_back(LongOf(entry, "account"));
        }
    } else if (*type == kSentList) {
        for (const auto& entry : account->requests.Items()) {
            listed.push_back(LongOf(entry, "account"));
        }
    } else {
        for (const Account* other : m_accounts.All()) {
            if (HasAsked(*other, *account)) {
                listed.push_back(other->serial);
            }
        }
    }
    std::vector<engine::Json> rows;
    for (const std::int64_t number : listed) {
        // Drops players outside the caller's world or on another database than the token's, so one
        // reply covers one database. Players without a selected character are left out too.
        Account* other = PlayerOnToken(context, number);
        const engine::Json* character = other != nullptr ? SelectedOf(*other) : nullptr;
        if (character != nullptr) {
            rows.push_back(Row({{"Friend No", Text(number)},
                                {"Exp", (*character)["EXP"].Text()},
                                {"Class ID", (*character)["Class ID"].Text()}}));
        }
    }
    return std::move(Reply().Table(rows));
}

// ---- Friend actions ----

Reply Rules::AnswerFriendRequest(const CallContext& context)
{
    Account* account = AccountOf(context, "lAccountNo");
    if (account == nullptr) {
        return Reply(-1);
    }
    // 0 asks, 1 accepts a request received, 2 refuses one received or cancels one sent. A missing
    // action becomes -1 and ends as unknown.
    const std::int64_t action = context.Long("btAction").value_or(-1);
    const std::int64_t target = context.Long("lFriendNo").value_or(0);
    Account* other = m_accounts.FindSerial(target);
    // Every answer past the account check repeats the action and the target. An action below 0 is
    // sent as 0.
    auto answer = [&](int result) {
        return std::move(Reply().ResultRow(
            result, Row({{"btAction", Text(std::max<std::int64_t>(action, 0))}, {"lTarget", Text(target)}})));
    };
    if (other == nullptr || other == account || other->world != account->world) {
        return answer(Code(FriendInviteRefusal::Unknown));
    }
    auto full = [](const Account& one) { return one.friends.Count() >= kMaxFriends; };
    const std::int64_t now = NowTicks();
    // Stays in place for an action outside 0 to 2 and for accepting a request that is not there.
    int result = Code(FriendInviteRefusal::Unknown);
    if (action == 0) {
        // The first match decides the refusal. A request waiting in either direction blocks a new
        // one, so asking someone who has already asked does not accept theirs.
        if (AreFriends(*account, *other)) {
            result = Code(FriendInviteRefusal::AlreadyFriends);
        } else if (HasAsked(*account, *other) || HasAsked(*other, *account)) {
            result = Code(FriendInviteRefusal::AskedAlready);
        } else if (full(*account)) {
            result = Code(FriendInviteRefusal::OwnListFull);
        } else if (full(*other)) {
            result = Code(FriendInviteRefusal::TargetListFull);
        } else {
            account->requests.Add(Entry(other->serial, {{"date", now}}));
            result = kDone;
        }
    } else if (action == 1 && HasAsked(*other, *account)) {
        // Both lists are measured again here, since they can have filled up after the request was
        // made. On a refusal the request stays and can be accepted later.
        if (full(*account)) {
            result = Code(FriendInviteRefusal::OwnListFull);
        } else if (full(*other)) {
            result = Code(FriendInviteRefusal::TargetListFull);
        } else {
            // Requests are cleared in both directions, so that none is left between two friends.
            RemoveEntry(other->requests, account->serial);
            RemoveEntry(account->requests, other->serial);
            // Both halves are written together, as AreFriends looks at one side only. With "heart"
            // at 0 either friend can send a point at once.
            account->friends.Add(Entry(other->serial, {{"since", now}, {"heart", 0}}));
            other->friends.Add(Entry(account->serial, {{"since", now}, {"heart", 0}}));
            result = kDone;
        }
    } else if (action == 2) {
        // Refusing one received or cancelling one sent.
        const bool refused = RemoveEntry(other->requests, account->serial);
        // Stored in its own variable so that this removal runs even when the first one found
        // something.
        const bool cancelled = RemoveEntry(account->requests, other->serial);
        result = refused || cancelled ? kDone : Code(FriendInviteRefusal::Unknown);
    }
    if (result == kDone) {
        SaveAccounts();
    }
    return answer(result);
}

Reply Rules::FriendAction(const CallContext& context)
{
    Account* account = AccountOf(context, "lAccountNo");
    if (account == nullptr) {
        return Reply(-1);
    }
    // 0 sends the friend a point, 1 ends the friendship.
    const std::int64_t action = context.Long("btAction").value_or(-1);
    Account* other = m_accounts.FindSerial(context.Long("lFriendNo").value_or(0));
    // Points into the caller's friend list, so it is read only before the deletion below removes
    // that entry.
    engine::Json* entry = other != nullptr ? EntryFor(account->friends, other->serial) : nullptr;
    const std::int64_t now = NowTicks();
    int result = Code(FriendActionRefusal::Unknown);
    if (action != 0 && action != 1) {
        // Neither a point nor a deletion: refused as unknown.
    } else if (entry == nullptr) {
        result = Code(FriendActionRefusal::NotFriends);
    } else if (action == 0) {
        const std::int64_t heart = LongOf(*entry, "heart");
        // A full 24 hours from the last point, not a calendar day: one sent at 23:00 blocks the
        // next until 23:00 the day after. A value of 0 means no point yet and passes.
        if (heart > 0 && now - heart < kDay) {
            result = Code(FriendActionRefusal::PointSentToday);
        } else {
            // The time is kept on the caller's entry alone, so the friend's own wait is not
            // touched, although both gain a point.
            entry->Set("heart", Text(now));
            for (Account* side : {account, other}) {
                SetResource(*side, kFriendship, ResourceCount(*side, kFriendship) + 1, NowText());
            }
            result = kDone;
        }
    } else if (now - LongOf(*entry, "since") < kDay) {
        // A friendship must have lasted 24 hours before it can be deleted.
        result = Code(FriendActionRefusal::FriendshipTooNew);
    } else if (DailyCount(*account, "friendsDeleted") >= kDeletesPerDay) {
        // This limit goes by calendar day: with 0, 1 or 2 deletions counted another one passes,
        // and the fourth of the day is refused.
        result = Code(FriendActionRefusal::DeletionsUsedUp);
    } else {
        RemoveEntry(account->friends, other->serial);
        RemoveEntry(other->friends, account->serial);
        // Counted for the one who deletes; the former friend's count stays as it was.
        AddDailyCount(*account, "friendsDeleted", 1);
        result = kDone;
    }
    if (result == kDone) {
        SaveAccounts();
    }
    // The caller's point balance goes out on a refusal as well, unchanged in that case.
    return std::move(
        Reply().ResultRow(result, Row({{"Heart Point", Text(ResourceCount(*account, kFriendship))}})));
}

Reply Rules::FindPlayer(const CallContext& context)
{
    const auto database = TokenDatabase(context);
    if (!database) {
        return Reply(-1);
    }
    // Nicknames are the world's: one on another database is answered with that
    // database, where the client asks again.
    const std::string name = context.Text("strName");
    // The flag chooses the side: true matches only players on the token's database, false only
    // those on the others. An empty name matches nobody.
    auto named = [&](const Account& other, bool onDatabase) {
        return !name.empty() && other.world == context.world && other.nickname == name &&
               (other.GameDb() == *database) == onDatabase;
    };
    // Two passes, so that a player on the token's database is preferred to one of the same name
    // elsewhere.
    Account* found = m_accounts.FindIf([&](const Account& other) { return named(other, true); });
    if (found == nullptr) {
        found = m_accounts.FindIf([&](const Account& other) { return named(other, false); });
    }
    const engine::Json* character = found != nullptr ? SelectedOf(*found) : nullptr;
    // No match and a player without a selected character get the same answer, account number 0.
    if (character == nullptr) {
        return std::move(Reply().Table({Row({{"Account No", "0"}})}));
    }
    return std::move(Reply().Table({Row({{"Account No", Text(found->serial)},
                                         {"Game DB", Text(found->GameDb())},
                                         {"EXP", (*character)["EXP"].Text()},
                                         {"Class ID", (*character)["Class ID"].Text()},
                                         {"Login Date", Text(LoginSeconds(*found))}})}));
}

// ---- Other players' characters ----

Reply Rules::FriendDetail(const CallContext& context)
{
    // The player is named by account, so the character shown is the one selected there.
    Account* other = PlayerOnToken(context, context.Long("lFriendNo").value_or(0));
    engine::Json* character = other != nullptr ? SelectedOf(*other) : nullptr;
    if (character == nullptr) {
        return Reply(-1);
    }
    Reply reply;
    for (const auto& table : CharacterTables(*other, *character)) {
        reply.Table(table);
    }
    return reply;
}

Reply Rules::CharacterDetail(const CallContext& context)
{
    const std::int64_t serial = context.Long("lCharNo").value_or(0);
    // The call names a character and not its account, so the owner is searched for first and then
    // held to the caller's world and the token's database.
    Account* owner =
        m_accounts.FindIf([&](const Account& candidate) { return HasCharacter(candidate, serial); });
    if (owner == nullptr || PlayerOnToken(context, owner->serial) == nullptr) {
        return Reply(-1);
    }
    Reply reply;
    // The character is dereferenced without a test because the owner was picked for having this
    // very number.
    for (const auto& table : CharacterTables(*owner, *CharacterBySerial(*owner, serial))) {
        reply.Table(table);
    }
    return reply;
}

// ---- Whispers ----

Reply Rules::LoadChatGroups(const CallContext& context)
{
    Account* account = AccountOf(context, "lAccountNo");
    if (account == nullptr) {
        return Reply(-1);
    }
    // Each row is paired with its last line's number, which serves as the sort key and is dropped
    // before the reply.
    std::vector<std::pair<std::int64_t, engine::Json>> rooms;
    for (const auto& conversation : m_accounts.Whispers().Items()) {
        if (LongOf(conversation, "a") != account->serial && LongOf(conversation, "b") != account->serial) {
            continue;
        }
        const auto lines = VisibleLines(conversation, account->serial);
        const std::int64_t partner =
            LongOf(conversation, LongOf(conversation, "a") == account->serial ? "b" : "a");
        const Account* other = m_accounts.FindSerial(partner);
        // A room whose lines this side has all cleared stays out of the list until a new line
        // arrives.
        if (lines.empty() || other == nullptr) {
            continue;
        }
        const engine::Json& last = *lines.back();
        rooms.emplace_back(
            LongOf(last, "SerialNo"),
            Row({{"ChatGroup", conversation["group"].Text()},
                 {"TargetNo", Text(partner)},
                 {"Name", other->nickname},
                 {"Text", last["Text"].Text()},
                 {"Date", last["Date"].Text()},
                 {"Sender", last["Sender"].Text()},
                 {"New", conversation["new" + SideOf(conversation, account->serial)].Text()}}));
    }
    // The latest conversation first.
    engine::StableSort(rooms, [](const auto& one, const auto& other) { return one.first > other.first; });
    std::vector<engine::Json> rows;
    for (auto& room : rooms) {
        rows.push_back(std::move(room.second));
    }
    return std::move(Reply().Table(rows));
}

Reply Rules::LoadChatMessages(const CallContext& context)
{
    Account* account = AccountOf(context, "lAccountNo");
    // Despite its name, "iGroupID" is used as the partner's account number and not as the
    // conversation's "group".
    const auto partner = context.Long("iGroupID");
    // 0 asks for the newest lines; any other number asks for lines older than it.
    const auto before = context.Long("lSerialNo");
    if (account == nullptr || !partner || !before || *before < 0) {
        return Reply(-1);
    }
    engine::Json* conversation = ConversationOf(m_accounts.Whispers(), account->serial, *partner);
    std::vector<engine::Json> rows;
    if (conversation != nullptr) {
        const auto lines = VisibleLines(*conversation, account->serial);
        for (auto line = lines.rbegin(); line != lines.rend() && rows.size() < 20; ++line) {
            if (*before == 0 || LongOf(**line, "SerialNo") < *before) {
                rows.push_back(**line);
            }
        }
        // Opening a room reads it.
        const std::string unread = "new" + SideOf(*conversation, account->serial);
        // Paging back to older lines leaves the flag alone, and the accounts are saved only when
        // it really changes.
        if (*before == 0 && IntOf(*conversation, unread) != 0) {
            conversation->Set(unread, "0");
            SaveAccounts();
        }
    }
    return std::move(Reply().Table(rows));
}

void Rules::SetOnChatChannel(std::int64_t account, bool online)
{
    const std::lock_guard lock(m_mutex);
    if (online) {
        m_onChatChannel.insert(account);
        return;
    }
    m_onChatChannel.erase(account);
    // A room left marked as open would make KeepWhisper store lines as read for a player who is
    // gone.
    m_viewedRooms.erase(account);
    // Its last time online counts from leaving.
    if (Account* found = m_accounts.FindSerial(account); found != nullptr) {
        // Without this, LoginSeconds would fall back to the last call, which can be much older
        // than the time spent on the channel.
        found->lastCall = NowTicks();
        SaveAccounts();
    }
}

bool Rules::KeepWhisper(std::int64_t sender, std::int64_t target, const std::string& text)
{
    const std::lock_guard lock(m_mutex);
    const Account* from = m_accounts.FindSerial(sender);
    const Account* to = m_accounts.FindSerial(target);
    // Both ends must exist, differ and share a world; false tells the caller that nothing was
    // kept.
    if (from == nullptr || to == nullptr || from == to || from->world != to->world) {
        return false;
    }
    auto& conversations = m_accounts.Whispers();
    engine::Json* conversation = ConversationOf(conversations, sender, target);
    if (conversation == nullptr) {
        auto made = engine::Json::Object();
        // Numbered by count: the first conversation is 1, the next 2. Deleting a room only sets
        // marks and leaves the conversation in the list, so the count does not fall there.
        made.Set("group", Text(conversations.Count() + 1));
        made.Set("a", Text(std::min(sender, target)));
        made.Set("b", Text(std::max(sender, target)));
        made.Set("messages", engine::Json::Array());
        for (const char* key : {"newA", "newB", "clearedA", "clearedB"}) {
            made.Set(key, "0");
        }
        conversations.Add(std::move(made));
        // The new conversation was moved into the list, so the pointer is taken from there and not
        // from the emptied local.
        conversation = &conversations.Items().back();
    }
    // The line number decides what a cleared side still sees, where a page ends and which room is
    // listed first. "Sender" is 1 for the smaller account number, side A, and 2 for side B.
    conversation->Member("messages")
        .Add(Row({{"SerialNo", Text(m_accounts.NewMailGuid())},
                  {"Text", text},
                  {"Date", NowText()},
                  {"Sender", sender < target ? "1" : "2"}}));
    const auto viewing = m_viewedRooms.find(target);
    // Read at once only if the target has the room with this very sender open; having another room
    // open leaves the line unread. The sender's own flag is not touched.
    const bool read = viewing != m_viewedRooms.end() && viewing->second == sender;
    conversation->Set("new" + SideOf(*conversation, target), read ? "0" : "1");
    SaveAccounts();
    return true;
}

void Rules::ViewWhisperRoom(std::int64_t account, std::int64_t partner)
{
    const std::lock_guard lock(m_mutex);
    // Partner 0 means that no room is open any more.
    if (partner == 0) {
        m_viewedRooms.erase(account);
        return;
    }
    // One open room for an account: opening another replaces it. It is noted even when the two
    // have no conversation yet, so a first line arriving meanwhile counts as read.
    m_viewedRooms[account] = partner;
    if (engine::Json* conversation = ConversationOf(m_accounts.Whispers(), account, partner)) {
        conversation->Set("new" + SideOf(*conversation, account), "0");
        SaveAccounts();
    }
}

void Rules::DeleteWhisperRoom(std::int64_t account, std::int64_t partner)
{
    const std::lock_guard lock(m_mutex);
    engine::Json* conversation = ConversationOf(m_accounts.Whispers(), account, partner);
    if (conversation == nullptr) {
        return;
    }
    // The other side keeps every line; this one sees only lines still to come.
    std::int64_t last = 0;
    for (const auto& line : (*conversation)["messages"].Items()) {
        last = std::max(last, LongOf(line, "SerialNo"));
    }
    const std::string side = SideOf(*conversation, account);
    conversation->Set("cleared" + side, Text(last));
    // Otherwise the next line aside, a room without visible lines would still be flagged as new.
    conversation->Set("new" + side, "0");
    SaveAccounts();
}

// ---- Odin for a paid line ----

Reply Rules::UseOdin(const CallContext& context)
{
    Account* account = AccountOf(context);
    const std::int64_t amount = context.Long("lZiro").value_or(0);
    if (account == nullptr) {
        return Reply(-1);
    }
    // The amount is tested first, so a missing, zero or negative one never reaches Spend.
    if (amount < 1 || !Spend(*account, kOdin, amount, NowText())) {
        // An unpayable amount is answered with a result row of -1, unlike the bare -1 reply for an
        // unknown account.
        return std::move(Reply().ResultRow(-1));
    }
    SaveAccounts();
    // Sends the odin left after the payment, so the client can show the new balance.
    return std::move(Reply().ResultRow(0).Table(ResourceRows(*account, {kOdin})));
}

} // namespace devserver
