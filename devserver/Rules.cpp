#include "devserver/Rules.h"

#include <map>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

constexpr int kMaxWorlds = 254;

} // namespace

std::string CallContext::Text(const std::string& name) const
{
    const auto* value = request.Param(name);
    return value ? *value : std::string();
}

std::optional<std::int64_t> CallContext::Long(const std::string& name) const
{
    const auto* value = request.Param(name);
    return value ? engine::TryParseLong(*value) : std::nullopt;
}

std::string GameDbToken(int world)
{
    return world < 10 ? "0" + std::to_string(world) : std::to_string(world);
}

Rules::Handler Rules::Find(const std::string& call)
{
    static const std::map<std::string, Handler> table = {
        {"jq_service_status", &Rules::ServiceStatus},
        {"jq_get_patch_list", &Rules::PatchList},
        {"jq_server_list", &Rules::ServerList},
        {"jq_check_app_version", &Rules::CheckAppVersion},
        {"jq_login", &Rules::Login},
        {"jq_load_nick", &Rules::LoadNickname},
        {"jq_save_nick", &Rules::SaveNickname},
        {"jq_load_acc", &Rules::LoadAccount},
        {"jq_chg_device", &Rules::ChangeDevice},
        {"jq_load_data", &Rules::LoadData},
        {"jq_begin_update", &Rules::BeginUpdate},
        {"jq_guild_load", &Rules::LoadGuild},
        {"jq_load_shop", &Rules::LoadShop},
        {"jq_load_mail", &Rules::LoadMail},
        {"jq_load_costume", &Rules::LoadCostumes},
        {"jq_load_chat_group", &Rules::LoadChatGroups},
        {"jq_load_buff", &Rules::LoadBuffs},
    };
    const auto found = table.find(call);
    return found == table.end() ? nullptr : found->second;
}

bool Rules::IsWorldless(const std::string& call)
{
    return call == "jq_service_status" || call == "jq_get_patch_list" || call == "jq_server_list" ||
           call == "jq_check_app_version";
}

engine::Status Rules::Load(Setup setup)
{
    const std::lock_guard lock(m_mutex);
    m_setup = std::move(setup);
    m_accounts = AccountStore(m_setup.state / "accounts.json");
    if (auto loaded = m_accounts.Load(); !loaded) {
        return loaded;
    }
    if (auto loaded = m_charts.Load(m_setup.package / "Charts", m_setup.salt); !loaded) {
        return loaded;
    }
    return m_patch.Build(m_setup.package, m_setup.state / "patch.json");
}

Reply Rules::Run(Handler handler, const CallContext& context)
{
    const std::lock_guard lock(m_mutex);
    if (!IsWorldless(context.call) && context.world == 0) {
        engine::Log::Warning("devserver", "an account call reached no world: " + context.request.path);
        return Reply(-1);
    }
    return (this->*handler)(context);
}

engine::Result<std::int64_t> Rules::PrepareAccount(const engine::Json& description)
{
    const std::lock_guard lock(m_mutex);
    auto serial = m_accounts.Prepare(description, NowTicks());
    if (serial) {
        SaveAccounts();
    }
    return serial;
}

void Rules::SetClock(std::int64_t ticks)
{
    const std::lock_guard lock(m_mutex);
    m_clockOffset = ticks - engine::DateTime::Now().Ticks();
}

engine::Status Rules::SetWorldCount(int count)
{
    if (count < 1 || count > kMaxWorlds) {
        return engine::Failure("a world count runs from 1 to " + std::to_string(kMaxWorlds));
    }
    const std::lock_guard lock(m_mutex);
    m_worlds.clear();
    for (int id = 1; id <= count; ++id) {
        m_worlds.push_back(World{id, 1, 10});
    }
    return {};
}

bool Rules::HasWorld(int id)
{
    const std::lock_guard lock(m_mutex);
    for (const auto& world : m_worlds) {
        if (world.id == id) {
            return true;
        }
    }
    return false;
}

void Rules::AddPatchEntry(const std::string& remote, const std::string& local)
{
    const std::lock_guard lock(m_mutex);
    m_extraPatchRows.emplace_back(remote, local);
}

void Rules::ClearPatchEntries()
{
    const std::lock_guard lock(m_mutex);
    m_extraPatchRows.clear();
}

const PatchFile* Rules::PatchFileAt(const std::string& path) const
{
    // The patch set does not change after Load.
    return m_patch.Find(path);
}

std::int64_t Rules::NowTicks() const
{
    return engine::DateTime::Now().Ticks() + m_clockOffset;
}

Account* Rules::AccountOf(const CallContext& context, const std::string& serialName)
{
    const auto serial = context.Long(serialName);
    Account* account = serial ? m_accounts.FindSerial(*serial) : nullptr;
    if (account == nullptr || account->world != context.world) {
        return nullptr;
    }
    if (context.request.Param("TOKEN") != nullptr && context.Text("TOKEN") != GameDbToken(account->world)) {
        return nullptr;
    }
    return account;
}

void Rules::SaveAccounts()
{
    if (auto saved = m_accounts.Save(); !saved) {
        engine::Log::Error("devserver", "accounts not saved: " + saved.Error());
    }
}

} // namespace devserver
