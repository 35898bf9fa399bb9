#include "game/units/JQ_AnimatableUnit.h"

#include "engine/core/Log.h"
#include "game/net/JQ_Netstick.h"

ENGINE_DESCRIBE(JQ_AnimatableUnit)

const std::vector<JQ_AnimatableUnit::AnimPair> JQ_AnimatableUnit::m_vCommonAnimState = {};

void JQ_AnimatableUnit::InitAnimState(AnimPair vPair)
{
    NotBuilt();
}

void JQ_AnimatableUnit::InitAnimState(bool& bReady, const std::vector<AnimPair>& vPairs)
{
    NotBuilt();
}

JQ_AnimatableUnit::JQ_AnimatableUnit() : m_vNetstick(Shared<JQ_Netstick>::Make()) {}

void JQ_AnimatableUnit::OnCreate()
{
    JQ_UnitBase::OnCreate();
}

bool JQ_AnimatableUnit::a_IsFixLoaction() const
{
    return static_cast<bool>(m_vFixLocationOBJ);
}

void JQ_AnimatableUnit::ClearAI()
{
    NotBuilt();
}

bool JQ_AnimatableUnit::OnNetSKILL(Shared<CC_UNIT_DATA> vMSG)
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::CanRevPOS()
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::DoDIE()
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::ResetMesh(Ref<engine::SkinnedMeshRenderer> vRenderer, Ref<JQ_MeshPackCtrl> vMeshPack,
                                  std::vector<Ref<JQ_MeshPartsCtrl>> vMeshPartsCtrls)
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::CanAttachDamageCtrl()
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::CanRenderDynamicCtrl()
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::CanRenderDynamicGuildInfo()
{
    NotBuilt();
    return false;
}

JQ_UnitBase::DamageResult JQ_AnimatableUnit::CheckAnimHit(int iAnimHit, DamageResult eDefault)
{
    NotBuilt();
    return eDefault;
}

void JQ_AnimatableUnit::ResetDB(Shared<JQ_UnitBaseDB> vDB, Shared<JQ_SpawnData> vSpawn, glm::vec3 vBasePOS,
                                glm::vec3 vPOS, glm::vec3 vROT, int iSpawnAnimID, int iSpawnBlend)
{
    NotBuilt();
}

void JQ_AnimatableUnit::RunTO(Ref<JQ_AnimatableUnit> vTO)
{
    NotBuilt();
}

void JQ_AnimatableUnit::OnPreUPDATE()
{
    NotBuilt();
}

void JQ_AnimatableUnit::OnUPDATE()
{
    NotBuilt();
}

void JQ_AnimatableUnit::OnPostUPDATE()
{
    NotBuilt();
}

void JQ_AnimatableUnit::OnLateUPDATE()
{
    NotBuilt();
}

JQ_HitResult JQ_AnimatableUnit::OnHIT(Ref<JQ_ColliderCtrl> vAttack)
{
    NotBuilt();
    return JQ_HitResult::Pass;
}

bool JQ_AnimatableUnit::CanControl()
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::CanDefend(bool bAncient)
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::CanAttack()
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::IsDead()
{
    NotBuilt();
    return false;
}

std::optional<std::vector<int>>
JQ_AnimatableUnit::GetAvailGrab(Shared<engine::OrderedMap<int, int>> dicBlends, int iCountMAX)
{
    NotBuilt();
    return std::nullopt;
}

void JQ_AnimatableUnit::BlockByPowerHIT()
{
    NotBuilt();
}

void JQ_AnimatableUnit::ReleaseBLOCK()
{
    NotBuilt();
}

Shared<JQ_SkillBase> JQ_AnimatableUnit::a_vActiveSkill() const
{
    NotBuilt();
    return nullptr;
}

Shared<JQ_SkillBase> JQ_AnimatableUnit::a_vAISkill() const
{
    NotBuilt();
    return nullptr;
}

int JQ_AnimatableUnit::a_iLastHitSKILL() const
{
    NotBuilt();
    return 0;
}

int JQ_AnimatableUnit::a_iLastHitUNIT() const
{
    NotBuilt();
    return 0;
}

void JQ_AnimatableUnit::InitBones()
{
    NotBuilt();
}

void JQ_AnimatableUnit::InitGrabs()
{
    NotBuilt();
}

bool JQ_AnimatableUnit::IsActiveGrab(Ref<JQ_GrabCtrl> vGrab)
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::IsGrab(int iAnimState)
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::UpdateGrabTarget()
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::DoGrabHit(glm::vec3 vAttack, int iBlend)
{
    NotBuilt();
    return false;
}

