// Calls that change the account itself: its deletion and the binding of a guest
// account to a sign-in provider's id.

#include <exception>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountCtrl_RoadGate.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

constexpr int kGuildMasterResult = -1;

} // namespace

engine::Routine JQ_AccountCtrl::DoAPI_DELETE_ACCOUNT()
{
    co_await StartRoutine(APIUpdate(STEP::API_DELETE_ACCOUNT, nullptr, {m_lSerialNO}));
    if (m_bDBSync && !m_bAPIResultFail) {
        if (auto vAccountMGR = JQ_AccountMGR::a_inst()) {
            vAccountMGR->SignoutFirebase();
        }
    }
}

void JQ_AccountCtrl::OnAPI_DELETE_ACCOUNT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                          std::string strERROR)
{
    // Only the transfer is checked first: "Result" -1 has a meaning of its own.
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return;
    }
    int iResult = 0;
    try {
        iResult = JQ_JSONCtrl::GetINT((*vRESULT)["table0"][0], "Result", 0);
    } catch (const std::exception& e) {
        engine::Log::Warning("JQ_AccountCtrl", std::string("account deletion reply refused: ") + e.what());
        iResult = 1;
    }
    if (iResult == 0) {
        m_eSTEP = STEP::Next;
        return;
    }
    if (iResult == kGuildMasterResult) {
        // A guild master cannot go; the player stays signed in.
        m_bAPIResultFail = true;
        m_eSTEP = STEP::Completed;
        EnableScreenInput();
        if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
            vScreen->MessageBox(JQ_MBType::OneButton,
                                engine::Localization::Get("text_key_cannot_delete_account_guild_master"),
                                {"text_key_ui_ok"}, {{}}, false);
        }
        return;
    }
    RetryUPDATE(engine::Localization::Get("text_key_error_connect"), STEP::API_BEGIN_UPDATE, nullptr);
}

engine::Routine JQ_AccountCtrl::DoAPI_CHANGE_ACCID(std::string strNewID, JQ_AccountType eNewType)
{
    // Not one of the roads, but it moves the shared step: it waits its turn so that it
    // never moves another road's.
    RoadGate vGate(SelfAs<JQ_AccountCtrl>());
    co_await TakeRoad();
    vGate.Hold(m_iRoadID);
    m_eSTEP = STEP::API_CHANGE_ACCID;
    while (m_eSTEP != STEP::Completed) {
        if (m_eSTEP != STEP::Wait) {
            m_vRoadBox = nullptr;
            m_bRoadBoxOpen = false;
        }
        if (m_eSTEP == STEP::API_CHANGE_ACCID) {
            m_bAPIResultFail = false;
            // Ids of sign-in providers may hold "&" or "#", which would change the request.
            co_await JQ_APICtrl::ExecAPI(
                JQ_API::jq_change_accid,
                ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPI_CHANGE_ACCID),
                {engine::UrlEncode(m_strAccountID), static_cast<std::int32_t>(m_eAccountType),
                 engine::UrlEncode(strNewID), static_cast<std::int32_t>(eNewType)});
            continue;
        }
        if (m_eSTEP == STEP::Wait && IsRoadBoxDismissed()) {
            m_bAPIResultFail = true;
            m_eSTEP = STEP::Completed;
            break;
        }
        co_await engine::NextFrame();
    }
    vGate.Release();
    if (m_bAPIResultFail) {
        co_return;
    }
    if (auto vAccountMGR = JQ_AccountMGR::a_inst()) {
        StartRoutine(vAccountMGR->OnChangeAccIDCompleted());
    }
}

void JQ_AccountCtrl::OnAPI_CHANGE_ACCID(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR)
{
    try {
        if (vRESULT && !bERROR && JQ_JSONCtrl::GetINT(*vRESULT, "result", -1) == 0) {
            const auto& vRow = (*vRESULT)["table0"][0];
            if (JQ_JSONCtrl::GetINT(vRow, "Result", -1) == 0) {
                const auto btType = JQ_JSONCtrl::GetBYTE(vRow, "Account Type", 0);
                auto strID = JQ_JSONCtrl::GetData(vRow, "Account ID").value_or("");
                // The server's answer, not the requested pair, is the identity now.
                m_eAccountType = JQ_AccountType{btType};
                m_strAccountID = std::move(strID);
                m_eSTEP = STEP::Completed;
                return;
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Warning("JQ_AccountCtrl", std::string("account id change reply refused: ") + e.what());
    }
    RetryLOAD(engine::Localization::Get("text_key_ui_login_error"), STEP::API_CHANGE_ACCID);
}
