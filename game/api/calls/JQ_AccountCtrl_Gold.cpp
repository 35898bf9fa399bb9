// The gold gift calls: the players gold can go to, their levels, the search by
// nickname, and the sending and returning of a gift.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_API.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/social/JQ_FriendRequestResponse.h"
#include "game/social/JQ_MailType.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// Runs the gold gift calls: the list of possible receivers, the search for one by nickname, and
// the gift itself. The list comes in two passes: its reply puts the entries into slot 0 of the
// caller's callback, then one side request per database fills in levels on those same entries and
// runs the callback after each good reply. The search hands over its single hit through slot 0
// too, following redirects between databases that it records in m_vGoldSearchGameDBs. The gift's
// reply reports failure through m_bAPIResultFail, which DoAPI_SEND_GOLD reads before it runs its
// callback.
constexpr const char* kConnectErrorKEY = "text_key_error_connect";

// The typed name back from its form encoding; the encoded text when it does not decode.
std::string UnescapeUserText(const std::string& strEscaped)
{
    std::string strPercent;
    for (const char c : strEscaped) {
        // Form encoding writes a space as a plus and a real plus as %2B, so pluses must be
        // replaced before the percent decoding; afterwards the two could not be told apart. For
        // example "a+b%2Bc" becomes "a%20b%2Bc" and decodes to "a b+c".
        if (c == '+') {
            strPercent += "%20";
        } else {
            strPercent += c;
        }
    }
    return engine::UrlDecode(strPercent).value_or(strEscaped);
}

// Takes finished text, not a key, because the minimum level notice has a number filled in first.
// Without a current screen it shows nothing.
void ShowNotice(const std::string& strMSG)
{
    if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
        vScreen->MessageBox(JQ_MBType::OneButton, strMSG, {"text_key_ui_ok"}, {{}}, true);
    }
}

} // namespace

engine::Routine JQ_AccountCtrl::DoAPI_LOAD_SENDGOLD_TARGETS(engine::Shared<engine::Callback> onFinish)
{
    // The list stands empty until its players come: the wait mark says they are on the way.
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    UIObject vWaitUI = vScreen ? vScreen->BeginWaitUI(JQ_Constant::m_strWaitUI) : nullptr;
    co_await LoadStepFromAPI(STEP::API_LOAD_SENDGOLD_TARGETS, vWaitUI,
                             {a_strGameDB(), a_lSerialNO(), onFinish});
    // Uses the screen held from before the await, not the current one, so the mark is removed from
    // the screen it was put on.
    if (vScreen && vWaitUI) {
        vScreen->DestroyUI(vWaitUI);
    }
}

void JQ_AccountCtrl::OnAPI_LOAD_SENDGOLD_TARGETS(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                 std::string strERROR,
                                                 engine::Shared<engine::Callback> vResponse)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR)) {
        RetryLOAD(engine::Localization::Get(kConnectErrorKEY), STEP::API_LOAD_SENDGOLD_TARGETS);
        return;
    }
    const auto& vTable = (*vRESULT)["table0"];
    // A reply without a table ends the step with no list, and the callback is not run.
    if (!vTable.IsArray()) {
        m_eSTEP = STEP::Completed;
        return;
    }
    // Rows are gathered in a local list first. If one cannot be read, the callback's slot is still
    // untouched and a retry starts from nothing.
    std::vector<engine::Shared<JQ_FriendRequestResponse>> vTargets;
    const bool bRead = JQ_APIReply::ReadRows("gift targets", [&] {
        for (const auto& vRow : vTable.Items()) {
            auto vTarget = engine::Shared<JQ_FriendRequestResponse>::Make();
            vTarget->FromJSON(vRow);
            vTargets.push_back(std::move(vTarget));
        }
    });
    if (!bRead) {
        RetryLOAD(engine::Localization::Get(kConnectErrorKEY), STEP::API_LOAD_SENDGOLD_TARGETS);
        return;
    }
    std::vector<int> vGAMEDBs;
    auto vList = engine::Shared<engine::Value::List>::Make();
    for (const auto& vTarget : vTargets) {
        // Keeps each database once, in the order first met, so that it is asked once however many
        // targets live there. Targets on 2, 1 and 2 give the list 2, 1 and two requests.
        if (std::find(vGAMEDBs.begin(), vGAMEDBs.end(), vTarget->a_iGameDB()) == vGAMEDBs.end()) {
            vGAMEDBs.push_back(vTarget->a_iGameDB());
        }
        // The list refers to the targets themselves, which lets the level replies fill them in
        // later through slot 0.
        vList->push_back(vTarget);
    }
    // The step ends before the levels are asked for; those go as side requests and do not hold it.
    m_eSTEP = STEP::Completed;
    if (vResponse) {
        // The slot has to be filled before vResponse is moved into the routine below, which finds
        // the targets there and decides when the callback first runs.
        vResponse->SetSlot(0, engine::Value(vList));
    }
    // Each database's levels redraw the list once they are in.
    StartRoutine(UpdateSendGoldTargetInfo(std::move(vGAMEDBs), std::move(vResponse)));
}

