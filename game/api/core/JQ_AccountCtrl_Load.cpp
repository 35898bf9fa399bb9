// The load road: its engine, its guarded entry, its retry boxes, the whole account load
// of the login and the reload after a character was created.

#include <set>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountCtrl_RoadGate.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// Where a request value or an extra handler argument comes from.
enum class Arg : std::uint8_t {
    GameDB,
    Serial,
    DeviceID,
    AccountID,
    AccountType,
    Android,
    NickName,
    CharLevel,
    Platform,
    // Entry i of the starter's list.
    Param,
    // Entry i of the starter's list read as a 32-bit decimal number.
    ParamNumber,
    // The starter's list as it stands.
    WholeList,
};

// iIndex counts only for Param and ParamNumber; the other sources ignore it, which lets kGameDB
// and its neighbours leave it at 0.
struct ArgRef {
    Arg eArg;
    int iIndex = 0;
};

constexpr ArgRef P(int iIndex)
{
    return {Arg::Param, iIndex};
}

constexpr ArgRef kGameDB{Arg::GameDB};
constexpr ArgRef kSerial{Arg::Serial};
constexpr ArgRef kDevice{Arg::DeviceID};
constexpr ArgRef kLevel{Arg::CharLevel};
constexpr ArgRef kPlatform{Arg::Platform};
// Stands for as many request values as the starter passed, so a row using it leaves their number
// and order to the starter.
constexpr ArgRef kWhole{Arg::WholeList};

// One step of the load road: its call, its handler, the request values in order and
// the further handler arguments bound behind the reply's three.
struct LoadRow {
    STEP eSTEP;
    JQ_API eAPI;
    // Looked up by text in the class's registered methods, so it has to match a METHOD entry
    // letter for letter; a handler renamed only in its definition is no longer found, and the step
    // ends as failed without a call.
    std::string_view strHandler;
    std::vector<ArgRef> vRequest;
    // The values here must follow the order of the handler's parameters from the fourth on.
    std::vector<ArgRef> vExtra = {};
    // The guild load and the friend preload leave the wait screen alone.
    bool bKeepWaitUI = false;
};

