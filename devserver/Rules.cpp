/*
 * Routes API calls to their handlers and keeps the state they share: accounts, guilds, charts,
 * clock, draws and scripted replies. Load comes first, since it reads the stores and charts the
 * handlers work on. A call is looked up with Find and carried out by Run; between BeginCall and
 * CommitCall changes are just marked, and CommitCall writes them together through the journal. The
 * entry points that touch changing state take the mutex, while helpers such as AccountOf, NowTicks
 * and SaveAccounts expect it to be held already.
 */
#include "devserver/Rules.h"

#include <algorithm>
#include <map>

#include "devserver/Ledger.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

constexpr int kMaxWorlds = 254;
constexpr int kItemTable = 4;

} // namespace

// An absent parameter and an empty one both read as empty text. Where the difference matters, as
// with TOKEN in AccountOf, the request itself is asked.
std::string CallContext::Text(const std::string& name) const
{
    const auto* value = request.Param(name);
    return value ? *value : std::string();
}

// Gives no value both for an absent parameter and for one that is not a number, so handlers can
// pick their own fallback with value_or.
std::optional<std::int64_t> CallContext::Long(const std::string& name) const
{
    const auto* value = request.Param(name);
    return value ? engine::TryParseLong(*value) : std::nullopt;
}

// Two digits at least: 3 gives "03" and 12 gives "12". Tokens are compared as text, so the leading
// zero counts.
std::string GameDbToken(int world)
{
    return world < 10 ? "0" + std::to_string(world) : std::to_string(world);
}

