/*
 * Runs the account's update road step by step against the loopback server and checks both ends of
 * it: the request that goes out and the handler that receives the reply. A table gives each step
 * its call, its handler and the entries of the starter's list that are sent or handed on. A test
 * account registers a noting method under each handler name, and a starter component awaits the
 * road and keeps its outcome. Two further tests use a plain account, where the handlers are the
 * account's own. Handlers are found by name, so the name lists and the account's description must
 * agree.
 */
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/Callback.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_APITable.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_ResMGR.h"
#include "tests/unit/api/AccountRoadFixture.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// Every handler the dispatch names.
constexpr std::array<std::string_view, 85> kHandlers = {
    "OnAPI_ITEM_GROW",
    "OnAPI_ITEM_MIX",
    "OnAPI_ITEM_ADVANCE",
    "OnAPI_ITEM_TRANS",
    "OnAPI_ITEM_EQUIP",
    "OnAPI_MISSION_GETREWARD",
    "OnAPI_SKILL_EQUIP",
    "OnAPI_SKILL_LEARN",
    "OnAPI_SKILL_STATUP",
    "OnAPI_CHARACTER_SELECT",
    "OnAPI_STAGE_START",
    "OnAPI_STAGE_RESULT",
    "OnAPI_PVE_STAGE_START",
    "OnAPI_PVE_STAGE_RESULT",
    "OnAPI_COSTUME_EQUIP",
    "OnAPI_COSTUME_SELECT",
    "OnAPI_COSTUME_MIX",
    "OnAPI_COSTUME_ADVANCE",
    "OnAPI_COSTUME_PURCHASE_PLATFORM",
    "OnAPI_COSTUME_LOCK",
    "OnAPI_COMMIT_UPDATE_MISSION",
    "OnAPI_ITEM_SELL",
    "OnAPI_MISSIONS_UPDATE",
    "OnAPI_SHOP_PURCHASE",
    "OnAPI_STAGE_RESULT_ITEM",
    "OnAPI_STAGE_RESULT_ITEM_COMMIT",
    "OnAPI_INVEN_LEVELUP",
    "OnAPI_1VS1ARENA_START_PAYMENT",
    "OnAPI_1VS1ARENA_WIN_MAINTAIN",
    "OnAPI_BOT_RIVIVAL",
    "OnAPI_CHARACTER_REVIVAL",
    "OnAPI_MAIL_GETREWARD",
    "OnAPI_USE_ZIRO",
    "OnAPI_ITEM_LOCK",
    "OnAPI_GUILD_LOAD",
    "OnAPI_GUILD_RECOMMEND",
    "OnAPI_GUILD_SEARCH",
    "OnAPI_GUILD_LOAD_INVITE",
    "OnAPI_GUILD_SAVE_INVITE",
    "OnAPI_GUILD_CREATE",
    "OnAPI_GUILD_LOAD_MEMBER",
    "OnAPI_GUILD_SAVE_MEMBER",
    "OnAPI_GUILD_LOAD_RANK",
    "OnAPI_GUILD_LOAD_ASK",
    "OnAPI_GUILD_LOAD_USERINFO",
    "OnAPI_GUILD_LOAD_INVITE_FRIEND",
    "OnAPI_GUILD_LOAD_INVITE_FRIENDINFO",
    "OnAPI_GUILD_LOAD_REQUESTUSERINFO",
    "OnAPI_GUILD_LOAD_TERRITORYINFO",
    "OnAPI_GUILD_LOAD_TERRITORYRANK",
    "OnAPI_GUILD_LOAD_TERRIMEMBERRANK",
    "OnAPI_GUILD_LOAD_PLUNDERRESULT",
    "OnAPI_GUILD_SAVE_INFORMATION",
    "OnAPI_GUILD_TERRITORY_JOIN",
    "OnAPI_GUILD_TERRITORY_RESULT",
    "OnAPI_SAVE_STAGERESOURCE_RESULT",
    "OnAPI_GUILD_PLUNDER_START",
    "OnAPI_GUILD_PLUNDER_RESULT",
    "OnAPI_GUILD_LOAD_SKILL",
    "OnAPI_SEND_GOLD",
    "OnAPI_SAVE_SCULPTURE_BUFF",
    "OnAPI_MYSTERY_LOAD_REWARD",
    "OnAPI_DELETE_ACCOUNT",
    "OnAPI_SETITEM",
    "OnAPI_LOAD_HALL_OF_HONOR",
    "OnAPI_HALL_OF_HONOR_DETAILINFO",
    "OnAPI_DAILY_PLUNDER_RANK",
    "OnAPI_PLUNDERPOINT_EXCHANGE",
    "OnAPI_OPTION_TRANS",
    "OnAPI_GEARSET_CHANGE",
    "OnAPI_COSTUME_GROW",
    "OnAPI_COSTUME_SELL",
    "OnAPI_COSTUME_PURCHASE",
    "OnAPI_COSTUME_MODIFY",
    "OnAPI_COSTUME_MODIFY_ROLLBACK",
    "OnAPI_REINFORCE",
    "OnAPI_SAVE_CHAR_ANCIENT",
    "OnAPI_SAVE_ITEM_ANCIENT",
    "OnAPI_SAVE_RESOURCES_ANCIENT",
    "OnAPI_SAVE_LIBERATE_ANCIENT",
    "OnAPI_SAVE_PASSIVE_ANCIENT",
    "OnAPI_PLUNDER_DAILY_RANK",
    "OnAPI_PLUNDER_DAILY_TEAM_INFO",
    "OnAPI_PLUNDER_BATTLE_INFO",
    "OnAPI_CREATE_CHAR",
};