// Built on the first call and never changed afterwards. SendLoadStep keeps a reference to a row
// while it waits for the reply, so the table has to stay constant and alive. Row order does not
// matter, since each step occurs once. Example: API_LOAD_SENDGOLD_TARGET_SEARCH started with
// {"12", "abc", callback} requests "12" and "abc", and its handler gets the number 12, "abc" and
// the callback behind the reply's three arguments.
const std::vector<LoadRow>& LoadRows()
{
    static const std::vector<LoadRow> vRows = {
        {STEP::API_LOGIN,
         JQ_API::jq_login,
         "OnAPI_LOGIN",
         {{Arg::AccountID}, {Arg::AccountType}, {Arg::Android}}},
        {STEP::API_LOAD_NICKNAME, JQ_API::jq_load_nick, "OnAPI_LOAD_NICKNAME", {kSerial}},
        {STEP::API_SAVE_NICKNAME, JQ_API::jq_save_nick, "OnAPI_SAVE_NICKNAME", {kSerial, {Arg::NickName}}},
        {STEP::API_LOAD_ACCOUNT, JQ_API::jq_load_acc, "OnAPI_LOAD_ACCOUNT", {kGameDB, kDevice, kSerial}},
        {STEP::API_CHANGE_DEVICE, JQ_API::jq_chg_device, "OnAPI_CHANGE_DEVICE", {kGameDB, kDevice, kSerial}},
        {STEP::API_LOAD_DATA, JQ_API::jq_load_data, "OnAPI_LOAD_DATA", {kGameDB, kSerial}},
        {STEP::API_LOAD_FRIEND_GAME,
         JQ_API::jq_load_friend_game,
         "OnAPI_LOAD_FRIEND_GAME",
         {kGameDB, kSerial},
         {P(0)}},
        {STEP::API_LOAD_FRIEND_INVITE,
         JQ_API::jq_load_friend_invite,
         "OnAPI_LOAD_FRIEND_INVITE",
         {kGameDB, kSerial, kLevel}},
        {STEP::API_FRIENDINVITE_GAME,
         JQ_API::jq_friendinvite_game,
         "OnAPI_FRIENDINVITE_GAME",
         {kGameDB, P(0), kSerial, P(1)},
         {P(2)}},
        {STEP::API_FRIEND,
         JQ_API::jq_friend,
         "OnAPI_FRIEND",
         {kGameDB, P(0), P(1), kSerial, P(2), P(3), P(4)},
         {P(5)}},
        {STEP::API_FRIENDFIND, JQ_API::jq_friendfind, "OnAPI_FRIENDFIND", {P(0), P(1)}},
        {STEP::API_FRIENDDETAILINFO,
         JQ_API::jq_frienddetailinfo,
         "OnAPI_FRIENDDETAILINFO",
         {P(0), P(1)},
         {P(2)}},
        {STEP::API_FRIENDRAID, JQ_API::jq_friend_raid, "OnAPI_FRIENDRAID", {kGameDB, kSerial, P(0)}},
        {STEP::API_ARENA_LOAD_CHARBASE, JQ_API::jq_arena_load_charbase, "OnAPI_ARENA_RESULT", {kWhole}},
        {STEP::API_ARENA_LOAD_CHARPOWERINFO,
         JQ_API::jq_arena_load_charpowerinfo,
         "OnAPI_ARENA_RESULT",
         {kWhole}},
        {STEP::API_1VS1ARENA_INFO, JQ_API::jq_1vs1arena_info, "OnAPI_ARENA_RESULT", {kWhole}},
        {STEP::API_1VS1ARENA_CHECK_FEE, JQ_API::jq_1vs1arena_check_fee, "OnAPI_ARENA_RESULT", {kWhole}},
        {STEP::API_1VS1ARENA_WAITING, JQ_API::jq_1vs1arena_waiting, "OnAPI_ARENA_RESULT", {kWhole}},
        {STEP::API_1VS1ARENA_BOT, JQ_API::jq_1vs1arena_bot, "OnAPI_ARENA_RESULT", {kWhole}},
        {STEP::API_1VS1ARENA_CANCEL, JQ_API::jq_1vs1arena_cancel, "OnAPI_ARENA_RESULT", {kWhole}},
        {STEP::API_1VS1ARENA_RESULT, JQ_API::jq_1vs1arena_result, "OnAPI_ARENA_RESULT", {kWhole}},
        {STEP::API_LOAD_MAIL, JQ_API::jq_load_mail, "OnAPI_LOAD_MAIL", {kGameDB, kSerial}},
        {STEP::API_LOAD_BANNER, JQ_API::jq_load_banner, "OnAPI_LOAD_BANNER", {kGameDB, kPlatform}},
        {STEP::API_LOAD_BUTTON_IMG,
         JQ_API::jq_load_button_img,
         "OnAPI_LOAD_BUTTON_IMG",
         {kGameDB, kPlatform}},
        {STEP::API_RANKING_CHARACTER, JQ_API::jq_ranking_character, "OnAPI_RANKING_CHARACTER", {kWhole}},
        {STEP::API_RANKING_EQUIPMENT, JQ_API::jq_ranking_equipment, "OnAPI_RANKING_EQUIPMENT", {kWhole}},
        {STEP::API_GUILD_LOAD, JQ_API::jq_guild_load, "OnAPI_GUILD_LOAD", {kGameDB, kSerial}, {}, true},
        {STEP::API_LOAD_SENDGOLD_TARGETS,
         JQ_API::jq_load_sendgold_targets,
         "OnAPI_LOAD_SENDGOLD_TARGETS",
         {P(0), P(1)},
         {P(2)}},
        {STEP::API_LOAD_SENDGOLD_TARGET_SEARCH,
         JQ_API::jq_load_sendgold_target_search,
         "OnAPI_LOAD_SENDGOLD_TARGET_SEARCH",
         {P(0), P(1)},
         {{Arg::ParamNumber, 0}, P(1), P(2)}},
        {STEP::API_LOAD_BUFF, JQ_API::jq_load_buff, "OnAPI_LOAD_BUFF", {kWhole}},
        {STEP::API_SAVE_BUFF, JQ_API::jq_save_buff, "OnAPI_SAVE_BUFF", {kWhole}},
        {STEP::API_LOAD_CHAT_GROUP, JQ_API::jq_load_chat_group, "OnAPI_LOAD_CHAT_GROUP", {kWhole}},
        {STEP::API_LOAD_CHAT_MESSAGE,
         JQ_API::jq_load_chat_message,
         "OnAPI_LOAD_CHAT_MESSAGE",
         {P(0), P(1), P(2), P(3)},
         {P(2)}},
        {STEP::API_LOAD_ARENA_CHAMPION,
         JQ_API::jq_load_arena_champion,
         "OnAPI_LOAD_ARENA_CHAMPION",
         {kWhole}},
        {STEP::API_LOAD_ARENA_CHAMPION_INFO,
         JQ_API::jq_load_arena_champion_info,
         "OnAPI_LOAD_ARENA_CHAMPION_INFO",
         {kWhole}},
        {STEP::API_ITEM_INFO, JQ_API::jq_iteminfo, "OnAPI_ITEM_INFO", {kWhole}},
        {STEP::API_GUILD_SAVE_RECOMMANDTERRITORY,
         JQ_API::jq_guild_save_recommandterritory,
         "OnAPI_GUILD_SAVE_RECOMMANDTERRITORY",
         {P(0), P(1), P(2), P(3)},
         {P(4)}},
        {STEP::API_SAVE_GUILD_NOTICE,
         JQ_API::jq_save_guild_notice_1,
         "OnAPI_SAVE_GUILD_NOTICE",
         {P(0), P(1), P(2), P(3), P(4), P(5), P(6)},
         {P(7)}},
        {STEP::API_LOAD_GUILD_NOTICE,
         JQ_API::jq_load_guild_notice_1,
         "OnAPI_LOAD_GUILD_NOTICE",
         {P(0), P(1), P(2)},
         {P(3)}},
        {STEP::API_LOAD_COSTUME, JQ_API::jq_load_costume, "OnAPI_LOAD_COSTUME", {kGameDB, kSerial}},
        {STEP::API_BEFOREHAND_LOAD_FRIEND,
         JQ_API::jq_beforehand_load_firend,
         "OnAPI_BEFOREHAND_LOAD_FRIEND",
         {kGameDB, kSerial, kLevel},
         {},
         true},
        {STEP::API_CREATE_CHAR_LOAD_DATA,
         JQ_API::jq_load_data,
         "OnAPI_CREATE_CHAR_LOAD_DATA",
         {kGameDB, kSerial},
         {P(0)}},
        {STEP::API_ITEM_GROW_NEW, JQ_API::jq_item_grow_new, "OnAPI_ITEM_GROW_NEW", {kWhole}},
    };
    return vRows;
}

