// The update road's dispatch: which call each step sends, to which handler, with
// which values.

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/Callback.h"
#include "engine/scene/ClassInfo.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// What a step sends of the starter's list S.
enum class Sent : std::uint8_t {
    // S unchanged (the call takes as many values as it names).
    Whole,
    // S[0] to S[iCount - 1].
    First,
    // The game database, then S[0].
    GameDB,
    // The game database, the device and the account serial.
    Identity,
};

// Marks an unused place in a row's vHanded. Real entries are indexes into S, so they start at 0
// and cannot collide with it.
constexpr std::int8_t kNone = -1;

// One row of the step table. Whole() and Handing() build most rows; GameDB and Identity rows are
// spelled out because they need neither a count nor handed values. strHandler is a view that owns
// no text, so give it a string literal, which lives as long as the table.
struct DispatchRow {
    STEP eSTEP;
    JQ_API eAPI;
    Sent eSent;
    // Read only when eSent is First; the other kinds of row leave it at 0.
    std::int8_t iCount = 0;
    // Entries of S handed to the handler as its parameters 3, 4 and 5.
    std::array<std::int8_t, 3> vHanded = {kNone, kNone, kNone};
    // Empty: "On" followed by the step's name.
    std::string_view strHandler = {};
};

// For calls whose handler takes just the reply, the error flag and the error text. Pass strHandler
// only where the handler's name doesn't follow from the step, as with API_SHOP_PURCHASE_PLATFORM,
// which shares OnAPI_SHOP_PURCHASE.
constexpr DispatchRow Whole(STEP eSTEP, JQ_API eAPI, std::string_view strHandler = {})
{
    return {eSTEP, eAPI, Sent::Whole, 0, {kNone, kNone, kNone}, strHandler};
}

// An iCount of 0 means "send all of S", not "send nothing". API_GUILD_LOAD with 2 and Hand(2)
// sends S[0] and S[1] and keeps S[2] for the handler; API_ITEM_LOCK with 0 and Hand(3) sends the
// whole list and hands over S[3] as well.
constexpr DispatchRow Handing(STEP eSTEP, JQ_API eAPI, std::int8_t iCount, std::array<std::int8_t, 3> vHanded)
{
    return {eSTEP, eAPI, iCount == 0 ? Sent::Whole : Sent::First, iCount, vHanded, {}};
}

// The parameter names give the handler's positions, counted from 0 after the reply, flag and text;
// the arguments are indexes into S. Hand(1, 2) therefore puts S[1] in parameter 3 and S[2] in
// parameter 4. Fill from the left: unused places are skipped later, so a gap would shift the
// values behind it.
constexpr std::array<std::int8_t, 3> Hand(std::int8_t i3, std::int8_t i4 = kNone, std::int8_t i5 = kNone)
{
    return {i3, i4, i5};
}

