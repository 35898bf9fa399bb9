/*
 * Reads guild members and their character snapshots from JSON nodes, and answers a member's
 * experience and class from the snapshot, which is attached separately from the member row.
 */
#include "game/guild/JQ_GuildMember.h"

#include "engine/core/Json.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/foundation/JQ_JSONCtrl.h"

ENGINE_DESCRIBE(JQ_GuildMember)

void JQ_GuildMember::FromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    // A node that is not empty overwrites each field read below: a key it lacks resets its field
    // to 0, or the name to an empty string, instead of keeping the earlier value.
    m_lMemberID = JQ_JSONCtrl::GetLONG(vDATA, m_strMemberIDKEY, 0);
    m_strMemberName = JQ_JSONCtrl::GetData(vDATA, m_strMemberNameKEY).value_or("");
    m_eMemeberPosition =
        static_cast<JQ_GuildMemberPositionType>(JQ_JSONCtrl::GetBYTE(vDATA, m_strMemberPositionKEY, 0));
    m_iHonor = JQ_JSONCtrl::GetINT(vDATA, m_strHonorKEY, 0);
    m_btGameDB = JQ_JSONCtrl::GetBYTE(vDATA, m_strGameDBKEY, 0);
    m_iLoginTime = JQ_JSONCtrl::GetINT(vDATA, m_strLoginTimeKEY, 0);
    m_iJoinTime = JQ_JSONCtrl::GetINT(vDATA, m_strJoinTimeKEY, 0);
}

std::int64_t JQ_GuildMember::a_lExp() const
{
    return m_vCharInfo ? m_vCharInfo->a_lExp() : 0;
}

JQ_ClassType JQ_GuildMember::a_eClassID() const
{
    return m_vCharInfo ? m_vCharInfo->a_eClassType() : JQ_ClassType::none;
}

void JQ_GuildCharInfo::FromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    m_lMemberID = JQ_JSONCtrl::GetLONG(vDATA, m_strMemberIDKEY, 0);
    m_lExp = JQ_JSONCtrl::GetLONG(vDATA, m_strExpKEY, 0);
    m_eClassType = static_cast<JQ_ClassType>(JQ_JSONCtrl::GetBYTE(vDATA, m_strClassIDKEY, 0));
}