// A null result is an ordinary answer: Wait, Completed and API_BEGIN_UPDATE have no row, and
// LoadRun takes null to mean that there is nothing to send for the step.
const LoadRow* FindLoadRow(STEP eSTEP)
{
    for (const auto& vRow : LoadRows()) {
        if (vRow.eSTEP == eSTEP) {
            return &vRow;
        }
    }
    return nullptr;
}

// An index past the end gives an empty value instead of dropping the entry, so a short starter
// list does not shift the values behind it to other positions.
engine::Value ParamAt(const JQ_AccountCtrl::ValueList& vPARAMs, int iIndex)
{
    return iIndex >= 0 && static_cast<std::size_t>(iIndex) < vPARAMs.size()
               ? vPARAMs[static_cast<std::size_t>(iIndex)]
               : engine::Value();
}

// The screen that owns the object may go while a call is under way, hence the test for a destroyed
// object on each use. Comparing the state first matters because LoadRun calls this every frame
// while a box is up.
void ShowWaitUI(const engine::Ref<engine::Object>& vWaitUI, bool bShow)
{
    if (vWaitUI && !vWaitUI->IsDestroyed() && vWaitUI->IsActiveSelf() != bShow) {
        vWaitUI->SetActive(bShow);
    }
}

} // namespace