// Every step of the update road but the stage-result items, which builds its own.
constexpr std::array kDispatch = {
    Whole(STEP::API_ITEM_GROW, JQ_API::jq_item_grow),
    Whole(STEP::API_ITEM_MIX, JQ_API::jq_item_mix),
    Whole(STEP::API_ITEM_ADVANCE, JQ_API::jq_item_advance),
    Whole(STEP::API_ITEM_TRANS, JQ_API::jq_item_trans),
    Whole(STEP::API_ITEM_EQUIP, JQ_API::jq_item_equip),
    Whole(STEP::API_MISSION_GETREWARD, JQ_API::jq_mission_getreward),
    Whole(STEP::API_SKILL_EQUIP, JQ_API::jq_skill_equip),
    Whole(STEP::API_SKILL_LEARN, JQ_API::jq_skill_learn),
    Whole(STEP::API_SKILL_STATUP, JQ_API::jq_skill_statup),
    Whole(STEP::API_CHARACTER_SELECT, JQ_API::jq_character_select),
    Whole(STEP::API_STAGE_START, JQ_API::jq_stage_start),
    Whole(STEP::API_STAGE_RESULT, JQ_API::jq_stage_result),
    Whole(STEP::API_PVE_STAGE_START, JQ_API::jq_pve_stage_start),
    Whole(STEP::API_PVE_STAGE_RESULT, JQ_API::jq_pve_stage_result),
    Whole(STEP::API_COSTUME_EQUIP, JQ_API::jq_costume_equip),
    Whole(STEP::API_COSTUME_SELECT, JQ_API::jq_costume_select),
    Whole(STEP::API_COSTUME_MIX, JQ_API::jq_costume_mix),
    Whole(STEP::API_COSTUME_ADVANCE, JQ_API::jq_costume_advance),
    Whole(STEP::API_COSTUME_PURCHASE_PLATFORM, JQ_API::jq_costume_purchase_platform),
    Whole(STEP::API_COSTUME_LOCK, JQ_API::jq_costume_lock),

    DispatchRow{STEP::API_COMMIT_UPDATE_MISSION, JQ_API::jq_commit_update_mission, Sent::Identity},
    DispatchRow{STEP::API_ITEM_SELL, JQ_API::jq_item_sell, Sent::GameDB},
    DispatchRow{STEP::API_MISSIONS_UPDATE, JQ_API::jq_mission_update, Sent::GameDB},
    Whole(STEP::API_SHOP_PURCHASE, JQ_API::jq_shop_purchase),
    DispatchRow{STEP::API_STAGE_RESULT_ITEM_COMMIT, JQ_API::jq_stage_result_item_commit, Sent::Identity},
    Whole(STEP::API_INVEN_LEVELUP, JQ_API::jq_inven_levelup),
    Whole(STEP::API_1VS1ARENA_START_PAYMENT, JQ_API::jq_1vs1arena_start_payment),
    Whole(STEP::API_1VS1ARENA_WIN_MAINTAIN, JQ_API::jq_1vs1arena_win_maintain),
    Whole(STEP::API_BOT_RIVIVAL, JQ_API::jq_bot_rivival),
    Whole(STEP::API_CHARACTER_REVIVAL, JQ_API::jq_character_revival),
    DispatchRow{STEP::API_MAIL_GETREWARD, JQ_API::jq_mail_getreward, Sent::GameDB},
    Whole(STEP::API_SHOP_PURCHASE_PLATFORM, JQ_API::jq_shop_purchase_onestore, "OnAPI_SHOP_PURCHASE"),
    Whole(STEP::API_USE_ZIRO, JQ_API::jq_use_ziro),
    Handing(STEP::API_ITEM_LOCK, JQ_API::jq_item_lock, 0, Hand(3)),
    Handing(STEP::API_GUILD_LOAD, JQ_API::jq_guild_load, 2, Hand(2)),
    Handing(STEP::API_GUILD_RECOMMEND, JQ_API::jq_guild_recommend, 2, Hand(2)),
    Handing(STEP::API_GUILD_SEARCH, JQ_API::jq_guild_search, 2, Hand(1, 2)),
    Handing(STEP::API_GUILD_LOAD_INVITE, JQ_API::jq_guild_load_invite, 2, Hand(2)),
    Handing(STEP::API_GUILD_SAVE_INVITE, JQ_API::jq_guild_save_invite, 4, Hand(4)),
    Whole(STEP::API_GUILD_CREATE, JQ_API::jq_guild_create),
    Handing(STEP::API_GUILD_LOAD_MEMBER, JQ_API::jq_guild_load_member, 3, Hand(1, 3)),
    Handing(STEP::API_GUILD_SAVE_MEMBER, JQ_API::jq_guild_save_member, 6, Hand(6)),
    Handing(STEP::API_GUILD_LOAD_RANK, JQ_API::jq_guild_load_rank, 3, Hand(3)),
    Handing(STEP::API_GUILD_LOAD_ASK, JQ_API::jq_guild_load_ask, 2, Hand(2)),
    Handing(STEP::API_GUILD_LOAD_USERINFO, JQ_API::jq_guild_load_userinfo, 2, Hand(2)),
    Handing(STEP::API_GUILD_LOAD_INVITE_FRIEND, JQ_API::jq_guild_load_invite_friend, 2, Hand(2)),
    Handing(STEP::API_GUILD_LOAD_INVITE_FRIENDINFO, JQ_API::jq_guild_load_invite_friendinfo, 3, Hand(3)),
    Handing(STEP::API_GUILD_LOAD_REQUESTUSERINFO, JQ_API::jq_guild_load_charinfo, 3, Hand(3)),
    Handing(STEP::API_GUILD_LOAD_TERRITORYINFO, JQ_API::jq_guild_load_territoryinfo, 3, Hand(3)),
    Handing(STEP::API_GUILD_LOAD_TERRITORYRANK, JQ_API::jq_guild_load_territoryrank, 4, Hand(4)),
    Handing(STEP::API_GUILD_LOAD_TERRIMEMBERRANK, JQ_API::jq_guild_load_terrimemberrank, 3, Hand(3)),
    Handing(STEP::API_GUILD_LOAD_PLUNDERRESULT, JQ_API::jq_guild_load_plunderresult, 3, Hand(3)),
    Whole(STEP::API_GUILD_SAVE_INFORMATION, JQ_API::jq_guild_save_information),
    Whole(STEP::API_GUILD_TERRITORY_JOIN, JQ_API::jq_guild_territory_join),
    Whole(STEP::API_GUILD_TERRITORY_RESULT, JQ_API::jq_guild_territory_result),
    Whole(STEP::API_SAVE_STAGERESOURCE, JQ_API::jq_save_stageresource_result,
          "OnAPI_SAVE_STAGERESOURCE_RESULT"),
    Whole(STEP::API_GUILD_PLUNDER_START, JQ_API::jq_guild_plunder_start),
    Whole(STEP::API_GUILD_PLUNDER_RESULT, JQ_API::jq_guild_plunder_result),
    Handing(STEP::API_GUILD_LOAD_SKILL, JQ_API::jq_guild_load_skill, 2, Hand(1, 2, 3)),
    Whole(STEP::API_SEND_GOLD, JQ_API::jq_send_gold),
    Whole(STEP::API_SAVE_SCULPTURE_BUFF, JQ_API::jq_save_sculpture_buff),
    Whole(STEP::API_MYSTERY_LOAD_REWARD, JQ_API::jq_mystery_reward),
    Whole(STEP::API_DELETE_ACCOUNT, JQ_API::jq_delete_account),
    Whole(STEP::API_CHEMI_PACKAGE, JQ_API::jq_chemi_package, "OnAPI_SETITEM"),
    Handing(STEP::API_LOAD_HALL_OF_HONOR, JQ_API::jq_load_hall_of_honor, 4, Hand(3, 4)),
    Handing(STEP::API_HALL_OF_HONOR_DETAILINFO, JQ_API::jq_hall_of_honor_detailinfo, 2, Hand(2)),
    Handing(STEP::API_DAILY_PLUNDER_RANK, JQ_API::jq_daily_plunder_rank, 1, Hand(1)),
    Handing(STEP::API_PLUNDERPOINT_EXCHANGE, JQ_API::jq_plunderpoint_exchange, 2, Hand(2)),
    Whole(STEP::API_OPTION_TRANS, JQ_API::jq_option_trans),
    Whole(STEP::API_GEARSET_CHANGE, JQ_API::jq_gearset_change),
    Handing(STEP::API_COSTUME_GROW, JQ_API::jq_costume_grow, 4, Hand(4)),
    Handing(STEP::API_COSTUME_SELL, JQ_API::jq_costume_sell, 2, Hand(2)),
    Handing(STEP::API_COSTUME_PURCHASE, JQ_API::jq_costume_purchase, 5, Hand(5)),
    Handing(STEP::API_COSTUME_MODIFY, JQ_API::jq_costume_modify, 4, Hand(4)),
    Handing(STEP::API_COSTUME_MODIFY_ROLLBACK, JQ_API::jq_costume_modify_rollback, 7, Hand(7)),
    Whole(STEP::API_REINFORCE, JQ_API::jq_reinforce),
    // These send the whole list; the handed value sits behind the call's last name.
    Handing(STEP::API_SAVE_CHAR_ANCIENT, JQ_API::jq_save_char_ancient, 0, Hand(5)),
    Handing(STEP::API_SAVE_ITEM_ANCIENT, JQ_API::jq_save_item_ancient, 0, Hand(14)),
    Handing(STEP::API_SAVE_RESOURCES_ANCIENT, JQ_API::jq_save_resource_ancient, 0, Hand(7)),
    Handing(STEP::API_SAVE_LIBERATE_ANCIENT, JQ_API::jq_save_liberate_ancient, 0, Hand(4)),
    Handing(STEP::API_SAVE_PASSIVE_ANCIENT, JQ_API::jq_save_passive_ancient, 0, Hand(10)),
    Handing(STEP::API_PLUNDER_DAILY_RANK, JQ_API::jq_plunder_daily_rank, 3, Hand(3)),
    Handing(STEP::API_PLUNDER_DAILY_TEAM_INFO, JQ_API::jq_plunder_daily_team_info, 2, Hand(2)),
    Handing(STEP::API_PLUNDER_BATTLE_INFO, JQ_API::jq_plunder_battle_info, 2, Hand(2)),
    Whole(STEP::API_CREATE_CHAR, JQ_API::jq_create_char),
};