// Gives null for an unknown name; Run calls through the handler without a check, so its caller has
// to stop there. Takes no lock, since the table is built once and does not change.
Rules::Handler Rules::Find(const std::string& call)
{
    // Several names may share one handler, as the table saves do with SaveTable. A new call needs
    // its row here to be reachable.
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
        {"jq_load_chat_message", &Rules::LoadChatMessages},
        {"jq_load_buff", &Rules::LoadBuffs},
        {"jq_save_buff", &Rules::SaveBuff},
        {"jq_save_sculpture_buff", &Rules::SaveSculptureBuff},
        {"jq_begin_save", &Rules::BeginSave},
        {"jq_save_acc", &Rules::SaveAccountRow},
        {"jq_save_resource", &Rules::SaveTable},
        {"jq_save_char", &Rules::SaveTable},
        {"jq_save_item", &Rules::SaveTable},
        {"jq_save_stage", &Rules::SaveTable},
        {"jq_save_skill", &Rules::SaveTable},
        {"jq_commit_save", &Rules::CommitSave},
        {"jq_create_char", &Rules::CreateCharacter},
        {"jq_character_select", &Rules::SelectCharacter},
        {"jq_save_char_ancient", &Rules::SaveCharacterAncient},
        {"jq_save_item_ancient", &Rules::RegisterAncientItems},
        {"jq_save_resource_ancient", &Rules::StoreAncientResources},
        {"jq_save_liberate_ancient", &Rules::LiberateAncient},
        {"jq_save_passive_ancient", &Rules::OpenAncientPassive},
        {"jq_skill_learn", &Rules::LearnSkill},
        {"jq_skill_equip", &Rules::EquipSkill},
        {"jq_skill_statup", &Rules::RaiseSkillStat},
        {"jq_stage_start", &Rules::StageStart},
        {"jq_pve_stage_start", &Rules::PlayModeStageStart},
        {"jq_guild_load_territoryinfo", &Rules::LoadTerritoryInfo},
        {"jq_guild_load_territoryrank", &Rules::LoadTerritoryRank},
        {"jq_guild_load_terrimemberrank", &Rules::LoadTerritoryMemberRank},
        {"jq_guild_save_recommandterritory", &Rules::SaveTargetTerritories},
        {"jq_guild_territory_join", &Rules::JoinTerritory},
        {"jq_guild_territory_result", &Rules::TerritoryResult},
        {"jq_guild_plunder_start", &Rules::PlunderStart},
        {"jq_guild_plunder_result", &Rules::PlunderResult},
        {"jq_plunderpoint_exchange", &Rules::ExchangePlunderPoints},
        {"jq_daily_plunder_rank", &Rules::LoadDailyPlunderRank},
        {"jq_plunder_daily_rank", &Rules::LoadPlunderStandings},
        {"jq_plunder_daily_team_info", &Rules::LoadPlunderTeam},
        {"jq_plunder_battle_info", &Rules::LoadPlunderBattles},
        {"jq_guild_load_plunderresult", &Rules::LoadTerritoryPlunderResults},
        {"jq_stage_result", &Rules::StageResult},
        {"jq_pve_stage_result", &Rules::PveStageResult},
        {"jq_stage_result_item", &Rules::StageResultItems},
        {"jq_stage_result_item_commit", &Rules::CommitStageResultItems},
        {"jq_save_stageresource_result", &Rules::SaveStageResources},
        {"jq_character_revival", &Rules::CharacterRevival},
        {"jq_shop_purchase", &Rules::PurchaseShopRow},
        {"jq_shop_purchase_onestore", &Rules::StorePurchase},
        {"jq_load_banner", &Rules::LoadBanner},
        {"jq_mystery_reward", &Rules::MysteryReward},
        {"jq_chemi_package", &Rules::StorePurchase},
        {"jq_costume_purchase", &Rules::PurchaseCostume},
        {"jq_costume_equip", &Rules::EquipCostume},
        {"jq_costume_select", &Rules::SelectCostume},
        {"jq_costume_lock", &Rules::LockCostume},
        {"jq_costume_grow", &Rules::GrowCostume},
        {"jq_costume_advance", &Rules::AdvanceCostume},
        {"jq_costume_modify", &Rules::ModifyCostume},
        {"jq_costume_modify_rollback", &Rules::RollbackCostumeModify},
        {"jq_costume_sell", &Rules::SellCostumes},
        {"jq_item_equip", &Rules::EquipItem},
        {"jq_item_sell", &Rules::SellItems},
        {"jq_gearset_change", &Rules::ChangeGearSet},
        {"jq_item_lock", &Rules::LockItem},
        {"jq_inven_levelup", &Rules::LevelUpInventory},
        {"jq_item_grow", &Rules::GrowItem},
        {"jq_item_grow_new", &Rules::GrowItem},
        {"jq_item_mix", &Rules::MixItems},
        {"jq_item_advance", &Rules::AdvanceItem},
        {"jq_item_trans", &Rules::TranscendItem},
        {"jq_reinforce", &Rules::ReinforceItem},
        {"jq_option_trans", &Rules::ChangeItemOption},
        {"jq_mission_update", &Rules::UpdateMissions},
        {"jq_commit_update_mission", &Rules::CommitMissions},
        {"jq_mission_getreward", &Rules::MissionReward},
        {"jq_fcm", &Rules::RegisterPushToken},
        {"jq_load_button_img", &Rules::LoadButtonImages},
        {"jq_beforehand_load_firend", &Rules::LoadFriendRequests},
        {"jq_load_friend_game", &Rules::LoadFriends},
        {"jq_load_friend_invite", &Rules::LoadFriendRequests},
        {"jq_friendinvite_game", &Rules::AnswerFriendRequest},
        {"jq_friend", &Rules::FriendAction},
        {"jq_friendfind", &Rules::FindPlayer},
        {"jq_load_sendgold_target_search", &Rules::FindPlayer},
        {"jq_friendcharlist", &Rules::ListCharacters},
        {"jq_load_sendgold_target_info", &Rules::ListCharacters},
        {"jq_frienddetailinfo", &Rules::FriendDetail},
        {"jq_arena_load_charpowerinfo", &Rules::ArenaPowerInfo},
        {"jq_arena_load_charbase", &Rules::ArenaCharacterBase},
        {"jq_1vs1arena_info", &Rules::ArenaInfo},
        {"jq_1vs1arena_check_fee", &Rules::ArenaCheckFee},
        {"jq_1vs1arena_waiting", &Rules::ArenaWaiting},
        {"jq_1vs1arena_cancel", &Rules::ArenaCancel},
        {"jq_1vs1arena_bot", &Rules::ArenaBot},
        {"jq_1vs1arena_start_payment", &Rules::ArenaPayment},
        {"jq_1vs1arena_result", &Rules::ArenaResult},
        {"jq_1vs1arena_win_maintain", &Rules::ArenaWinMaintain},
        {"jq_bot_rivival", &Rules::BotRevival},
        {"jq_hall_of_honor_detailinfo", &Rules::CharacterDetail},
        {"jq_load_arena_champion_info", &Rules::CharacterDetail},
        {"jq_load_arena_champion", &Rules::LoadArenaChampion},
        {"jq_use_ziro", &Rules::UseOdin},
        {"jq_mail_getreward", &Rules::CollectMail},
        {"jq_load_sendgold_targets", &Rules::LoadGoldTargets},
        {"jq_send_gold", &Rules::SendGold},
        {"jq_ranking_character", &Rules::RankCharacters},
        {"jq_ranking_equipment", &Rules::RankEquipment},
        {"jq_iteminfo", &Rules::ItemInfo},
        {"jq_load_hall_of_honor", &Rules::LoadHallOfHonor},
        {"jq_guild_load_rank", &Rules::LoadGuildRank},
        {"jq_guild_recommend", &Rules::RecommendGuilds},
        {"jq_guild_search", &Rules::SearchGuilds},
        {"jq_guild_load_invite", &Rules::LoadGuildRequestsOfPlayer},
        {"jq_guild_save_invite", &Rules::SaveGuildInvite},
        {"jq_guild_create", &Rules::CreateGuild},
        {"jq_guild_save_information", &Rules::SaveGuildInformation},
        {"jq_guild_load_member", &Rules::LoadGuildMembers},
        {"jq_guild_load_charinfo", &Rules::LoadGuildCharacters},
        {"jq_guild_load_skill", &Rules::LoadGuildSkills},
        {"jq_guild_save_member", &Rules::SaveGuildMember},
        {"jq_guild_load_ask", &Rules::LoadGuildRequests},
        {"jq_guild_load_invite_friend", &Rules::LoadGuildFriends},
        {"jq_guild_load_invite_friendinfo", &Rules::LoadGuildFriendCharacters},
        {"jq_guild_load_userinfo", &Rules::LoadGuildUserInfo},
        {"jq_save_guild_notice_1", &Rules::SaveGuildNotice},
        {"jq_load_guild_notice_1", &Rules::LoadGuildNotices},
    };
    const auto found = table.find(call);
    return found == table.end() ? nullptr : found->second;
}

