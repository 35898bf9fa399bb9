/*
 * Fills whisper messages and rooms from JSON nodes and pages through a room's history. A room's
 * own row must be read before its messages are added, because each message takes its nickname from
 * the room. New rows go in at the front, so the next page's starting point is read from there.
 */
#include "game/social/JQ_WhisperRoom.h"

#include "engine/core/Json.h"
#include "game/foundation/JQ_JSONCtrl.h"

void JQ_Whisper::FromJSON(const engine::Json& vData, const std::string& strNickName)
{
    if (vData.IsEmpty()) {
        return;
    }
    m_strNickName = strNickName;
    m_lUniqueID = JQ_JSONCtrl::GetLONG(vData, m_strUniqueIDKEY, 0);
    m_strMSG = JQ_JSONCtrl::GetData(vData, m_strMSGKEY).value_or("");
    m_vWriteTime = JQ_JSONCtrl::GetDateTime(vData, m_strWriteTimeKEY, false);
    m_btSender = JQ_JSONCtrl::GetBYTE(vData, m_strSenderKEY, 0);
}

void JQ_WhisperRoom::FromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    m_iGroupID = JQ_JSONCtrl::GetINT(vDATA, m_strGroupIDKEY, 0);
    m_lTargetNo = JQ_JSONCtrl::GetLONG(vDATA, m_strTargetNoKEY, 0);
    m_strFinalNickName = JQ_JSONCtrl::GetData(vDATA, m_strFinalNickNameKEY).value_or("");
    m_strFinalMSG = JQ_JSONCtrl::GetData(vDATA, m_strFinalMSGKEY).value_or("");
    m_dtFinalWriteTime = JQ_JSONCtrl::GetDateTime(vDATA, m_strFinalWriteTimeKEY, false);
    m_btFinalSender = JQ_JSONCtrl::GetBYTE(vDATA, m_strFinalSenderKEY, 0);
    m_btNew = JQ_JSONCtrl::GetBYTE(vDATA, m_strNewKEY, 0);
}

void JQ_WhisperRoom::AddWhisperList(const engine::Json& vDATA)
{
    for (const auto& vRow : vDATA.Items()) {
        auto vWhisper = Shared<JQ_Whisper>::Make();
        vWhisper->FromJSON(vRow, m_strFinalNickName);
        // Rows with serials 9, 8, 7 each go to the front and end up as 7, 8, 9.
        m_vWHISPERs.insert(m_vWHISPERs.begin(), vWhisper);
    }
}

std::int64_t JQ_WhisperRoom::GetNextUniqueID() const
{
    // With 19 messages the answer is 0. The check also keeps front() from being called on an empty
    // list.
    if (m_vWHISPERs.size() < static_cast<std::size_t>(m_iPAGE_COUNT)) {
        return 0;
    }
    return m_vWHISPERs.front()->a_lUniqueID();
}