// Makes these methods reachable by name. SendLoadStep tests for a handler with FindMethods before
// it sends anything, so a new handler for a row needs its registration as well as its body.
void JQ_AccountCtrl::DescribeLoad(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    METHOD(OnAPI_LOGIN);
    METHOD(OnAPI_LOAD_NICKNAME);
    METHOD(OnAPI_SAVE_NICKNAME);
    METHOD(OnAPI_LOAD_ACCOUNT);
    METHOD(OnAPI_CHANGE_DEVICE);
    METHOD(OnAPI_LOAD_DATA);
    METHOD(OnAPI_CREATE_CHAR_LOAD_DATA);
    METHOD(ResetNICKNAME);
    METHOD(OnAPI_DELETE_ACCOUNT);
    METHOD(OnAPI_CHANGE_ACCID);
}

// Lends the caller's road to one routine, so the caller must already hold the road. The flag
// stands only while StartRoutine runs the first stretch, up to the first wait, and LoadFromAPI
// reads it there. Clearing it afterwards covers routines that never read it; otherwise the next
// unrelated load would enter the road without the gate.
engine::RoutineHandle JQ_AccountCtrl::RunInRoad(engine::Routine vRoutine)
{
    m_bLendRoad = true;
    auto vHandle = StartRoutine(std::move(vRoutine));
    m_bLendRoad = false;
    return vHandle;
}

engine::Routine JQ_AccountCtrl::LoadFromAPI(STEP eSTEP, engine::Ref<engine::Object> vWaitUI,
                                            ValueList vPARAMs)
{
    // Read before anything waits: only the run started at once gets the lent gate.
    const bool bHandedAgain = m_bAPIProcess && m_iLoadRoadID == m_iRoadID && m_eSTEP == STEP::Completed;
    // The exchange comes first in the chain so that it runs whatever the other two conditions say;
    // placed behind a true one it would be skipped and the loan would pass to a later call.
    // bHandedAgain covers a follow-up load from the road that has just finished one: with road 7
    // busy, its last run noted as 7 and the step Completed, the call joins road 7 instead of
    // queueing behind it.
    const bool bInRoad = std::exchange(m_bLendRoad, false) ||
                         (m_bAPIProcess && m_eSTEP == STEP::API_RELOAD_DATA) || bHandedAgain;
    // Tested after the exchange above, so a lent road is used up offline too. No step is set and
    // no handler runs on this path.
    if (auto vResMGR = JQ_ResMGR::a_inst(); vResMGR && vResMGR->a_bOFFLINE()) {
        // An earlier run's outcome must not end the caller's next steps.
        m_bLoadAbandoned = false;
        co_return;
    }
    if (bInRoad) {
        co_await LoadRun(eSTEP, std::move(vWaitUI), std::move(vPARAMs), true);
    } else {
        // Entered from outside any road it waits for the gate and runs on the account,
        // so that the call gets its reply even when its starter goes first.
        co_await StartRoutine(LoadRun(eSTEP, std::move(vWaitUI), std::move(vPARAMs), false));
    }
}