// One call of a handler: the name it was registered under and its last three arguments, in order.
// The reply, the error flag and the error text are not kept.
struct Heard {
    std::string strHandler;
    std::vector<engine::Value> vHanded;
};

// An account on which every handler of the dispatch notes what it got and ends the
// step; the stage item handler moves on to the commit, as the stage result does.
class JQ_DispatchTestAccount : public JQ_AccountCtrl {
    // Derives from the real account, so the road itself is the one under test and only the reply
    // handlers are replaced.
    ENGINE_CLASS(JQ_DispatchTestAccount, JQ_AccountCtrl)
public:
    // One instance exists for each entry of kHandlers. N is fixed at compile time, so every
    // instance is a separate method that still knows its name, although all of them share this
    // body.
    template <std::size_t N>
    void Note(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR, engine::Value v3,
              engine::Value v4, engine::Value v5)
    {
        m_vHeard.push_back({std::string(kHandlers[N]), {v3, v4, v5}});
        // The handler has to move the step on, since the road waits for that to continue. All of
        // them go to Next except the stage item handler, which leads to the commit and so gives
        // that road a second handler call.
        a_eSTEP(kHandlers[N] == "OnAPI_STAGE_RESULT_ITEM" ? STEP::API_STAGE_RESULT_ITEM_COMMIT : STEP::Next);
    }

    // Expands to one AddMethod call for each index, pairing name N with Note<N>. Passing data() as
    // a C string works because the views in kHandlers are made from whole string literals, which
    // end in a null character.
    template <std::size_t... N> static void DescribeNotes(engine::ClassInfo& info, std::index_sequence<N...>)
    {
        (engine::AddMethod<JQ_DispatchTestAccount>(info, kHandlers[N].data(),
                                                   &JQ_DispatchTestAccount::Note<N>),
         ...);
    }

    // Grows with each handler call. A test that counts the calls of one road has to clear it first
    // or know what is already in it.
    std::vector<Heard> m_vHeard;
};

// Stands in for the component that would normally start a call. The awaiting happens in its
// coroutine, so the test itself can go on running frames and pressing buttons.
class JQ_DispatchTestStarter : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_DispatchTestStarter, JQ_SimpleComp)
public:
    // The arguments are taken by value so that they live in the coroutine's frame; a reference
    // could outlive what the caller passed before the road ends.
    engine::Routine Start(Ref<JQ_AccountCtrl> vAccount, STEP eSTEP, JQ_AccountCtrl::ValueList vPARAMs)
    {
        co_await vAccount->StartRoutine(vAccount->APIUpdate(eSTEP, nullptr, std::move(vPARAMs)));
        // Set only once the road has ended: 1 if the account is synced and no call failed,
        // otherwise 0. Until then the outcome stays -1, which is what the tests poll for.
        m_iOutcome = vAccount->a_bDBSync() && !vAccount->a_bAPIResultFail() ? 1 : 0;
    }
    int m_iOutcome = -1;
};

} // namespace

// Names the noting methods in the class description, one for each index of kHandlers. A name added
// to that array is registered here without further change, but its declared size has to grow with
// it. The anonymous namespace is closed before this line and opened again after it.
ENGINE_DESCRIBE(JQ_DispatchTestAccount,
                Self::DescribeNotes(info, std::make_index_sequence<kHandlers.size()>()))
ENGINE_DESCRIBE(JQ_DispatchTestStarter)

