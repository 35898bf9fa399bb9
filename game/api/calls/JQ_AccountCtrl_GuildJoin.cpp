// Finding and founding a guild: recommendations, search, the player's pending
// requests, join requests and invitations with their answers, and guild creation.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/scene/ClassInfo.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildInnerFrameKind.h"
#include "game/guild/JQ_GuildListDATA.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildSearchInnerFrame.h"
#include "game/guild/JQ_GuildType.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/guild/JQ_GuildViewInnerFrameBase.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// The wait after leaving a guild before another can be joined or founded.
constexpr int kRejoinWaitSECONDS = 86'400;

// Every row of a table as guild list rows of that kind.
void ReadGuildRows(const engine::Json& vTable, JQ_GuildListItemType eType,
                   std::vector<Shared<JQ_GuildListDATA>>& vRows)
{
    // Rows are appended and nothing is cleared first, so several tables can be read into one
    // vector and keep the order of the calls.
    for (const auto& vRow : vTable.Items()) {
        auto vGuild = Shared<JQ_GuildListDATA>::Make();
        vGuild->FromJSON(vRow);
        // The kind is set after the row is read, so the caller's kind stands whatever the row
        // holds.
        vGuild->a_eGuildListItemType(eType);
        vRows.push_back(std::move(vGuild));
    }
}

// Wraps the rows for a callback slot. An empty vector gives an empty list, not a missing value, so
// OnAPI_GUILD_LOAD_INVITE can hand over "no requests" as a real answer.
engine::Value GuildList(const std::vector<Shared<JQ_GuildListDATA>>& vRows)
{
    auto vList = Shared<engine::Value::List>::Make();
    for (const auto& vRow : vRows) {
        vList->push_back(engine::Value(vRow));
    }
    return vList;
}

// Tests false when the screen on show is not a guild screen. A reply can arrive after the player
// has moved on, so callers check the result before they use it.
Ref<JQ_GuildUI> CurrentGuildUI()
{
    return JQ_UIBase::a_vCurrentUI().As<JQ_GuildUI>();
}

// The box of a refused join action, by the result code; none for success.
const char* SaveInviteErrorKEY(int iResult)
{
    // Result -107 has no case here because OnAPI_GUILD_SAVE_INVITE handles it before asking for a
    // key; without that order it would get the default box. Any other nonzero code without a case
    // counts as a refusal, positive ones included.
    switch (iResult) {
    case 0:
        return nullptr;
    case -1104:
        return "text_key_ui_guild_error_1104";
    case -1103:
        return "text_key_ui_guild_error_1103";
    case -1102:
        return "text_key_ui_guild_error_1102";
    case -110:
        return "text_key_ui_guild_error_110";
    case -106:
        return "text_key_ui_guild_error_106";
    case -105:
        return "text_key_ui_guild_error_105";
    case -103:
        return "text_key_ui_guild_error_103";
    default:
        return "text_key_ui_guild_error_default";
    }
}

} // namespace

// Enters the guild reply handlers in the class information, including ones defined outside this
// file, such as OnAPI_GUILD_LOAD_MEMBER. A handler's name here must match its declaration in
// JQ_AccountCtrl.
void JQ_AccountCtrl::DescribeGuild(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    METHOD(OnAPI_GUILD_RECOMMEND);
    METHOD(OnAPI_GUILD_SEARCH);
    METHOD(OnAPI_GUILD_LOAD_INVITE);
    METHOD(OnAPI_GUILD_SAVE_INVITE);
    METHOD(OnAPI_GUILD_CREATE);
    METHOD(OnAPI_GUILD_LOAD_MEMBER);
    METHOD(OnAPI_GUILD_LOAD_SKILL);
    METHOD(OnAPI_GUILD_SAVE_MEMBER);
    METHOD(OnAPI_GUILD_LOAD_ASK);
    METHOD(OnAPI_GUILD_LOAD_REQUESTUSERINFO);
    METHOD(OnAPI_GUILD_LOAD_INVITE_FRIEND);
    METHOD(OnAPI_GUILD_LOAD_INVITE_FRIENDINFO);
    METHOD(OnAPI_GUILD_LOAD_USERINFO);
    METHOD(OnAPI_GUILD_SAVE_INFORMATION);
    METHOD(OnAPI_SAVE_GUILD_NOTICE);
    METHOD(OnAPI_LOAD_GUILD_NOTICE);
    METHOD(OnAPI_GUILD_TERRITORY_JOIN);
    METHOD(OnAPI_GUILD_TERRITORY_RESULT);
    METHOD(OnAPI_GUILD_PLUNDER_START);
    METHOD(OnAPI_GUILD_PLUNDER_RESULT);
    METHOD(OnAPI_GUILD_LOAD_PLUNDERRESULT);
    METHOD(OnAPI_DAILY_PLUNDER_RANK);
    METHOD(OnAPI_PLUNDER_DAILY_RANK);
    METHOD(OnAPI_PLUNDER_DAILY_TEAM_INFO);
    METHOD(OnAPI_PLUNDER_BATTLE_INFO);
    METHOD(OnAPI_PLUNDERPOINT_EXCHANGE);
}