// The first match wins, so a second row for the same step would never be reached. The pointer
// leads into the constant table and stays valid across the awaits in UpdateToAPI. Null means the
// step has no row.
const DispatchRow* FindDispatch(STEP eSTEP)
{
    const auto vFound = std::find_if(kDispatch.begin(), kDispatch.end(),
                                     [&](const DispatchRow& vRow) { return vRow.eSTEP == eSTEP; });
    return vFound == kDispatch.end() ? nullptr : &*vFound;
}

engine::Value Entry(const JQ_AccountCtrl::ValueList& vPARAMs, std::int8_t iIndex)
{
    // A list shorter than the row expects gives an empty value instead of a read past its end. The
    // value still takes its place, so the ones after it keep their positions.
    if (iIndex < 0 || static_cast<std::size_t>(iIndex) >= vPARAMs.size()) {
        return {};
    }
    return vPARAMs[static_cast<std::size_t>(iIndex)];
}

// The handler's callback, with the handed values behind the three that the API caller
// fills; none, and the road ended as failed, when the account has no such handler yet.
engine::Shared<engine::Callback> MakeHandler(JQ_AccountCtrl& vAccount, const std::string& strHandler,
                                             const JQ_AccountCtrl::ValueList& vHanded)
{
    // Handlers are found by name at run time. Renaming a handler or a step without the other still
    // compiles, but the call then ends here without being sent.
    if (vAccount.GetClass().FindMethods(strHandler).empty()) {
        // Its reply could not move the step, and the call would be sent for ever.
        engine::Log::Warning("JQ_AccountCtrl", strHandler + " is not built yet; the call is not sent");
        // Both members are needed: Completed makes the loop in UpdateToAPI return, and the flag
        // lets code such as DoAPI_DELETE_ACCOUNT tell this end from a success.
        vAccount.a_bAPIResultFail(true);
        vAccount.a_eSTEP(STEP::Completed);
        return nullptr;
    }
    if (vHanded.empty()) {
        return engine::Callback::Make(vAccount.SelfAs<JQ_AccountCtrl>(), strHandler);
    }
    // Three empty places stand for the reply, the error flag and the error text, so the first
    // handed value lands at index 3. For API_GUILD_SEARCH the list is five long: three empty
    // places, then S[1] and S[2].
    JQ_AccountCtrl::ValueList vSlots(3);
    vSlots.insert(vSlots.end(), vHanded.begin(), vHanded.end());
    return engine::Callback::Make(vAccount.SelfAs<JQ_AccountCtrl>(), strHandler, std::move(vSlots));
}

