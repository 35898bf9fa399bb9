#include "game/units/JQ_UnitBase.h"

#include "engine/core/Log.h"
#include "game/data/charts/JQ_SpawnType.h"
#include "game/units/JQ_TriggerUnitType.h"

ENGINE_DESCRIBE(JQ_UnitBase)

Ref<engine::Object> JQ_UnitBase::GetDockingPoint(int iDockingPoint)
{
    NotBuilt();
    return {};
}

bool JQ_UnitBase::OnACTION(Shared<JQ_ActionBase> vAction, Ref<JQ_OBJBase> vHost)
{
    NotBuilt();
    return false;
}

JQ_NetOBJType JQ_UnitBase::a_eNetHostTYPE()
{
    NotBuilt();
    return {};
}

void JQ_UnitBase::a_eNetHostTYPE(JQ_NetOBJType eNetHostTYPE)
{
    NotBuilt();
}

std::int64_t JQ_UnitBase::a_lNetHostID()
{
    NotBuilt();
    return 0;
}

Ref<JQ_ColliderHostCtrl> JQ_UnitBase::a_vColliderHost()
{
    NotBuilt();
    return {};
}

void JQ_UnitBase::InitWeapon()
{
    NotBuilt();
}

void JQ_UnitBase::CheckBoundUnitUI()
{
    NotBuilt();
}

bool JQ_UnitBase::IsUnitUIEnabled()
{
    NotBuilt();
    return false;
}

void JQ_UnitBase::EnableUnitUI(bool bEnable, bool bDetach)
{
    NotBuilt();
}

void JQ_UnitBase::DetachMoveToBossBTN()
{
    NotBuilt();
}

void JQ_UnitBase::ResetLevelUI()
{
    NotBuilt();
}

void JQ_UnitBase::InitGaugeEXP()
{
    NotBuilt();
}

void JQ_UnitBase::InitGaugeHP()
{
    NotBuilt();
}

void JQ_UnitBase::UpdateGaugeEXP()
{
    NotBuilt();
}

void JQ_UnitBase::UpdateGaugeHP()
{
    NotBuilt();
}

void JQ_UnitBase::RecoveryHP(int iRecoveryAmount)
{
    NotBuilt();
}

void JQ_UnitBase::UpdateHP()
{
    NotBuilt();
}

void JQ_UnitBase::UpdateHostTIME()
{
    NotBuilt();
}

void JQ_UnitBase::UpdateDodge()
{
    NotBuilt();
}

void JQ_UnitBase::ApplyNetSEED()
{
    NotBuilt();
}

void JQ_UnitBase::ResetRecoverTime()
{
    NotBuilt();
}

void JQ_UnitBase::ResetSTATs()
{
    NotBuilt();
}

void JQ_UnitBase::AddDropITEM(Shared<JQ_ItemGroupData> vDropGroup)
{
    NotBuilt();
}

void JQ_UnitBase::AddGold(std::int64_t lGold)
{
    NotBuilt();
}

void JQ_UnitBase::AddEXP(std::int64_t lEXP, int iDamage, int iMaxHP)
{
    NotBuilt();
}

void JQ_UnitBase::AddPoint(std::int64_t lPoint)
{
    NotBuilt();
}

void JQ_UnitBase::AddPlunderPoint(std::int64_t lPoint)
{
    NotBuilt();
}

void JQ_UnitBase::AddBattlePoint(std::int64_t lPoint)
{
    NotBuilt();
}

void JQ_UnitBase::OnUnitLevelUP(bool bExecFX)
{
    NotBuilt();
}

void JQ_UnitBase::DoSpawnTRAP(JQ_TriggerType eType)
{
    NotBuilt();
}

engine::Routine JQ_UnitBase::CoroutineSpawnTRAP(JQ_TriggerType eType)
{
    NotBuilt();
    co_return;
}

void JQ_UnitBase::OnSpawnTRAP(JQ_TriggerType eType)
{
    NotBuilt();
}

void JQ_UnitBase::EnableAllWeapon(bool bEnable)
{
    NotBuilt();
}

void JQ_UnitBase::EnableWeapon(int iWeapon)
{
    NotBuilt();
}

void JQ_UnitBase::DisableWeapon()
{
    NotBuilt();
}

void JQ_UnitBase::ClearAI()
{
    NotBuilt();
}

void JQ_UnitBase::ResetWarped()
{
    NotBuilt();
}

engine::Routine JQ_UnitBase::RestoreWarped()
{
    NotBuilt();
    co_return;
}

bool JQ_UnitBase::OnNetSKILL(Shared<CC_UNIT_DATA> vMSG)
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::CanRevPOS()
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::CheckFall()
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::CanFall()
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::DoDIE()
{
    NotBuilt();
    return false;
}