// These calls are answered before a world is chosen. Run skips the world check and the
// clock-driven upkeep for them.
bool Rules::IsWorldless(const std::string& call)
{
    return call == "jq_service_status" || call == "jq_get_patch_list" || call == "jq_server_list" ||
           call == "jq_check_app_version";
}

// Stops at the first failure and returns it, with the later steps not done. The order matters: the
// journal is settled before the stores are read, and the charts are loaded before the charging
// limits are taken from them.
engine::Status Rules::Load(Setup setup)
{
    const std::lock_guard lock(m_mutex);
    m_setup = std::move(setup);
    m_journal = StateJournal(m_setup.state);
    // A kill in the middle of a call's write left its journal: finish that write first.
    if (auto recovered = m_journal.Recover(); !recovered) {
        return recovered;
    }
    m_accounts = AccountStore(m_setup.state / "accounts.json");
    if (auto loaded = m_accounts.Load(); !loaded) {
        return loaded;
    }
    m_guilds = GuildStore(m_setup.state / "guilds.json");
    if (auto loaded = m_guilds.Load(); !loaded) {
        return loaded;
    }
    // A login hears the phase; later changes are told as they come.
    m_toldWarPhase = WarPhaseNow();
    // The draws go on where the last run left them.
    if (const auto seed = m_accounts.DrawSeed()) {
        m_draws = engine::Random(*seed);
    }
    if (auto loaded = m_charts.Load(m_setup.package / "Charts", m_setup.salt); !loaded) {
        return loaded;
    }
    // The client charges the resources 301 to 307 by their chart rows, and no other:
    // the stand-in charges the same ones, so both sides hold the same counts.
    constexpr int kFirstCharging = 301;
    constexpr int kLastCharging = 307;
    std::map<int, Charging> charging;
    for (const auto& row : m_charts.Sheet("JQ_RESOURCE_ITEM_CHART").Items()) {
        const int type = Charts::Int(row, "iID");
        // A row lacking a positive time or maximum is left out, so that resource does not charge
        // at all.
        if (type >= kFirstCharging && type <= kLastCharging && Charts::Int(row, "iChargeTime") > 0 &&
            Charts::Int(row, "iCountMAX") > 0) {
            charging[type] = {Charts::Int(row, "iCountMAX"), Charts::Int(row, "iChargeTime")};
        }
    }
    SetCharging(std::move(charging));
    if (auto prepared = PrepareWebBanners(); !prepared) {
        return prepared;
    }
    if (auto prepared = PrepareShopPictures(); !prepared) {
        return prepared;
    }
    return m_patch.Build(m_setup.package, m_setup.state / "patch.json");
}

