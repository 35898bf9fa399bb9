// The step machine of the call roads and the update road.

#include <algorithm>
#include <array>
#include <exception>
#include <iterator>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceId.h"
#include "engine/device/Reachability.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/api/core/JQ_ResultCode.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// Field name shared by the reply checks below. They read it from the first row and fall back on
// -1, which they treat as a failed call.
constexpr const char* kRowResultKEY = "Result";
constexpr const char* kConnectErrorKEY = "text_key_error_connect";

// Step names by value, for the handlers that are named after their step.
constexpr std::array<std::string_view, 150> kStepNames = {
    "API_LOGIN",
    "API_LOAD_NICKNAME",
    "API_SAVE_NICKNAME",
    "API_LOAD_ACCOUNT",
    "API_CHANGE_DEVICE",
    "API_LOAD_DATA",
    "API_BEGIN_SAVE",
    "API_STEAL_DEVICE_FOR_BS",
    "API_SAVE_ACCOUNT",
    "API_SAVE_RESOURCEs",
    "API_SAVE_CHARs",
    "API_SAVE_ITEMs",
    "API_SAVE_STAGEs",
    "API_SAVE_SKILLs",
    "API_COMMIT_SAVE",
    "API_COMMIT_UPDATE_MISSION",
    "API_STEAL_DEVICE_FOR_CS",
    "API_RELOAD_DATA",
    "API_BEGIN_UPDATE",
    "API_STEAL_DEVICE_FOR_BU",
    "API_ITEM_GROW",
    "API_ITEM_MIX",
    "API_ITEM_ADVANCE",
    "API_ITEM_TRANS",
    "API_ITEM_SELL",
    "API_ITEM_EQUIP",
    "API_MISSIONS_UPDATE",
    "API_MISSION_GETREWARD",
    "API_SKILL_EQUIP",
    "API_SKILL_LEARN",
    "API_SKILL_STATUP",
    "API_LOAD_SHOP",
    "API_SHOP_PURCHASE",
    "API_CHARACTER_SELECT",
    "API_STAGE_START",
    "API_STAGE_RESULT",
    "API_PVE_STAGE_START",
    "API_PVE_STAGE_RESULT",
    "API_STAGE_RESULT_ITEM",
    "API_STAGE_RESULT_ITEM_COMMIT",
    "API_LOAD_FRIEND_GAME",
    "API_LOAD_FRIEND_INVITE",
    "API_FRIENDINVITE_GAME",
    "API_FRIEND",
    "API_FRIENDFIND",
    "API_FRIENDCHARLIST",
    "API_FRIENDDETAILINFO",
    "API_FRIENDRAID",
    "API_INVEN_LEVELUP",
    "API_ARENA_LOAD_CHARBASE",
    "API_ARENA_LOAD_CHARPOWERINFO",
    "API_1VS1ARENA_INFO",
    "API_1VS1ARENA_CHECK_FEE",
    "API_1VS1ARENA_START_PAYMENT",
    "API_1VS1ARENA_WAITING",
    "API_1VS1ARENA_BOT",
    "API_1VS1ARENA_CANCEL",
    "API_1VS1ARENA_RESULT",
    "API_1VS1ARENA_WIN_MAINTAIN",
    "API_LOAD_MAIL",
    "API_BOT_RIVIVAL",
    "API_CHARACTER_REVIVAL",
    "API_MAIL_GETREWARD",
    "API_SHOP_PURCHASE_PLATFORM",
    "API_LOAD_BANNER",
    "API_LOAD_BUTTON_IMG",
    "API_USE_ZIRO",
    "API_CHANGE_ACCID",
    "API_RANKING_CHARACTER",
    "API_RANKING_EQUIPMENT",
    "API_ITEM_LOCK",
    "API_GUILD_LOAD",
    "API_GUILD_RECOMMEND",
    "API_GUILD_SEARCH",
    "API_GUILD_LOAD_INVITE",
    "API_GUILD_SAVE_INVITE",
    "API_GUILD_CREATE",
    "API_GUILD_LOAD_MEMBER",
    "API_GUILD_SAVE_MEMBER",
    "API_GUILD_LOAD_CHARINFO",
    "API_GUILD_LOAD_RANK",
    "API_GUILD_LOAD_ASK",
    "API_GUILD_LOAD_USERINFO",
    "API_GUILD_LOAD_INVITE_FRIEND",
    "API_GUILD_LOAD_INVITE_FRIENDINFO",
    "API_GUILD_LOAD_REQUESTUSERINFO",
    "API_GUILD_LOAD_TERRITORYINFO",
    "API_GUILD_LOAD_TERRITORYRANK",
    "API_GUILD_LOAD_TERRIMEMBERRANK",
    "API_GUILD_LOAD_PLUNDERRESULT",
    "API_GUILD_SAVE_INFORMATION",
    "API_GUILD_TERRITORY_JOIN",
    "API_GUILD_TERRITORY_RESULT",
    "API_SAVE_STAGERESOURCE",
    "API_GUILD_PLUNDER_START",
    "API_GUILD_PLUNDER_RESULT",
    "API_GUILD_LOAD_SKILL",
    "API_LOAD_SENDGOLD_TARGETS",
    "API_LOAD_SENDGOLD_TARGET_INFO",
    "API_LOAD_SENDGOLD_TARGET_SEARCH",
    "API_LOAD_BUFF",
    "API_SAVE_BUFF",
    "API_SEND_GOLD",
    "API_LOAD_CHAT_GROUP",
    "API_LOAD_CHAT_MESSAGE",
    "API_LOAD_ARENA_CHAMPION",
    "API_LOAD_ARENA_CHAMPION_INFO",
    "API_ITEM_INFO",
    "API_SAVE_SCULPTURE_BUFF",
    "API_MYSTERY_LOAD_REWARD",
    "API_GUILD_SAVE_RECOMMANDTERRITORY",
    "API_DELETE_ACCOUNT",
    "API_SAVE_GUILD_NOTICE",
    "API_LOAD_GUILD_NOTICE",
    "API_CHEMI_PACKAGE",
    "API_LOAD_HALL_OF_HONOR",
    "API_HALL_OF_HONOR_DETAILINFO",
    "API_DAILY_PLUNDER_RANK",
    "API_PLUNDERPOINT_EXCHANGE",
    "API_OPTION_TRANS",
    "API_GEARSET_CHANGE",
    "API_LOAD_COSTUME",
    "API_COSTUME_EQUIP",
    "API_COSTUME_SELECT",
    "API_COSTUME_GROW",
    "API_COSTUME_MIX",
    "API_COSTUME_ADVANCE",
    "API_COSTUME_SELL",
    "API_COSTUME_PURCHASE",
    "API_COSTUME_PURCHASE_PLATFORM",
    "API_COSTUME_LOCK",
    "API_COSTUME_MODIFY",
    "API_COSTUME_MODIFY_ROLLBACK",
    "API_REINFORCE",
    "API_SAVE_CHAR_ANCIENT",
    "API_SAVE_ITEM_ANCIENT",
    "API_SAVE_RESOURCES_ANCIENT",
    "API_SAVE_LIBERATE_ANCIENT",
    "API_SAVE_PASSIVE_ANCIENT",
    "API_PLUNDER_DAILY_RANK",
    "API_PLUNDER_DAILY_TEAM_INFO",
    "API_PLUNDER_BATTLE_INFO",
    "API_CREATE_CHAR",
    "API_BEFOREHAND_LOAD_FRIEND",
    "API_CREATE_CHAR_LOAD_DATA",
    "API_ITEM_GROW_NEW",
    "Wait",
    "Next",
    "Completed",
    "Count",
};