// Builds the request's values from the row's kind. It reads vPARAMs without changing it, so the
// same list can serve again when a step is sent once more.
JQ_AccountCtrl::ValueList SentValues(const JQ_AccountCtrl& vAccount, const DispatchRow& vRow,
                                     const JQ_AccountCtrl::ValueList& vPARAMs)
{
    switch (vRow.eSent) {
    case Sent::First: {
        // Capped at the list's size, since an iterator past the end would be undefined. A short
        // list makes a shorter request; nothing is padded here, unlike in Entry.
        const auto iCount = std::min<std::size_t>(static_cast<std::size_t>(vRow.iCount), vPARAMs.size());
        return {vPARAMs.begin(), vPARAMs.begin() + static_cast<std::ptrdiff_t>(iCount)};
    }
    case Sent::GameDB:
        // Entries of S after the first are not sent. With an empty S the second value goes out
        // empty.
        return {vAccount.a_strGameDB(), Entry(vPARAMs, 0)};
    case Sent::Identity:
        // S plays no part here, so callers of these steps need not fill it.
        return {vAccount.a_strGameDB(), engine::DeviceId::Instance().Get(), vAccount.a_lSerialNO()};
    case Sent::Whole:
        break;
    }
    return vPARAMs;
}

// The escaped item text of the selected character's stage items; empty when it found
// none.
std::string StageItemsText(const JQ_AccountCtrl& vAccount)
{
    // The character is looked up afresh on each call, so a repeated send reflects the items held
    // at that moment.
    auto vCHAR = vAccount.GetCharDB(vAccount.a_btSlotIndex());
    if (!vCHAR || vCHAR->a_vStageITEMs().empty()) {
        return {};
    }
    // A repeat's list is made on its first drop, so the keys may have gaps: walk the
    // keys there are, in ascending order.
    auto vKEYs = vCHAR->a_vStageITEMs().Keys();
    std::sort(vKEYs.begin(), vKEYs.end());
    const int iStageID = CurrentStageID();
    const std::string strDevice = engine::DeviceId::Instance().Get();

    auto vPARAM = engine::Json::Array();
    for (const auto btKEY : vKEYs) {
        for (const auto& vITEM : vCHAR->a_vStageITEMs().at(btKEY)) {
            // Entries without an item or without its chart data are left out, because the row
            // below reads both.
            if (!vITEM || !vITEM->a_vItemData()) {
                continue;
            }
            // One object per item, with numbers written as text. The keys run from v2 to v8, and
            // ToAPIOption receives the row together with 9, the number that follows.
            auto vRow = engine::Json::Object();
            JQ_JSONCtrl::SetString(vRow, "v2", strDevice);
            JQ_JSONCtrl::SetString(vRow, "v3", engine::ToText(vAccount.a_lSerialNO()));
            JQ_JSONCtrl::SetString(vRow, "v4", engine::ToText(static_cast<int>(vAccount.a_btSlotIndex())));
            JQ_JSONCtrl::SetString(vRow, "v5", engine::ToText(iStageID));
            JQ_JSONCtrl::SetString(vRow, "v6", engine::ToText(vITEM->a_lGUID()));
            JQ_JSONCtrl::SetString(vRow, "v7", engine::ToText(vITEM->a_vItemData()->a_iID()));
            JQ_JSONCtrl::SetString(vRow, "v8", engine::ToText(static_cast<int>(vITEM->a_eGrade())));
            vPARAM.Add(vITEM->ToAPIOption(std::move(vRow), 9));
        }
    }
    // If every item was skipped, the result is empty rather than an encoded "[]", so the caller
    // sees it as nothing to send. The JSON is escaped because it travels as a single request
    // value.
    return vPARAM.Count() == 0 ? std::string() : engine::UrlEncode(vPARAM.ToText());
}

} // namespace