namespace {

using solvane::testing::CallWord;
using solvane::testing::QueryValue;
using solvane::testing::ReplyBody;
using solvane::testing::UploadTable;

// What a step sends of the starter's list: all of it, its first entries, the game
// database and its first entry, or game database, device and account.
enum class Sends { Whole, First, GameDB, Identity };

// One expected dispatch. The first four fields are given for every step; the last two have
// defaults that fit a step which sends the starter's list and hands nothing on to its handler.
struct Row {
    STEP eSTEP;
    // Used to look up how many parameters the call has, so the table does not repeat those counts.
    JQ_API eAPI;
    const char* strCall;
    // Not unique: the platform purchase and the shop purchase end in the same handler, and the
    // chemi package step ends in OnAPI_SETITEM.
    const char* strHandler;
    Sends eSends = Sends::Whole;
    // Positions in the starter's list, counted from 0, of the values the handler gets after the
    // reply, the error flag and the error text. {1, 2} means that it receives entries 1 and 2 and
    // an empty third value. At most three positions can be checked.
    std::vector<int> vHanded = {};
};

// The dispatch of every step, as the call tables give it.
const std::vector<Row> kRows = {
    {STEP::API_ITEM_GROW, JQ_API::jq_item_grow, "jq_item_grow", "OnAPI_ITEM_GROW"},
    {STEP::API_ITEM_MIX, JQ_API::jq_item_mix, "jq_item_mix", "OnAPI_ITEM_MIX"},
    {STEP::API_ITEM_ADVANCE, JQ_API::jq_item_advance, "jq_item_advance", "OnAPI_ITEM_ADVANCE"},
    {STEP::API_ITEM_TRANS, JQ_API::jq_item_trans, "jq_item_trans", "OnAPI_ITEM_TRANS"},
    {STEP::API_ITEM_EQUIP, JQ_API::jq_item_equip, "jq_item_equip", "OnAPI_ITEM_EQUIP"},
    {STEP::API_MISSION_GETREWARD, JQ_API::jq_mission_getreward, "jq_mission_getreward",
     "OnAPI_MISSION_GETREWARD"},
    {STEP::API_SKILL_EQUIP, JQ_API::jq_skill_equip, "jq_skill_equip", "OnAPI_SKILL_EQUIP"},
    {STEP::API_SKILL_LEARN, JQ_API::jq_skill_learn, "jq_skill_learn", "OnAPI_SKILL_LEARN"},
    {STEP::API_SKILL_STATUP, JQ_API::jq_skill_statup, "jq_skill_statup", "OnAPI_SKILL_STATUP"},
    {STEP::API_CHARACTER_SELECT, JQ_API::jq_character_select, "jq_character_select",
     "OnAPI_CHARACTER_SELECT"},
    {STEP::API_STAGE_START, JQ_API::jq_stage_start, "jq_stage_start", "OnAPI_STAGE_START"},
    {STEP::API_STAGE_RESULT, JQ_API::jq_stage_result, "jq_stage_result", "OnAPI_STAGE_RESULT"},
    {STEP::API_PVE_STAGE_START, JQ_API::jq_pve_stage_start, "jq_pve_stage_start", "OnAPI_PVE_STAGE_START"},
    {STEP::API_PVE_STAGE_RESULT, JQ_API::jq_pve_stage_result, "jq_pve_stage_result",
     "OnAPI_PVE_STAGE_RESULT"},
    {STEP::API_COSTUME_EQUIP, JQ_API::jq_costume_equip, "jq_costume_equip", "OnAPI_COSTUME_EQUIP"},
    {STEP::API_COSTUME_SELECT, JQ_API::jq_costume_select, "jq_costume_select", "OnAPI_COSTUME_SELECT"},
    {STEP::API_COSTUME_MIX, JQ_API::jq_costume_mix, "jq_costume_mix", "OnAPI_COSTUME_MIX"},
    {STEP::API_COSTUME_ADVANCE, JQ_API::jq_costume_advance, "jq_costume_advance", "OnAPI_COSTUME_ADVANCE"},
    {STEP::API_COSTUME_PURCHASE_PLATFORM, JQ_API::jq_costume_purchase_platform,
     "jq_costume_purchase_platform", "OnAPI_COSTUME_PURCHASE_PLATFORM"},
    {STEP::API_COSTUME_LOCK, JQ_API::jq_costume_lock, "jq_costume_lock", "OnAPI_COSTUME_LOCK"},
    {STEP::API_COMMIT_UPDATE_MISSION, JQ_API::jq_commit_update_mission, "jq_commit_update_mission",
     "OnAPI_COMMIT_UPDATE_MISSION", Sends::Identity},
    {STEP::API_ITEM_SELL, JQ_API::jq_item_sell, "jq_item_sell", "OnAPI_ITEM_SELL", Sends::GameDB},
    {STEP::API_MISSIONS_UPDATE, JQ_API::jq_mission_update, "jq_mission_update", "OnAPI_MISSIONS_UPDATE",
     Sends::GameDB},
    {STEP::API_SHOP_PURCHASE, JQ_API::jq_shop_purchase, "jq_shop_purchase", "OnAPI_SHOP_PURCHASE"},
    {STEP::API_STAGE_RESULT_ITEM_COMMIT, JQ_API::jq_stage_result_item_commit, "jq_stage_result_item_commit",
     "OnAPI_STAGE_RESULT_ITEM_COMMIT", Sends::Identity},
    {STEP::API_INVEN_LEVELUP, JQ_API::jq_inven_levelup, "jq_inven_levelup", "OnAPI_INVEN_LEVELUP"},
    {STEP::API_1VS1ARENA_START_PAYMENT, JQ_API::jq_1vs1arena_start_payment, "jq_1vs1arena_start_payment",
     "OnAPI_1VS1ARENA_START_PAYMENT"},
    {STEP::API_1VS1ARENA_WIN_MAINTAIN, JQ_API::jq_1vs1arena_win_maintain, "jq_1vs1arena_win_maintain",
     "OnAPI_1VS1ARENA_WIN_MAINTAIN"},
    {STEP::API_BOT_RIVIVAL, JQ_API::jq_bot_rivival, "jq_bot_rivival", "OnAPI_BOT_RIVIVAL"},
    {STEP::API_CHARACTER_REVIVAL, JQ_API::jq_character_revival, "jq_character_revival",
     "OnAPI_CHARACTER_REVIVAL"},
    {STEP::API_MAIL_GETREWARD, JQ_API::jq_mail_getreward, "jq_mail_getreward", "OnAPI_MAIL_GETREWARD",
     Sends::GameDB},
    {STEP::API_SHOP_PURCHASE_PLATFORM, JQ_API::jq_shop_purchase_onestore, "jq_shop_purchase_onestore",
     "OnAPI_SHOP_PURCHASE"},
    {STEP::API_USE_ZIRO, JQ_API::jq_use_ziro, "jq_use_ziro", "OnAPI_USE_ZIRO"},
    {STEP::API_ITEM_LOCK, JQ_API::jq_item_lock, "jq_item_lock", "OnAPI_ITEM_LOCK", Sends::Whole, {3}},
    {STEP::API_GUILD_LOAD, JQ_API::jq_guild_load, "jq_guild_load", "OnAPI_GUILD_LOAD", Sends::First, {2}},
    {STEP::API_GUILD_RECOMMEND,
     JQ_API::jq_guild_recommend,
     "jq_guild_recommend",
     "OnAPI_GUILD_RECOMMEND",
     Sends::First,
     {2}},
    {STEP::API_GUILD_SEARCH,
     JQ_API::jq_guild_search,
     "jq_guild_search",
     "OnAPI_GUILD_SEARCH",
     Sends::First,
     {1, 2}},
    {STEP::API_GUILD_LOAD_INVITE,
     JQ_API::jq_guild_load_invite,
     "jq_guild_load_invite",
     "OnAPI_GUILD_LOAD_INVITE",
     Sends::First,
     {2}},
    {STEP::API_GUILD_SAVE_INVITE,
     JQ_API::jq_guild_save_invite,
     "jq_guild_save_invite",
     "OnAPI_GUILD_SAVE_INVITE",
     Sends::First,
     {4}},
    {STEP::API_GUILD_CREATE, JQ_API::jq_guild_create, "jq_guild_create", "OnAPI_GUILD_CREATE"},
    {STEP::API_GUILD_LOAD_MEMBER,
     JQ_API::jq_guild_load_member,
     "jq_guild_load_member",
     "OnAPI_GUILD_LOAD_MEMBER",
     Sends::First,
     {1, 3}},
    {STEP::API_GUILD_SAVE_MEMBER,
     JQ_API::jq_guild_save_member,
     "jq_guild_save_member",
     "OnAPI_GUILD_SAVE_MEMBER",
     Sends::First,
     {6}},
    {STEP::API_GUILD_LOAD_RANK,
     JQ_API::jq_guild_load_rank,
     "jq_guild_load_rank",
     "OnAPI_GUILD_LOAD_RANK",
     Sends::First,
     {3}},
    {STEP::API_GUILD_LOAD_ASK,
     JQ_API::jq_guild_load_ask,
     "jq_guild_load_ask",
     "OnAPI_GUILD_LOAD_ASK",
     Sends::First,
     {2}},
    {STEP::API_GUILD_LOAD_USERINFO,
     JQ_API::jq_guild_load_userinfo,
     "jq_guild_load_userinfo",
     "OnAPI_GUILD_LOAD_USERINFO",
     Sends::First,
     {2}},
    {STEP::API_GUILD_LOAD_INVITE_FRIEND,
     JQ_API::jq_guild_load_invite_friend,
     "jq_guild_load_invite_friend",
     "OnAPI_GUILD_LOAD_INVITE_FRIEND",
     Sends::First,
     {2}},
    {STEP::API_GUILD_LOAD_INVITE_FRIENDINFO,
     JQ_API::jq_guild_load_invite_friendinfo,
     "jq_guild_load_invite_friendinfo",
     "OnAPI_GUILD_LOAD_INVITE_FRIENDINFO",
     Sends::First,
     {3}},
    {STEP::API_GUILD_LOAD_REQUESTUSERINFO,
     JQ_API::jq_guild_load_charinfo,
     "jq_guild_load_charinfo",
     "OnAPI_GUILD_LOAD_REQUESTUSERINFO",
     Sends::First,
     {3}},
    {STEP::API_GUILD_LOAD_TERRITORYINFO,
     JQ_API::jq_guild_load_territoryinfo,
     "jq_guild_load_territoryinfo",
     "OnAPI_GUILD_LOAD_TERRITORYINFO",
     Sends::First,
     {3}},
    {STEP::API_GUILD_LOAD_TERRITORYRANK,
     JQ_API::jq_guild_load_territoryrank,
     "jq_guild_load_territoryrank",
     "OnAPI_GUILD_LOAD_TERRITORYRANK",
     Sends::First,
     {4}},
    {STEP::API_GUILD_LOAD_TERRIMEMBERRANK,
     JQ_API::jq_guild_load_terrimemberrank,
     "jq_guild_load_terrimemberrank",
     "OnAPI_GUILD_LOAD_TERRIMEMBERRANK",
     Sends::First,
     {3}},
    {STEP::API_GUILD_LOAD_PLUNDERRESULT,
     JQ_API::jq_guild_load_plunderresult,
     "jq_guild_load_plunderresult",
     "OnAPI_GUILD_LOAD_PLUNDERRESULT",
     Sends::First,
     {3}},
    {STEP::API_GUILD_SAVE_INFORMATION, JQ_API::jq_guild_save_information, "jq_guild_save_information",
     "OnAPI_GUILD_SAVE_INFORMATION"},
    {STEP::API_GUILD_TERRITORY_JOIN, JQ_API::jq_guild_territory_join, "jq_guild_territory_join",
     "OnAPI_GUILD_TERRITORY_JOIN"},
    {STEP::API_GUILD_TERRITORY_RESULT, JQ_API::jq_guild_territory_result, "jq_guild_territory_result",
     "OnAPI_GUILD_TERRITORY_RESULT"},
    {STEP::API_SAVE_STAGERESOURCE, JQ_API::jq_save_stageresource_result, "jq_save_stageresource_result",
     "OnAPI_SAVE_STAGERESOURCE_RESULT"},
    {STEP::API_GUILD_PLUNDER_START, JQ_API::jq_guild_plunder_start, "jq_guild_plunder_start",
     "OnAPI_GUILD_PLUNDER_START"},
    {STEP::API_GUILD_PLUNDER_RESULT, JQ_API::jq_guild_plunder_result, "jq_guild_plunder_result",
     "OnAPI_GUILD_PLUNDER_RESULT"},
    {STEP::API_GUILD_LOAD_SKILL,
     JQ_API::jq_guild_load_skill,
     "jq_guild_load_skill",
     "OnAPI_GUILD_LOAD_SKILL",
     Sends::First,
     {1, 2, 3}},
    {STEP::API_SEND_GOLD, JQ_API::jq_send_gold, "jq_send_gold", "OnAPI_SEND_GOLD"},
    {STEP::API_SAVE_SCULPTURE_BUFF, JQ_API::jq_save_sculpture_buff, "jq_save_sculpture_buff",
     "OnAPI_SAVE_SCULPTURE_BUFF"},
    {STEP::API_MYSTERY_LOAD_REWARD, JQ_API::jq_mystery_reward, "jq_mystery_reward",
     "OnAPI_MYSTERY_LOAD_REWARD"},
    {STEP::API_DELETE_ACCOUNT, JQ_API::jq_delete_account, "jq_delete_account", "OnAPI_DELETE_ACCOUNT"},
    {STEP::API_CHEMI_PACKAGE, JQ_API::jq_chemi_package, "jq_chemi_package", "OnAPI_SETITEM"},
    {STEP::API_LOAD_HALL_OF_HONOR,
     JQ_API::jq_load_hall_of_honor,
     "jq_load_hall_of_honor",
     "OnAPI_LOAD_HALL_OF_HONOR",
     Sends::First,
     {3, 4}},
    {STEP::API_HALL_OF_HONOR_DETAILINFO,
     JQ_API::jq_hall_of_honor_detailinfo,
     "jq_hall_of_honor_detailinfo",
     "OnAPI_HALL_OF_HONOR_DETAILINFO",
     Sends::First,
     {2}},
    {STEP::API_DAILY_PLUNDER_RANK,
     JQ_API::jq_daily_plunder_rank,
     "jq_daily_plunder_rank",
     "OnAPI_DAILY_PLUNDER_RANK",
     Sends::First,
     {1}},
    {STEP::API_PLUNDERPOINT_EXCHANGE,
     JQ_API::jq_plunderpoint_exchange,
     "jq_plunderpoint_exchange",
     "OnAPI_PLUNDERPOINT_EXCHANGE",
     Sends::First,
     {2}},
    {STEP::API_OPTION_TRANS, JQ_API::jq_option_trans, "jq_option_trans", "OnAPI_OPTION_TRANS"},
    {STEP::API_GEARSET_CHANGE, JQ_API::jq_gearset_change, "jq_gearset_change", "OnAPI_GEARSET_CHANGE"},
    {STEP::API_COSTUME_GROW,
     JQ_API::jq_costume_grow,
     "jq_costume_grow",
     "OnAPI_COSTUME_GROW",
     Sends::First,
     {4}},
    {STEP::API_COSTUME_SELL,
     JQ_API::jq_costume_sell,
     "jq_costume_sell",
     "OnAPI_COSTUME_SELL",
     Sends::First,
     {2}},
    {STEP::API_COSTUME_PURCHASE,
     JQ_API::jq_costume_purchase,
     "jq_costume_purchase",
     "OnAPI_COSTUME_PURCHASE",
     Sends::First,
     {5}},
    {STEP::API_COSTUME_MODIFY,
     JQ_API::jq_costume_modify,
     "jq_costume_modify",
     "OnAPI_COSTUME_MODIFY",
     Sends::First,
     {4}},
    {STEP::API_COSTUME_MODIFY_ROLLBACK,
     JQ_API::jq_costume_modify_rollback,
     "jq_costume_modify_rollback",
     "OnAPI_COSTUME_MODIFY_ROLLBACK",
     Sends::First,
     {7}},
    {STEP::API_REINFORCE, JQ_API::jq_reinforce, "jq_reinforce", "OnAPI_REINFORCE"},
    {STEP::API_SAVE_CHAR_ANCIENT,
     JQ_API::jq_save_char_ancient,
     "jq_save_char_ancient",
     "OnAPI_SAVE_CHAR_ANCIENT",
     Sends::Whole,
     {5}},
    {STEP::API_SAVE_ITEM_ANCIENT,
     JQ_API::jq_save_item_ancient,
     "jq_save_item_ancient",
     "OnAPI_SAVE_ITEM_ANCIENT",
     Sends::Whole,
     {14}},
    {STEP::API_SAVE_RESOURCES_ANCIENT,
     JQ_API::jq_save_resource_ancient,
     "jq_save_resource_ancient",
     "OnAPI_SAVE_RESOURCES_ANCIENT",
     Sends::Whole,
     {7}},
    {STEP::API_SAVE_LIBERATE_ANCIENT,
     JQ_API::jq_save_liberate_ancient,
     "jq_save_liberate_ancient",
     "OnAPI_SAVE_LIBERATE_ANCIENT",
     Sends::Whole,
     {4}},
    {STEP::API_SAVE_PASSIVE_ANCIENT,
     JQ_API::jq_save_passive_ancient,
     "jq_save_passive_ancient",
     "OnAPI_SAVE_PASSIVE_ANCIENT",
     Sends::Whole,
     {10}},
    {STEP::API_PLUNDER_DAILY_RANK,
     JQ_API::jq_plunder_daily_rank,
     "jq_plunder_daily_rank",
     "OnAPI_PLUNDER_DAILY_RANK",
     Sends::First,
     {3}},
    {STEP::API_PLUNDER_DAILY_TEAM_INFO,
     JQ_API::jq_plunder_daily_team_info,
     "jq_plunder_daily_team_info",
     "OnAPI_PLUNDER_DAILY_TEAM_INFO",
     Sends::First,
     {2}},
    {STEP::API_PLUNDER_BATTLE_INFO,
     JQ_API::jq_plunder_battle_info,
     "jq_plunder_battle_info",
     "OnAPI_PLUNDER_BATTLE_INFO",
     Sends::First,
     {2}},
    {STEP::API_CREATE_CHAR, JQ_API::jq_create_char, "jq_create_char", "OnAPI_CREATE_CHAR"},
};

// The query values of a request target, in order.
std::vector<std::string> QueryValues(const std::string& strTarget)
{
    // Returns the raw text after each "=", without decoding: "/call?a=1&b=2" gives {"1", "2"}. A
    // target without "?" gives an empty list. Only the first "=" of a pair separates, so later
    // ones stay in the value, and a pair without one is returned whole, because npos + 1 wraps to
    // 0.
    std::vector<std::string> vValues;
    const auto iQuery = strTarget.find('?');
    if (iQuery == std::string::npos) {
        return vValues;
    }
    for (const auto& strPair : engine::Split(strTarget.substr(iQuery + 1), '&')) {
        vValues.push_back(strPair.substr(strPair.find('=') + 1));
    }
    return vValues;
}

// Holds an account whose handlers only take notes. Tests that need the real handlers create a
// plain account of their own.
class DispatchTest : public solvane::testing::AccountRoadTest {
protected:
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_DispatchTestAccount>();
        m_vAccount->a_lSerialNO(77);
        // Every road opens with this call. The single reply given here serves all the roads of a
        // test, so no test has to queue one for each step.
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
    }