// Calls that go ahead with a full inventory.
constexpr std::array kFullInventoryExempt = {
    STEP::API_ITEM_GROW,
    STEP::API_ITEM_SELL,
    STEP::API_ITEM_EQUIP,
    STEP::API_MISSIONS_UPDATE,
    STEP::API_SKILL_EQUIP,
    STEP::API_SKILL_LEARN,
    STEP::API_SKILL_STATUP,
    STEP::API_SHOP_PURCHASE,
    STEP::API_CHARACTER_SELECT,
    STEP::API_INVEN_LEVELUP,
    STEP::API_SHOP_PURCHASE_PLATFORM,
    STEP::API_SAVE_CHAR_ANCIENT,
    STEP::API_SAVE_ITEM_ANCIENT,
    STEP::API_SAVE_RESOURCES_ANCIENT,
    STEP::API_SAVE_LIBERATE_ANCIENT,
    STEP::API_SAVE_PASSIVE_ANCIENT,
    STEP::API_ITEM_GROW_NEW,
};

// What a finished call tells the current screen: the screen class it must be, and
// the method that screen runs. A row whose class is not registered matches nothing.
struct CompleteRow {
    // Not unique: API_SKILL_STATUP has two rows, one for each screen that can start it, so a
    // search must test the screen as well as the step.
    STEP eSTEP;
    std::string_view strScreen;
    // Looked up by name at run time, so renaming the method on the screen breaks no build: the
    // call is then just logged and skipped. Keep the two in step.
    std::string_view strMethod;
};

