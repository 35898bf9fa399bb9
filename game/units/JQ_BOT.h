#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/units/JQ_RelationType.h"

class JQ_GearItem;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_AncientForce;

using engine::Shared;

// A computer-played character carried from the screen that prepares a stage to the
// play scene.
class JQ_BOT {
public:
    JQ_BOT(std::vector<Shared<JQ_GearItem>> vITEMs, std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
           std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs, std::vector<Shared<JQ_AncientForce>> vANCIENTs,
           std::int64_t lExp, JQ_GearSetType eGearSet, JQ_ClassType eClassType, std::string strNicName,
           glm::vec3 vPos, glm::vec3 vRot, JQ_RelationType eRelationType, float fRange,
           std::string strGuildName, int iGuildSymbolID);
};
