/*
 * Builds a filled invitation candidate; the level comes second in the parameters but last among
 * the fields.
 */
#include "game/pvp/JQ_InviteUserData.h"

JQ_InviteUserData::JQ_InviteUserData(JQ_ClassType eClassType, int iLevel, std::int64_t lUserID,
                                     std::string strNickName, std::uint8_t btGameDB)
    : m_eClassType(eClassType), m_lUserID(lUserID), m_strNickName(std::move(strNickName)),
      m_btGameDB(btGameDB), m_iLevel(iLevel)
{
}