// Holds the lock for the whole call, so a handler sees no half-done change of another.
// Clock-driven state is brought up to date first, and handlers can rely on that.
Reply Rules::Run(Handler handler, const CallContext& context)
{
    const std::lock_guard lock(m_mutex);
    // World 0 means the request named none; SetWorldCount numbers worlds from 1, so no real world
    // is turned away here.
    if (!IsWorldless(context.call) && context.world == 0) {
        engine::Log::Warning("devserver", "an account call reached no world: " + context.request.path);
        return Reply(-1);
    }
    if (!IsWorldless(context.call)) {
        // The arena goes before the rankings because RefreshRankings asks ArenaChampion whose
        // reign to open or close.
        TurnArena();
        RefreshRankings();
        TurnWarWeek();
        // Keys the clock has charged count for every call, the caller's and any other
        // account's it reads; kept with the next change written.
        for (Account* account : m_accounts.All()) {
            Recharge(*account, NowTicks());
        }
        // The caller was last seen now ("Login Date" of friend rows); kept with the
        // next change written. A guild call may name another account (a member to
        // kick, a request to accept): its caller is the account of its device.
        if (context.call.starts_with("jq_guild") || context.call.ends_with("guild_notice_1")) {
            if (Account* caller = GuildCaller(context)) {
                // A caller that cannot be found is simply not marked; the handler still runs and
                // decides on its own refusal.
                caller->lastCall = NowTicks();
            }
            return (this->*handler)(context);
        }
        // Calls name their account in different parameters. The first one that leads to an account
        // of this world is taken as the caller, and the search ends there.
        for (const char* name : {"lAccNo", "lAccountNo", "lSendAccNo"}) {
            const auto serial = context.Long(name);
            if (Account* caller = serial ? m_accounts.FindSerial(*serial) : nullptr;
                caller != nullptr && caller->world == context.world) {
                caller->lastCall = NowTicks();
                break;
            }
        }
    }
    return (this->*handler)(context);
}

// Makes an account from a description and returns its number. It works in two passes: the first
// checks slots and chart rows without touching anything, the second builds. PrepareCharacter
// relies on those checks.
engine::Result<std::int64_t> Rules::PrepareAccount(const engine::Json& description)
{
    const std::lock_guard lock(m_mutex);
    // Checked first, so that a refused description changes nothing.
    const auto& characters = description["characters"];
    for (const auto& character : characters.Items()) {
        // The fallback -1 makes a missing slot fail the range check instead of passing as slot 0.
        const int slot = IntOf(character, "slot", -1);
        if (slot < 0 || slot > 2) {
            return engine::Failure("a prepared character needs a \"slot\" from 0 to 2");
        }
        // Class numbers are the slot plus one: slots 0 to 2 are classes 1 to 3.
        if (m_charts.Row("JQ_CLASS_CHART", slot + 1).IsEmpty()) {
            return engine::Failure("no class row for slot " + std::to_string(slot));
        }
        for (const auto& item : character["items"].Items()) {
            if (m_charts.Row("JQ_ITEM_CHART", IntOf(item, "Item ID")).IsEmpty()) {
                return engine::Failure("no item row for \"Item ID\" " + item["Item ID"].Text());
            }
        }
        for (const auto& skill : character["skills"].Items()) {
            // A skill may be a row of fields or a bare number. Bare numbers are not checked here,
            // because PrepareCharacter only marks rows that exist and an unknown number changes
            // nothing.
            if (skill.IsObject() && m_charts.Row("JQ_CHARSKILL_CHART", IntOf(skill, "Skill ID")).IsEmpty()) {
                return engine::Failure("no skill row for \"Skill ID\" " + skill["Skill ID"].Text());
            }
        }
        for (const auto& record : character["ancient"].Items()) {
            if (m_charts.Row("JQ_ITEM_GROUP_CHART", IntOf(record, "SetGroupID")).IsEmpty()) {
                return engine::Failure("no item group row for \"SetGroupID\" " + record["SetGroupID"].Text());
            }
        }
    }
    auto serial = m_accounts.Prepare(description, NowTicks());
    if (!serial) {
        return serial;
    }
    // Not checked for null, as Prepare has just returned this number.
    Account& account = *m_accounts.FindSerial(serial.Value());
    if (description.Contains("costumes")) {
        PrepareCostumes(account);
    }
    for (const auto& character : characters.Items()) {
        PrepareCharacter(account, character);
    }
    PrepareSocial(account, description);
    // Without a "slot" of its own, the account selects the first character listed: characters for
    // slots 2 and 0, in that order, leave slot 2 selected.
    if (!description.Contains("slot") && characters.Count() > 0) {
        account.slot = IntOf(characters[0], "slot");
    }
    SaveAccounts();
    return serial;
}