// API_ITEM_GROW and API_SHOP_PURCHASE have no row because OnAPIUpdateComplete handles them itself
// before it searches this table. A row added for either would not be reached.
constexpr std::array kCompleteRows = {
    CompleteRow{STEP::API_ITEM_MIX, "JQ_InventoryUI", "OnAPI_ITEM_MIX_COMPLETE"},
    CompleteRow{STEP::API_ITEM_ADVANCE, "JQ_InventoryUI", "OnAPI_ITEM_ADVANCE_COMPLETE"},
    CompleteRow{STEP::API_ITEM_TRANS, "JQ_InventoryUI", "OnAPI_ITEM_TRANS_COMPLETE"},
    CompleteRow{STEP::API_ITEM_SELL, "JQ_InventoryUI", "OnAPI_ITEM_SELL_COMPLETE"},
    CompleteRow{STEP::API_ITEM_EQUIP, "JQ_InventoryUI", "OnAPI_ITEM_EQUIP_COMPLETE"},
    CompleteRow{STEP::API_SKILL_EQUIP, "JQ_SkillUI", "OnAPI_SKILL_EQUIP_COMPLETE"},
    CompleteRow{STEP::API_SKILL_LEARN, "JQ_SkillUI", "OnAPI_SKILL_LEARN_COMPLETE"},
    // The first matching row wins: the skill screen, else the ancient force screen.
    CompleteRow{STEP::API_SKILL_STATUP, "JQ_SkillUI", "OnAPI_SKILL_STATUP_COMPLETE"},
    CompleteRow{STEP::API_SKILL_STATUP, "JQ_AncientForceUI", "OnAPI_SKILL_STATUP_COMPLETE"},
};

bool IsScreen(const Ref<JQ_UIBase>& vScreen, std::string_view strClass)
{
    // A null screen gives false as well, so a true answer also tells the caller that the screen
    // may be dereferenced. CallScreen relies on this and makes no null test of its own.
    const auto* vClass = engine::ClassRegistry::Find(strClass);
    return vScreen && vClass && vScreen->GetClass().IsA(*vClass);
}

// Runs a method of the screen by name: the screen's class is known only now. A screen
// that does not answer it yet is noted and skipped.
void CallScreen(const Ref<JQ_UIBase>& vScreen, std::string_view strMethod,
                std::vector<engine::Value> vArgs = {})
{
    if (vScreen->GetClass().FindMethods(strMethod).empty()) {
        engine::Log::Warning("JQ_AccountCtrl",
                             vScreen->GetClass().Name() + " has no " + std::string(strMethod));
        return;
    }
    if (auto vCall = engine::Callback::Make(vScreen, std::string(strMethod), std::move(vArgs))) {
        vCall->Invoke();
    }
}

// The first row of "table0", or the empty node.
const engine::Json& FirstRow(const engine::Shared<engine::Json>& vRESULT, const char* strTable = "table0")
{
    // The result refers into the reply, so the caller must keep its shared pointer for as long as
    // it uses the row.
    return vRESULT ? (*vRESULT)[strTable][0] : engine::Json::None();
}

using JQ_APIReply::PassesTransport;
using JQ_APIReply::ReadINT;

// Takes the handle by reference and clears it, so repeated calls do nothing. The Wait step depends
// on this, as it calls here on each frame of a hold.
void CloseWaitUI(UIObject& vWaitUI)
{
    if (vWaitUI) {
        if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
            vScreen->DestroyUI(vWaitUI);
        }
    }
    vWaitUI = nullptr;
}

} // namespace

// Lists the road's methods on the class info, among them each target that the code below binds
// with ENGINE_CALLBACK.
void JQ_AccountCtrl::DescribeRoad(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    METHOD(OnAPI_BEGIN_UPDATE);
    METHOD(OnAPI_STEAL_DEVICE_FOR_BU);
    METHOD(ResetSTEP);
    METHOD(ResetStepSkip);
    METHOD(ResetRoadSTEP);
    METHOD(ResetRoadStepSkip);
    METHOD(OnAPIUpdateComplete);
    METHOD(OnSyncAPI);
    METHOD(CancelSyncAPI);
    METHOD(OnOpenInventory);
    METHOD(OnOpenConsecutivelyResult);
}