void JQ_AnimatableUnit::LateUpdateGrab()
{
    NotBuilt();
}

bool JQ_AnimatableUnit::CanControl(int iAnimState)
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::CanUseNetstick(JQ_JoyCMD eJoyCMD, int iMoveDIR)
{
    NotBuilt();
    return false;
}

void JQ_AnimatableUnit::UpdateAnimation()
{
    NotBuilt();
}

void JQ_AnimatableUnit::UpdateNetstick(JQ_JoyCMD eJoyCMD, int iMoveDIR)
{
    NotBuilt();
}

void JQ_AnimatableUnit::UpdateNetstickDIR(int iMoveDIR)
{
    NotBuilt();
}

void JQ_AnimatableUnit::DoJoyCMD(JQ_JoyCMD eJoyCMD)
{
    NotBuilt();
}

void JQ_AnimatableUnit::DoATTACK()
{
    NotBuilt();
}

void JQ_AnimatableUnit::DoSKILL1()
{
    NotBuilt();
}

void JQ_AnimatableUnit::DoSKILL2()
{
    NotBuilt();
}

void JQ_AnimatableUnit::DoSKILL3()
{
    NotBuilt();
}

void JQ_AnimatableUnit::DoSKILL4()
{
    NotBuilt();
}

void JQ_AnimatableUnit::DoCRAZE()
{
    NotBuilt();
}

JQ_JoyCMD JQ_AnimatableUnit::GetJoyCMD()
{
    NotBuilt();
    return JQ_JoyCMD::None;
}

JQ_JoyCMD JQ_AnimatableUnit::GetSkillJoyCMD(Shared<JQ_SkillBase> vSkill)
{
    NotBuilt();
    return JQ_JoyCMD::None;
}

void JQ_AnimatableUnit::UpdateSKILLs()
{
    NotBuilt();
}

Ref<JQ_AnimatableUnit> JQ_AnimatableUnit::UpdateAI()
{
    NotBuilt();
    return nullptr;
}

void JQ_AnimatableUnit::LookAt(Ref<JQ_AnimatableUnit> vTarget)
{
    NotBuilt();
}

Shared<JQ_SkillBase> JQ_AnimatableUnit::PickSkill()
{
    NotBuilt();
    return nullptr;
}

void JQ_AnimatableUnit::PickSkill(Ref<JQ_UIBaseEx> vHostUI, Shared<JQ_SkillBase> vSkill, bool bApplyRevise,
                                  bool bCheckAdvRate)
{
    NotBuilt();
}

bool JQ_AnimatableUnit::IsFixLocation()
{
    NotBuilt();
    return false;
}

void JQ_AnimatableUnit::ResetNetSKILL()
{
    NotBuilt();
}

bool JQ_AnimatableUnit::InvokeSkillWithoutTarget()
{
    NotBuilt();
    return false;
}

void JQ_AnimatableUnit::InvokeSkill(int iAIIndex)
{
    NotBuilt();
}

bool JQ_AnimatableUnit::InvokeSkill(JQ_SkillSLOT eSlot)
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::InvokeSkill(Ref<JQ_UIBaseEx> vHostUI)
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::InvokeGrab(Ref<JQ_UIBaseEx> vHostUI, Shared<JQ_SkillBase> vSkill,
                                   Ref<JQ_AnimatableUnit> vTarget)
{
    NotBuilt();
    return false;
}

JQ_SkillStatus JQ_AnimatableUnit::CanUseSkill(Shared<JQ_SkillBase> vSkill, Ref<JQ_AnimatableUnit> vTarget,
                                              JQ_SkillStatus eStatus)
{
    NotBuilt();
    return JQ_SkillStatus::None;
}

bool JQ_AnimatableUnit::ApplyRevise()
{
    NotBuilt();
    return false;
}

Ref<JQ_AnimatableUnit> JQ_AnimatableUnit::CheckTarget(Ref<JQ_UIBaseEx> vHostUI, Shared<JQ_SkillBase> vSkill,
                                                      Ref<JQ_AnimatableUnit> vTarget)
{
    NotBuilt();
    return nullptr;
}

Ref<JQ_AnimatableUnit> JQ_AnimatableUnit::CheckTarget(Shared<JQ_SkillBase> vSkill,
                                                      Ref<JQ_AnimatableUnit> vTarget)
{
    NotBuilt();
    return nullptr;
}

float JQ_AnimatableUnit::GetAIDelay()
{
    NotBuilt();
    return 0.0f;
}

void JQ_AnimatableUnit::UpdateLastHIT()
{
    NotBuilt();
}

void JQ_AnimatableUnit::UpdateActiveAnimState()
{
    NotBuilt();
}