// Brings one slot to the described state. An existing character is kept and altered rather than
// made again, and a key that is absent leaves its part alone. The items' chart rows must have been
// checked beforehand, as PrepareAccount does.
void Rules::PrepareCharacter(Account& account, const engine::Json& description)
{
    const int slot = IntOf(description, "slot");
    if (CharacterInSlot(account, slot) == nullptr) {
        MakeCharacter(account, slot, IntOf(description, "category"), IntOf(description, "element"));
    }
    engine::Json& character = *CharacterInSlot(account, slot);
    // A level is the experience that ends the levels below it.
    std::int64_t experience = 0;
    // Adds up the rows below the wanted level. With 100 for level 1 and 250 for level 2, level 3
    // starts at 350, and an "exp" of 40 makes 390. Level 1 adds nothing.
    for (int level = 1; level < IntOf(description, "level", 1); ++level) {
        experience += Charts::Int(m_charts.Row("JQ_LEVEL_CHART", level), "lEXP");
    }
    // With neither key the experience stays as it was; with "exp" alone it counts from the start
    // of level 1.
    if (description.Contains("level") || description.Contains("exp")) {
        // "exp" is what the character has gained into its level.
        character.Set("EXP", engine::ToText(experience + LongOf(description, "exp")));
    }
    // Skills the character has learned beyond its class's first ones, each in its slot;
    // or skill rows with the fields given ("Skill ID", "Learning", "IsEquip", "StatLevel0"...),
    // set on the character's row of that skill, which is made when it has none.
    for (const auto& skill : description["skills"].Items()) {
        if (skill.IsObject()) {
            const auto id = engine::TryParseInt(skill["Skill ID"].Text());
            if (!id) {
                continue;
            }
            // Learned first so that a row exists, then the given fields are written over it; a
            // described "Learning" or "IsEquip" therefore has the last word.
            LearnSkillOf(account, character, *id);
            for (auto* row : RowsOfSlot(account, 6, slot)) {
                if (IntOf(*row, "Skill ID") == *id) {
                    for (const auto& [key, value] : skill.Members()) {
                        row->Set(key, value.Text());
                    }
                }
            }
            continue;
        }
        // A bare number marks the slot's existing row as learned and equipped. Where the slot has
        // no such row, nothing is added.
        for (auto* row : RowsOfSlot(account, 6, slot)) {
            if ((*row)["Skill ID"].Text() == skill.Text()) {
                row->Set("Learning", "1");
                row->Set("IsEquip", "1");
            }
        }
    }
    // Ancient-force records with the fields given ("SetGroupID", "Applying", "RegPart",
    // "Resource0"...), each set on the slot's record of its group.
    for (const auto& fields : description["ancient"].Items()) {
        const int group = IntOf(fields, "SetGroupID");
        // A record without a usable group number could not be matched to a row, so it is passed
        // over.
        if (group < 1) {
            continue;
        }
        engine::Json* record = nullptr;
        for (auto* row : RowsOfSlot(account, 8, slot)) {
            if (IntOf(*row, "SetGroupID") == group) {
                record = row;
            }
        }
        if (record == nullptr) {
            // Starts from a record with nothing applied, registered or stored, so fields the
            // description leaves out read as 0.
            auto row = Row({{"Slot Index", engine::ToText(slot)},
                            {"Serial No", character["Serial No"].Text()},
                            {"Applying", "0"},
                            {"RegPart", "0"},
                            {"Resource0", "0"},
                            {"Resource1", "0"},
                            {"Resource2", "0"},
                            {"Liberate", "0"}});
            account.Rows(8).Add(std::move(row));
            // Fetched again from the table, because the local row was moved into it; the one just
            // added is the slot's last. Writing to the local copy would be lost.
            record = RowsOfSlot(account, 8, slot).back();
        }
        for (const auto& [key, value] : fields.Members()) {
            record->Set(key, value.Text());
        }
    }
    // The open ancient passives, as the character row's flags.
    if (description.Contains("passive")) {
        character.Set("Ancient Passive", description["passive"].Text());
    }
    // Items listed take the place of whatever the slot held, start gear included:
    // each a new item's row with the fields given.
    if (description.Contains("items")) {
        auto& items = account.Rows(kItemTable);
        auto kept = engine::Json::Array();
        for (const auto& item : items.Items()) {
            // A row without a slot index counts as 3 and is kept. Describing slot 1 thus replaces
            // that slot's items and leaves those of 0, 2 and 3 alone.
            if (IntOf(item, "Slot Index", 3) != slot) {
                kept.Add(item);
            }
        }
        for (const auto& fields : description["items"].Items()) {
            // Has a value for each item PrepareAccount let through, since both look for the same
            // chart row.
            auto row = NewItemRow(IntOf(fields, "Item ID"), slot, 0);
            for (const auto& [key, value] : fields.Members()) {
                row->Set(key, value.Text());
            }
            // Set after the given fields, so a "Slot Index" among them cannot put the item in
            // another slot.
            row->Set("Slot Index", engine::ToText(slot));
            kept.Add(std::move(*row));
        }
        items = std::move(kept);
    }
    for (const auto& stage : description["cleared"].Items()) {
        account.Rows(5).Add(Row({{"Slot Index", engine::ToText(slot)},
                                 {"Stage ID", stage.Text()},
                                 {"Perfect", "1"},
                                 {"Good", "0"},
                                 {"NotBad", "0"},
                                 {"Failed", "0"},
                                 {"Last Clear", NowText()}}));
    }
    // Comes last, so the arena record is prepared from the character's finished row, with its
    // experience and gear in place.
    if (const engine::Json* character = CharacterInSlot(account, slot);
        character != nullptr && description.Contains("arena")) {
        PrepareArenaRecord(account, *character, description["arena"]);
    }
}

