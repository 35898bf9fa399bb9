/*
 * Builds a companion by moving the lists and strings into place, while the items in the lists stay
 * shared with their other holders. Relation, position, rotation, range and account number are no
 * parameters and keep their header defaults until set.
 */
#include "game/pvp/JQ_RaidAlong.h"

JQ_RaidAlong::JQ_RaidAlong(std::vector<Shared<JQ_GearItem>> vITEMs,
                           std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                           std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                           std::vector<Shared<JQ_AncientForce>> vANCIENTs, std::int64_t lExp,
                           JQ_GearSetType eGearSet, JQ_ClassType eClassType, std::string strNickName,
                           std::string strGuildName, int iGuildSymbolID)
    : m_vITEMs(std::move(vITEMs)), m_vSKILLs(std::move(vSKILLs)), m_vCOSTUMEs(std::move(vCOSTUMEs)),
      m_vANCIENTs(std::move(vANCIENTs)), m_eGearSet(eGearSet), m_eClassType(eClassType),
      m_strNickName(std::move(strNickName)), m_strGuildName(std::move(strGuildName)),
      m_iGuildSymbolID(iGuildSymbolID), m_lExp(lExp)
{
}