bool JQ_AnimatableUnit::DoSERIES()
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::OnEndSKILL()
{
    NotBuilt();
    return false;
}

void JQ_AnimatableUnit::OnChangeActiveAnimState(int iActiveAnimState)
{
    NotBuilt();
}

void JQ_AnimatableUnit::OnChangeLazeAnimState(int iLazeAnimState)
{
    NotBuilt();
}

void JQ_AnimatableUnit::SetAnimState(int iAnimState)
{
    NotBuilt();
}

void JQ_AnimatableUnit::SetBlend(int iBlend)
{
    NotBuilt();
}

void JQ_AnimatableUnit::SetBlock(bool bBlock)
{
    NotBuilt();
}

int JQ_AnimatableUnit::GetAnimPriority(int iAnimState)
{
    NotBuilt();
    return 0;
}

int JQ_AnimatableUnit::GetCurrentAnimState()
{
    NotBuilt();
    return 0;
}

int JQ_AnimatableUnit::GetNextAnimState()
{
    NotBuilt();
    return 0;
}

int JQ_AnimatableUnit::GetAnimStateFromTag(int iTag)
{
    NotBuilt();
    return 0;
}

void JQ_AnimatableUnit::CheckSkillBreak()
{
    NotBuilt();
}

engine::Routine JQ_AnimatableUnit::DoCheckSkillBreak()
{
    NotBuilt();
    co_return;
}

bool JQ_AnimatableUnit::CanSkillBreak()
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::CheckRunTO()
{
    NotBuilt();
    return false;
}

engine::Routine JQ_AnimatableUnit::CancelAnimation()
{
    NotBuilt();
    co_return;
}

void JQ_AnimatableUnit::ApplyJoyDIR()
{
    NotBuilt();
}

Ref<JQ_GripCtrl> JQ_AnimatableUnit::OnGrab(Ref<engine::Object> vDATA)
{
    NotBuilt();
    return nullptr;
}

Shared<JQ_Grip> JQ_AnimatableUnit::OnGrabPull(int iGrab)
{
    NotBuilt();
    return nullptr;
}

void JQ_AnimatableUnit::ReleaseGrab(int iGrab)
{
    NotBuilt();
}

void JQ_AnimatableUnit::ReleasePull(int iGrab)
{
    NotBuilt();
}

void JQ_AnimatableUnit::ReleaseAllGrab()
{
    NotBuilt();
}

void JQ_AnimatableUnit::CheckGrabFall()
{
    NotBuilt();
}

void JQ_AnimatableUnit::ExecFX(Ref<engine::Object> vDATA)
{
    NotBuilt();
}

void JQ_AnimatableUnit::AncientExecFX(Ref<engine::Object> vDATA)
{
    NotBuilt();
}

void JQ_AnimatableUnit::EnableNavAgent(bool bEnable)
{
    NotBuilt();
}

void JQ_AnimatableUnit::OnDEAD()
{
    NotBuilt();
}

void JQ_AnimatableUnit::OnCC_JOYCMD(Ref<JQ_UIBaseMMO> vHostUI, Shared<CC_JOYCMD> vMSG)
{
    NotBuilt();
}

void JQ_AnimatableUnit::OnFinishGrip(Shared<JQ_Grip> vGrip)
{
    NotBuilt();
}

bool JQ_AnimatableUnit::NeedReTARGET(Shared<JQ_SkillBase> vSKILL)
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::ResetAnimation(int iAnimState, int iBlend)
{
    NotBuilt();
    return false;
}

void JQ_AnimatableUnit::ResetNetstick(Shared<JQ_Netstick> vNetstick)
{
    NotBuilt();
}

void JQ_AnimatableUnit::EnableNAV()
{
    NotBuilt();
}

void JQ_AnimatableUnit::DisableNAV()
{
    NotBuilt();
}

bool JQ_AnimatableUnit::CheckResetTarget()
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::IsBlocked()
{
    NotBuilt();
    return false;
}

bool JQ_AnimatableUnit::IsBlocked(int iAnimState)
{
    NotBuilt();
    return false;
}

void JQ_AnimatableUnit::PickAutoTarget(glm::vec3 vTargetPOS)
{
    NotBuilt();
}

void JQ_AnimatableUnit::OnEntryFixLocation()
{
    NotBuilt();
}

void JQ_AnimatableUnit::OnDestroyFixLocation()
{
    NotBuilt();
}

void JQ_AnimatableUnit::Speech()
{
    NotBuilt();
}

void JQ_AnimatableUnit::AncinetGroupTime()
{
    NotBuilt();
}