// Moves the server's clock. Unfrozen, it starts at ticks and runs on with the real clock: set to
// noon, it reads 12:05 five minutes later. Frozen, it gives the same ticks until the next
// SetClock.
void Rules::SetClock(std::int64_t ticks, bool frozen)
{
    const std::lock_guard lock(m_mutex);
    // Negative when the clock is set to the past. NowTicks adds it to the real time on each
    // reading.
    m_clockOffset = ticks - engine::DateTime::Now().Ticks();
    m_frozenClock = frozen ? std::optional<std::int64_t>(ticks) : std::nullopt;
}

// Replaces the world list with ids 1 to count. A count out of range is refused before anything
// changes, so the old list stays.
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

// Restarts the draws from a known seed, so the same calls in the same order draw the same. The
// account store keeps the seed too, and Load makes the generator from it.
void Rules::SetSeed(std::int32_t seed)
{
    const std::lock_guard lock(m_mutex);
    m_draws = engine::Random(seed);
    m_accounts.SetDrawSeed(seed);
    SaveAccounts();
}

// Picks an index with a chance in proportion to its weight. For weights 1, 0 and 3 with 0.5 drawn,
// left starts at 2: index 0 brings it to 1, index 1 is skipped, index 2 brings it to -2 and is
// chosen. A weight of 0 or less is passed over as long as another is positive.
std::size_t Rules::WeightedDraw(const std::vector<double>& weights)
{
    double total = 0.0;
    for (const double weight : weights) {
        total += std::max(0.0, weight);
    }
    // With no positive weight the index is drawn without regard to weights. This needs at least
    // one entry, or there would be no index to give.
    if (total <= 0.0) {
        return static_cast<std::size_t>(m_draws.Next(static_cast<int>(weights.size())));
    }
    // Rounding may leave a sliver past the last weight: it falls to the last that counts.
    double left = m_draws.NextDouble() * total;
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0.0) {
            chosen = i;
            left -= weights[i];
            // Strictly below 0, so a weight covers its lower bound but not its upper one: with
            // weights 1 and 3, a left of exactly 1 falls to the second.
            if (left < 0.0) {
                break;
            }
        }
    }
    return chosen;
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