void JQ_UnitBase::ResetMesh(Ref<engine::MeshRenderer> vRenderer, Ref<engine::MeshFilter> vMesh,
                            Ref<JQ_MeshPackCtrl> vMeshPack,
                            std::vector<Ref<JQ_MeshPartsCtrl>> vMeshPartsCtrls)
{
    NotBuilt();
}

bool JQ_UnitBase::ResetMesh(Ref<engine::SkinnedMeshRenderer> vRenderer, Ref<JQ_MeshPackCtrl> vMeshPack,
                            std::vector<Ref<JQ_MeshPartsCtrl>> vMeshPartsCtrls)
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::CanAttachDamageCtrl()
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::CanRenderDynamicCtrl()
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::CanRenderDynamicGuildInfo()
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::CanPushed()
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::CanLookAt()
{
    NotBuilt();
    return false;
}

float JQ_UnitBase::GetRadius()
{
    NotBuilt();
    return 0;
}

float JQ_UnitBase::GetHeight()
{
    NotBuilt();
    return 0;
}

JQ_UnitBase::DamageResult JQ_UnitBase::CheckAnimHit(int iAnimHit, DamageResult eDefault)
{
    NotBuilt();
    return {};
}

JQ_UnitBase::DamageResult JQ_UnitBase::CalcDAMAGE(Ref<JQ_ColliderCtrl> vAttack)
{
    NotBuilt();
    return {};
}

Ref<JQ_DamageCtrl> JQ_UnitBase::CreateDamageCtrl()
{
    NotBuilt();
    return {};
}

Ref<JQ_DynamicGaugeCtrl> JQ_UnitBase::CreateDynamicGaugeCtrl(JQ_RelationType eRelationType,
                                                             JQ_UnitType eUnitType)
{
    NotBuilt();
    return {};
}

Ref<JQ_DynamicSpeechBubbleCtrl> JQ_UnitBase::CreateSpeechBubbleCtrl()
{
    NotBuilt();
    return {};
}

JQ_RelationType JQ_UnitBase::GetRelationType()
{
    NotBuilt();
    return {};
}

JQ_SpawnType JQ_UnitBase::GetSpawnType()
{
    NotBuilt();
    return {};
}

void JQ_UnitBase::OnACTION_UNIT(Shared<JQ_ActionBase> vAction, Ref<JQ_OBJBase> vHost)
{
    NotBuilt();
}

void JQ_UnitBase::ChangeAI(Shared<JQ_ActionBase> vAction, Ref<JQ_OBJBase> vHost)
{
    NotBuilt();
}

void JQ_UnitBase::OnLoginGameSession()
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

void JQ_UnitBase::EnableFall(Ref<JQ_ColliderObjCtrl> vFall, bool bEnable)
{
    NotBuilt();
}

void JQ_UnitBase::EnterWall(bool bEnter)
{
    NotBuilt();
}

void JQ_UnitBase::ResetSTAGE(int iStageID)
{
    NotBuilt();
}

void JQ_UnitBase::RewardGold(std::int64_t lGold)
{
    NotBuilt();
}

void JQ_UnitBase::RewardEXP(std::int64_t lEXP)
{
    NotBuilt();
}

void JQ_UnitBase::ResetUnitUI(Ref<JQ_GaugeCtrl> vGaugeHP, Ref<JQ_GaugeCtrl> vGaugeEXP,
                              Ref<engine::Label> vLevelUI, Ref<engine::Sprite> vGaugeSprite)
{
    NotBuilt();
}

void JQ_UnitBase::ResetDB(Shared<JQ_UnitBaseDB> vDB, Shared<JQ_SpawnData> vSpawn, glm::vec3 vBasePOS,
                          glm::vec3 vPOS, glm::vec3 vROT, int iSpawnAnimID, int iSpawnBlend)
{
    NotBuilt();
}

void JQ_UnitBase::ResetMeshPart(std::uint8_t btPartID, Ref<engine::Object> vMeshPackage,
                                std::vector<Ref<JQ_MeshPartsCtrl>> vMeshPartsCtrls)
{
    NotBuilt();
}

void JQ_UnitBase::ResetMeshPart(std::uint8_t btPartID, const std::string& strPath,
                                std::vector<Ref<JQ_MeshPartsCtrl>> vMeshPartsCtrls)
{
    NotBuilt();
}

void JQ_UnitBase::ResetSCALE(float fScale)
{
    NotBuilt();
}

void JQ_UnitBase::RevPOS(float fX, float fY, float fZ)
{
    NotBuilt();
}

void JQ_UnitBase::RevROT(float fX, float fY, float fZ)
{
    NotBuilt();
}

