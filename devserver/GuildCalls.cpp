// The guild load, the guild lists (recommendations, search, the player's requests),
// joining and answering, creation, the ranking and the information save, with the
// helpers the guild rules share.

#include <algorithm>

#include "devserver/Ledger.h"
#include "devserver/Rules.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Sort.h"
#include "engine/core/Text.h"

namespace devserver {
namespace {

using engine::ToText;

// Times in these rules are tick counts; dividing by this gives whole seconds, and multiplying
// turns a wait in seconds into ticks.
constexpr std::int64_t kSecond = engine::TimeSpan::TicksPerSecond;
constexpr std::int64_t kDay = engine::TimeSpan::TicksPerDay;
// Caps only the open guilds of a recommendation; guilds that have invited the player are listed
// without a limit.
constexpr int kRecommended = 10;
constexpr int kRankPage = 20;
constexpr int kStageTable = 5;
constexpr int kCharacterSlots = 3;
// The guild chart's merit row of a cleared mission stage.
constexpr int kMissionMethod = 2;
// A sweep runs at most this many clears.
constexpr int kMostClears = 10;

// Rows of the guild basic chart.
constexpr int kMaxMembers = 1;
// These numbers pick a row for GuildBasic and are not the limits themselves: kCreatePrice being 2
// means that the price is in row 2.
constexpr int kCreatePrice = 2;
constexpr int kJoinStage = 3;
constexpr int kCreateStage = 4;
// The row's value is in seconds, since it is compared with seconds or multiplied by kSecond
// wherever it is used.
constexpr int kRejoinWait = 5;
constexpr int kNameMin = 6;
constexpr int kNameMax = 7;
constexpr int kDescriptionMax = 9;
constexpr int kInfoChangesPerDay = 10;
constexpr int kStartSkillPoints = 11;

// "btAction" of the join call.
constexpr int kRefuse = 0;
constexpr int kAsk = 1;
constexpr int kInvite = 2;
constexpr int kAccept = 3;

// These are compared with the "btType" column that GuildRecruitKind reads, not with
// guild.recruitType, which is a position in the chart. A kind that is neither of the two takes
// requests that a member must answer.
constexpr int kRecruitFree = 0;
constexpr int kRecruitInvite = 2;

constexpr int kDone = 0;

int Code(GuildRefusal refusal)
{
    return static_cast<int>(refusal);
}

std::string DateText(std::int64_t ticks)
{
    return engine::DateTime::FromTicks(ticks).ToString();
}

// Texts travel with backslash-n for a line break.
std::string WithLineFeeds(std::string text)
{
    // The search resumes one past the line feed just written. With the text a, backslash, n, b the
    // pair at 1 shrinks to one character and the search goes on at 2, where b now stands.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

bool HasControlCharacter(const std::string& text)
{
    // The cast matters where char is signed: the bytes of a Korean letter in UTF-8 would be
    // negative there and would count as control characters.
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// Recruit values are positions in their chart's rows.
bool InList(const Charts& charts, std::int64_t position, const char* sheet)
{
    // The sign is tested before the cast, because a negative position would turn into a huge
    // unsigned one. A missing parameter arrives here as -1 and is refused the same way.
    return position >= 0 && static_cast<std::size_t>(position) < charts.Sheet(sheet).Count();
}

void EraseAsk(std::vector<GuildAsk>& asks, std::int64_t account)
{
    std::erase_if(asks, [&](const GuildAsk& ask) { return ask.account == account; });
}

bool HasAsk(const std::vector<GuildAsk>& asks, std::int64_t account)
{
    return std::any_of(asks.begin(), asks.end(), [&](const GuildAsk& ask) { return ask.account == account; });
}

} // namespace

// ---- Helpers of the guild rules ----

Account* Rules::GuildAccount(const CallContext& context, const std::string& serialName)
{
    const auto serial = context.Long(serialName);
    Account* account = serial ? m_accounts.FindSerial(*serial) : nullptr;
    if (account == nullptr || account->world != context.world) {
        return nullptr;
    }
    // A call without a TOKEN parameter passes on serial and world alone; one that carries a token
    // must name the database the account belongs to.
    if (context.request.Param("TOKEN") != nullptr && TokenDatabase(context) != account->GameDb()) {
        return nullptr;
    }
    return account;
}

// Finds the player a call is about, who may be someone other than the sender. So the token need
// only name some database and is not compared with the account's own, unlike in GuildAccount.
Account* Rules::GuildPeer(const CallContext& context, const std::string& serialName)
{
    const auto serial = context.Long(serialName);
    Account* account = serial ? m_accounts.FindSerial(*serial) : nullptr;
    if (account == nullptr || account->world != context.world || !TokenDatabase(context)) {
        return nullptr;
    }
    return account;
}

// Tells who is sending the call when the account number in it names another player. The device
// header is the only clue used, and a missing or empty one gives null, so callers must check the
// result.
Account* Rules::GuildCaller(const CallContext& context)
{
    const auto device = context.request.headers.find("device-id");
    if (device == context.request.headers.end() || device->second.empty()) {
        return nullptr;
    }
    // A device may hold more than one account of a world: the one last heard from.
    Account* caller = nullptr;
    for (Account* account : m_accounts.All()) {
        if (account->world == context.world && account->device == device->second &&
            (caller == nullptr || account->lastCall > caller->lastCall)) {
            caller = account;
        }
    }
    return caller;
}

int Rules::GuildBasic(int type) const
{
    return Charts::Int(m_charts.Row("JQ_GUILD_BASIC_CHART", type), "iData");
}

// A right is granted only where the chart has 1 in the named column of the position's row. A
// position without a row may do nothing, and a row without a code reads as -1, so it does not pass
// for position 0.
bool Rules::GuildMayAct(int position, const char* authority) const
{
    for (const auto& row : m_charts.Sheet("JQ_GUILD_POSITION_CHART").Items()) {
        if (Charts::Int(row, "btPositionCode", -1) == position) {
            return Charts::Int(row, authority) == 1;
        }
    }
    return false;
}

// The last row whose threshold is reached wins, so the chart must list its thresholds in rising
// order. With rows at 0, 100 and 300, an honor of 150 gives the grade of the second row. With no
// row reached the grade is 0.
int Rules::GuildGrade(int honor) const
{
    int grade = 0;
    for (const auto& row : m_charts.Sheet("JQ_GUILD_GRADE_CHART").Items()) {
        if (Charts::Int(row, "iHonor") <= honor) {
            grade = Charts::Int(row, "iID");
        }
    }
    return grade;
}

int Rules::GuildRequiredLevel(const Guild& guild) const
{
    const auto& levels = m_charts.Sheet("JQ_GUILD_RECRUIT_LEVEL_CHART");
    if (guild.recruitLevel < 0 || static_cast<std::size_t>(guild.recruitLevel) >= levels.Count()) {
        // A position outside the chart asks for no level at all, while GuildRecruitKind answers
        // the same case with the strictest kind, invitation only.
        return 0;
    }
    return Charts::Int(levels[static_cast<std::size_t>(guild.recruitLevel)], "iLevel");
}

int Rules::GuildRecruitKind(const Guild& guild) const
{
    const auto& kinds = m_charts.Sheet("JQ_GUILD_RECRUIT_TYPE_CHART");
    if (guild.recruitType < 0 || static_cast<std::size_t>(guild.recruitType) >= kinds.Count()) {
        return kRecruitInvite;
    }
    return Charts::Int(kinds[static_cast<std::size_t>(guild.recruitType)], "btType", kRecruitInvite);
}

// Any of the account's characters counts, as the client checks them all; a record
// holding only failures is no clear.
bool Rules::HasCleared(Account& account, int stageId)
{
    // Stops at the first slot with a clear. A row counts when its three success counters add up to
    // more than zero.
    for (int slot = 0; slot < kCharacterSlots; ++slot) {
        for (const engine::Json* row : RowsOfSlot(account, kStageTable, slot)) {
            if (IntOf(*row, "Stage ID") == stageId &&
                IntOf(*row, "Perfect") + IntOf(*row, "Good") + IntOf(*row, "NotBad") > 0) {
                return true;
            }
        }
    }
    return false;
}

// Gives the seconds that have passed since the player left, not those still to wait. With a wait
// of 86400, leaving an hour ago gives 3600; from 86400 on the answer is 0. It is also 0 for a
// player who never left or who is in a guild again, since joining does not clear the time of
// leaving.
int Rules::GuildDeletedSeconds(std::int64_t account)
{
    const GuildPlayer& player = m_guilds.Player(account);
    if (player.left == 0 || m_guilds.GuildOf(account) != nullptr) {
        return 0;
    }
    const std::int64_t seconds = (NowTicks() - player.left) / kSecond;
    return seconds >= 0 && seconds < GuildBasic(kRejoinWait) ? static_cast<int>(seconds) : 0;
}

// A player on the chat channel counts as present and gives 0. Otherwise the time runs from the
// last sign-in, or from the account's creation if none is recorded.
int Rules::GuildLoginSeconds(std::int64_t account)
{
    if (m_onChatChannel.contains(account)) {
        return 0;
    }
    const Account* player = m_accounts.FindSerial(account);
    std::int64_t last = m_guilds.Player(account).signIn;
    if (last == 0 && player != nullptr) {
        last = player->createdTicks;
    }
    // The clamp is done in 64 bits before the cast, so a very long absence cannot overflow the
    // int, and a clock that was set back gives 0 instead of a negative time.
    return static_cast<int>(std::clamp<std::int64_t>((NowTicks() - last) / kSecond, 0, INT32_MAX));
}

engine::Json Rules::GuildListRow(const Guild& guild) const
{
    return Row({{"Guild No", ToText(guild.no)},
                {"Symbol", ToText(guild.symbol)},
                {"Honor", ToText(guild.honor)},
                {"Name", guild.name},
                {"Type", ToText(guild.type)},
                {"Region", ToText(guild.region)},
                {"Recruit Type", ToText(guild.recruitType)},
                {"Recruit Level", ToText(guild.recruitLevel)},
                {"Description", guild.description},
                {"Update Time", DateText(guild.updated)},
                {"Create Time", DateText(guild.created)},
                {"Team", ToText(guild.team)},
                {"Member Count", ToText(guild.members.size())}});
}

// Makes no checks of its own: callers must have made sure that the player is in no guild and that
// there is room. It does not save either, so SaveGuilds has to follow.
void Rules::JoinGuild(Guild& guild, std::int64_t account)
{
    // Goes through all guilds, this one included, so that no request or invitation of a player who
    // now has a guild is left to be accepted later.
    for (Guild& other : m_guilds.All()) {
        EraseAsk(other.requests, account);
        EraseAsk(other.invites, account);
    }
    // The new member goes to the end of the list; CreateGuild counts on that to find the founder.
    guild.members.push_back({account, kMember, 0, NowTicks()});
    guild.updated = NowTicks();
}

// Records the time of leaving, which starts the wait before the next guild, and the guild left.
// The caller has to save.
void Rules::LeaveGuild(Guild& guild, std::int64_t account)
{
    std::erase_if(guild.members, [&](const GuildMember& member) { return member.account == account; });
    GuildPlayer& player = m_guilds.Player(account);
    player.left = NowTicks();
    player.lastGuild = guild.no;
    guild.updated = NowTicks();
    // A guild does not outlive its last member. The removal comes last because the guild's fields
    // are still needed above, and callers must not use the reference after this call.
    if (guild.members.empty()) {
        m_guilds.Remove(guild.no);
    }
}

void Rules::AddGuildHonor(Guild& guild, std::int64_t member, int amount)
{
    const int before = GuildGrade(guild.honor);
    guild.honor += amount;
    // Skill points grow by the number of grades climbed: going from grade 2 to grade 4 in one step
    // adds 2. The lower bound of 0 keeps a loss of honor from taking points away.
    guild.points += std::max(0, GuildGrade(guild.honor) - before);
    // The guild has its honor by now even if the earner is not among its members; only the
    // personal share is left out then.
    if (GuildMember* earner = guild.Member(member)) {
        earner->honor += amount;
    }
}

// Does nothing, and saves nothing, for a player without a guild, for fewer than one clear or when
// the chart gives no merit. Otherwise the clears are capped: with a merit of 3, 12 clears pay 10
// times 3, which is 30.
void Rules::CreditMissionMerit(std::int64_t account, int clears)
{
    Guild* guild = m_guilds.GuildOf(account);
    const int merit = GuildMethodHonor(kMissionMethod, 0);
    if (guild == nullptr || clears < 1 || merit <= 0) {
        return;
    }
    AddGuildHonor(*guild, account, merit * std::min(clears, kMostClears));
    SaveGuilds();
}

void Rules::SaveGuilds()
{
    // The mark is set first so that WriteChanges finds it. During a call the mark alone is left,
    // and outside of one the change is written at once.
    m_guildsChanged = true;
    if (!m_inCall) {
        WriteChanges();
    }
}

// ---- The guild load ----

Reply Rules::LoadGuild(const CallContext& context)
{
    Account* account = GuildAccount(context, "lAccNo");
    if (account == nullptr) {
        return Reply(-1);
    }
    Guild* guild = m_guilds.GuildOf(account->serial);
    const GuildPlayer& player = m_guilds.Player(account->serial);
    const GuildMember* member = guild != nullptr ? guild->Member(account->serial) : nullptr;
    Reply reply;
    // This first table is sent with or without a guild; zeros for grade and number tell that there
    // is none. The guild's own table and its skills follow only for a member.
    reply.Table({Row({{"My Grade", ToText(member != nullptr ? member->position : 0)},
                      {"GuildNo", ToText(guild != nullptr ? guild->no : 0)},
                      {"My DeletedSecond", ToText(GuildDeletedSeconds(account->serial))},
                      {"MyPlunderPoint", ToText(IntOf(player.war, "plunderPoints"))},
                      {"WeeklyRank", ToText(IntOf(player.war, "weeklyRank"))},
                      {"BattlePoint", ToText(IntOf(player.war, "battlePoints"))}})});
    if (guild == nullptr) {
        return reply;
    }
    reply.Table({Row({{"Name", guild->name},
                      {"Type", ToText(guild->type)},
                      {"Honor", ToText(guild->honor)},
                      {"SkillPoint", ToText(guild->points)},
                      {"Symbol", ToText(guild->symbol)},
                      {"Region", ToText(guild->region)},
                      {"Recruit Type", ToText(guild->recruitType)},
                      {"Recruit Level", ToText(guild->recruitLevel)},
                      {"Description", guild->description},
                      {"Update Time", DateText(guild->updated)},
                      {"Create Time", DateText(guild->created)},
                      {"PlunderRank", ToText(IntOf(guild->war, "plunderRank"))},
                      {"GuildPlunderPoint", ToText(IntOf(guild->war, "plunderPoints"))},
                      {"Team", ToText(guild->team)},
                      {"Terri1", ToText(guild->targets[0])},
                      {"Terri2", ToText(guild->targets[1])}})});
    std::vector<engine::Json> skills;
    // Skill ids start at 1 while the array starts at 0, hence the shift by one. A row is sent for
    // each kind, whatever its level.
    for (int kind = 1; kind <= kGuildSkillKinds; ++kind) {
        skills.push_back(Row({{"GuildID", ToText(guild->no)},
                              {"SkillID", ToText(kind)},
                              {"Level", ToText(guild->skills[kind - 1])}}));
    }
    reply.Table(skills);
    return reply;
}

// ---- Lists ----

namespace {

// Guilds by honor, the larger first; the older first at equal honor.
std::vector<Guild*> ByHonor(std::list<Guild>& guilds, int world)
{
    // The pointers lead into the store's own list, so they are good only as long as no guild is
    // removed. Ordering by number at equal honor makes the order the same on each call, which the
    // pages of the ranking need.
    std::vector<Guild*> sorted;
    for (Guild& guild : guilds) {
        if (guild.world == world) {
            sorted.push_back(&guild);
        }
    }
    engine::StableSort(sorted, [](const Guild* one, const Guild* other) {
        return one->honor > other->honor || (one->honor == other->honor && one->no < other->no);
    });
    return sorted;
}

} // namespace

Reply Rules::RecommendGuilds(const CallContext& context)
{
    Account* account = GuildAccount(context, "lAccNo");
    if (account == nullptr) {
        return Reply(-1);
    }
    const engine::Json* character = SelectedOf(*account);
    // Without a selected character the level is 0, so only guilds that ask for no level can be
    // offered as open ones.
    const int level = character != nullptr ? CharacterLevel(*character) : 0;
    const std::size_t full = static_cast<std::size_t>(GuildBasic(kMaxMembers));
    std::vector<engine::Json> invited;
    std::vector<engine::Json> open;
    for (Guild* guild : ByHonor(m_guilds.All(), account->world)) {
        // The player's own guild and those already asked are left out of both lists.
        if (guild->Member(account->serial) != nullptr || HasAsk(guild->requests, account->serial)) {
            continue;
        }
        if (HasAsk(guild->invites, account->serial)) {
            // An invitation is tested before the other conditions, so an inviting guild is shown
            // even when it is full or asks for a higher level. Whether there is room is checked
            // when the player accepts.
            invited.push_back(GuildListRow(*guild));
        } else if (GuildRecruitKind(*guild) != kRecruitInvite && guild->members.size() < full &&
                   level >= GuildRequiredLevel(*guild) && open.size() < kRecommended) {
            open.push_back(GuildListRow(*guild));
        }
    }
    // The tables are told apart by their order, so an empty list is still sent in its place, and
    // the third is always empty.
    return std::move(Reply().Table(invited).Table(open).Table({}));
}

Reply Rules::SearchGuilds(const CallContext& context)
{
    if (!TokenDatabase(context)) {
        return Reply(-1);
    }
    const std::string text = context.Text("strName");
    std::vector<engine::Json> rows;
    for (Guild* guild : ByHonor(m_guilds.All(), context.world)) {
        // Matches any part of the name, with case mattering. The empty text is ruled out first
        // because it is found in every name and would list the whole world.
        if (!text.empty() && guild->name.find(text) != std::string::npos) {
            rows.push_back(GuildListRow(*guild));
        }
    }
    return std::move(Reply().Table(rows));
}

Reply Rules::LoadGuildRequestsOfPlayer(const CallContext& context)
{
    Account* account = GuildAccount(context, "lAccNo");
    if (account == nullptr) {
        return Reply(-1);
    }
    std::vector<engine::Json> rows;
    // Requests are kept with the guild that received them, so the player's own are gathered by
    // looking through all guilds.
    for (Guild& guild : m_guilds.All()) {
        if (HasAsk(guild.requests, account->serial)) {
            rows.push_back(GuildListRow(guild));
        }
    }
    return std::move(Reply().Table(rows));
}

// ---- Joining ----

Reply Rules::SaveGuildInvite(const CallContext& context)
{
    // The player is the one who would join or be refused, and the caller is the one who sends the
    // call. They are the same for a player's own request or answer, and differ when a member
    // invites or decides.
    Account* player = GuildPeer(context, "lAccNo");
    Account* caller = GuildCaller(context);
    const int action = static_cast<int>(context.Long("btAction").value_or(-1));
    Guild* guild = m_guilds.Find(static_cast<int>(context.Long("iGuildNo").value_or(0)));
    if (player == nullptr || guild == nullptr || guild->world != player->world) {
        return std::move(Reply().ResultRow(Code(GuildRefusal::NotFound)));
    }
    const bool own = caller != nullptr && caller->serial == player->serial;
    // Null when the caller is unknown or not in this guild, so a non-null officer also proves that
    // caller may be dereferenced.
    const GuildMember* officer = caller != nullptr ? guild->Member(caller->serial) : nullptr;
    const std::size_t full = static_cast<std::size_t>(GuildBasic(kMaxMembers));
    const GuildPlayer& standing = m_guilds.Player(player->serial);
    // With a wait of 86400 seconds, a player who left an hour ago is still waiting. A time of 0
    // means the player never left a guild.
    const bool waiting = standing.left != 0 && NowTicks() - standing.left < GuildBasic(kRejoinWait) * kSecond;
    const bool inGuild = m_guilds.GuildOf(player->serial) != nullptr;
    // The checks every way into a guild shares: a free place and a player free to join.
    auto joinRefusal = [&]() -> int {
        if (inGuild) {
            return Code(GuildRefusal::AlreadyInGuild);
        }
        if (waiting) {
            return Code(GuildRefusal::Waiting);
        }
        if (guild->members.size() >= full) {
            return Code(GuildRefusal::Full);
        }
        return kDone;
    };
    int result = kDone;
    // Becomes 1 only where the player is made a member in this call; a stored request, an
    // invitation or a refusal leaves it at 0.
    int status = 0;
    switch (action) {
    case kAsk: {
        const engine::Json* character = SelectedOf(*player);
        // Only the player itself can ask, so a member cannot file a request in someone else's
        // name.
        result = own ? joinRefusal() : Code(GuildRefusal::NoAuthority);
        if (result != kDone) {
            break;
        }
        if (GuildRecruitKind(*guild) == kRecruitInvite) {
            result = Code(GuildRefusal::InviteOnly);
        } else if (character == nullptr || CharacterLevel(*character) < GuildRequiredLevel(*guild)) {
            result = Code(GuildRefusal::NotEnough);
        } else if (!HasCleared(*player, GuildBasic(kJoinStage))) {
            result = Code(GuildRefusal::Unknown);
        } else if (GuildRecruitKind(*guild) == kRecruitFree) {
            // A guild of the free kind takes the player at once, without a request. Other kinds
            // that get this far store one, and asking again changes nothing but still succeeds.
            JoinGuild(*guild, player->serial);
            status = 1;
        } else if (!HasAsk(guild->requests, player->serial)) {
            guild->requests.push_back({player->serial, player->serial, NowTicks()});
        }
        break;
    }
    case kInvite:
        // Any member may invite a player who has no guild.
        if (officer == nullptr) {
            result = Code(GuildRefusal::NoAuthority);
        } else if (inGuild) {
            result = Code(GuildRefusal::AlreadyInGuild);
        } else if (!HasAsk(guild->invites, player->serial)) {
            // The entry keeps both the invited player and the inviter. Room and the rejoin wait
            // are not looked at yet, since both may have changed by the time the player accepts.
            guild->invites.push_back({player->serial, caller->serial, NowTicks()});
        }
        break;
    case kRefuse:
    case kAccept:
        if (own && HasAsk(guild->invites, player->serial)) {
            // The player's answer to an invitation.
            if (action == kAccept) {
                // The conditions are checked anew, as the guild may have filled up since the
                // invitation. If one fails, the invitation stays and can be accepted later; if
                // none does, JoinGuild clears it.
                if (result = joinRefusal(); result == kDone) {
                    JoinGuild(*guild, player->serial);
                    status = 1;
                }
            } else {
                EraseAsk(guild->invites, player->serial);
            }
        } else if (own && action == kRefuse && HasAsk(guild->requests, player->serial)) {
            // The player takes its request back.
            EraseAsk(guild->requests, player->serial);
        } else if (own && !HasAsk(guild->requests, player->serial)) {
            // The player has neither an invitation nor a request here, so there is nothing to
            // answer.
            result = Code(GuildRefusal::NotFound);
        } else if (officer == nullptr || !GuildMayAct(officer->position, "btCanAcceptOrRefuse")) {
            // A player who tries to accept its own request also ends here: not being a member, it
            // has no officer position to act with.
            result = Code(GuildRefusal::NoAuthority);
        } else if (!HasAsk(guild->requests, player->serial)) {
            result = Code(GuildRefusal::NotFound);
        } else if (action == kAccept) {
            // Authority alone is not enough: the applicant may have joined elsewhere or the guild
            // may have filled up since the request was made.
            if (result = joinRefusal(); result == kDone) {
                JoinGuild(*guild, player->serial);
                status = 1;
            }
        } else {
            EraseAsk(guild->requests, player->serial);
        }
        break;
    default:
        result = Code(GuildRefusal::Unknown);
    }
    if (result != kDone) {
        // The branches that refuse have not touched the guild's lists, so there is nothing to
        // save.
        return std::move(Reply().ResultRow(result));
    }
    SaveGuilds();
    return std::move(Reply().ResultRow(kDone).Table({Row({{"Status", ToText(status)}})}));
}

// ---- Creation ----

Reply Rules::CreateGuild(const CallContext& context)
{
    Account* account = GuildAccount(context, "lAccNo");
    if (account == nullptr) {
        return std::move(Reply().ResultRow(Code(GuildRefusal::Unknown)));
    }
    const std::string name = context.Text("strName");
    // Length is counted in UTF-16 units, not bytes: a name of two Korean letters counts as 2,
    // though it takes six bytes in UTF-8.
    const std::size_t length = engine::Utf16Length(name);
    const GuildPlayer& standing = m_guilds.Player(account->serial);
    const auto recruitType = context.Long("btRecruitType").value_or(-1);
    const auto recruitLevel = context.Long("btRecruitLevel").value_or(-1);
    const auto region = context.Long("iRegion").value_or(-1);
    int result = kDone;
    if (m_guilds.GuildOf(account->serial) != nullptr) {
        result = Code(GuildRefusal::NotFound);
    } else if (standing.left != 0 && NowTicks() - standing.left < GuildBasic(kRejoinWait) * kSecond) {
        result = Code(GuildRefusal::CannotLeave);
    } else if (!HasCleared(*account, GuildBasic(kCreateStage)) ||
               !InList(m_charts, recruitType, "JQ_GUILD_RECRUIT_TYPE_CHART") ||
               !InList(m_charts, recruitLevel, "JQ_GUILD_RECRUIT_LEVEL_CHART") ||
               !InList(m_charts, region, "JQ_GUILD_RECRUIT_RESION_CHART")) {
        result = Code(GuildRefusal::Unknown);
    } else if (length < static_cast<std::size_t>(GuildBasic(kNameMin)) ||
               length > static_cast<std::size_t>(GuildBasic(kNameMax)) || HasControlCharacter(name)) {
        result = Code(GuildRefusal::BadName);
    } else if (m_guilds.FindName(account->world, name) != nullptr) {
        result = Code(GuildRefusal::NameTaken);
    } else if (!Spend(*account, kGold, GuildBasic(kCreatePrice), NowText())) {
        // Spending is the last link of the chain because it takes the gold when it succeeds. A
        // check placed after it could refuse a founder who has already paid.
        result = Code(GuildRefusal::GoldShort);
    }
    if (result != kDone) {
        return std::move(Reply().ResultRow(result));
    }
    Guild& guild = m_guilds.Create(account->world, name, NowTicks());
    guild.team = NewBronzeTeam(guild);
    guild.type = 1;
    guild.symbol = static_cast<int>(context.Long("iSymbol").value_or(0));
    guild.region = static_cast<int>(region);
    guild.recruitType = static_cast<int>(recruitType);
    guild.recruitLevel = static_cast<int>(recruitLevel);
    guild.description = WithLineFeeds(context.Text("strDescription"));
    guild.points = GuildBasic(kStartSkillPoints);
    // The founder joins like anyone else, which also clears its open requests and invitations, and
    // is then raised from member to owner as the last entry of the list.
    JoinGuild(guild, account->serial);
    guild.members.back().position = kOwner;
    // Two stores have changed, the gold in the accounts and the new guild, so both are saved.
    SaveAccounts();
    SaveGuilds();
    return std::move(Reply().ResultRow(kDone).Table(ResourceRows(*account, {kGold})));
}

// ---- Ranking ----

Reply Rules::LoadGuildRank(const CallContext& context)
{
    Account* account = GuildAccount(context, "lAccNo");
    const auto page = context.Long("iPage");
    if (account == nullptr || !page || *page < 0) {
        return Reply(-1);
    }
    const Guild* own = m_guilds.GuildOf(account->serial);
    const auto sorted = ByHonor(m_guilds.All(), account->world);
    std::vector<engine::Json> rows;
    int ownRank = 0;
    // Runs through the whole list even when the page is complete, because the player's own guild
    // may stand on another page and its rank is sent each time. The rank stays 0 without a guild.
    for (std::size_t at = 0; at < sorted.size(); ++at) {
        const Guild& guild = *sorted[at];
        const int rank = static_cast<int>(at) + 1;
        if (&guild == own) {
            ownRank = rank;
        }
        // Pages count from 0: index 19 is rank 20 on page 0, and index 20 is rank 21 on page 1. A
        // page past the end gives an empty table, not an error.
        if (static_cast<std::int64_t>(at) / kRankPage != *page) {
            continue;
        }
        rows.push_back(Row({{"Guild No", ToText(guild.no)},
                            {"Symbol", ToText(guild.symbol)},
                            {"Honor", ToText(guild.honor)},
                            {"Name", guild.name},
                            {"Rank", ToText(rank)},
                            {"Recruit Type", ToText(guild.recruitType)},
                            {"Recruit Level", ToText(guild.recruitLevel)},
                            {"Member Count", ToText(guild.members.size())},
                            {"Team", ToText(guild.team)}}));
    }
    const GuildMember* member = own != nullptr ? own->Member(account->serial) : nullptr;
    return std::move(Reply().Table(rows).Table(
        {Row({{"Guild Rank", ToText(ownRank)},
              {"Guild Honor", ToText(own != nullptr ? own->honor : 0)},
              {"My Honor", ToText(member != nullptr ? member->honor : 0)},
              {"iSecond", ToText(SecondsToNextHour())},
              {"Member Count", ToText(own != nullptr ? own->members.size() : 0)}})}));
}

// ---- Information ----

Reply Rules::SaveGuildInformation(const CallContext& context)
{
    Account* account = GuildAccount(context, "lAccNo");
    Guild* guild = account != nullptr ? m_guilds.GuildOf(account->serial) : nullptr;
    // Member is dereferenced without a test of its own, which relies on GuildOf returning only a
    // guild that lists the account.
    if (guild == nullptr || !GuildMayAct(guild->Member(account->serial)->position, "btCanGuildSetting")) {
        return std::move(Reply().ResultRow(Code(GuildRefusal::NoAuthorityToSet)));
    }
    // A running day number, so the allowance renews when the number changes and not 24 hours after
    // the last save.
    const std::int64_t today = NowTicks() / kDay;
    // The stored count is valid only for the day stored with it. A guild that made 5 changes
    // yesterday starts at 0 today, without anything having to reset it.
    const int changes = guild->infoDay == today ? guild->infoCount : 0;
    if (changes >= GuildBasic(kInfoChangesPerDay)) {
        return std::move(Reply().ResultRow(Code(GuildRefusal::InfoChangesUsedUp)));
    }
    const auto region = context.Long("iRecruitRegion").value_or(-1);
    const auto recruitType = context.Long("btRecruitType").value_or(-1);
    const auto recruitLevel = context.Long("btRecruitLevel").value_or(-1);
    // Converted before it is measured, so a line break counts as one character towards the limit
    // instead of two.
    const std::string description = WithLineFeeds(context.Text("strDescription"));
    // All values are checked before the first one is written. A refused save therefore leaves the
    // guild as it was and does not use up one of the day's changes.
    if (!InList(m_charts, region, "JQ_GUILD_RECRUIT_RESION_CHART") ||
        !InList(m_charts, recruitType, "JQ_GUILD_RECRUIT_TYPE_CHART") ||
        !InList(m_charts, recruitLevel, "JQ_GUILD_RECRUIT_LEVEL_CHART") ||
        engine::Utf16Length(description) > static_cast<std::size_t>(GuildBasic(kDescriptionMax))) {
        return std::move(Reply().ResultRow(Code(GuildRefusal::BadInformation)));
    }
    guild->region = static_cast<int>(region);
    guild->recruitType = static_cast<int>(recruitType);
    guild->recruitLevel = static_cast<int>(recruitLevel);
    guild->description = description;
    guild->infoDay = today;
    guild->infoCount = changes + 1;
    guild->updated = NowTicks();
    SaveGuilds();
    return std::move(Reply().ResultRow(kDone));
}

} // namespace devserver
