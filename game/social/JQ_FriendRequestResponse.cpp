/*
 * Fills one player record in two steps: a JSON row gives the id, name, game DB and dates, then a
 * later call with the same id adds experience and class.
 */
#include "game/social/JQ_FriendRequestResponse.h"

#include "engine/core/Json.h"
#include "game/foundation/JQ_JSONCtrl.h"

ENGINE_DESCRIBE(JQ_FriendRequestResponse)

void JQ_FriendRequestResponse::FromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    m_lUserID = JQ_JSONCtrl::GetLONG(vDATA, m_strFriendIDKEY, 0);
    m_strName = JQ_JSONCtrl::GetData(vDATA, m_strFriendNameKEY).value_or("");
    m_iGameDB = JQ_JSONCtrl::GetINT(vDATA, m_strGameDBKEY, 0);
    m_iLoginDate = JQ_JSONCtrl::GetINT(vDATA, m_strLoginDateKEY, 0);
    m_iHeartDate = JQ_JSONCtrl::GetINT(vDATA, m_strHeartDateKEY, 0);
    m_iRaidDate = JQ_JSONCtrl::GetINT(vDATA, m_strRaidDate, 0);
}

bool JQ_FriendRequestResponse::CanUpdateTailInfo(std::int64_t lUserNo, std::int64_t lExp,
                                                 JQ_ClassType eClassType)
{
    // The id must be set before this call: a fresh record holds 0 and turns down other ids, for
    // example 7.
    if (lUserNo != m_lUserID) {
        return false;
    }
    m_lExp = lExp;
    m_eClassType = eClassType;
    return true;
}
