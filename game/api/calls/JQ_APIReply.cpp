#include "game/api/calls/JQ_APIReply.h"

#include "engine/core/Json.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_JSONCtrl.h"

bool JQ_APIReply::PassesUpdateReply(JQ_AccountCtrl& vAccount, const engine::Shared<engine::Json>& vRESULT,
                                    bool bERROR, const std::string& strERROR, JQ_ReplyCheck eCheck)
{
    if (!vAccount.OnAPI_UPATE_WWWRESULT_CHECK(vRESULT, bERROR, strERROR)) {
        return false;
    }
    const bool bResult = eCheck == JQ_ReplyCheck::Result || eCheck == JQ_ReplyCheck::ResultAndRows;
    if (bResult && !vAccount.OnAPI_UPATE_RESULT_CHECK(vRESULT, bERROR, strERROR)) {
        return false;
    }
    const bool bRows = eCheck == JQ_ReplyCheck::TransportAndRows || eCheck == JQ_ReplyCheck::ResultAndRows;
    if (bRows && !JQ_JSONCtrl::IsAllData(*vRESULT)) {
        vAccount.RetryUPDATE(engine::Localization::Get("text_key_error_connect"),
                             JQ_AccountCtrl::STEP::API_BEGIN_UPDATE, nullptr);
        return false;
    }
    return true;
}
