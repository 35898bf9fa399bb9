// The guild's notice board, and what the guild notice packets may tell: a packet goes
// on only when the guilds file already shows the change it reports.

#include <algorithm>
#include <climits>

#include "devserver/Ledger.h"
#include "devserver/Rules.h"
#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

using engine::ToText;

constexpr std::int64_t kSecond = engine::TimeSpan::TicksPerSecond;
// The request number of the board's first page.
constexpr std::int64_t kFirstPage = INT32_MAX;
constexpr std::size_t kNoticesPerPage = 7;
constexpr int kAnnouncement = 0;
constexpr int kNormal = 1;
constexpr int kEntry = 0;
constexpr int kRemoval = 1;
constexpr int kAutomaticSkill = 0;

// Guild notice actions; later ones (attacks, cores, leagues) are the server's own.
constexpr int kJoin = 0;
constexpr int kSecede = 1;
constexpr int kPosition = 2;
constexpr int kLevel = 3;
constexpr int kSkillReset = 4;
constexpr int kSkillUp = 5;
constexpr int kKickOut = 6;

} // namespace

// Writes, edits or removes a notice in the guild the caller belongs to, then answers through
// LoadGuildNotices with the same context, so the client gets the changed board in one reply.
Reply Rules::SaveGuildNotice(const CallContext& context)
{
    Account* caller = GuildCaller(context);
    Guild* guild = caller != nullptr ? m_guilds.GuildOf(caller->serial) : nullptr;
    if (guild == nullptr || !TokenDatabase(context)) {
        return Reply(-1);
    }
    // The record exists, because GuildOf found this guild by the caller's membership.
    const GuildMember& member = *guild->Member(caller->serial);
    const int action = static_cast<int>(context.Long("btAction").value_or(-1));
    const int seq = static_cast<int>(context.Long("iSeqNo").value_or(0));
    const int type = static_cast<int>(context.Long("btType").value_or(kNormal));
    const auto notice = std::find_if(guild->notices.begin(), guild->notices.end(),
                                     [&](const GuildNoticeRow& row) { return row.seq == seq; });
    // An iSeqNo of 0 or below stands for a new notice. A positive one must match a notice of this
    // guild, or the edit or removal is refused.
    const bool found = seq > 0 && notice != guild->notices.end();
    if (action == kEntry) {
        // Officers write announcements; an edit stays its author's.
        if (context.Long("lAccNo").value_or(0) != caller->serial ||
            (type != kAnnouncement && type != kNormal) ||
            (type == kAnnouncement && member.position < kSubOwner) || (seq > 0 && !found) ||
            (found && notice->account != caller->serial)) {
            return Reply(-1);
        }
        GuildNoticeRow& row = found ? *notice : guild->notices.emplace_back();
        // An edit keeps the number, author and time, so the notice holds its place on the board
        // and its age still counts from the first writing.
        if (!found) {
            row.seq = m_guilds.NewNoticeNo();
            row.account = caller->serial;
            row.ticks = NowTicks();
        }
        row.type = type;
        row.title = context.Text("strTitle");
        row.text = context.Text("strBody");
    } else if (action == kRemoval) {
        // The author or the owner removes a notice.
        if (!found || (notice->account != caller->serial && member.position != kOwner)) {
            return Reply(-1);
        }
        guild->notices.erase(notice);
    } else {
        return Reply(-1);
    }
    SaveGuilds();
    return LoadGuildNotices(context);
}