std::string_view JQ_AccountCtrl::GetStepName(STEP eSTEP)
{
    const auto iIndex = static_cast<std::int32_t>(eSTEP);
    // Tested while the value is still signed: a negative step cast to size_t would become a huge
    // index. A step outside the table gives an empty name.
    if (iIndex < 0 || iIndex >= static_cast<std::int32_t>(kStepNames.size())) {
        return {};
    }
    return kStepNames[static_cast<std::size_t>(iIndex)];
}

// Takes the gate that lets one road run at a time. m_bAPIProcess is the gate, and whoever takes it
// has to open it again, or later roads wait here for good.
engine::Routine JQ_AccountCtrl::TakeRoad()
{
    while (m_bAPIProcess) {
        co_await engine::NextFrame();
    }
    // No await stands between the last test of the gate and this line, so when several roads wake
    // in one frame the first takes the gate and the others wait on.
    m_bAPIProcess = true;
    // The buttons of a road's box carry this number. If the box of road 7 is still pressed while
    // road 8 runs, 7 no longer matches and the press does nothing.
    ++m_iRoadID;
    // Cleared only now: while it waited, the flag was the running road's.
    m_bAPIResultFail = false;
    // Both box fields are reset together, or IsRoadBoxDismissed could take an older road's
    // vanished box for this road's and end the new road as failed.
    m_vRoadBox = nullptr;
    m_bRoadBoxOpen = false;
}

// Reports a failure to a starter whose road never ran or was taken over. It does not take the gate
// itself.
engine::Routine JQ_AccountCtrl::RefuseRoad()
{
    // m_bAPIResultFail belongs to the running road until the gate opens. Setting it earlier would
    // make that road look failed and drop its finish callback.
    while (m_bAPIProcess) {
        co_await engine::NextFrame();
    }
    m_bAPIResultFail = true;
}

engine::Routine JQ_AccountCtrl::APIUpdate(STEP eSTEP, engine::Shared<engine::Callback> onFinish,
                                          ValueList vPARAMs)
{
    // Started here, the road belongs to the account controller even when a screen's
    // routine waits for it directly, and goes on if that screen goes.
    co_await StartRoutine(UpdateRoad(eSTEP, std::move(onFinish), std::move(vPARAMs)));
}

// The whole life of an update: two refusals before the gate is touched, then the gate, the step
// loop, the finish callback and a refresh of the top menu. A refused road returns early, so it
// runs neither the callback nor the refresh.
engine::Routine JQ_AccountCtrl::UpdateRoad(STEP eSTEP, engine::Shared<engine::Callback> onFinish,
                                           ValueList vPARAMs)
{
    if (IsFullInventory(eSTEP)) {
        PopupFullInventory();
        co_await RefuseRoad();
        co_return;
    }
    // Out of sync with a network present, the player is asked to reload first and this call is
    // dropped. With no network the question is skipped and the road goes on to the gate.
    if (!m_bDBSync && engine::Reachability::Instance().Current() != engine::NetworkReach::None) {
        PopupSyncAPI();
        co_await RefuseRoad();
        co_return;
    }
    co_await TakeRoad();
    // Kept in a local because m_iRoadID moves on as soon as another road takes the gate.
    const int iRoadID = m_iRoadID;
    // The callback is held back here and runs further down, after the gate is open, so a road that
    // it starts need not wait for this one.
    co_await BeginUpdate(eSTEP, nullptr, std::move(vPARAMs));
    // Two signs of a takeover: the gate is open, so no road has taken it since, or the number
    // differs, so the closed gate is now another road's.
    if (!m_bAPIProcess || m_iRoadID != iRoadID) {
        // Taken over: the gate went with the player to the login; no callback.
        co_await RefuseRoad();
        co_return;
    }
    // Correct only after the test above, which proves that the gate is still this road's.
    // Otherwise this would let a third road in beside the running one.
    m_bAPIProcess = false;
    // Runs after a full success only: the player ignoring a retry box leaves m_bAPIResultFail set,
    // and a step reset to Completed through ResetSTEP clears m_bDBSync.
    if (onFinish && m_bDBSync && !m_bAPIResultFail) {
        ExecDelegate(onFinish);
    }
    // Reached after a failed road too, so the top menu is refreshed whether or not the callback
    // ran. The screen is read afresh, since the callback may have changed it.
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    auto vTopMenu = vScreen ? vScreen->a_vTopMenu() : nullptr;
    if (vTopMenu) {
        vTopMenu->ResetTopValue();
        auto vCHAR = GetCharacterDB();
        vTopMenu->SetNewObject(JQ_TopMenuCtrl::JQ_MenuObjects::Inventory, vCHAR && vCHAR->a_bNewItem());
    }
}

