// A guild's members with their characters, the member actions by the position chart
// (positions, removal, leaving and dissolving, takeover of an absent owner, skills and
// their reset), the join requests a guild holds and the friends a member may invite.

#include <algorithm>

#include "devserver/Ledger.h"
#include "devserver/Rules.h"
#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"
#include "engine/core/Sort.h"

namespace devserver {
namespace {

using engine::ToText;

constexpr std::int64_t kSecond = engine::TimeSpan::TicksPerSecond;
constexpr std::int64_t kDay = engine::TimeSpan::TicksPerDay;
// An owner not seen for this long may be replaced by a member.
constexpr std::int64_t kTakeoverAbsence = 7 * kDay;
// GuildBasic turns this key into the price in kOdin; the 8 is not the price itself.
constexpr int kSkillResetPrice = 8;
// Skills of this chart type cannot be raised by the owner and keep their level through a reset.
constexpr int kAutomaticSkill = 0;

// "btAction" of the member call.
constexpr int kSetPosition = 1;
constexpr int kRaiseSkill = 2;
constexpr int kRemove = 3;
constexpr int kResetSkills = 4;
constexpr int kTakeover = 5;

// "btType" of the character load: the members, or the join requests.
constexpr int kRequestCharacters = 1;

constexpr int kDone = 0;

int Code(GuildRefusal refusal)
{
    return static_cast<int>(refusal);
}

// The grade arrives as any number the call holds, so it is matched against the four positions
// before it is stored.
bool IsPosition(int position)
{
    return position == kMember || position == kElder || position == kSubOwner || position == kOwner;
}

// Turns a span of ticks into whole seconds and clamps before the cast: a negative span gives 0,
// and one beyond the int range gives INT32_MAX instead of wrapping.
int Seconds(std::int64_t ticks)
{
    return static_cast<int>(std::clamp<std::int64_t>(ticks / kSecond, 0, INT32_MAX));
}

} // namespace

// A call without a token database gets -1, while an unknown guild or one of another world gets an
// empty table, so the client can tell the two apart.
Reply Rules::LoadGuildMembers(const CallContext& context)
{
    Guild* guild = m_guilds.Find(static_cast<int>(context.Long("iGuildNo").value_or(0)));
    if (!TokenDatabase(context)) {
        return Reply(-1);
    }
    if (guild == nullptr || guild->world != context.world) {
        return std::move(Reply().Table({}));
    }
    // Pointers are sorted rather than the members themselves, so the guild keeps its stored order.
    std::vector<const GuildMember*> members;
    for (const GuildMember& member : guild->members) {
        members.push_back(&member);
    }
    // Higher positions first, each in the order they joined.
    engine::StableSort(members, [](const GuildMember* one, const GuildMember* other) {
        return one->position > other->position;
    });
    std::vector<engine::Json> rows;
    for (const GuildMember* member : members) {
        // A member whose account is not found still gets a row, with an empty name and database 0.
        const Account* account = m_accounts.FindSerial(member->account);
        // "Join Date" is an age in seconds, not a date: a member who joined two minutes ago gets
        // 120.
        rows.push_back(Row({{"Member ID", ToText(member->account)},
                            {"Name", account != nullptr ? account->nickname : std::string()},
                            {"Grade", ToText(member->position)},
                            {"Honor", ToText(member->honor)},
                            {"Game DB", ToText(account != nullptr ? account->GameDb() : 0)},
                            {"Login Date", ToText(GuildLoginSeconds(member->account))},
                            {"Join Date", ToText(Seconds(NowTicks() - member->joined))}}));
    }
    return std::move(Reply().Table(rows));
}

// Gives the experience and class of each account's selected character. An account without one is
// left out, so there may be fewer rows here than in the list of members or requests.
Reply Rules::LoadGuildCharacters(const CallContext& context)
{
    const auto database = TokenDatabase(context);
    Guild* guild = m_guilds.Find(static_cast<int>(context.Long("iGuildNo").value_or(0)));
    if (!database) {
        return Reply(-1);
    }
    if (guild == nullptr || guild->world != context.world) {
        return std::move(Reply().Table({}));
    }
    // The members' characters come whole; the requests' by the database that holds them.
    const bool requests = context.Long("btType").value_or(0) == kRequestCharacters;
    std::vector<std::int64_t> accounts;
    if (requests) {
        for (const GuildAsk& ask : guild->requests) {
            accounts.push_back(ask.account);
        }
    } else {
        for (const GuildMember& member : guild->members) {
            accounts.push_back(member.account);
        }
    }
    std::vector<engine::Json> rows;
    for (const std::int64_t serial : accounts) {
        Account* account = m_accounts.FindSerial(serial);
        engine::Json* character = account != nullptr ? SelectedOf(*account) : nullptr;
        // An applicant held in database 2 is skipped when the token is for database 1; members are
        // not put to this test.
        if (character == nullptr || (requests && account->GameDb() != *database)) {
            continue;
        }
        rows.push_back(Row({{"Member ID", ToText(serial)},
                            {"Exp", (*character)["EXP"].Text()},
                            {"Class ID", (*character)["Class ID"].Text()}}));
    }
    return std::move(Reply().Table(rows));
}

// Every kind gets a row, level 0 included. Kinds count from 1 and the stored levels from 0, so
// kind 3 is read from skills[2].
Reply Rules::LoadGuildSkills(const CallContext& context)
{
    Guild* guild = m_guilds.Find(static_cast<int>(context.Long("iGuildNo").value_or(0)));
    if (!TokenDatabase(context)) {
        return Reply(-1);
    }
    std::vector<engine::Json> rows;
    if (guild != nullptr && guild->world == context.world) {
        for (int kind = 1; kind <= kGuildSkillKinds; ++kind) {
            rows.push_back(Row({{"GuildID", ToText(guild->no)},
                                {"SkillID", ToText(kind)},
                                {"Level", ToText(guild->skills[kind - 1])}}));
        }
    }
    return std::move(Reply().Table(rows));
}

// The switch checks the action and changes the records, then the shared tail saves and replies. A
// refusal sets the result and returns before the save, so a case has to finish its checks before
// it changes anything. A removal is only judged in the switch; LeaveGuild carries it out in the
// tail.
Reply Rules::SaveGuildMember(const CallContext& context)
{
    const int action = static_cast<int>(context.Long("btAction").value_or(-1));
    const int grade = static_cast<int>(context.Long("btGrade").value_or(-1));
    const int kind = static_cast<int>(context.Long("iSkillID").value_or(0));
    Guild* guild = m_guilds.Find(static_cast<int>(context.Long("iGuildNo").value_or(0)));
    Account* caller = GuildCaller(context);
    Account* target = GuildPeer(context, "lAccNo");
    // Both records are looked up in the guild the call names, so a caller who belongs to some
    // other guild ends with NoAuthority.
    GuildMember* acting = guild != nullptr && caller != nullptr ? guild->Member(caller->serial) : nullptr;
    GuildMember* member = guild != nullptr && target != nullptr ? guild->Member(target->serial) : nullptr;
    if (acting == nullptr) {
        return std::move(Reply().ResultRow(Code(GuildRefusal::NoAuthority)));
    }
    // Both pointers come from the same member list, so equal addresses mean the same member. The
    // caller's record is known to exist here, so a target that is no member gives false.
    const bool self = member == acting;
    const auto& skillRow = m_charts.Row("JQ_GUILD_SKILL_CHART", kind);
    Account& payer = *caller;
    int result = kDone;
    switch (action) {
    // Positions compare as numbers. Where the chart allows the change, a kSubOwner may raise a
    // kMember to kSubOwner but may not touch another kSubOwner.
    case kSetPosition:
        // A lower member may be raised as far as the actor's own position (a deputy makes
        // a deputy); the owner's place goes only from the owner, as a handover.
        if (member == nullptr) {
            result = Code(GuildRefusal::NotFound);
        } else if (self || !IsPosition(grade) || !GuildMayAct(acting->position, "btCanPositionChange") ||
                   member->position >= acting->position || grade > acting->position) {
            result = Code(GuildRefusal::NoAuthority);
        } else {
            // Handing the ownership over leaves the old owner a plain member.
            if (grade == kOwner) {
                // This goes together with the promotion below; without it a handover would leave
                // two owners.
                acting->position = kMember;
            }
            member->position = grade;
        }
        break;
    case kRaiseSkill:
        // The kind is bounded here because the next branch uses it as an index into the levels.
        if (!self || acting->position != kOwner || skillRow.IsEmpty() ||
            Charts::Int(skillRow, "btSkillType") == kAutomaticSkill || kind < 1 || kind > kGuildSkillKinds) {
            result = Code(GuildRefusal::NoAuthority);
        } else if (guild->skills[kind - 1] >= Charts::Int(skillRow, "iMaxLevel") ||
                   guild->points < Charts::Int(skillRow, "iNeedPoint")) {
            result = Code(GuildRefusal::NotEnough);
        } else {
            // With 10 points and an iNeedPoint of 3, the skill gains one level and 7 points
            // remain.
            guild->points -= Charts::Int(skillRow, "iNeedPoint");
            guild->skills[kind - 1] += 1;
        }
        break;
    // This case changes no record: leaving the result at kDone is what lets the tail call
    // LeaveGuild.
    case kRemove:
        if (member == nullptr) {
            result = Code(GuildRefusal::NotFound);
        } else if (self) {
            // An owner leaves only as the last member, which dissolves the guild.
            if (acting->position == kOwner && guild->members.size() > 1) {
                result = Code(GuildRefusal::CannotLeave);
            }
        } else if (!GuildMayAct(acting->position, "btCanMemberBan") || member->position >= acting->position) {
            result = Code(GuildRefusal::NoAuthority);
        }
        break;
    // Spend is the last condition, so a caller who is not the owner is refused before any price is
    // taken, and nothing after the payment can refuse.
    case kResetSkills:
        if (!self || acting->position != kOwner) {
            result = Code(GuildRefusal::NoAuthority);
        } else if (!Spend(payer, kOdin, GuildBasic(kSkillResetPrice), NowText())) {
            result = Code(GuildRefusal::OdinShort);
        } else {
            // The bought levels go, and the points they took come back.
            for (int each = 1; each <= kGuildSkillKinds; ++each) {
                const auto& row = m_charts.Row("JQ_GUILD_SKILL_CHART", each);
                if (!row.IsEmpty() && Charts::Int(row, "btSkillType") != kAutomaticSkill) {
                    // The refund is worked out before the level is cleared: level 4 with an
                    // iNeedPoint of 3 gives back 12 points, the same 3 a level that raising it
                    // took.
                    guild->points += guild->skills[each - 1] * Charts::Int(row, "iNeedPoint");
                    guild->skills[each - 1] = 0;
                }
            }
        }
        break;
    // The claimant names itself with the grade kOwner, and the present owner must have been away
    // for at least 604800 seconds, which is seven days. The old owner stays in the guild as a
    // kMember.
    case kTakeover: {
        GuildMember* owner = nullptr;
        for (GuildMember& each : guild->members) {
            if (each.position == kOwner) {
                owner = &each;
            }
        }
        if (!self || grade != kOwner || owner == nullptr || owner == acting ||
            GuildLoginSeconds(owner->account) < kTakeoverAbsence / kSecond) {
            result = Code(GuildRefusal::NoAuthority);
        } else {
            owner->position = kMember;
            acting->position = kOwner;
        }
        break;
    }
    default:
        result = Code(GuildRefusal::Unknown);
    }
    if (result != kDone) {
        return std::move(Reply().ResultRow(result));
    }
    // The number is kept because a leave may dissolve the guild and make the pointer stale; the
    // guild is looked up again by number afterwards.
    const int guildNo = guild->no;
    if (action == kRemove) {
        LeaveGuild(*guild, target->serial);
    } else {
        guild->updated = NowTicks();
    }
    guild = m_guilds.Find(guildNo);
    // Of the changes made in the switch, only the price of a reset touches an account.
    if (action == kResetSkills) {
        SaveAccounts();
    }
    SaveGuilds();
    Reply reply;
    // The other actions send this table empty, so that the skill points keep their place in the
    // reply.
    reply.ResultRow(kDone).Table(action == kResetSkills ? ResourceRows(payer, {kOdin})
                                                        : std::vector<engine::Json>{});
    // When the last member has left there is no guild, and the reply ends without the skill
    // points.
    if (guild != nullptr) {
        reply.Table({Row({{"Skill Point", ToText(guild->points)}})});
    }
    return reply;
}

// ---- Requests and invitations ----

namespace {

engine::Json UserRow(const Account& account, int loginSeconds)
{
    return Row({{"User ID", ToText(account.serial)},
                {"User Name", account.nickname},
                {"Game DB", ToText(account.GameDb())},
                {"Login Date", ToText(loginSeconds)}});
}

// A friend the player's guild may invite: in no guild, and not already holding an
// invitation of that guild, which stands until the friend answers it.
bool Invitable(GuildStore& guilds, const Guild* own, std::int64_t serial)
{
    if (guilds.GuildOf(serial) != nullptr) {
        return false;
    }
    // For a player without a guild there are no invitations to look through, and the first test
    // alone decides.
    return own == nullptr || std::none_of(own->invites.begin(), own->invites.end(),
                                          [&](const GuildAsk& ask) { return ask.account == serial; });
}

} // namespace

Reply Rules::LoadGuildRequests(const CallContext& context)
{
    Guild* guild = m_guilds.Find(static_cast<int>(context.Long("iGuildNo").value_or(0)));
    if (!TokenDatabase(context)) {
        return Reply(-1);
    }
    std::vector<engine::Json> rows;
    if (guild != nullptr && guild->world == context.world) {
        for (const GuildAsk& ask : guild->requests) {
            // A request whose account is not found is passed over, whereas a member in that state
            // keeps its row in the member list.
            if (const Account* account = m_accounts.FindSerial(ask.account)) {
                rows.push_back(UserRow(*account, GuildLoginSeconds(ask.account)));
            }
        }
    }
    return std::move(Reply().Table(rows));
}

Reply Rules::LoadGuildFriends(const CallContext& context)
{
    Account* account = GuildAccount(context, "lAccNo");
    if (account == nullptr) {
        return Reply(-1);
    }
    const Guild* own = m_guilds.GuildOf(account->serial);
    std::vector<engine::Json> rows;
    for (const auto& entry : account->friends.Items()) {
        const Account* other = m_accounts.FindSerial(LongOf(entry, "account"));
        if (other != nullptr && Invitable(m_guilds, own, other->serial)) {
            rows.push_back(UserRow(*other, GuildLoginSeconds(other->serial)));
        }
    }
    return std::move(Reply().Table(rows));
}

// Applies the same Invitable test as LoadGuildFriends, but gives only the friends whose game
// database is the token's. When the friends lie in two databases, it takes a call with a token for
// each to get them all.
Reply Rules::LoadGuildFriendCharacters(const CallContext& context)
{
    const auto database = TokenDatabase(context);
    const auto serial = context.Long("lAccNo");
    Account* account = serial ? m_accounts.FindSerial(*serial) : nullptr;
    if (!database || account == nullptr || account->world != context.world) {
        return Reply(-1);
    }
    const Guild* own = m_guilds.GuildOf(account->serial);
    std::vector<engine::Json> rows;
    for (const auto& entry : account->friends.Items()) {
        Account* other = m_accounts.FindSerial(LongOf(entry, "account"));
        engine::Json* character = other != nullptr ? SelectedOf(*other) : nullptr;
        // The characters of the friends the invitation list holds.
        if (character != nullptr && other->GameDb() == *database && Invitable(m_guilds, own, other->serial)) {
            rows.push_back(Row({{"Friend No", ToText(other->serial)},
                                {"Exp", (*character)["EXP"].Text()},
                                {"Class ID", (*character)["Class ID"].Text()}}));
        }
    }
    return std::move(Reply().Table(rows));
}

// Each table that CharacterTables builds becomes a table of the reply, in the same order. An
// account without a selected character gets -1 instead of an empty reply.
Reply Rules::LoadGuildUserInfo(const CallContext& context)
{
    Account* account = PlayerOnToken(context, context.Long("lAccNo").value_or(0));
    engine::Json* character = account != nullptr ? SelectedOf(*account) : nullptr;
    if (character == nullptr) {
        return Reply(-1);
    }
    Reply reply;
    for (const auto& table : CharacterTables(*account, *character)) {
        reply.Table(table);
    }
    return reply;
}

} // namespace devserver