// Drives m_eSTEP until it reads Completed: each pass sends the call of the current step, and the
// reply's handler picks the next one. A login with a known nickname and the same device goes
// API_LOGIN, API_LOAD_NICKNAME, API_LOAD_ACCOUNT, API_LOAD_DATA, API_GUILD_LOAD within one run.
// Each send gets its own copy of vPARAMs, so a retry or a later step finds the starter's list
// unchanged.
engine::Routine JQ_AccountCtrl::LoadRun(STEP eSTEP, engine::Ref<engine::Object> vWaitUI, ValueList vPARAMs,
                                        bool bInRoad)
{
    RoadGate vGate(SelfAs<JQ_AccountCtrl>());
    // A lent road stays with its holder, so the gate here holds nothing in that case. The noted
    // road number is what LoadFromAPI compares to recognise a follow-up on the same road.
    if (bInRoad) {
        m_iLoadRoadID = m_iRoadID;
    } else {
        co_await TakeRoad();
        vGate.Hold(m_iRoadID);
    }
    // Cleared only once the road is had. Earlier, while queueing, it would wipe the outcome that
    // the road's present user has still to read.
    m_bLoadAbandoned = false;
    m_eSTEP = eSTEP;
    // The last call really sent; it stays unchanged through Wait, so a retry box can lead back to
    // it.
    STEP eSent = eSTEP;
    while (m_eSTEP != STEP::Completed) {
        if (m_eSTEP != STEP::Wait) {
            // A box of an earlier hold no longer holds the road.
            m_vRoadBox = nullptr;
            m_bRoadBoxOpen = false;
        }
        if (m_eSTEP == STEP::API_BEGIN_UPDATE) {
            // The update road's retry box asks for its begin-update call, which this road
            // does not make: here it sends the held call again.
            m_eSTEP = eSent;
        }
        if (const LoadRow* vRow = FindLoadRow(m_eSTEP)) {
            if (!vRow->bKeepWaitUI) {
                ShowWaitUI(vWaitUI, true);
            }
            eSent = m_eSTEP;
            co_await SendLoadStep(eSent, vPARAMs);
            // Goes straight back to the loop test, so the step chosen by the handler is sent
            // without losing a frame, and Completed ends the run at once.
            continue;
        }
        // The wait screen is taken off while a box waits for its answer; the next row sent puts it
        // up again unless that row has bKeepWaitUI.
        if (m_eSTEP == STEP::Wait) {
            ShowWaitUI(vWaitUI, false);
            // Without this test a box that vanished with its screen would leave the road in Wait
            // for ever. The two flags differ: m_bAPIResultFail says that a call failed,
            // m_bLoadAbandoned that nobody answered, and Load stops on the latter.
            if (IsRoadBoxDismissed()) {
                m_bAPIResultFail = true;
                m_bLoadAbandoned = true;
                m_eSTEP = STEP::Completed;
                break;
            }
        }
        // Reached by Wait and by other steps without a row: the step is looked at once a frame
        // until a button or another routine changes it.
        co_await engine::NextFrame();
    }
    ShowWaitUI(vWaitUI, false);
}

// Sends one call and returns after its reply was handled. The step must have a row, since the
// lookup result is used without a test; LoadRun calls this only after finding one. The handler has
// to move m_eSTEP away from eSTEP, to a further step, Wait or Completed, because an unchanged step
// counts as a failure below.
engine::Routine JQ_AccountCtrl::SendLoadStep(STEP eSTEP, ValueList vPARAMs)
{
    const LoadRow& vRow = *FindLoadRow(eSTEP);
    const std::string strHandler(vRow.strHandler);
    if (GetClass().FindMethods(strHandler).empty()) {
        // The handler comes with its call family; until then the call is not made.
        static std::set<STEP> vReported;
        // The insert succeeds only the first time, which gives one warning for each step however
        // often it is asked for.
        if (vReported.insert(eSTEP).second) {
            engine::Log::Warning("JQ_AccountCtrl", strHandler + " is not built yet; the call is not made");
        }
        // Completed is needed here as well as the failure flag: with the step left as it is,
        // LoadRun would come back to it on every pass without ever waiting.
        m_bAPIResultFail = true;
        m_eSTEP = STEP::Completed;
        co_return;
    }

    auto vCHAR = GetCharDB(a_btSlotIndex());
    // Resolves a source at the moment of sending. The serial number and game DB stored by the
    // login's reply thus reach the next call of the same run, and a repeated call picks up values
    // that changed since, such as a newly typed nickname.
    auto fValue = [&](const ArgRef& vArg) -> engine::Value {
        switch (vArg.eArg) {
        case Arg::GameDB:
            return m_strGameDB;
        case Arg::Serial:
            return m_lSerialNO;
        case Arg::DeviceID:
            return engine::DeviceId::Instance().Get();
        case Arg::AccountID:
            // A provider's id may hold "&" or "#", which would change the request.
            return engine::UrlEncode(m_strAccountID);
        case Arg::AccountType:
            return static_cast<std::int32_t>(m_eAccountType);
        case Arg::Android:
            return "android";
        case Arg::NickName:
            return engine::UrlEncode(m_strNickName);
        case Arg::CharLevel:
            return vCHAR ? vCHAR->a_iLevel() : 0;
        case Arg::Platform:
            return m_btPlatformID;
        case Arg::Param:
            return ParamAt(vPARAMs, vArg.iIndex);
        // Text is parsed, and text that is no number becomes 0: "12" gives 12, "abc" gives 0.
        // Other kinds are narrowed to 32 bits.
        case Arg::ParamNumber: {
            const engine::Value vParam = ParamAt(vPARAMs, vArg.iIndex);
            if (vParam.GetKind() == engine::Value::Kind::Text) {
                return engine::TryParseInt(vParam.AsText()).value_or(0);
            }
            return static_cast<std::int32_t>(vParam.AsInt());
        }
        case Arg::WholeList:
            break;
        }
        return {};
    };

    ValueList vRequest;
    for (const auto& vArg : vRow.vRequest) {
        // The list is spliced in entry by entry, so three starter values become three request
        // values, not one value holding a list.
        if (vArg.eArg == Arg::WholeList) {
            vRequest.insert(vRequest.end(), vPARAMs.begin(), vPARAMs.end());
        } else {
            vRequest.push_back(fValue(vArg));
        }
    }
    ValueList vHandlerArgs;
    if (!vRow.vExtra.empty()) {
        // Three empty slots keep the places of the reply, the error flag and the error text, so
        // the first extra lands on the handler's fourth parameter. For API_CREATE_CHAR_LOAD_DATA
        // that is slot 3, the response callback. Without the slots the extras would sit where the
        // reply belongs.
        vHandlerArgs.resize(3);
        for (const auto& vArg : vRow.vExtra) {
            vHandlerArgs.push_back(fValue(vArg));
        }
    }
    auto vHandler = engine::Callback::Make(SelfAs<JQ_AccountCtrl>(), strHandler, std::move(vHandlerArgs));

    // A call sent again judges only its own reply.
    m_bAPIResultFail = false;
    co_await JQ_APICtrl::ExecAPI(vRow.eAPI, vHandler, std::move(vRequest));
    if (m_eSTEP == eSTEP) {
        // Sending it again would repeat the same answer for ever.
        engine::Log::Warning("JQ_AccountCtrl", strHandler + " left its step; the call ends as failed");
        m_bAPIResultFail = true;
        m_eSTEP = STEP::Completed;
    }
}