engine::Routine JQ_AccountCtrl::UpdateSendGoldTargetInfo(std::vector<int> vGAMEDBs,
                                                         engine::Shared<engine::Callback> vResponse)
{
    // No target asks no database: the list is drawn at once, empty, and says so.
    if (vGAMEDBs.empty()) {
        ExecDelegate(vResponse);
        co_return;
    }
    auto vSelf = SelfAs<JQ_AccountCtrl>();
    // The databases are asked one after another, each request awaited before the next is sent.
    for (const int iGameDB : vGAMEDBs) {
        // The lambda may capture by reference because the request is awaited here, which keeps
        // this routine's variables alive until it is done. If it were started and left to run, the
        // captures would have to be copies.
        co_await ExecSideRequest(JQ_API::jq_load_sendgold_target_info,
                                 {engine::ToText(iGameDB), a_lSerialNO(), 0}, [&](int iRequestID) {
                                     return ENGINE_CALLBACK(vSelf, JQ_AccountCtrl,
                                                            OnAPI_LOAD_SENDGOLD_TARGET_INFO, engine::Value(),
                                                            engine::Value(), engine::Value(), vResponse,
                                                            iRequestID);
                                 });
    }
}

void JQ_AccountCtrl::OnAPI_LOAD_SENDGOLD_TARGET_INFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                     std::string strERROR,
                                                     engine::Shared<engine::Callback> vResponse,
                                                     int iRequestID)
{
    // A reply whose request is no longer listed is dropped, so a late or doubled one does not
    // touch the list.
    if (m_dicSideRequests.find(iRequestID) == m_dicSideRequests.end()) {
        return;
    }
    // Holds one level row until the whole reply has been read, so that a bad row in the middle
    // leaves every target as it was.
    struct InfoRow {
        std::int64_t lFriendNo = 0;
        std::int64_t lExp = 0;
        JQ_ClassType eClass = JQ_ClassType::none;
    };
    std::vector<InfoRow> vRows;
    const bool bGood =
        JQ_APIReply::PassesTransport(vRESULT, bERROR) && JQ_APIReply::ReadRows("gift levels", [&] {
            for (const auto& vRow : (*vRESULT)["table0"].Items()) {
                vRows.push_back({JQ_JSONCtrl::GetLONG(vRow, "Friend No", 0),
                                 JQ_JSONCtrl::GetLONG(vRow, "Exp", 0),
                                 JQ_ClassType{JQ_JSONCtrl::GetBYTE(vRow, "Class ID", 0)}});
            }
        });
    // A failed reply holds only this request in its box; the list keeps what it showed.
    EndSideRequest(iRequestID, bGood);
    // The request has been closed above in either case; a bad reply or a missing callback leaves
    // nothing to redraw.
    if (!bGood || !vResponse) {
        return;
    }
    if (auto vList = vResponse->Slot(0).AsList()) {
        for (const auto& vRow : vRows) {
            for (const auto& vEntry : *vList) {
                auto vTarget = vEntry.AsRecord().As<JQ_FriendRequestResponse>();
                // This call is the only place where the level and class reach an entry. The first
                // entry that answers true ends the search for this row, and a row that no entry
                // accepts is passed over.
                if (vTarget && vTarget->CanUpdateTailInfo(vRow.lFriendNo, vRow.lExp, vRow.eClass)) {
                    break;
                }
            }
        }
    }
    // Runs once for each database answered well, even if no entry changed. With two databases the
    // caller's callback therefore runs twice and must bear being repeated.
    ExecDelegate(vResponse);
}