// Loops on m_eSTEP until it reads Completed. The plain path is API_BEGIN_UPDATE, then Next, which
// sends the wanted call. Replies and box buttons steer the loop by writing m_eSTEP, while eSTEP
// keeps naming the wanted call, so that a retry can start over.
engine::Routine JQ_AccountCtrl::BeginUpdate(STEP eSTEP, engine::Shared<engine::Callback> onFinish,
                                            ValueList vPARAMs)
{
    // Offline nothing is sent. The failure flag stays as TakeRoad cleared it, so UpdateRoad still
    // runs the finish callback if the account is in sync.
    if (auto vResMGR = JQ_ResMGR::a_inst(); vResMGR && vResMGR->a_bOFFLINE()) {
        co_return;
    }
    UIObject vWaitUI;
    m_eSTEP = STEP::API_BEGIN_UPDATE;
    while (true) {
        // During a hold the two box fields must stay, as the Wait step reads them to learn whether
        // the box has gone.
        if (m_eSTEP != STEP::Wait) {
            // A box of an earlier hold no longer holds the road.
            m_vRoadBox = nullptr;
            m_bRoadBoxOpen = false;
        }
        switch (m_eSTEP) {
        case STEP::Completed:
            CloseWaitUI(vWaitUI);
            co_return;
        case STEP::API_BEGIN_UPDATE: {
            // A retry comes through here again. Its wait display was closed during the hold, so a
            // new one is made; one that is still open is kept.
            if (!vWaitUI) {
                if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
                    vWaitUI = vScreen->BeginWaitUI(JQ_Constant::m_strWaitUI);
                }
            }
            // RetryUPDATE sets this flag before the player answers. Without the reset, a retry
            // that succeeds would still end as failed and lose its finish callback.
            m_bAPIResultFail = false;
            const int iUpdateType = eSTEP == STEP::API_MISSIONS_UPDATE ? 1 : 0;
            // The loop sends this call again if the step has not changed when it comes round, so
            // OnAPI_BEGIN_UPDATE moves the step on all its paths: to the takeover, to Next, to
            // Wait, or to Completed when no box can open.
            co_await JQ_APICtrl::ExecAPI(
                JQ_API::jq_begin_update,
                ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPI_BEGIN_UPDATE),
                {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(), GetServerDateNow().Ticks(),
                 iUpdateType});
            break;
        }
        case STEP::API_STEAL_DEVICE_FOR_BU:
            m_bAPI_STAGE_RESULT_MISSION = false;
            m_bAPI_PVE_STAGE_RESULT = false;
            m_bAPI_STAGE_RESULT = false;
            // Opened here and not in UpdateRoad, so that the login can use the gate while this
            // road holds below. UpdateRoad recognises the takeover by it.
            m_bAPIProcess = false;
            m_eSTEP = STEP::Wait;
            CloseWaitUI(vWaitUI);
            EnableScreenInput();
            if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
                vScreen->DoLoginErrorMSG();
            }
            // The box leads only to the login or out of the game: the road is over
            // for its starter once the player has left, and never reads the step again.
            co_await HoldTakenOver();
            co_return;
        case STEP::API_STAGE_RESULT_ITEM:
        case STEP::API_STAGE_RESULT_ITEM_COMMIT:
            // Sends the step that the road stands on, not the one it was started for. The
            // parameters belong to the starting call, so an empty list goes along.
            co_await UpdateToAPI(m_eSTEP, nullptr, {});
            break;
        case STEP::Wait:
            CloseWaitUI(vWaitUI);
            // A box that vanished without an answer has no button left to move the step, and the
            // road would hold the gate for ever. It ends as failed instead.
            if (IsRoadBoxDismissed()) {
                m_bAPIResultFail = true;
                m_eSTEP = STEP::Completed;
                break;
            }
            // Gives the frame back. Without this await the loop would spin and no button could
            // ever run.
            co_await engine::NextFrame();
            break;
        case STEP::Next:
            // The parameters are not moved from: after a retry the road passes here again and
            // needs them whole.
            co_await UpdateToAPI(eSTEP, nullptr, vPARAMs);
            if (m_eSTEP == STEP::Next) {
                // The dispatch sent nothing and moved nothing: the road cannot go on.
                engine::Log::Warning("JQ_AccountCtrl",
                                     std::string("no call for ") + std::string(GetStepName(eSTEP)));
                m_bAPIResultFail = true;
                m_eSTEP = STEP::Completed;
            }
            break;
        default:
            // A step without a case of its own just idles by frames until something else writes
            // m_eSTEP.
            co_await engine::NextFrame();
            break;
        }
    }
}

