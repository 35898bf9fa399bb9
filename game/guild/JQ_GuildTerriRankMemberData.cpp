/*
 * Fills one ranking row from JSON and answers experience and class from a snapshot attached later.
 * FromJSON does not touch that snapshot, so reading a row again keeps the one it had.
 */
#include "game/guild/JQ_GuildTerriRankMemberData.h"

#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_GuildMember.h"

ENGINE_DESCRIBE(JQ_GuildTerriRankMemberData)

void JQ_GuildTerriRankMemberData::FromJSON(const engine::Json& vDATA)
{
    m_iRank = JQ_JSONCtrl::GetINT(vDATA, m_strRankKEY, 0);
    m_lAccNo = JQ_JSONCtrl::GetLONG(vDATA, m_strAccNokKEY, 0);
    m_strNickName = JQ_JSONCtrl::Get(vDATA, m_strNickNameKEY).value_or(std::string());
    m_btGameDB = JQ_JSONCtrl::GetBYTE(vDATA, m_strGameDBKEY, 0);
    m_iTerriPoint = JQ_JSONCtrl::GetINT(vDATA, m_strTerriPointKEY, 0);
    m_iLoginTime = JQ_JSONCtrl::GetINT(vDATA, m_strLoginTimeKEY, 0);
    m_iHonor = JQ_JSONCtrl::GetINT(vDATA, m_strHonorKEY, 0);
    // The byte is cast without a range check, so the position can hold a value the enum does not
    // name; a switch over it needs a default.
    m_ePosition = static_cast<JQ_GuildMemberPositionType>(JQ_JSONCtrl::GetBYTE(vDATA, m_strPositionKEY, 0));
    m_iTerritoryCount = JQ_JSONCtrl::GetINT(vDATA, m_strTerritoryCountKEY, 0);
    m_iPlunderCount = JQ_JSONCtrl::GetINT(vDATA, m_strPlunderCountKEY, 0);
}

std::int64_t JQ_GuildTerriRankMemberData::a_lExp() const
{
    return m_vCharInfo ? m_vCharInfo->a_lExp() : 0;
}

JQ_ClassType JQ_GuildTerriRankMemberData::a_eClassType() const
{
    // Without a snapshot the class is none, which callers must expect until a_vCharInfo has been
    // called.
    return m_vCharInfo ? m_vCharInfo->a_eClassType() : JQ_ClassType::none;
}

void JQ_GuildTerriRankMemberData::a_vCharInfo(Shared<JQ_GuildCharInfo> vValue)
{
    m_vCharInfo = std::move(vValue);
}