// Shows how long the player must still wait after leaving a guild. Unlike OnGuildErrorMessage it
// leaves m_eSTEP alone, so each caller sets STEP::Completed itself, also for the case where no
// screen is open and no box appears.
void JQ_AccountCtrl::OnGuildWaitTimeMessage()
{
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (!vScreen) {
        return;
    }
    // The value counts the seconds already passed since leaving, not those remaining. Without a
    // personal record it is taken as 0, which shows the full wait of 24 hours and 0 minutes.
    const int iLeft = m_vGuildPersonalInfo ? m_vGuildPersonalInfo->a_iDeletedSecond() : 0;
    // The clamp keeps a wait that has already run out from showing negative time: 90,000 seconds
    // passed would otherwise give -3,600.
    const int iRest = std::max(0, kRejoinWaitSECONDS - iLeft);
    // The text takes whole hours, then whole minutes. With 3,000 seconds passed, 83,400 remain:
    // 83,400 / 3600 is 23, and the remainder 600 / 60 is 10. Seconds are dropped, so a rest under
    // one minute shows as 0 and 0.
    const std::string strMSG = engine::Format(engine::Localization::Get("text_key_ui_guild_error_107"),
                                              iRest / 3600, iRest % 3600 / 60);
    EnableScreenInput();
    vScreen->MessageBox(JQ_MBType::OneButton, strMSG, {"text_key_ui_ok"}, {{}}, true);
}

// The callback goes last in the argument list and comes back as the last parameter of
// OnAPI_GUILD_RECOMMEND, which fills its slot 0 with the guild rows.
engine::Routine JQ_AccountCtrl::DoAPI_GUILD_RECOMMEND(engine::Shared<engine::Callback> vResultDelegate)
{
    co_await APIUpdate(STEP::API_GUILD_RECOMMEND, nullptr,
                       {a_strGameDB(), a_lSerialNO(), std::move(vResultDelegate)});
}

// The name is taken by value so that the coroutine owns it for as long as it runs. It is sent
// escaped, and OnAPI_GUILD_SEARCH gets it back in that form along with the callback.
engine::Routine JQ_AccountCtrl::DoAPI_GUILD_SEARCH(std::string strGuildName,
                                                   engine::Shared<engine::Callback> vResultDelegate)
{
    co_await APIUpdate(STEP::API_GUILD_SEARCH, nullptr,
                       {a_strGameDB(), EscapeUserText(strGuildName), std::move(vResultDelegate)});
}

engine::Routine JQ_AccountCtrl::DoAPI_GUILD_LOAD_INVITE(engine::Shared<engine::Callback> vResultDelegate)
{
    co_await APIUpdate(STEP::API_GUILD_LOAD_INVITE, nullptr,
                       {a_strGameDB(), a_lSerialNO(), std::move(vResultDelegate)});
}

// The account is passed explicitly here, so the action can concern someone other than the player;
// the shorter overload fills in the player's own serial number.
engine::Routine JQ_AccountCtrl::DoAPI_GUILD_SAVE_INVITE(std::uint8_t btAction, std::int64_t lAccNo,
                                                        int iGuildNo,
                                                        engine::Shared<engine::Callback> vResultDelegate)
{
    co_await APIUpdate(STEP::API_GUILD_SAVE_INVITE, nullptr,
                       {a_strGameDB(), btAction, lAccNo, iGuildNo, std::move(vResultDelegate)});
}

engine::Routine JQ_AccountCtrl::DoAPI_GUILD_SAVE_INVITE(std::uint8_t btAction, int iGuildNo,
                                                        engine::Shared<engine::Callback> vResultDelegate)
{
    co_await DoAPI_GUILD_SAVE_INVITE(btAction, a_lSerialNO(), iGuildNo, std::move(vResultDelegate));
}