    // Runs the update road for the step; the starter's outcome.
    int Run(Ref<JQ_AccountCtrl> vAccount, STEP eSTEP, JQ_AccountCtrl::ValueList vPARAMs)
    {
        // Each run adds a new starter, so its outcome begins at -1 and the wait cannot be met by
        // an earlier road's result.
        auto vStarter = m_vScreen->GetObject()->AddComponent<JQ_DispatchTestStarter>();
        vStarter->StartRoutine(vStarter->Start(vAccount, eSTEP, std::move(vPARAMs)));
        // ASSERT_TRUE cannot be used in a function that returns a value. If the road does not end
        // in time, this reports the failure and -1 is returned, which fails the caller's
        // comparison with 1 as well.
        EXPECT_TRUE(RunUntil([&] { return vStarter->m_iOutcome != -1; }));
        return vStarter->m_iOutcome;
    }

    Ref<JQ_DispatchTestAccount> m_vAccount;
};

TEST_F(DispatchTest, EachStepSendsItsCallAndHandsTheStartersValuesToItsHandler)
{
    // Twenty distinct texts, "s0" to "s19", so that a swapped or shifted parameter shows up in the
    // comparison. The list has to be at least as long as the longest parameter list sent and reach
    // the highest position in vHanded, which is 14; a step that needs more requires a longer list
    // here.
    JQ_AccountCtrl::ValueList vPARAMs;
    std::vector<std::string> vTexts;
    for (int i = 0; i < 20; ++i) {
        vTexts.push_back("s" + std::to_string(i));
        vPARAMs.emplace_back(vTexts.back());
    }
    const std::string strDevice = engine::DeviceId::Instance().Get();
    for (const auto& vRow : kRows) {
        // All steps share one loop body, so the call's name is added to every failure message of
        // its round.
        SCOPED_TRACE(vRow.strCall);
        m_vServer->Answer(vRow.strCall, {ReplyBody(0, 0)});
        // The count of exactly one handler call below holds only for a list that starts empty in
        // each round.
        m_vAccount->m_vHeard.clear();
        const auto iBefore = m_vServer->Requests().size();
        EXPECT_EQ(Run(m_vAccount, vRow.eSTEP, vPARAMs), 1);
        const auto vRequests = m_vServer->Requests();
        // Two requests and no more: the opening call and the step's own. None of the steps in the
        // table goes on to a second call of its own, since the noting handlers send them to Next.
        ASSERT_EQ(vRequests.size(), iBefore + 2);
        EXPECT_EQ(CallWord(vRequests[iBefore].target), "jq_begin_update");
        // Refers into vRequests, a local copy that lives to the end of this round.
        const auto& strTarget = vRequests[iBefore + 1].target;
        EXPECT_EQ(CallWord(strTarget), vRow.strCall);

        // The parameter count comes from the call table and decides how many texts are expected: a
        // call with three parameters must send s0, s1 and s2.
        const auto iNames = JQ_APITable::GetRow(vRow.eAPI).vPARAMs.size();
        std::vector<std::string> vExpected;
        switch (vRow.eSends) {
        // Both kinds are checked alike, against as many leading entries as the call has
        // parameters. The two names only tell the reader whether the list carries entries beyond
        // those sent.
        case Sends::Whole:
        case Sends::First:
            vExpected.assign(vTexts.begin(), vTexts.begin() + static_cast<std::ptrdiff_t>(iNames));
            break;
        case Sends::GameDB:
            // Only the starter's first entry goes out, and it moves to the second place, behind
            // the game database.
            vExpected = {"", "s0"};
            break;
        case Sends::Identity:
            // None of the starter's texts goes out here. The device id and the account's serial
            // number 77 from SetUp take the second and third place.
            vExpected = {"", strDevice, "77"};
            break;
        }
        // Comparing the whole list covers order and length in one check, so an additional or
        // dropped parameter fails as well as a wrong one.
        EXPECT_EQ(QueryValues(strTarget), vExpected);

        ASSERT_EQ(m_vAccount->m_vHeard.size(), 1u);
        const auto& vHeard = m_vAccount->m_vHeard[0];
        EXPECT_EQ(vHeard.strHandler, vRow.strHandler);
        // Looks at all three slots and not just those the row names, so a value handed on by
        // mistake is noticed too. For the costume roll-back, {7}, the first slot must be "s7" and
        // the other two none. Slot i is the handler's parameter i + 3, counted from 0, which is
        // the number shown on failure.
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& vValue = vHeard.vHanded[i];
            if (i < vRow.vHanded.size()) {
                EXPECT_EQ(vValue.AsText(), vTexts[static_cast<std::size_t>(vRow.vHanded[i])])
                    << "parameter " << i + 3;
            } else {
                EXPECT_TRUE(vValue.IsNone()) << "parameter " << i + 3;
            }
        }
    }
}

