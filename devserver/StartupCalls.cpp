// The calls from launch to the loaded account: service status, patch list, server
// list, application version, login, nickname, account and data loads, device change
// and begin-update.

#include <algorithm>

#include "devserver/Rules.h"
#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"

namespace devserver {
namespace {

// The service and version answers: 0 closed, 1 maintenance, 2 open.
constexpr int kOpen = 2;
// Both limits are inclusive and count letters, not bytes: twelve letters of three bytes each, 36
// bytes in all, still pass.
constexpr std::size_t kNicknameMinLetters = 2;
constexpr std::size_t kNicknameMaxLetters = 12;
// A tick is 100 nanoseconds: 86,400 seconds times 10,000,000 ticks.
constexpr std::int64_t kTicksPerDay = 864'000'000'000;

std::string TextOf(std::int64_t value)
{
    return engine::ToText(value);
}

std::size_t LetterCount(std::string_view text)
{
    // Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 marks a continuation
    // byte. Each code point is so counted once, by its first byte: "é" is C3 A9 and gives 1.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A name the filter refuses: shorter than two letters, too long, or holding blanks or
// control characters.
bool NicknameFiltered(const std::string& name)
{
    const std::size_t letters = LetterCount(name);
    if (letters < kNicknameMinLetters || letters > kNicknameMaxLetters) {
        return true;
    }
    // Testing single bytes works on UTF-8 because every byte of a multi-byte letter is 0x80 or
    // above. The cast matters: where char is signed, those bytes are negative and would pass as <=
    // 0x20.
    return std::any_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

} // namespace

Reply Rules::ServiceStatus(const CallContext&)
{
    return std::move(Reply().ResultRow(kOpen, Row({{"URL", m_setup.baseAddress + "/function/"}})));
}

Reply Rules::PatchList(const CallContext& context)
{
    // A request without iVersion counts as version 0.
    const auto clientVersion = context.Long("iVersion").value_or(0);
    Reply reply;
    reply.ResultRow(0, Row({{"ibundleVersion", TextOf(m_patch.Version())},
                            {"URL", m_setup.baseAddress + "/patch/"},
                            {"PathTail", ""}}));
    std::vector<engine::Json> rows;
    // The clamp comes before the narrowing to int, so a huge value cannot wrap: 5,000,000,000
    // becomes 1,073,741,824, and anything below -1 becomes -1.
    for (const auto* file :
         m_patch.Newer(static_cast<int>(std::clamp<std::int64_t>(clientVersion, -1, 1 << 30)))) {
        rows.push_back(Row({{"strRemotePath", file->path},
                            {"strLocalPath", file->path},
                            {"iVersion", TextOf(file->version)}}));
    }
    // These rows are sent whatever version the client reports, and carry the current patch version
    // instead of one of their own.
    for (const auto& [remote, local] : m_extraPatchRows) {
        rows.push_back(Row(
            {{"strRemotePath", remote}, {"strLocalPath", local}, {"iVersion", TextOf(m_patch.Version())}}));
    }
    reply.Table(rows);
    return reply;
}

Reply Rules::ServerList(const CallContext& context)
{
    const std::string id = context.Text("strAccID");
    const int type = static_cast<int>(context.Long("btAccType").value_or(0));
    std::vector<engine::Json> rows;
    for (const auto& world : m_worlds) {
        // Accounts are kept per world, so the same id and type may have a nickname in one world
        // and no account in another. A null result is normal here and gives HasNick "0"; listing
        // the servers creates nothing.
        const Account* account = m_accounts.Find(world.id, id, type);
        const bool hasNick = account != nullptr && !account->nickname.empty();
        rows.push_back(Row({{"ID", TextOf(world.id)},
                            {"Type", "0"},
                            {"Name", "text_key_server_name_" + std::to_string(world.id)},
                            {"URL", m_setup.baseAddress + "/world" + std::to_string(world.id) + "/"},
                            {"New", "0"},
                            {"HasNick", hasNick ? "1" : "0"},
                            {"Condition", "text_key_server_condition_good"},
                            {"ConditionColor", "3FBF3F"},
                            {"StatusCode", TextOf(world.statusCode)},
                            {"Magnification", "1"},
                            {"Rate", TextOf(world.rate)}}));
    }
    Reply reply;
    reply.ResultRow(0);
    reply.Table(rows);
    return reply;
}

Reply Rules::CheckAppVersion(const CallContext&)
{
    // The request is not looked at, so every client version gets the open answer.
    return std::move(Reply().ResultRow(kOpen));
}

Reply Rules::Login(const CallContext& context)
{
    const std::string id = context.Text("strAccID");
    const auto type = context.Long("btAccType");
    // Unlike ServerList, which reads a missing type as 0, login refuses it. Past this check the
    // type is present and within 0 to 3, so the dereferences and casts below hold.
    if (id.empty() || !type || *type < 0 || *type > 3) {
        return Reply(-1);
    }
    // Read once, so that creation, sign-in and the reply share one time; a new account therefore
    // starts with PassDays 0.
    const std::int64_t now = NowTicks();
    Account* account = m_accounts.Find(context.world, id, static_cast<int>(*type));
    if (account == nullptr) {
        // The first login in a world creates the account there. It is saved before the guild
        // state, which refers to its serial; a returning account has not changed and is not saved.
        account = &m_accounts.Create(context.world, id, static_cast<int>(*type), now);
        SaveAccounts();
    }
    // The guild rules count absence from the last sign-in.
    m_guilds.Player(account->serial).signIn = now;
    SaveGuilds();
    // Counts full 24-hour spans since creation, not calendar days: after 47 hours the value is 1.
    // The lower bound keeps it at 0 if the clock was set back.
    const std::int64_t passDays = std::max<std::int64_t>(0, (now - account->createdTicks) / kTicksPerDay);
    return std::move(Reply().ResultRow(0, Row({{"Game DB", TextOf(account->GameDb())},
                                               {"Serial No", TextOf(account->serial)},
                                               {"Now", engine::DateTime::FromTicks(now).ToString()},
                                               {"Game IP", "127.0.0.1"},
                                               {"Port", TextOf(m_setup.socketPort)},
                                               {"PassDays", TextOf(passDays)},
                                               {"VIP", "0"}})));
}

Reply Rules::LoadNickname(const CallContext& context)
{
    const Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    if (account->nickname.empty()) {
        // Both failures use -1, but in different forms: a missing account gets it as the code of
        // the reply itself, an account without a nickname gets it in a result row.
        return std::move(Reply().ResultRow(-1));
    }
    return std::move(Reply().ResultRow(0, Row({{"Nick Name", account->nickname}})));
}

Reply Rules::SaveNickname(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        // The client starts its login again on -1.
        return std::move(Reply().ResultRow(-1));
    }
    const std::string name = context.Text("strNickName");
    // The filter runs before the lookup of taken names, so a name that fails both tests gets -4,
    // not -3.
    if (NicknameFiltered(name)) {
        return std::move(Reply().ResultRow(-4));
    }
    if (m_accounts.NicknameTaken(account->world, name, account->serial)) {
        return std::move(Reply().ResultRow(-3));
    }
    account->nickname = name;
    SaveAccounts();
    return std::move(Reply().ResultRow(0));
}

Reply Rules::LoadAccount(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    // A new account belongs to the first device that loads it.
    if (account->device.empty()) {
        // An empty id leaves the account unclaimed, and a later load can still claim it. A load
        // from another device is not refused here: the reply carries the stored id, and
        // BeginUpdate answers that device with -2.
        account->device = context.Text("strDeviceID");
        SaveAccounts();
    }
    return std::move(Reply().ResultRow(0, Row({{"API Version", TextOf(account->apiVersion)},
                                               {"Slot Index", TextOf(account->slot)},
                                               {"File Version", TextOf(account->fileVersion)},
                                               {"Device ID", account->device}})));
}

Reply Rules::ChangeDevice(const CallContext& context)
{
    Account* account = AccountOf(context);
    const std::string device = context.Text("strDeviceID");
    // An empty device marks an unclaimed account, so storing one would let the next LoadAccount
    // claim it.
    if (account == nullptr || device.empty()) {
        return std::move(Reply().ResultRow(-1));
    }
    // From now on BeginUpdate accepts this device and answers the former one with -2.
    account->device = device;
    SaveAccounts();
    return std::move(Reply().ResultRow(0));
}

Reply Rules::LoadData(const CallContext& context)
{
    const Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    Reply reply;
    for (int tableType : kAccountTableTypes) {
        // Each table type yields two tables, a one-row marker with its number and then its rows.
        // The pair is sent even when there are no rows.
        reply.Table({Row({{"Table Type", std::to_string(tableType)}})});
        reply.Table(account->TableOf(tableType).Items());
    }
    return reply;
}

Reply Rules::BeginUpdate(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return std::move(Reply().ResultRow(-1));
    }
    // Checked before the version is stored, so a device that does not hold the account changes
    // nothing.
    if (context.Text("strDeviceID") != account->device) {
        return std::move(Reply().ResultRow(-2));
    }
    // The client sends its server clock here; it comes back as the file version.
    if (const auto version = context.Long("lVerFILE"); version && *version > 0) {
        // A missing, zero or negative version skips this, and the reply repeats the one already
        // stored.
        account->fileVersion = *version;
        SaveAccounts();
    }
    Reply reply;
    reply.ResultRow(0);
    reply.Table({Row(
        {{"File Version", TextOf(account->fileVersion)}, {"API Version", TextOf(account->apiVersion)}})});
    return reply;
}

} // namespace devserver
