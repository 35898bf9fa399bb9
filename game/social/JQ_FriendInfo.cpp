/*
 * Fills one friend record in two steps: the JSON row gives account number, name and times, and a
 * later match on that account number adds experience and class.
 */
#include "game/social/JQ_FriendInfo.h"

#include "engine/core/Json.h"
#include "game/foundation/JQ_JSONCtrl.h"

ENGINE_DESCRIBE(JQ_FriendInfo)

void JQ_FriendInfo::FromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    // A key the row lacks resets its field to 0 or an empty name, so a second read keeps no old
    // value here.
    m_lFriendAccNo = JQ_JSONCtrl::GetLONG(vDATA, m_strFriendAccNoKEY, 0);
    m_strFriendName = JQ_JSONCtrl::GetData(vDATA, m_strFriendNameKEY).value_or("");
    m_iGameDB = JQ_JSONCtrl::GetINT(vDATA, m_strFriendGameDBKEY, 0);
    m_iLastLoginTime = JQ_JSONCtrl::GetINT(vDATA, m_strFriendLastLoginTimeKEY, 0);
    m_iHeartSendTime = JQ_JSONCtrl::GetINT(vDATA, m_strFriendSendTimeKEY, 0);
}

bool JQ_FriendInfo::TryTailDATA(std::int64_t lAccNo, std::int64_t lExp, JQ_ClassType eClassType)
{
    // The account number must be set first: until then it is 0.
    if (lAccNo != m_lFriendAccNo) {
        return false;
    }
    m_eClassType = eClassType;
    m_lExp = lExp;
    return true;
}

void JQ_FriendInfo::Init(std::int64_t lFriendAccNo, std::int64_t lExp, std::string strFriendName, int iGameDB,
                         JQ_ClassType eClassType, int iLastLoginTime, int iHeartSendTime)
{
    m_lFriendAccNo = lFriendAccNo;
    m_lExp = lExp;
    m_strFriendName = std::move(strFriendName);
    m_iGameDB = iGameDB;
    m_eClassType = eClassType;
    m_iLastLoginTime = iLastLoginTime;
    m_iHeartSendTime = iHeartSendTime;
}