TEST_F(DispatchTest, StageItemsWalkTheRepeatsThereAreInOrder)
{
    // The drops belong to a character, so one is loaded into slot 0 and made current before it is
    // fetched.
    ASSERT_TRUE(m_vAccount->LoadCHARs(
        solvane::testing::StoredRows({{{"Slot Index", "0"}, {"Class ID", "1"}, {"Serial No", "11"}}})));
    ASSERT_TRUE(m_vAccount->ResetSlotIndex(0));
    auto vCHAR = m_vAccount->GetCharDB(0);
    // Gives the inventory room before the stage roads are run.
    vCHAR->a_iInvenCountMAX(50);
    // This stage id comes back in column v5 of every uploaded row.
    JQ_ResMGR::a_inst()->a_iCurrentStageID(10101);
    m_vServer->Answer("jq_stage_result_item", {ReplyBody(0, 0)});
    m_vServer->Answer("jq_stage_result_item_commit", {ReplyBody(0, 0)});

    // No drop at all: straight to the end, no item call and no commit.
    EXPECT_EQ(Run(m_vAccount, STEP::API_STAGE_RESULT_ITEM, {}), 1);
    EXPECT_EQ(m_vServer->Calls(), std::vector<std::string>{"jq_begin_update"});
    EXPECT_TRUE(m_vAccount->m_vHeard.empty());

    // Repeats 2 and 0 dropped (2 first); repeat 1 dropped nothing.
    auto vRow = m_vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, solvane::testing::iWeaponID);
    ASSERT_TRUE(vRow);
    std::vector<Shared<JQ_ItemBase>> vDrops;
    // The GUIDs follow the order of dropping: 900 and 901 for repeat 2, then 902 for repeat 0.
    // Repeat 1 gets nothing, which leaves a gap between the repeats that the walk has to pass.
    for (const std::uint8_t btRepeat : {2, 2, 0}) {
        auto vITEM = JQ_ItemBase::CreateItem<JQ_GearItem>(vRow);
        vITEM->a_lGUID(900 + static_cast<std::int64_t>(vDrops.size()));
        vCHAR->AddDropITEM(vITEM, btRepeat);
        vDrops.push_back(vITEM);
    }
    // The same step as above, now with drops: all three go up in one item call, and the handler's
    // move to the commit step produces the third request.
    EXPECT_EQ(Run(m_vAccount, STEP::API_STAGE_RESULT_ITEM, {}), 1);
    const auto vCalls = m_vServer->Calls();
    EXPECT_EQ(
        std::vector<std::string>(vCalls.end() - 3, vCalls.end()),
        (std::vector<std::string>{"jq_begin_update", "jq_stage_result_item", "jq_stage_result_item_commit"}));
    const auto vRequests = m_vServer->Requests();
    // The last request is the commit, so the item upload is the one before it.
    const auto& strTarget = vRequests[vRequests.size() - 2].target;
    const auto vTable = UploadTable(strTarget);
    ASSERT_EQ(vTable.Count(), 3u);
    const std::string strDevice = engine::DeviceId::Instance().Get();
    // Pairs each uploaded row with the index of its drop. Repeat 0 comes first although it dropped
    // last, so row 0 is GUID 902; rows 1 and 2 are 900 and 901, which keep their order within
    // repeat 2.
    for (const auto& [iRow, iDrop] : {std::pair{0, 2}, std::pair{1, 0}, std::pair{2, 1}}) {
        SCOPED_TRACE(iRow);
        const auto& vItem = vTable[iRow];
        EXPECT_EQ(vItem["v2"].Text(), strDevice);
        EXPECT_EQ(vItem["v3"].Text(), "77");
        EXPECT_EQ(vItem["v4"].Text(), "0");
        EXPECT_EQ(vItem["v5"].Text(), "10101");
        // The GUID is the column that proves the order, since the item id in v7 is the same for
        // all three rows.
        EXPECT_EQ(vItem["v6"].Text(), std::to_string(vDrops[static_cast<std::size_t>(iDrop)]->a_lGUID()));
        EXPECT_EQ(vItem["v7"].Text(), std::to_string(solvane::testing::iWeaponID));
        EXPECT_EQ(vItem["v8"].Text(),
                  std::to_string(static_cast<int>(vDrops[static_cast<std::size_t>(iDrop)]->a_eGrade())));
    }
    EXPECT_EQ(QueryValue(strTarget, "TOKEN"), "");
    // The item handler and the commit handler, once each. The run without drops added nothing, as
    // checked above, so both belong to this run.
    EXPECT_EQ(m_vAccount->m_vHeard.size(), 2u);
}