engine::Routine JQ_AccountCtrl::DoAPI_LOAD_SENDGOLD_TARGET_SEARCH(std::string strGameDB,
                                                                  std::string strSearchUserName,
                                                                  engine::Shared<engine::Callback> onFinish)
{
    // Forgets the databases of the previous search, so that they do not count as asked in this
    // one.
    m_vGoldSearchGameDBs.clear();
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    UIObject vWaitUI = vScreen ? vScreen->BeginWaitUI(JQ_Constant::m_strWaitUI) : nullptr;
    co_await LoadStepFromAPI(STEP::API_LOAD_SENDGOLD_TARGET_SEARCH, vWaitUI,
                             {std::move(strGameDB), EscapeUserText(strSearchUserName), onFinish});
    if (vScreen && vWaitUI) {
        vScreen->DestroyUI(vWaitUI);
    }
}

void JQ_AccountCtrl::OnAPI_LOAD_SENDGOLD_TARGET_SEARCH(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                       std::string strERROR, int iRequestGameDB,
                                                       std::string strUserName,
                                                       engine::Shared<engine::Callback> vResponse)
{
    // The road's own reply starts the search's list of asked databases afresh; a
    // redirected one comes while the road waits for it.
    if (m_vGoldSearchGameDBs.empty() || m_vGoldSearchGameDBs.front() == iRequestGameDB) {
        // Take a search asked on 1: the list becomes {1}. If the row names 3, the list grows to
        // {1, 3} and 3 is asked; its reply has 3 as iRequestGameDB, which is not the front, so the
        // list is kept. Should 3 point back to 1, the player counts as not found. Should it name
        // 4, the search goes on there. As no listed database is asked twice, the redirects come to
        // an end.
        m_vGoldSearchGameDBs = {iRequestGameDB};
    }
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR)) {
        RetryLOAD_UI(engine::Localization::Get(kConnectErrorKEY), STEP::API_LOAD_SENDGOLD_TARGET_SEARCH);
        return;
    }
    const auto& vRow = (*vRESULT)["table0"][0];
    // Without a table the step ends quietly, with neither a notice nor a callback run.
    if (!(*vRESULT)["table0"].IsArray()) {
        m_eSTEP = STEP::Completed;
        return;
    }
    std::int64_t lAccountNo = 0;
    int iGameDB = 0;
    std::int64_t lExp = 0;
    JQ_ClassType eClass = JQ_ClassType::none;
    int iLoginDate = 0;
    const bool bRead = JQ_APIReply::ReadRows("gift search", [&] {
        lAccountNo = JQ_JSONCtrl::GetLONG(vRow, "Account No", 0);
        iGameDB = JQ_JSONCtrl::GetINT(vRow, m_strGameDBKEY, 0);
        lExp = JQ_JSONCtrl::GetLONG(vRow, "EXP", 0);
        eClass = JQ_ClassType{JQ_JSONCtrl::GetBYTE(vRow, "Class ID", 0)};
        iLoginDate = JQ_JSONCtrl::GetINT(vRow, "Login Date", 0);
    });
    if (!bRead) {
        RetryLOAD_UI(engine::Localization::Get(kConnectErrorKEY), STEP::API_LOAD_SENDGOLD_TARGET_SEARCH);
        return;
    }
    // A database asked already is not asked again: the player counts as not found.
    const bool bAskedThere = std::find(m_vGoldSearchGameDBs.begin(), m_vGoldSearchGameDBs.end(), iGameDB) !=
                             m_vGoldSearchGameDBs.end();
    // The second test needs both halves: the database just asked is itself in the list, so an
    // ordinary hit there must not be rejected for being listed.
    if (lAccountNo <= 0 || (iGameDB != iRequestGameDB && bAskedThere)) {
        ShowNotice(engine::Localization::Get("text_key_not_found_friend"));
        m_eSTEP = STEP::Completed;
        return;
    }
    if (iGameDB != iRequestGameDB) {
        // Asked there beside the road, which waits for that reply to end it; a failure
        // box of the reply then acts on the held road.
        m_vGoldSearchGameDBs.push_back(iGameDB);
        // Set before the request is started, so that it cannot overwrite the Completed that the
        // reply sets.
        m_eSTEP = STEP::Wait;
        auto vHandler = ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl,
                                        OnAPI_LOAD_SENDGOLD_TARGET_SEARCH, engine::Value(), engine::Value(),
                                        engine::Value(), iGameDB, strUserName, vResponse);
        // strUserName is still in its encoded form from the first request and goes out as it is;
        // encoding it again would encode its percent signs too.
        StartRoutine(JQ_APICtrl::ExecAPI(JQ_API::jq_load_sendgold_target_search, vHandler,
                                         {engine::ToText(iGameDB), strUserName}));
        return;
    }
    auto vTarget = engine::Shared<JQ_FriendRequestResponse>::Make();
    vTarget->a_lUserID(lAccountNo);
    // The asked database and the one in the row are equal at this point, as every mismatch has
    // returned above.
    vTarget->a_iGameDB(iRequestGameDB);
    // The name shown is the one the player typed, decoded again, not one read from the reply.
    vTarget->a_strUserName(UnescapeUserText(strUserName));
    vTarget->a_lExp(lExp);
    vTarget->a_eClassType(eClass);
    vTarget->a_iLoginDate(iLoginDate);
    // Ended before the callback runs, so a call started from inside the callback does not have its
    // step overwritten here.
    m_eSTEP = STEP::Completed;
    if (vResponse) {
        auto vList = engine::Shared<engine::Value::List>::Make();
        vList->push_back(vTarget);
        vResponse->SetSlot(0, engine::Value(vList));
        ExecDelegate(vResponse);
    }
}