// Holds until the current screen is a different one from that at the start. With no screen at the
// start it returns at once.
engine::Routine JQ_AccountCtrl::HoldTakenOver()
{
    const auto vScreen = JQ_UIBase::a_vCurrentUI();
    while (vScreen && JQ_UIBase::a_vCurrentUI() == vScreen) {
        co_await engine::NextFrame();
    }
}

void JQ_AccountCtrl::OnAPI_BEGIN_UPDATE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR)
{
    // More than one entry is asked for because two tables are read below: table0 for the result
    // and table1 for the versions.
    const bool bGood = PassesTransport(vRESULT, bERROR) && vRESULT->Count() > 1;
    const int iResult = bGood ? ReadINT(FirstRow(vRESULT), kRowResultKEY, -1) : -1;
    // Must come before the next test, which accepts any result but -1 and would otherwise let the
    // road go on.
    if (bGood && JQ_BeginUpdateResult{iResult} == JQ_BeginUpdateResult::OtherDevice) {
        m_eSTEP = STEP::API_STEAL_DEVICE_FOR_BU;
        return;
    }
    if (bGood && iResult != -1) {
        // A version that is absent from the row falls back on the one already held. A read that
        // throws is logged and ends in the retry box.
        const auto& vVersions = FirstRow(vRESULT, "table1");
        try {
            // Both versions are read before either is kept.
            const auto lVerFILE = JQ_JSONCtrl::GetLONG(vVersions, m_strVerFILE, m_lVerFILE);
            const auto lVerAPI = JQ_JSONCtrl::GetLONG(vVersions, m_strVerAPI, m_lVerAPI);
            m_lVerFILE = lVerFILE;
            m_lVerAPI = lVerAPI;
            m_eSTEP = STEP::Next;
            return;
        } catch (const std::exception& vError) {
            engine::Log::Warning("JQ_AccountCtrl", vError.what());
        }
    }
    RetryUPDATE(engine::Localization::Get(kConnectErrorKEY), STEP::API_BEGIN_UPDATE, nullptr);
}

// On false the road is already held by the retry box, or ended if none could open, so the calling
// handler must return without writing m_eSTEP.
bool JQ_AccountCtrl::OnAPI_UPATE_WWWRESULT_CHECK(const engine::Shared<engine::Json>& vRESULT, bool bERROR,
                                                 const std::string& strERROR)
{
    if (PassesTransport(vRESULT, bERROR)) {
        return true;
    }
    RetryUPDATE(engine::Localization::Get(kConnectErrorKEY), STEP::API_BEGIN_UPDATE, nullptr);
    return false;
}

bool JQ_AccountCtrl::OnAPI_UPATE_RESULT_CHECK(const engine::Shared<engine::Json>& vRESULT, bool bERROR,
                                              const std::string& strERROR)
{
    const auto& vTable = vRESULT ? (*vRESULT)["table0"] : engine::Json::None();
    // Only 0 passes. A result of 3, a row without the field (read as -1) and an empty table0 all
    // lead to the retry, which starts again from API_BEGIN_UPDATE and not from the failed call.
    if (vTable.Count() > 0 && ReadINT(vTable[0], kRowResultKEY, -1) == 0) {
        return true;
    }
    RetryUPDATE(engine::Localization::Get(kConnectErrorKEY), STEP::API_BEGIN_UPDATE, nullptr);
    return false;
}