TEST_F(DispatchTest, CostumeMixAndStorePurchaseEndTheirStep)
{
    // A plain account, because the subject here is whether the real handlers end their step. The
    // noting ones would end it in any case.
    auto vAccount = engine::Object::Create("Plain")->AddComponent<JQ_AccountCtrl>();
    for (const auto& [eSTEP, strCall] :
         {std::pair{STEP::API_COSTUME_MIX, "jq_costume_mix"},
          std::pair{STEP::API_COSTUME_PURCHASE_PLATFORM, "jq_costume_purchase_platform"}}) {
        SCOPED_TRACE(strCall);
        // The first reply carries the refusal -5, the second succeeds. They are used in this
        // order, one for each time the call is sent.
        m_vServer->Answer(strCall, {ReplyBody(0, -5), ReplyBody(0, 0)});
        // Both steps run against the same server, so the calls of this round are those after this
        // count.
        const auto iBefore = m_vServer->Calls().size();
        // A refusal holds the road in the retry box; retry sends it once more, and its
        // success ends the road.
        auto vStarter = m_vScreen->GetObject()->AddComponent<JQ_DispatchTestStarter>();
        // Started by hand and not through Run, which would wait for an end that cannot come before
        // the retry button is pressed.
        vStarter->StartRoutine(
            vStarter->Start(vAccount, eSTEP, {"07", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));
        // Waiting for the box shows that the refusal has been handled and that the road is held
        // there, with the outcome still at -1.
        ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 1; }));
        PressTwo(OpenBoxes()[0], 1);
        ASSERT_TRUE(RunUntil([&] { return vStarter->m_iOutcome != -1; }));
        EXPECT_EQ(vStarter->m_iOutcome, 1);
        const auto vCalls = m_vServer->Calls();
        // The retry repeats the road from its opening call, so jq_begin_update appears twice as
        // well. A handler that did not end its step would leave the outcome at -1 and fail the
        // wait above.
        EXPECT_EQ(
            std::vector<std::string>(vCalls.begin() + static_cast<std::ptrdiff_t>(iBefore), vCalls.end()),
            (std::vector<std::string>{"jq_begin_update", strCall, "jq_begin_update", strCall}));
    }
}

// The road finds each reply handler by its name: a handler renamed or left out of the
// description would leave its call without an answer.
TEST_F(DispatchTest, EveryStepOfTheTableHasItsHandler)
{
    // Must be the plain account: the test account registers a noting method for each of these
    // names itself, so the check would pass there even if the real class had no such handler.
    auto vAccount = engine::Object::Create("Plain")->AddComponent<JQ_AccountCtrl>();
    for (const auto& vRow : kRows) {
        // An EXPECT and not an ASSERT, so one run reports every name that is not found, each with
        // the handler's name in the message.
        EXPECT_FALSE(vAccount->GetClass().FindMethods(vRow.strHandler).empty()) << vRow.strHandler;
    }
}

} // namespace
