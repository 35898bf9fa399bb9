/*
 * Builds the bot record, either from separate values or from another record.
 */
#include "game/units/JQ_BOT.h"

// The vectors are the copy's own but their elements are shared, so replacing a list leaves the
// other record alone while changing an item shows in both. Members are listed by hand: one left
// out takes its default, as m_lAccNo does with 0. Moving a record also lands here, because
// declaring this constructor suppresses the implicit move.
JQ_BOT::JQ_BOT(const JQ_BOT& vOther)
    : m_vBotITEMs(vOther.m_vBotITEMs), m_vBOTSKILLs(vOther.m_vBOTSKILLs),
      m_vBOTCOSTUMEs(vOther.m_vBOTCOSTUMEs), m_lBotExp(vOther.m_lBotExp), m_eGearSet(vOther.m_eGearSet),
      m_eBotClassType(vOther.m_eBotClassType), m_strBotNickName(vOther.m_strBotNickName),
      m_vPosition(vOther.m_vPosition), m_vRotation(vOther.m_vRotation),
      m_eRelationType(vOther.m_eRelationType), m_fRange(vOther.m_fRange),
      m_strGuildName(vOther.m_strGuildName), m_iGuildSymbolID(vOther.m_iGuildSymbolID),
      m_vANCIENTs(vOther.m_vANCIENTs)
{
}

// Lists and strings come in by value and are moved on.
JQ_BOT::JQ_BOT(std::vector<Shared<JQ_GearItem>> vITEMs, std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
               std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs, std::vector<Shared<JQ_AncientForce>> vANCIENTs,
               std::int64_t lExp, JQ_GearSetType eGearSet, JQ_ClassType eClassType, std::string strNicName,
               glm::vec3 vPos, glm::vec3 vRot, JQ_RelationType eRelationType, float fRange,
               std::string strGuildName, int iGuildSymbolID)
    : m_vBotITEMs(std::move(vITEMs)), m_vBOTSKILLs(std::move(vSKILLs)), m_vBOTCOSTUMEs(std::move(vCOSTUMEs)),
      m_lBotExp(lExp), m_eGearSet(eGearSet), m_eBotClassType(eClassType),
      m_strBotNickName(std::move(strNicName)), m_vPosition(vPos), m_vRotation(vRot),
      m_eRelationType(eRelationType), m_fRange(fRange), m_strGuildName(std::move(strGuildName)),
      m_iGuildSymbolID(iGuildSymbolID), m_vANCIENTs(std::move(vANCIENTs))
{
}