void JQ_AccountCtrl::RetryUPDATE(const std::string& strMSG, STEP eSTEP,
                                 engine::Shared<engine::Callback> vCancelDelegate)
{
    m_eSTEP = STEP::Wait;
    // Set in advance, so that ignoring or losing the box leaves the road failed. Choosing the
    // retry clears it again in the API_BEGIN_UPDATE step.
    m_bAPIResultFail = true;
    CallbackList vIgnore = {RoadSkip()};
    if (vCancelDelegate) {
        vIgnore.push_back(std::move(vCancelDelegate));
    }
    // Texts and callback lists pair up by position: the first button goes back to eSTEP, the
    // second ends the road and then serves the optional cancel callback.
    HoldRoad(JQ_MBType::TwoButton, strMSG, {"text_key_ui_popup_retry", "text_key_ui_ignore"},
             {{RoadSTEP(eSTEP)}, std::move(vIgnore)});
}

void JQ_AccountCtrl::ResetSTEP(STEP eSTEP)
{
    m_eSTEP = eSTEP;
    // Ending a road this way also marks the account as out of sync, so the next update asks for a
    // reload when there is a network.
    if (eSTEP == STEP::Completed) {
        m_bDBSync = false;
    }
}

void JQ_AccountCtrl::ResetStepSkip()
{
    // Writes the step directly and not through ResetSTEP, which would clear m_bDBSync as well.
    // Ignoring an error thus leaves the sync state alone.
    m_eSTEP = STEP::Completed;
}

// Stops the road at Wait behind a message box. The callbacks should come from RoadSTEP and
// RoadSkip, which are bound to the current road. Returns null when no box could open, and the road
// is then already Completed.
engine::Ref<engine::Object> JQ_AccountCtrl::HoldRoad(JQ_MBType eType, const std::string& strMSG,
                                                     std::vector<std::string> vKEYs,
                                                     std::vector<CallbackList> vDelegates)
{
    m_eSTEP = STEP::Wait;
    EnableScreenInput();
    // A reply refused for its size or its rows came whole: it is no lost connection.
    const bool bRefused =
        JQ_APICtrl::a_bReplyRefused() && strMSG == engine::Localization::Get(kConnectErrorKEY);
    const std::string strShown =
        bRefused ? engine::Localization::Get("text_key_error_reply_refused") : strMSG;
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    auto vBox = vScreen ? vScreen->MessageBox(eType, strShown, std::move(vKEYs), std::move(vDelegates), false)
                        : nullptr;
    if (!vBox) {
        // Nothing could release the road: it ends as failed.
        m_bAPIResultFail = true;
        m_eSTEP = STEP::Completed;
        return nullptr;
    }
    m_vRoadBox = vBox;
    // The flag tells a hold whose box has gone from one that never had a box; m_vRoadBox alone is
    // empty in both cases.
    m_bRoadBoxOpen = true;
    return vBox;
}

bool JQ_AccountCtrl::IsRoadBoxDismissed() const
{
    // The box may be gone altogether or still be referenced but destroyed; both count. The empty
    // case is tested first, so TryLock is not dereferenced on a lost box.
    return m_bRoadBoxOpen && (!m_vRoadBox || m_vRoadBox.TryLock()->IsDestroyed());
}

engine::Shared<engine::Callback> JQ_AccountCtrl::RoadSTEP(STEP eSTEP)
{
    // The road number is bound now, when the box is built, and compared with the current one when
    // the button is pressed.
    return ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, ResetRoadSTEP, m_iRoadID, eSTEP);
}

engine::Shared<engine::Callback> JQ_AccountCtrl::RoadSkip()
{
    return ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, ResetRoadStepSkip, m_iRoadID);
}

void JQ_AccountCtrl::ResetRoadSTEP(int iRoadID, STEP eSTEP)
{
    // Both tests are needed: the number stops a box of an earlier road, and Wait stops a second or
    // late press within the same road once its step has moved on.
    if (iRoadID == m_iRoadID && m_eSTEP == STEP::Wait) {
        ResetSTEP(eSTEP);
    }
}

void JQ_AccountCtrl::ResetRoadStepSkip(int iRoadID)
{
    if (iRoadID == m_iRoadID && m_eSTEP == STEP::Wait) {
        ResetStepSkip();
    }
}

void JQ_AccountCtrl::EnableScreenInput()
{
    if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
        vScreen->OnEnableUICamera();
    }
}