// No callback is passed: OnAPI_GUILD_CREATE decides by itself what the guild screen does next. A
// shortage of gold comes back as result -2.
engine::Routine JQ_AccountCtrl::DoAPI_CREATE_GUILD(int iGold, std::string strGuildName,
                                                   JQ_GuildType eGuildType, int iSymbol, int iCountry,
                                                   std::uint8_t btRecruitType, std::uint8_t btRecruitLevel)
{
    // The description is written later in the settings; a new guild starts without one.
    co_await APIUpdate(STEP::API_GUILD_CREATE, nullptr,
                       {a_strGameDB(), a_lSerialNO(), iGold, EscapeUserText(strGuildName),
                        static_cast<int>(eGuildType), iSymbol, iCountry, btRecruitType, btRecruitLevel,
                        std::string()});
}

void JQ_AccountCtrl::OnAPI_GUILD_RECOMMEND(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                           std::string strERROR,
                                           engine::Shared<engine::Callback> vResultDelegate)
{
    // A false result ends the handler at once, with neither m_eSTEP nor the callback touched here.
    // The other handlers in this file begin the same way.
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    // The rows are of use only to a guild screen. If the player has left it, the step is still
    // completed, but the callback is dropped.
    if (!CurrentGuildUI()) {
        m_eSTEP = STEP::Completed;
        return;
    }
    std::vector<Shared<JQ_GuildListDATA>> vRows;
    // The order of the reads is the order in the list: invitations come first, then the two tables
    // of ordinary guilds.
    ReadGuildRows((*vRESULT)["table0"], JQ_GuildListItemType::Invite, vRows);
    ReadGuildRows((*vRESULT)["table1"], JQ_GuildListItemType::Basic, vRows);
    ReadGuildRows((*vRESULT)["table2"], JQ_GuildListItemType::Basic, vRows);
    m_eSTEP = STEP::Completed;
    // With no rows the callback does not run at all, so a caller must not wait for it to learn
    // that nothing was found.
    if (vRows.empty() || !vResultDelegate) {
        return;
    }
    vResultDelegate->SetSlot(0, GuildList(vRows));
    ExecDelegate(vResultDelegate);
}

void JQ_AccountCtrl::OnAPI_GUILD_SEARCH(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR, std::string strGuildName,
                                        engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    const auto& vTable = (*vRESULT)["table0"];
    // Something other than an array is not the same as an empty result: it ends the step without
    // the "not found" box and without the fallback to recommendations.
    if (!vTable.IsArray()) {
        m_eSTEP = STEP::Completed;
        return;
    }
    if (vTable.Count() == 0) {
        // The name comes back as it was sent; the box shows it as the player typed it.
        const std::string strTyped = engine::UrlDecode(strGuildName).value_or(strGuildName);
        if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
            EnableScreenInput();
            vScreen->MessageBox(
                JQ_MBType::OneButton,
                engine::Format(engine::Localization::Get("text_key_ui_guild_search_error"), strTyped),
                {"text_key_ui_ok"}, {{}}, true);
        }
        // The step is completed before the fallback starts, because DoAPI_GUILD_RECOMMEND begins a
        // new update with a step of its own.
        m_eSTEP = STEP::Completed;
        // The search frame falls back to the recommendations.
        auto vGuildUI = CurrentGuildUI();
        // Each link of this chain may be absent, and an absent one makes the next null as well. A
        // non-null vFrame therefore proves that vView is set, which the condition below relies on.
        auto vView = vGuildUI ? vGuildUI->a_vCurrView() : nullptr;
        auto vFrame = vView ? vView->a_vCurrInnerFrame().As<JQ_GuildSearchInnerFrame>() : nullptr;
        // Recommendations are loaded only while the search frame is still the one on show. The
        // callback given to the search is not run on this path; the new request carries one bound
        // to the frame.
        if (vFrame && vView->a_eInnerFrame() == JQ_GuildInnerFrameKind::Search) {
            StartRoutine(DoAPI_GUILD_RECOMMEND(
                ENGINE_CALLBACK(vFrame, JQ_GuildSearchInnerFrame, OnRecommendResponse, engine::Value())));
        }
        return;
    }
    std::vector<Shared<JQ_GuildListDATA>> vRows;
    ReadGuildRows(vTable, JQ_GuildListItemType::Basic, vRows);
    m_eSTEP = STEP::Completed;
    if (!vResultDelegate) {
        return;
    }
    // Only the first match is handed over, as a single record and not as a list. The empty table
    // was dealt with above and each row adds one entry, so front() has an element to return.
    vResultDelegate->SetSlot(0, vRows.front());
    ExecDelegate(vResultDelegate);
}