// Unlike LoadFromAPI this does not join a road that is in use but queues for one of its own. Code
// that awaits it while keeping m_bAPIProcess set would therefore wait for ever.
engine::Routine JQ_AccountCtrl::LoadStepFromAPI(STEP eSTEP, engine::Ref<engine::Object> vWaitUI,
                                                ValueList vPARAMs)
{
    // Started here, the call belongs to the account and gets its reply even when the
    // screen that asked for it goes first: a change the server made is applied.
    co_await StartRoutine(LoadStepRoad(eSTEP, std::move(vWaitUI), std::move(vPARAMs)));
}

engine::Routine JQ_AccountCtrl::LoadStepRoad(STEP eSTEP, engine::Ref<engine::Object> vWaitUI,
                                             ValueList vPARAMs)
{
    while (m_bAPIProcess) {
        // RetryLOAD raises this flag while its box is up. A call queued behind that road takes off
        // its own wait screen then, so that it does not lie over the box.
        if (m_bAPIResultFail) {
            ShowWaitUI(vWaitUI, false);
        }
        co_await engine::NextFrame();
    }
    RoadGate vGate(SelfAs<JQ_AccountCtrl>());
    co_await TakeRoad();
    vGate.Hold(m_iRoadID);
    // The loan is needed because LoadFromAPI would otherwise count as coming from outside and
    // queue for the road that is held right here.
    co_await vGate.Watch(RunInRoad(LoadFromAPI(eSTEP, std::move(vWaitUI), std::move(vPARAMs))));
}

// Stops the road behind a box with retry and quit. eSTEP is the step the retry goes to, which need
// not be the one that failed: a lost session found while saving a nickname passes API_LOGIN.
// Without a current screen the quit button has no action bound. SendLoadStep clears the failure
// flag when the call is sent again.
void JQ_AccountCtrl::RetryLOAD(const std::string& strMSG, STEP eSTEP)
{
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    CallbackList vQuit;
    if (vScreen) {
        vQuit.push_back(ENGINE_CALLBACK(vScreen, JQ_UIBase, QuitApplication));
    }
    m_bAPIResultFail = true;
    HoldRoad(JQ_MBType::TwoButton, strMSG, {"text_key_ui_popup_retry", "text_key_ui_quit"},
             {{RoadSTEP(eSTEP)}, std::move(vQuit)});
}

