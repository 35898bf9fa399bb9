/*
 * Moves the lists and the member handle, all taken by value, into the fields, so a caller handing
 * over temporaries or moved lists pays for no list copy; a caller that passes its own list keeps
 * it unchanged.
 */
#include "game/guild/JQ_TerritoryAlong.h"

JQ_TerritoryAlong::JQ_TerritoryAlong(std::int64_t lExp, JQ_GearSetType eGearSet, JQ_ClassType eClassType,
                                     std::vector<Shared<JQ_GearItem>> vGEARs,
                                     std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                     std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                     std::vector<Shared<JQ_AncientForce>> vANCIENTs,
                                     Shared<JQ_GuildMember> vGuildMember)
    : m_lExp(lExp), m_eGearSet(eGearSet), m_eClassType(eClassType), m_vGEARs(std::move(vGEARs)),
      m_vSKILLs(std::move(vSKILLs)), m_vCOSTUMEs(std::move(vCOSTUMEs)), m_vANCIENTs(std::move(vANCIENTs)),
      m_vGuildMember(std::move(vGuildMember))
{
}