void JQ_UnitBase::ResetPOS(glm::vec3 vPOS)
{
    NotBuilt();
}

void JQ_UnitBase::ResetROT(glm::vec3 vROT)
{
    NotBuilt();
}

void JQ_UnitBase::InActive_WeaponCollider()
{
    NotBuilt();
}

void JQ_UnitBase::MoveTO(glm::vec3 vPOS)
{
    NotBuilt();
}

void JQ_UnitBase::RunTO(Ref<JQ_AnimatableUnit> vTO)
{
    NotBuilt();
}

void JQ_UnitBase::LookAt(glm::vec3 vTarget)
{
    NotBuilt();
}

Shared<CC_FIXLOCATION> JQ_UnitBase::GetCC_FIXLOCATION()
{
    NotBuilt();
    return {};
}

void JQ_UnitBase::OnCC_FIXLOCATION(Shared<CC_FIXLOCATION> vMSG)
{
    NotBuilt();
}

Shared<CC_ARENAGIVEUP> JQ_UnitBase::GetCC_ARENAGIVEUP()
{
    NotBuilt();
    return {};
}

void JQ_UnitBase::SendCC_ARENAGIVEUP()
{
    NotBuilt();
}

Shared<CC_UNIT_DATA> JQ_UnitBase::GetCC_UNIT_DATA()
{
    NotBuilt();
    return {};
}

void JQ_UnitBase::SendCC_UNIT(bool bDeleted, bool bCheckREV)
{
    NotBuilt();
}

void JQ_UnitBase::SendCS_DEFEND_REQ(std::uint8_t btAction, std::uint8_t btAttackType,
                                    std::int64_t lAttackHost, int iDamage, bool bDie,
                                    std::optional<std::vector<int>> DamageType,
                                    std::optional<std::vector<int>> DamageValue, bool bSendNOW)
{
    NotBuilt();
}

void JQ_UnitBase::OnFirstEnter()
{
    NotBuilt();
}

void JQ_UnitBase::OnLEAVE(bool bEnableUI)
{
    NotBuilt();
}

void JQ_UnitBase::OnRevival(bool isPay, glm::vec3 vPOS, glm::vec3 vROT, Ref<JQ_CharacterCtrl> vCharCtrl)
{
    NotBuilt();
}

void JQ_UnitBase::Revival(int iRevival, Ref<JQ_CharacterCtrl> vCharCtrl)
{
    NotBuilt();
}

void JQ_UnitBase::ResetHostID()
{
    NotBuilt();
}

void JQ_UnitBase::OnCS_DEFEND_ACK(Shared<CS_DEFEND_ACK> vMSG, Ref<JQ_CharacterCtrl> vAttack,
                                  Ref<JQ_PlayUI> vUI, Shared<JQ_StageData> vStageData)
{
    NotBuilt();
}

void JQ_UnitBase::OnCC_UNIT_DATA(Shared<CC_UNIT_DATA> vMSG, bool bCharEnter)
{
    NotBuilt();
}

void JQ_UnitBase::OnFixedUPDATE()
{
    NotBuilt();
}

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

engine::Routine JQ_UnitBase::DoLEAVE(bool bEnableUI)
{
    NotBuilt();
    co_return;
}

engine::Routine JQ_UnitBase::OnDIE()
{
    NotBuilt();
    co_return;
}

JQ_HitResult JQ_UnitBase::OnHIT(Ref<JQ_ColliderCtrl> vAttack)
{
    NotBuilt();
    return {};
}

bool JQ_UnitBase::CanREV()
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::CanBeSkillTarget()
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::CanBeHittedOnCanNotControl()
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::CanControl()
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::CanDefend(bool bAncient)
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::CanAttack()
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::CanDash(glm::vec3 vPOS)
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::IsDead()
{
    NotBuilt();
    return false;
}

std::optional<std::vector<int>> JQ_UnitBase::GetAvailGrab(Shared<engine::OrderedMap<int, int>> dicBlends,
                                                          int iCountMAX)
{
    NotBuilt();
    return {};
}

JQ_RelationType JQ_UnitBase::GetRelationType(Ref<JQ_UnitBase> vUnit)
{
    NotBuilt();
    return {};
}

glm::vec3 JQ_UnitBase::GetPosAsTARGET(Shared<JQ_SkillBase> vSKILL)
{
    NotBuilt();
    return {};
}

glm::vec3 JQ_UnitBase::GetHitPoint()
{
    NotBuilt();
    return {};
}

float JQ_UnitBase::GetDistance(glm::vec3 vFROM, Ref<JQ_UnitBase> vTO, bool bApplyRadius, bool bIgnoreY)
{
    NotBuilt();
    return 0;
}