// Gives -1 both for a stage without a chart row and for a row without a type, so 0 stays usable as
// a type.
int Rules::StageType(int stageId) const
{
    const auto& row = m_charts.Row("JQ_STAGE_CHART", stageId);
    return row.IsEmpty() ? -1 : Charts::Int(row, "btType", -1);
}

// Takes no lock, so patch files can be looked up while a call is running.
const PatchFile* Rules::PatchFileAt(const std::string& path) const
{
    // The patch set does not change after Load.
    return m_patch.Find(path);
}

// The one source of time for the rules; reading the system clock elsewhere would ignore SetClock.
// A frozen time goes before the offset.
std::int64_t Rules::NowTicks() const
{
    return m_frozenClock ? *m_frozenClock : engine::DateTime::Now().Ticks() + m_clockOffset;
}

// Finds the account a call speaks for, or null when the number is missing, not a number, unknown
// or of another world. Handlers turn null into their refusal.
Account* Rules::AccountOf(const CallContext& context, const std::string& serialName)
{
    const auto serial = context.Long(serialName);
    Account* account = serial ? m_accounts.FindSerial(*serial) : nullptr;
    if (account == nullptr || account->world != context.world) {
        return nullptr;
    }
    // The token is compared when the call carries one, even an empty one; without it, number and
    // world decide.
    if (context.request.Param("TOKEN") != nullptr &&
        context.Text("TOKEN") != GameDbToken(account->GameDb())) {
        return nullptr;
    }
    return account;
}

std::string Rules::NowText() const
{
    return engine::DateTime::FromTicks(NowTicks()).ToString();
}

// As AccountOf, but for uploaded tables, where the account number stands in the row's "v3" and one
// upload may hold several rows. World and token still come from the call.
Account* Rules::AccountOfRow(const CallContext& context, const engine::Json& row)
{
    Account* account = m_accounts.FindSerial(LongOf(row, "v3"));
    if (account == nullptr || account->world != context.world) {
        return nullptr;
    }
    if (context.request.Param("TOKEN") != nullptr &&
        context.Text("TOKEN") != GameDbToken(account->GameDb())) {
        return nullptr;
    }
    return account;
}

// Takes the upload whole or not at all: one entry that is not an object refuses all of it, so
// handlers can read fields without checking each row's kind. An empty list passes here.
std::optional<engine::Json> Rules::UploadRows(const CallContext& context) const
{
    auto parsed = engine::Json::Parse(context.Text("DATA"));
    if (!parsed.Ok() || !parsed.tree.IsArray()) {
        return std::nullopt;
    }
    for (const auto& row : parsed.tree.Items()) {
        if (!row.IsObject()) {
            return std::nullopt;
        }
    }
    return std::move(parsed.tree);
}

// Offers the rows to take one after another and answers with one part per row in the same order. A
// refused row does not stop the rest: if the second of three is refused, the parts carry 0, -1 and
// 0. An unreadable or empty upload is refused as a whole.
Reply Rules::EachUploadRow(const CallContext& context, const std::function<bool(const engine::Json&)>& take)
{
    const auto rows = UploadRows(context);
    if (!rows || rows->Count() == 0) {
        return Reply(-1);
    }
    std::vector<Reply> parts;
    for (const auto& upload : rows->Items()) {
        parts.push_back(std::move(Reply().ResultRow(take(upload) ? 0 : -1)));
    }
    return std::move(Reply().Data(parts));
}