void JQ_AccountCtrl::OnAPI_GUILD_LOAD_INVITE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                             std::string strERROR,
                                             engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    m_eSTEP = STEP::Completed;
    const auto& vTable = (*vRESULT)["table0"];
    // These cases end quietly, with the step already completed above. An empty array is not among
    // them: it goes on and reaches the callback as an empty list, so the screen can show that no
    // requests remain.
    if (!vTable.IsArray() || !CurrentGuildUI() || !vResultDelegate) {
        return;
    }
    std::vector<Shared<JQ_GuildListDATA>> vRows;
    ReadGuildRows(vTable, JQ_GuildListItemType::RequestCancel, vRows);
    vResultDelegate->SetSlot(0, GuildList(vRows));
    ExecDelegate(vResultDelegate);
}

void JQ_AccountCtrl::OnAPI_GUILD_SAVE_INVITE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                             std::string strERROR,
                                             engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    const auto& vResult = (*vRESULT)["table0"];
    // Without a result row there is no telling whether the action was accepted, so the callback is
    // not run.
    if (!JQ_JSONCtrl::HasRows(vResult)) {
        m_eSTEP = STEP::Completed;
        return;
    }
    const int iResult = JQ_JSONCtrl::GetINT(vResult[0], "Result", 0);
    if (iResult == -107) {
        // Still waiting after leaving a guild: nothing was sent on, so the screen must
        // not act as if it was.
        OnGuildWaitTimeMessage();
        m_eSTEP = STEP::Completed;
        return;
    }
    // OnGuildErrorMessage completes the step itself, so this branch only has to return. The
    // callback is skipped, as for each refusal.
    if (const char* strKEY = SaveInviteErrorKEY(iResult)) {
        OnGuildErrorMessage(strKEY);
        return;
    }
    const auto& vStatus = (*vRESULT)["table1"];
    // Success is reported to the caller only with a status row. Without one the step is completed
    // and the callback stays unused.
    if (JQ_JSONCtrl::HasRows(vStatus) && vResultDelegate) {
        const int iStatus = JQ_JSONCtrl::GetINT(vStatus[0], "Status", 0);
        // The status goes into the last slot, leaving the earlier ones to the values the caller
        // bound: with three slots it is written to slot 2. A callback without slots still runs,
        // just without the status, and the check avoids an index of -1.
        if (const int iSlots = vResultDelegate->SlotCount(); iSlots > 0) {
            vResultDelegate->SetSlot(iSlots - 1, iStatus);
        }
        m_eSTEP = STEP::Completed;
        ExecDelegate(vResultDelegate);
        return;
    }
    m_eSTEP = STEP::Completed;
}

void JQ_AccountCtrl::OnAPI_GUILD_CREATE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    const auto& vResult = (*vRESULT)["table0"];
    auto vGuildUI = CurrentGuildUI();
    // Both a result row and an open guild screen are needed, since the success path below binds
    // its callback to that screen.
    if (!JQ_JSONCtrl::HasRows(vResult) || !vGuildUI) {
        m_eSTEP = STEP::Completed;
        return;
    }
    switch (JQ_JSONCtrl::GetINT(vResult[0], "Result", 0)) {
    case 0:
        break;
    // Two codes share this answer, and the personal record picks the box. A nonzero count of
    // seconds since leaving a guild shows the remaining wait; zero, or no record, shows the
    // general refusal.
    case -1103:
    case -3:
        // Nothing was founded: the player stays on the creation frame.
        if (m_vGuildPersonalInfo && m_vGuildPersonalInfo->a_iDeletedSecond() != 0) {
            OnGuildWaitTimeMessage();
            // Needed because OnGuildWaitTimeMessage does not complete the step, while
            // OnGuildErrorMessage in the other branch does.
            m_eSTEP = STEP::Completed;
        } else {
            OnGuildErrorMessage("text_key_ui_guild_error_1103");
        }
        return;
    case -104:
        OnGuildErrorMessage("text_key_ui_guild_error_104");
        return;
    case -103:
        OnGuildErrorMessage("text_key_ui_guild_error_103-3");
        return;
    case -102:
        OnGuildErrorMessage("text_key_ui_guild_error_102");
        return;
    case -2:
        HoldRoad(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_gold_shortage"),
                 {"text_key_ui_ok", "text_key_ui_cancel"}, {{RoadSkip()}, {RoadSkip()}});
        return;
    default:
        OnGuildErrorMessage("text_key_ui_guild_error_default");
        return;
    }
    // Reached only with result 0, as each refusal above returns. The resources in table1 are taken
    // over before the guild itself is loaded again.
    OnAPI_RESOURCE_UPDATE((*vRESULT)["table1"], bERROR, strERROR, false);
    StartRoutine(DoAPI_GUILD_LOAD(
        ENGINE_CALLBACK(vGuildUI, JQ_GuildUI, InitView, JQ_GuildInnerFrameKind::Management)));
    m_eSTEP = STEP::Completed;
}