float JQ_UnitBase::GetSelectWeight()
{
    NotBuilt();
    return 0;
}

float JQ_UnitBase::GetSeekRange()
{
    NotBuilt();
    return 0;
}

void JQ_UnitBase::BlockByPowerHIT()
{
    NotBuilt();
}

void JQ_UnitBase::ReleaseBLOCK()
{
    NotBuilt();
}

Shared<JQ_SkillBase> JQ_UnitBase::a_vActiveSkill() const
{
    NotBuilt();
    return {};
}

Shared<JQ_SkillBase> JQ_UnitBase::a_vAISkill() const
{
    NotBuilt();
    return {};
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

int JQ_UnitBase::a_iAdvRate() const
{
    NotBuilt();
    return 0;
}

JQ_RelationType JQ_UnitBase::a_eRelationType() const
{
    NotBuilt();
    return {};
}

void JQ_UnitBase::a_eRelationType(JQ_RelationType eType)
{
    NotBuilt();
}

void JQ_UnitBase::SetHP(int iHP)
{
    NotBuilt();
}

void JQ_UnitBase::DoLevelUp(std::int64_t lExp, std::int64_t lAddExp)
{
    NotBuilt();
}

void JQ_UnitBase::ResetHostID(std::int64_t lHostID)
{
    NotBuilt();
}

void JQ_UnitBase::Remove()
{
    NotBuilt();
}

bool JQ_UnitBase::HasTarget(Ref<JQ_UIBaseEx> vHostUI, Shared<JQ_SkillBase> vSkill)
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::IsDie()
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::IsDie(int iDamage)
{
    NotBuilt();
    return false;
}

bool JQ_UnitBase::IsDie(int iHP, int iDamage)
{
    NotBuilt();
    return false;
}

void JQ_UnitBase::EnableImmotal()
{
    NotBuilt();
}

void JQ_UnitBase::DisableImmotal()
{
    NotBuilt();
}

void JQ_UnitBase::CalcSquadDamage(std::int64_t lAttackerUnitID, int iDamage, Ref<JQ_PlayUI> vUI)
{
    NotBuilt();
}

void JQ_UnitBase::ResetDamageUI(std::int64_t lAttackerUnitID, Ref<JQ_PlayUI> vUI)
{
    NotBuilt();
}

std::vector<std::int64_t>
JQ_UnitBase::GetSquadRewardPlayerList(JQ_StageType eType, std::uint8_t btTeam,
                                      const engine::OrderedMap<std::int64_t, Ref<JQ_CharacterCtrl>>& vDic)
{
    NotBuilt();
    return {};
}

float JQ_UnitBase::PartyShare(Ref<JQ_UnitBase> vAttack, Ref<JQ_UnitBase>& vGainUnit)
{
    NotBuilt();
    return 0;
}

void JQ_UnitBase::UpdateSharingDestiny()
{
    NotBuilt();
}

bool JQ_UnitBase::a_isAutoPlay() const
{
    NotBuilt();
    return false;
}

Shared<JQ_CharacterDB> JQ_UnitBase::a_vCharacterDB() const
{
    NotBuilt();
    return {};
}

Shared<JQ_UnitDB> JQ_UnitBase::a_vUnitDB() const
{
    NotBuilt();
    return {};
}

Shared<JQ_SpawnGroupData> JQ_UnitBase::a_vSpawnGroup() const
{
    NotBuilt();
    return {};
}

JQ_SpawnType JQ_UnitBase::a_eSpawnType()
{
    NotBuilt();
    return {};
}

int JQ_UnitBase::a_iGroupID() const
{
    NotBuilt();
    return 0;
}

std::int64_t JQ_UnitBase::a_lEXP() const
{
    NotBuilt();
    return 0;
}

int JQ_UnitBase::a_iAI() const
{
    NotBuilt();
    return 0;
}

float JQ_UnitBase::a_fLowHP() const
{
    NotBuilt();
    return 0;
}

float JQ_UnitBase::a_fHPpercentage() const
{
    NotBuilt();
    return 0;
}

float JQ_UnitBase::a_intTOfloat() const
{
    NotBuilt();
    return 0;
}

float JQ_UnitBase::a_fRadius()
{
    NotBuilt();
    return 0;
}

float JQ_UnitBase::a_fHeight()
{
    NotBuilt();
    return 0;
}

glm::vec3 JQ_UnitBase::a_vCamTarget() const
{
    NotBuilt();
    return {};
}

void JQ_UnitBase::OnCreate()
{
    JQ_CompBase::OnCreate();
}

void JQ_UnitBase::OnDestroy()
{
    JQ_CompBase::OnDestroy();
}
