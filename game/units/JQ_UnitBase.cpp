#include "game/units/JQ_UnitBase.h"

#include "engine/core/Log.h"
#include "game/units/JQ_TriggerUnitType.h"

ENGINE_DESCRIBE(JQ_UnitBase)

void JQ_UnitBase::OnPreUPDATE()
{
    NotBuilt();
}

void JQ_UnitBase::OnUPDATE()
{
    NotBuilt();
}

void JQ_UnitBase::OnPostUPDATE()
{
    NotBuilt();
}

void JQ_UnitBase::OnLateUPDATE()
{
    NotBuilt();
}

void JQ_UnitBase::OnFixedUPDATE()
{
    NotBuilt();
}

void JQ_UnitBase::RegUNIT(int iInstID)
{
    NotBuilt();
}

void JQ_UnitBase::UnRegUNIT(bool bEnableUI)
{
    NotBuilt();
}

void JQ_UnitBase::ResetDB(Shared<JQ_UnitBaseDB> vDB, Shared<JQ_SpawnData> vSpawn, glm::vec3 vBasePOS,
                          glm::vec3 vPOS, glm::vec3 vROT, int iSpawnAnimID, int iSpawnBlend)
{
    NotBuilt();
}

JQ_UnitType JQ_UnitBase::a_eUnitTYPE() const
{
    NotBuilt();
    return JQ_UnitType{};
}

void JQ_UnitBase::a_eUnitTYPE(JQ_UnitType eUnitTYPE)
{
    NotBuilt();
}

void JQ_UnitBase::a_vROOT(Ref<engine::Object> vROOT)
{
    NotBuilt();
}

std::int64_t JQ_UnitBase::a_lUnitID() const
{
    NotBuilt();
    return 0;
}

void JQ_UnitBase::a_lUnitID(std::int64_t lUnitID)
{
    NotBuilt();
}

int JQ_UnitBase::a_iID() const
{
    NotBuilt();
    return 0;
}

Shared<JQ_SpawnGroupData> JQ_UnitBase::a_vSpawnGroup() const
{
    NotBuilt();
    return nullptr;
}

JQ_RelationType JQ_UnitBase::a_eRelationType() const
{
    NotBuilt();
    return JQ_RelationType::none;
}

int JQ_UnitBase::a_iLastHitSKILL() const
{
    NotBuilt();
    return 0;
}

int JQ_UnitBase::a_iLastHitUNIT() const
{
    NotBuilt();
    return 0;
}

int JQ_UnitBase::a_iGroupID() const
{
    NotBuilt();
    return 0;
}

bool JQ_UnitBase::CanBeSkillTarget()
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::CanAttack()
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::IsDead()
{
    NotBuilt();
    return false;
}

JQ_RelationType JQ_UnitBase::GetRelationType(Ref<JQ_UnitBase> vUnit)
{
    NotBuilt();
    return JQ_RelationType::none;
}

std::optional<std::vector<int>> JQ_UnitBase::GetAvailGrab(Shared<engine::OrderedMap<int, int>> dicBlends,
                                                          int iCountMAX)
{
    NotBuilt();
    return std::nullopt;
}

int JQ_UnitBase::a_iAdvRate() const
{
    NotBuilt();
    return 0;
}

Shared<JQ_SkillBase> JQ_UnitBase::a_vActiveSkill() const
{
    NotBuilt();
    return nullptr;
}

std::string JQ_UnitBase::a_strNickName() const
{
    NotBuilt();
    return {};
}

Shared<JQ_CharacterDB> JQ_UnitBase::a_vCharacterDB() const
{
    NotBuilt();
    return nullptr;
}

glm::vec3 JQ_UnitBase::GetPosAsTARGET(Shared<JQ_SkillBase> vSKILL)
{
    NotBuilt();
    return glm::vec3(0.0f);
}

float JQ_UnitBase::GetDistance(glm::vec3 vFROM, Ref<JQ_UnitBase> vTO, bool bApplyRadius, bool bIgnoreY)
{
    NotBuilt();
    return 0.0f;
}

bool JQ_UnitBase::CanDash(glm::vec3 vPOS)
{
    NotBuilt();
    return false;
}

Shared<JQ_UnitBaseDB> JQ_UnitBase::a_vUnitBaseDB() const
{
    NotBuilt();
    return nullptr;
}

bool JQ_UnitBase::IsDie()
{
    NotBuilt();
    return false;
}

void JQ_UnitBase::ResetSTAGE(int iStageID)
{
    NotBuilt();
}