// The counterpart of RetryLOAD for calls the player can do without: the second button passes over
// the call instead of leaving the game. The failure flag is already set when it is pressed.
void JQ_AccountCtrl::RetryLOAD_UI(const std::string& strMSG, STEP eSTEP)
{
    m_bAPIResultFail = true;
    HoldRoad(JQ_MBType::TwoButton, strMSG, {"text_key_ui_popup_retry", "text_key_ui_ignore"},
             {{RoadSTEP(eSTEP)}, {RoadSkip()}});
}

// Puts the road into Wait on the given box. Whoever answers the box has to set the next step;
// LoadRun then forgets the box on its next pass.
void JQ_AccountCtrl::HoldRoadOn(engine::Ref<engine::Object> vBox)
{
    m_eSTEP = STEP::Wait;
    if (!vBox) {
        // Nothing could release the road: it ends as failed.
        m_bAPIResultFail = true;
        m_eSTEP = STEP::Completed;
        return;
    }
    m_vRoadBox = std::move(vBox);
    m_bRoadBoxOpen = true;
}

// Holds one road from the login to the shop-payment setup, so no other call gets in between two
// loads. Each part runs on a loan of that road and is awaited under the gate's watch. onFinish
// runs only at the very end; each early return skips it and leaves m_bDBSync as it was.
engine::Routine JQ_AccountCtrl::Load(engine::Shared<engine::Callback> onFinish)
{
    RoadGate vGate(SelfAs<JQ_AccountCtrl>());
    co_await TakeRoad();
    vGate.Hold(m_iRoadID);
    // Each load ends before the next starts; a box that went without an answer ends
    // the whole load as failed, so the first scene is not entered half loaded.
    co_await vGate.Watch(RunInRoad(LoadFromAPI(STEP::API_LOGIN, nullptr, {})));
    if (m_bLoadAbandoned) {
        co_return;
    }
    co_await vGate.Watch(RunInRoad(LoadShopDataFromAPI(nullptr)));
    // Reads the box itself, so it has to come before the mail load: LoadRun forgets the box as
    // soon as it has a step to send.
    if (m_bAPIResultFail && IsRoadBoxDismissed()) {
        // The shop's retry box went without an answer.
        co_return;
    }
    co_await vGate.Watch(RunInRoad(LoadFromAPI(STEP::API_LOAD_MAIL, nullptr, {})));
    if (m_bLoadAbandoned) {
        co_return;
    }
    co_await vGate.Watch(RunInRoad(LoadFromAPI(STEP::API_LOAD_COSTUME, nullptr, {})));
    if (m_bLoadAbandoned) {
        co_return;
    }
    co_await vGate.Watch(RunInRoad(DoAPI_LOAD_CHAT_GROUP(nullptr)));
    if (m_bLoadAbandoned) {
        co_return;
    }
    co_await vGate.Watch(RunInRoad(InitIAP()));
    // The road is given back before onFinish, so calls started from there find it free. By then
    // the flag, the file data and the stats are in place too.
    vGate.Release();
    m_bDBSync = true;
    LoadFromFILE();
    UpdateSTATs();
    ExecDelegate(onFinish);
}

// The response makes a detour: it travels as the starter's entry 0 to OnAPI_CREATE_CHAR_LOAD_DATA,
// which parks it in m_vReloadResponse after a good reply, and it runs here once the costume load
// that follows is over.
engine::Routine JQ_AccountCtrl::DoAPI_CREATE_CHAR_LOAD_DATA(engine::Shared<engine::Callback> vResponse)
{
    // A response left by an earlier reload must not run for this one.
    m_vReloadResponse = nullptr;
    co_await LoadFromAPI(STEP::API_CREATE_CHAR_LOAD_DATA, nullptr, {vResponse});
    // The exchange empties the member on every outcome, so a response runs at most once, and after
    // an unanswered box it is dropped.
    if (auto vReady = std::exchange(m_vReloadResponse, nullptr); vReady && !m_bLoadAbandoned) {
        ExecDelegate(vReady);
    }
}