engine::Routine JQ_AccountCtrl::DoAPI_SEND_GOLD(JQ_MailType eMailType, std::string strMailType,
                                                std::int64_t lTargetNo, std::string strTitle,
                                                std::string strMSG, int iResourceID, int iShopID, int iCount,
                                                std::int64_t lMailNo,
                                                engine::Shared<engine::Callback> onFinish)
{
    co_await APIUpdate(STEP::API_SEND_GOLD, nullptr,
                       {a_strGameDB(), a_lSerialNO(), static_cast<std::uint8_t>(eMailType),
                        EscapeUserText(strMailType), lTargetNo, EscapeUserText(strTitle),
                        EscapeUserText(strMSG), iResourceID, iShopID, iCount, lMailNo});
    // The flag is read after the await, when the reply handler has had its say. A refused gift
    // therefore does not run onFinish.
    if (!m_bAPIResultFail) {
        ExecDelegate(onFinish);
    }
}

void JQ_AccountCtrl::OnAPI_SEND_GOLD(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return;
    }
    const auto& vTable = (*vRESULT)["table0"];
    if (!vTable.IsArray()) {
        m_bAPIResultFail = true;
        m_eSTEP = STEP::Completed;
        return;
    }
    switch (JQ_APIReply::ReadINT(vTable[0], "Result", 0)) {
    case 0: {
        // The resource rows are applied inside the guarded read, so a row that cannot be read
        // leads to the connection box instead of ending the step as a success.
        const bool bRead = JQ_APIReply::ReadRows(
            "gift", [&] { OnAPI_RESOURCE_UPDATE((*vRESULT)["table1"], bERROR, strERROR, false); });
        if (!bRead) {
            RetryUPDATE(engine::Localization::Get(kConnectErrorKEY), STEP::API_BEGIN_UPDATE, nullptr);
            // Leaves without setting Completed, since the retry now holds the step.
            return;
        }
        break;
    }
    case -10:
        // The localised text has a place for the minimum level, which is filled in before the
        // notice is shown.
        ShowNotice(engine::Format(engine::Localization::Get("text_key_ui_send_gold_minimum_level"),
                                  JQ_FormulaData::GetSendGoldMinimumLevel()));
        m_bAPIResultFail = true;
        break;
    default:
        m_bAPIResultFail = true;
        break;
    }
    // Reached by accepted and refused gifts alike; the flag alone tells them apart.
    m_eSTEP = STEP::Completed;
}