bool JQ_UnitBase::a_bRunTO() const
{
    NotBuilt();
    return false;
}

void JQ_UnitBase::a_bRunTO(bool bRunTO)
{
    NotBuilt();
}

Shared<JQ_SpawnData> JQ_UnitBase::a_vSpawnData() const
{
    NotBuilt();
    return nullptr;
}

Shared<engine::OrderedMap<std::int64_t, int>> JQ_UnitBase::a_dicMonSpawnDamage() const
{
    NotBuilt();
    return nullptr;
}

void JQ_UnitBase::a_dicMonSpawnDamage(Shared<engine::OrderedMap<std::int64_t, int>> dicDamage)
{
    NotBuilt();
}

void JQ_UnitBase::RevPOS(float fX, float fY, float fZ)
{
    NotBuilt();
}

Shared<CC_FIXLOCATION> JQ_UnitBase::GetCC_FIXLOCATION()
{
    NotBuilt();
    return nullptr;
}

void JQ_UnitBase::OnCC_FIXLOCATION(Shared<CC_FIXLOCATION> vMSG)
{
    NotBuilt();
}

void JQ_UnitBase::ResetDamageUI(std::int64_t lAttackerUnitID, Ref<JQ_PlayUI> vUI)
{
    NotBuilt();
}

JQ_TriggerUnitType JQ_UnitBase::a_eTriggerUnitTYPE() const
{
    NotBuilt();
    return JQ_TriggerUnitType::None;
}

void JQ_UnitBase::a_eTriggerUnitTYPE(JQ_TriggerUnitType eType)
{
    NotBuilt();
}

void JQ_UnitBase::a_eRelationType(JQ_RelationType eType)
{
    NotBuilt();
}

void JQ_UnitBase::a_strNickName(std::string strNickName)
{
    NotBuilt();
}

std::string JQ_UnitBase::a_strGuildName() const
{
    NotBuilt();
    return {};
}

void JQ_UnitBase::a_strGuildName(std::string strGuildName)
{
    NotBuilt();
}

int JQ_UnitBase::a_iGuildSymbolID() const
{
    NotBuilt();
    return -1;
}

void JQ_UnitBase::a_iGuildSymbolID(int iGuildSymbolID)
{
    NotBuilt();
}

int JQ_UnitBase::a_iKILL() const
{
    NotBuilt();
    return 0;
}

void JQ_UnitBase::a_iKILL(int iKILL)
{
    NotBuilt();
}

int JQ_UnitBase::a_iDEATH() const
{
    NotBuilt();
    return 0;
}

void JQ_UnitBase::a_iDEATH(int iDEATH)
{
    NotBuilt();
}

std::int64_t JQ_UnitBase::a_lDAMAGE() const
{
    NotBuilt();
    return 0;
}

void JQ_UnitBase::a_lDAMAGE(std::int64_t lDAMAGE)
{
    NotBuilt();
}

bool JQ_UnitBase::a_isAutoPlay() const
{
    NotBuilt();
    return false;
}

Ref<JQ_DynamicGaugeCtrl> JQ_UnitBase::a_vDynamicGaugeCtrl() const
{
    NotBuilt();
    return nullptr;
}

void JQ_UnitBase::a_vDynamicGaugeCtrl(Ref<JQ_DynamicGaugeCtrl> vGauge)
{
    NotBuilt();
}

int JQ_UnitBase::a_iRevival() const
{
    NotBuilt();
    return 0;
}

int JQ_UnitBase::a_iNextRevival() const
{
    NotBuilt();
    return 0;
}

void JQ_UnitBase::ResetHostID(std::int64_t lHostID)
{
    NotBuilt();
}

void JQ_UnitBase::OnRevival(bool isPay, glm::vec3 vPOS, glm::vec3 vROT, Ref<JQ_CharacterCtrl> vCharCtrl)
{
    NotBuilt();
}

void JQ_UnitBase::OnLEAVE(bool bEnableUI)
{
    NotBuilt();
}

Shared<CC_UNIT_DATA> JQ_UnitBase::GetCC_UNIT_DATA()
{
    NotBuilt();
    return nullptr;
}

void JQ_UnitBase::OnCC_UNIT_DATA(Shared<CC_UNIT_DATA> vMSG, bool bCharEnter)
{
    NotBuilt();
}

void JQ_UnitBase::OnFirstEnter()
{
    NotBuilt();
}

void JQ_UnitBase::EnableImmotal()
{
    NotBuilt();
}
