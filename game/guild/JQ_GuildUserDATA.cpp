/*
 * Fills a player entry from JSON by key, with an empty name or 0 as the fallback; experience and
 * class are left as they were.
 */
#include "game/guild/JQ_GuildUserDATA.h"

#include "engine/core/Json.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/foundation/JQ_JSONCtrl.h"

ENGINE_DESCRIBE(JQ_GuildUserDATA)

void JQ_GuildUserDATA::FromJSON(const engine::Json& vDATA)
{
    m_lUserNo = JQ_JSONCtrl::GetLONG(vDATA, m_strUserNoKEY, 0);
    m_strUserName = JQ_JSONCtrl::GetData(vDATA, m_strUserNameKEY).value_or("");
    m_btGameDB = JQ_JSONCtrl::GetBYTE(vDATA, m_strGameDBKEY, 0);
    m_iLoginTime = JQ_JSONCtrl::GetINT(vDATA, m_strLoginTimeKEY, 0);
}