// Runs the update as a loop over m_eSTEP, which the reply handlers change. A step sends its call,
// its handler moves the step, and the next pass acts on the new value. For API_COSTUME_MIX an
// accepted reply gives Next, then Completed, then the return. If the step is unchanged after a
// call, the same call goes out again. vPARAMs is taken by value so that it outlives the awaits and
// can be used for every pass.
engine::Routine JQ_AccountCtrl::UpdateToAPI(STEP eSTEP, engine::Shared<engine::Callback> onFinish,
                                            ValueList vPARAMs)
{
    m_eSTEP = eSTEP;
    while (true) {
        switch (m_eSTEP) {
        case STEP::Completed:
        case STEP::Wait:
            // Wait ends this routine too, with the step left at Wait and not at Completed.
            co_return;
        // Handlers come here after an accepted reply, so saving and UpdateSTATs happen in one
        // place for all steps. The failure flag is cleared before the step becomes Completed, so
        // an earlier failure is not taken for this one's result.
        case STEP::Next:
            SaveToFILE(m_lVerFILE);
            UpdateSTATs();
            m_bAPIResultFail = false;
            m_eSTEP = STEP::Completed;
            break;
        // Takes its values from the selected character's items instead of vPARAMs. The text is
        // rebuilt on each pass, which is why it can be moved into the call.
        case STEP::API_STAGE_RESULT_ITEM: {
            std::string strPARAM = StageItemsText(*this);
            // Having no items counts as success: no call is sent, but going through Next still
            // saves.
            if (strPARAM.empty()) {
                m_eSTEP = STEP::Next;
                break;
            }
            auto vHandler = MakeHandler(*this, "OnAPI_STAGE_RESULT_ITEM", {});
            // This break leaves the switch, not the loop. MakeHandler has already set Completed,
            // so the next pass returns.
            if (!vHandler) {
                break;
            }
            co_await JQ_APICtrl::ExecAPI(JQ_API::jq_stage_result_item, vHandler,
                                         {a_strGameDB(), std::move(strPARAM)});
            break;
        }
        default: {
            const auto* vRow = FindDispatch(m_eSTEP);
            // Waiting a frame hands control back; without it the loop would spin here and nothing
            // else could run to move the step.
            if (!vRow) {
                // Nothing sends for this step; something else must move it.
                co_await engine::NextFrame();
                break;
            }
            // For API_COSTUME_MIX this gives "OnAPI_COSTUME_MIX". The name must match the
            // handler's method exactly, as MakeHandler searches by it.
            const std::string strHandler = vRow->strHandler.empty()
                                               ? "On" + std::string(GetStepName(vRow->eSTEP))
                                               : std::string(vRow->strHandler);
            // Holds just the row's used places, in order. It may overlap with what is sent:
            // API_GUILD_SEARCH sends S[0] and S[1] and hands over S[1] and S[2].
            ValueList vHanded;
            for (const auto iIndex : vRow->vHanded) {
                if (iIndex != kNone) {
                    vHanded.push_back(Entry(vPARAMs, iIndex));
                }
            }
            auto vHandler = MakeHandler(*this, strHandler, vHanded);
            if (!vHandler) {
                break;
            }
            co_await JQ_APICtrl::ExecAPI(vRow->eAPI, vHandler, SentValues(*this, *vRow, vPARAMs));
            break;
        }
        }
    }
}

// Takes nothing from the reply itself and only moves the step on once the check passes. On a
// refused reply it returns without setting the step.
void JQ_AccountCtrl::OnAPI_COSTUME_MIX(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                       std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Result)) {
        return;
    }
    // Next rather than Completed, because Completed would end the loop before the save and
    // UpdateSTATs.
    m_eSTEP = STEP::Next;
}

// Reached by name through its row, which hands over no extra values, so the parameters must stay
// the three that the API caller fills.
void JQ_AccountCtrl::OnAPI_COSTUME_PURCHASE_PLATFORM(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                     std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Result)) {
        return;
    }
    m_eSTEP = STEP::Next;
}