// Pages by notice number, not by offset. With two announcements and normal notices 11 to 20, the
// first page shows both announcements and 20 to 16; a call with iLastNo 16 then shows 15 to 11.
Reply Rules::LoadGuildNotices(const CallContext& context)
{
    Account* caller = GuildCaller(context);
    Account* account = GuildAccount(context, "lAccNo");
    // A removal names the notice's author; the board is the caller's.
    if (context.call == "jq_save_guild_notice_1" && caller != nullptr) {
        account = caller;
    }
    if (account == nullptr) {
        return Reply(-1);
    }
    // A player without a guild gets an empty board, not an error.
    const Guild* guild = m_guilds.GuildOf(account->serial);
    const std::int64_t last =
        context.call == "jq_save_guild_notice_1" ? kFirstPage : context.Long("iLastNo").value_or(kFirstPage);
    std::vector<const GuildNoticeRow*> announcements;
    std::vector<const GuildNoticeRow*> normal;
    if (guild != nullptr) {
        for (const GuildNoticeRow& row : guild->notices) {
            if (row.type == kAnnouncement) {
                announcements.push_back(&row);
            } else if (row.seq < last) {
                normal.push_back(&row);
            }
        }
    }
    const auto newestFirst = [](const GuildNoticeRow* one, const GuildNoticeRow* other) {
        return one->seq > other->seq;
    };
    std::sort(announcements.begin(), announcements.end(), newestFirst);
    std::sort(normal.begin(), normal.end(), newestFirst);
    // A page holds seven rows; the first one leads with the announcements, so the
    // board pages on from the last normal notice it shows.
    std::vector<const GuildNoticeRow*> shown;
    if (last == kFirstPage) {
        shown = announcements;
    }
    shown.insert(shown.end(), normal.begin(), normal.end());
    // The minimum keeps resize from filling up a short page with null pointers, which the loop
    // below would follow.
    shown.resize(std::min(shown.size(), kNoticesPerPage));
    std::vector<engine::Json> rows;
    for (const GuildNoticeRow* row : shown) {
        // A notice whose writer is not found is still shown, with an empty nickname.
        const Account* writer = m_accounts.FindSerial(row->account);
        rows.push_back(Row({{"SeqNo", ToText(row->seq)},
                            {"AccountNo", ToText(row->account)},
                            {"NickName", writer != nullptr ? writer->nickname : std::string()},
                            {"Type", ToText(row->type)},
                            {"Title", row->title},
                            {"Text", row->text},
                            {"Second", ToText((NowTicks() - row->ticks) / kSecond)}}));
    }
    return std::move(Reply().Table(rows));
}

// Checks what a packet claims against the stored guilds and gives the guild it concerns, or an
// empty route when the store does not bear the claim out. The second field carries the account
// that joined, the third the one that left. The change therefore has to be made before its packet
// comes.
GuildNoticeRoute Rules::RouteGuildNotice(std::int64_t sender, int action, std::int64_t target, int value)
{
    const std::lock_guard lock(m_mutex);
    Guild* guild = m_guilds.GuildOf(sender);
    const GuildMember* from = guild != nullptr ? guild->Member(sender) : nullptr;
    const GuildMember* about = guild != nullptr ? guild->Member(target) : nullptr;
    switch (action) {
    // Here the value is a guild number, and the target must already be a member of that guild.
    case kJoin: {
        // The joiner tells its own join; an officer tells a request it accepted.
        Guild* joined = m_guilds.Find(value);
        const GuildMember* officer = joined != nullptr ? joined->Member(sender) : nullptr;
        if (joined != nullptr && joined->Member(target) != nullptr &&
            (target == sender ||
             (officer != nullptr && GuildMayAct(officer->position, "btCanAcceptOrRefuse")))) {
            return {joined->no, target, 0};
        }
        break;
    }
    // The sender is out of the guild by now, so GuildOf finds none and the guild to tell comes
    // from the player's own record.
    case kSecede:
        if (target == sender && guild == nullptr && m_guilds.Player(sender).left != 0) {
            return {m_guilds.Player(sender).lastGuild, 0, sender};
        }
        break;
    case kPosition:
        if (about != nullptr && about->position == value) {
            return {guild->no, 0, 0};
        }
        break;
    // The grade is worked out from the guild's honor and has to equal the claimed one.
    case kLevel:
        if (guild != nullptr && GuildGrade(guild->honor) == value) {
            return {guild->no, 0, 0};
        }
        break;
    // Matches what the reset in SaveGuildMember leaves behind: automatic skills and kinds without
    // a chart row may keep a level, the others must be at 0. The first bought skill above 0 ends
    // the loop and the claim fails.
    case kSkillReset: {
        bool reset = from != nullptr && from->position == kOwner;
        for (int kind = 1; reset && kind <= kGuildSkillKinds; ++kind) {
            const auto& row = m_charts.Row("JQ_GUILD_SKILL_CHART", kind);
            reset = row.IsEmpty() || Charts::Int(row, "btSkillType") == kAutomaticSkill ||
                    guild->skills[kind - 1] == 0;
        }
        if (reset) {
            return {guild->no, 0, 0};
        }
        break;
    }
    // Here the target is a skill kind and the value its new level: target 3 with value 5 needs
    // skills[2] to be 5. The range is tested before the target is used as an index.
    case kSkillUp:
        if (from != nullptr && target >= 1 && target <= kGuildSkillKinds &&
            guild->skills[target - 1] == value) {
            return {guild->no, 0, 0};
        }
        break;
    // The membership is gone, so the target's last guild is what ties it to the sender's guild.
    case kKickOut:
        if (from != nullptr && about == nullptr && m_guilds.Player(target).lastGuild == guild->no) {
            return {guild->no, 0, target};
        }
        break;
    default:
        // Attacks, cores and league changes come from the server alone.
        break;
    }
    return {};
}

} // namespace devserver
