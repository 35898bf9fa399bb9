#include "game/units/JQ_BOT.h"

#include "engine/core/Log.h"

JQ_BOT::JQ_BOT(std::vector<Shared<JQ_GearItem>> vITEMs, std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
               std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs, std::vector<Shared<JQ_AncientForce>> vANCIENTs,
               std::int64_t lExp, JQ_GearSetType eGearSet, JQ_ClassType eClassType, std::string strNicName,
               glm::vec3 vPos, glm::vec3 vRot, JQ_RelationType eRelationType, float fRange,
               std::string strGuildName, int iGuildSymbolID)
{
    NotBuilt();
}