// Makes the row but adds it to no table; that is left to the caller. Gives nothing for an item
// without a chart row, and checks this before asking for a GUID, so a failed attempt uses none up.
std::optional<engine::Json> Rules::NewItemRow(int itemId, int slot, int grade)
{
    if (m_charts.Row("JQ_ITEM_CHART", itemId).IsEmpty()) {
        return std::nullopt;
    }
    auto row = Row({{"Slot Index", engine::ToText(slot)},
                    {"GUID", engine::ToText(m_accounts.NewItemGuid())},
                    {"Item ID", engine::ToText(itemId)},
                    {"Gear SET0", "0"},
                    {"Gear SET1", "0"},
                    {"Gear SET2", "0"},
                    {"Grade", engine::ToText(grade)},
                    // A new item stands at upgrade level 1, as the client makes its own; its
                    // core level and sale price count upgrades from there.
                    {"Upgrade", "1"},
                    {"EXP", "0"},
                    {"Transcendence", "0"},
                    {"Reinforce", "0"},
                    {"Lock", "0"}});
    for (int i = 0; i < 3; ++i) {
        row.Set("OptionID" + std::to_string(i), "0");
        row.Set("OptionRateID" + std::to_string(i), "0");
    }
    return row;
}

// Stores a reply for TakeScript to hand out by call name, replacing an earlier one. Anything but
// an object removes the script. A positive times limits the uses; 0 or less keeps it until it is
// removed.
void Rules::SetScript(const std::string& call, const engine::Json& reply, int times)
{
    const std::lock_guard lock(m_mutex);
    if (!reply.IsObject()) {
        m_scripts.erase(call);
        return;
    }
    m_scripts[call] = Script{reply, times};
}

void Rules::ClearScripts()
{
    const std::lock_guard lock(m_mutex);
    m_scripts.clear();
}

std::optional<engine::Json> Rules::TakeScript(const std::string& call)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_scripts.find(call);
    if (found == m_scripts.end()) {
        return std::nullopt;
    }
    // Copied before the erase below, which destroys the stored script.
    engine::Json reply = found->second.reply;
    // Only a positive count runs down: set to 2, the script is given twice and is then gone. A
    // count of 0 never gets decremented, so it does not expire.
    if (found->second.times > 0 && --found->second.times == 0) {
        m_scripts.erase(found);
    }
    return reply;
}

// Marks the accounts as changed, and outside a call writes them at once. Inside a call the write
// waits for CommitCall, so several saves by one handler become one write.
void Rules::SaveAccounts()
{
    m_accountsChanged = true;
    if (!m_inCall) {
        WriteChanges();
    }
}

// Must be paired with CommitCall, since until then changes are held in memory only.
void Rules::BeginCall()
{
    const std::lock_guard lock(m_mutex);
    m_inCall = true;
}

// Ends the call and writes what it changed. The reply kept for resending goes into the same write,
// so the stored state and the stored reply belong to the same call. Without a new one, the earlier
// reply stays.
void Rules::CommitCall(const std::optional<engine::Json>& resend)
{
    const std::lock_guard lock(m_mutex);
    m_inCall = false;
    if (resend) {
        m_accounts.SetResend(*resend);
        m_accountsChanged = true;
    }
    // Last-seen times and recharged keys set no mark of their own, so a call that changed nothing
    // else causes no write here.
    WriteChanges();
}

engine::Json Rules::Resend()
{
    const std::lock_guard lock(m_mutex);
    return m_accounts.Resend();
}

// Hands the changed stores to the journal in one write, so a change touching both accounts and
// guilds is not split over two. If it is interrupted, Recover finishes it at the next Load.
void Rules::WriteChanges()
{
    std::vector<StateJournal::File> files;
    if (m_accountsChanged) {
        files.emplace_back(m_accounts.File().filename().string(), m_accounts.Text());
    }
    if (m_guildsChanged) {
        files.emplace_back(m_guilds.File().filename().string(), m_guilds.ToJson().ToText(true));
    }
    // Cleared once the texts are taken, so the next call starts unmarked. A failed write is logged
    // and memory keeps the state; since a store is written whole, its next marked change carries
    // the earlier ones too.
    m_accountsChanged = false;
    m_guildsChanged = false;
    if (files.empty()) {
        return;
    }
    if (auto written = m_journal.Write(files); !written) {
        engine::Log::Error("devserver", "state not saved: " + written.Error());
    }
}

} // namespace devserver
