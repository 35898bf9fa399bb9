/*
 * Decides whether a server reply may be applied by an update handler. PassesUpdateReply and
 * PassesListReply both go through PassesReply to PassesChecks, and a failure there starts the
 * connection retry and answers false, on which the handler has to stop. The list variant first
 * measures the reply's tables against a row limit.
 */
#include "game/api/calls/JQ_APIReply.h"

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_JSONCtrl.h"

bool JQ_APIReply::PassesChecks(const engine::Shared<engine::Json>& vRESULT, bool bERROR, JQ_ReplyCheck eCheck)
{
    // Goes first because it also rules out a null reply, which the lines below dereference.
    if (!PassesTransport(vRESULT, bERROR)) {
        return false;
    }
    const bool bResult = eCheck == JQ_ReplyCheck::Result || eCheck == JQ_ReplyCheck::ResultAndRows;
    const auto& vTable = (*vRESULT)["table0"];
    // The default of -1 makes a missing or unreadable "Result" fail like a refusal.
    if (bResult && (vTable.Count() == 0 || ReadINT(vTable[0], "Result", -1) != 0)) {
        return false;
    }
    const bool bRows = eCheck == JQ_ReplyCheck::TransportAndRows || eCheck == JQ_ReplyCheck::ResultAndRows;
    return !bRows || JQ_JSONCtrl::IsAllData(*vRESULT);
}

bool JQ_APIReply::PassesUpdateReply(JQ_AccountCtrl& vAccount, const engine::Shared<engine::Json>& vRESULT,
                                    bool bERROR, const std::string& strERROR, JQ_ReplyCheck eCheck)
{
    return PassesReply(vRESULT, bERROR, eCheck, [&] {
        vAccount.RetryUPDATE(engine::Localization::Get("text_key_error_connect"),
                             JQ_AccountCtrl::STEP::API_BEGIN_UPDATE, nullptr);
    });
}

bool JQ_APIReply::FitsRows(const engine::Json& vRESULT, std::size_t iMaxRows)
{
    if (!vRESULT.IsObject()) {
        return true;
    }
    for (const auto& [strKey, vTable] : vRESULT.Members()) {
        // The limit itself is allowed: with 1000, a table of 1000 rows passes and one of 1001 is
        // refused.
        if (strKey.starts_with("table") && vTable.IsArray() && vTable.Count() > iMaxRows) {
            engine::Log::Warning("JQ_AccountCtrl", "a list of " + engine::ToText(vTable.Count()) +
                                                       " rows refused: its screen shows " +
                                                       engine::ToText(iMaxRows));
            JQ_APICtrl::NoteReplyRefused();
            return false;
        }
    }
    return true;
}

bool JQ_APIReply::PassesListReply(JQ_AccountCtrl& vAccount, const engine::Shared<engine::Json>& vRESULT,
                                  bool bERROR, const std::string& strERROR, JQ_ReplyCheck eCheck,
                                  std::size_t iMaxRows)
{
    // A null reply skips the measuring and fails in the transport check. A list that is too long
    // is passed on as a transfer error, so it ends in the same retry.
    const bool bFits = !vRESULT || FitsRows(*vRESULT, iMaxRows);
    return PassesReply(vRESULT, bERROR || !bFits, eCheck, [&] {
        vAccount.RetryUPDATE(engine::Localization::Get("text_key_error_connect"),
                             JQ_AccountCtrl::STEP::API_BEGIN_UPDATE, nullptr);
    });
}