void JQ_AccountCtrl::OnAPIUpdateComplete(STEP eSTEP, engine::Shared<engine::Callback> vResponseDelegate)
{
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (eSTEP == STEP::API_ITEM_GROW) {
        // Another screen may have opened while the call ran; the result is then not shown at all.
        if (!IsScreen(vScreen, "JQ_InventoryUI")) {
            return;
        }
        if (m_bDBSync && !m_bAPIResultFail) {
            CallScreen(vScreen, "OnAPI_ITEM_GROW_COMPLETE");
        } else {
            // After a failure the screen still gets two calls, unlike the steps in the table,
            // which have no separate path for failure.
            CallScreen(vScreen, "OnGrowthCollider", {true});
            CallScreen(vScreen, "OnReturnInventoryEquip");
        }
        return;
    }
    if (eSTEP == STEP::API_SHOP_PURCHASE) {
        if (IsScreen(vScreen, "JQ_ShopUI")) {
            CallScreen(vScreen, "OnAPI_SHOP_PURCHASE_COMPLETE", {vResponseDelegate});
        }
        // Outside the screen test, so the missions move on after a purchase even if the shop has
        // been left.
        if (auto vMissionMGR = JQ_MissionMGR::a_inst()) {
            vMissionMGR->ProgressMission();
        }
        // Started and not awaited, since this method is no routine; it returns before the missions
        // update has finished.
        StartRoutine(DoAPI_MISSIONS_UPDATE(nullptr));
        return;
    }
    for (const auto& vRow : kCompleteRows) {
        if (vRow.eSTEP == eSTEP && IsScreen(vScreen, vRow.strScreen)) {
            CallScreen(vScreen, vRow.strMethod);
            return;
        }
    }
}

bool JQ_AccountCtrl::IsSyncAPI() const
{
    // True only when the account is in sync and no road holds the gate.
    return m_bDBSync && !m_bAPIProcess;
}

void JQ_AccountCtrl::PopupSyncAPI()
{
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (!vScreen) {
        return;
    }
    EnableScreenInput();
    // No road is held by this box, so its callbacks carry no road number and the box fields stay
    // untouched. UpdateRoad has already given up its call when the player answers.
    vScreen->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_error_dbsync"),
                        {"text_key_ui_continue", "text_key_ui_cancel"},
                        {{ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnSyncAPI)},
                         {ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, CancelSyncAPI)}},
                        false);
}

void JQ_AccountCtrl::CancelSyncAPI()
{
    if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
        vScreen->OnSyncAPICancel();
    }
}

void JQ_AccountCtrl::OnSyncAPI()
{
    // The gate stays with a road that may still run: the reload takes it in its turn,
    // so that it never moves that road's step.
    StartRoutine(Load(nullptr));
}

// Answers false wherever the question does not apply: no valid slot, an exempt call or no
// character. The cheap tests come first, so a character is not created for an exempt call.
bool JQ_AccountCtrl::IsFullInventory(STEP eSTEP)
{
    if (!IsValidSLOT(a_btSlotIndex())) {
        return false;
    }
    if (std::find(kFullInventoryExempt.begin(), kFullInventoryExempt.end(), eSTEP) !=
        kFullInventoryExempt.end()) {
        return false;
    }
    // The selected character, made on first use; without one nothing is held.
    auto vCHAR = GetCharacterDB(a_btSlotIndex());
    return vCHAR && vCHAR->IsFullInventory();
}

void JQ_AccountCtrl::PopupFullInventory()
{
    // Done before the screen is looked up, so the flag and the reward are cleared even when no box
    // can be shown.
    if (JQ_GameMGR::a_bConsecutivelyFlag()) {
        JQ_GameMGR::a_bConsecutivelyFlag(false);
        if (auto vAccountMGR = JQ_AccountMGR::a_inst()) {
            vAccountMGR->a_vContinuityReward(nullptr);
        }
    }
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (!vScreen) {
        return;
    }
    EnableScreenInput();
    auto vSelf = SelfAs<JQ_AccountCtrl>();
    // The first button opens the inventory; the second runs the continuity check on whatever
    // screen is current by then.
    vScreen->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_error_inven_full"),
                        {"text_key_ui_ok", "text_key_ui_cancel"},
                        {{ENGINE_CALLBACK(vSelf, JQ_AccountCtrl, OnOpenInventory)},
                         {ENGINE_CALLBACK(vSelf, JQ_AccountCtrl, OnOpenConsecutivelyResult)}},
                        false);
}

void JQ_AccountCtrl::OnOpenInventory()
{
    if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
        vScreen->OpenInventory();
    }
}

void JQ_AccountCtrl::OnOpenConsecutivelyResult()
{
    if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
        vScreen->CheckContinuityExploreRsult();
    }
}
