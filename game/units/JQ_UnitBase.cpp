/*
 * Holds the ground shared by units: their data and spawn rows, registration with the current UI,
 * timers, and the rules for who may strike or target whom. ResetDB fills in the rows and places
 * the unit, while RegUNIT obtains the id that UnRegUNIT gives back. The early pass counts timers
 * down before OnUPDATE looks at HP. IsDie judges by HP and IsDead by a flag, and the questions
 * about attacking, defending and targeting build on both. Subclasses override the virtual answers,
 * so the defaults here describe a unit that stands still.
 */
#include "game/units/JQ_UnitBase.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_SpawnType.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_AutoPlayType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/data/model/JQ_UnitDB.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/hud/JQ_DamageCtrl.h"
#include "game/hud/JQ_DynamicGaugeCtrl.h"
#include "game/hud/JQ_DynamicSpeechBubbleCtrl.h"
#include "game/stage/JQ_ActionBase.h"
#include "game/stage/JQ_ActionData.h"
#include "game/stage/JQ_ActionType.h"
#include "game/stage/JQ_ActionUnitType.h"
#include "game/ui/JQ_UIBaseEx.h"
#include "game/units/JQ_AnimatableUnit.h"
#include "game/units/JQ_ColliderCtrl.h"
#include "game/units/JQ_ColliderHostCtrl.h"
#include "game/units/JQ_ColliderObjCtrl.h"
#include "game/units/JQ_TriggerUnitType.h"

ENGINE_DESCRIBE(JQ_UnitBase, FIELD(m_eNetHostTYPE), FIELD(m_eUnitTYPE), FIELD(m_vROOT), FIELD(m_bAutoPlay),
                FIELD(m_btTEAM), FIELD(m_vColliderHost), FIELD(m_vDynamicGaugeObject),
                FIELD(m_vSpeechBubbleObject), FIELD(m_vMainLevelUpFX), FIELD(m_vLevelUpFX), FIELD(m_vEnterFX),
                FIELD(m_vDamageCtrl), FIELD(m_vCamTarget), FIELD(m_vCamOffset), FIELD(m_vWeapons),
                FIELD(m_vMeshParts), FIELD(m_vDocks), FIELD(m_fOutBoundUI), FIELD(m_fInBoundUI),
                FIELD(m_fHeight), FIELD(m_fRadius), FIELD(m_strUnitNameKEY), FIELD(m_vImmotalFX),
                FIELD(m_bCheckUnitUI), FIELD(m_eTwoWayGaugeType), FIELD(m_iSharingDestinyUnitID),
                FIELD(m_vLevelupNoticePopup), FIELD(m_bHideUnitUIOnDIE), FIELD(m_bWeaponCollider),
                METHOD(EnableWeapon), METHOD(DisableWeapon), METHOD(EnableAllWeapon), METHOD(DisableImmotal))

namespace {

// The frame's game time; nothing passes while the stage clock stands.
float FrameDelta()
{
    auto vTimeMGR = JQ_TimeMGR::a_inst();
    // Without a time manager the timers stand still.
    return vTimeMGR ? vTimeMGR->a_fDelta() : 0.0f;
}

Ref<JQ_UIBaseEx> CurrentUIEx()
{
    return JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseEx>();
}

} // namespace

// ---- Creation and set-up ----

void JQ_UnitBase::OnCreate()
{
    JQ_CompBase::OnCreate();
    InitWeapon();
}

void JQ_UnitBase::OnDestroy()
{
    if (m_vDynamicGaugeCtrl) {
        m_vDynamicGaugeCtrl->ExeuteDeleteDelegate();
    }
    if (m_vSpeechBubbleCtrl) {
        m_vSpeechBubbleCtrl->ExeuteDeleteDelegate();
    }
    // Passes this unit to the UI, so it has to run before the base class tears the component down.
    UnRegUNIT(false);
    JQ_CompBase::OnDestroy();
}

void JQ_UnitBase::ResetDB(Shared<JQ_UnitBaseDB> vDB, Shared<JQ_SpawnData> vSpawn, glm::vec3 vBasePOS,
                          glm::vec3 vPOS, glm::vec3 vROT, int iSpawnAnimID, int iSpawnBlend)
{
    // A null row keeps the scale the unit already has, though m_vUnitBaseDB is still cleared
    // below.
    if (vDB) {
        ResetSCALE(vDB->GetSCALE());
    }
    // The rows are stored before ResetPOS, ResetROT and ResetSTATs, so that overrides of these
    // already read the new data.
    m_vSpawnData = vSpawn;
    m_vUnitBaseDB = vDB;
    m_vBasePOS = vBasePOS;
    ResetPOS(vPOS);
    ResetROT(vROT);
    ResetSTATs();
}

void JQ_UnitBase::ResetSTAGE(int iStageID)
{
    if (m_vUnitBaseDB) {
        m_vUnitBaseDB->ResetSTAGE(iStageID);
    }
}

// ---- Registration ----

void JQ_UnitBase::RegUNIT(int iInstID)
{
    auto vUI = CurrentUIEx();
    if (!vUI) {
        return;
    }
    // Registering again first gives the old id back, so the UI does not hold the unit under two.
    if (m_iID > 0) {
        vUI->UnRegUNIT(m_iID);
    }
    m_iID = vUI->RegUNIT(SelfAs<JQ_UnitBase>(), iInstID);
    if (vUI->useDynamicGauge(m_eUnitTYPE)) {
        CreateDynamicGaugeCtrl(GetRelationType(), m_eUnitTYPE);
    }
    if (vUI->useSpeechBubble()) {
        CreateSpeechBubbleCtrl();
    }
    // Comes after CreateDynamicGaugeCtrl, as the gauge may not exist before it.
    if (m_vSpawnData && m_vDynamicGaugeCtrl) {
        m_vDynamicGaugeCtrl->ResetTBossSymbol(m_vSpawnData->a_btSquad() == 1);
    }
}

void JQ_UnitBase::UnRegUNIT(bool bEnableUI)
{
    // Ids in use start at 1 and 0 means not registered, so a second call, such as the one from
    // OnDestroy, does nothing.
    if (m_iID < 1) {
        return;
    }
    if (auto vUI = CurrentUIEx()) {
        vUI->UnRegUNIT(m_iID, SelfAs<JQ_UnitBase>());
    }
    EnableUnitUI(bEnableUI, true);
    DetachMoveToBossBTN();
    // Cleared last, because the UI call above still needs the id.
    m_iID = 0;
}

// ---- Passes ----

void JQ_UnitBase::OnPreUPDATE()
{
    UpdateHostTIME();
    UpdateDodge();
}

void JQ_UnitBase::OnUPDATE()
{
    UpdateHP();
    UpdateSharingDestiny();
}

void JQ_UnitBase::OnPostUPDATE() {}

void JQ_UnitBase::OnFixedUPDATE() {}

void JQ_UnitBase::OnLateUPDATE()
{
    // Unlike the timers below, this one is not held at 0: with 0.01 left, a frame of 0.03 leaves
    // -0.02. Test it with > 0, not against 0.
    if (m_fHitSyncTIME > 0.0f) {
        m_fHitSyncTIME -= FrameDelta();
    }
    CheckBoundUnitUI();
}

void JQ_UnitBase::UpdateHostTIME()
{
    if (m_fHostTIME > 0.0f) {
        // Stops at exactly 0: with 0.01 left, a frame of 0.03 gives 0 and not -0.02.
        m_fHostTIME = std::max(0.0f, m_fHostTIME - FrameDelta());
    }
}

void JQ_UnitBase::UpdateDodge()
{
    if (m_fDodgeTime > 0.0f) {
        m_fDodgeTime = std::max(0.0f, m_fDodgeTime - FrameDelta());
    }
}

// ---- Trigger actions ----

bool JQ_UnitBase::OnACTION(Shared<JQ_ActionBase> vAction, Ref<JQ_OBJBase> vHost)
{
    // The base class may turn the action down; once it accepts, the answer is true even if no unit
    // action follows.
    if (!JQ_CompBase::OnACTION(vAction, vHost)) {
        return false;
    }
    auto vData = vAction->a_vActionData();
    if (vData && vData->a_eType() == JQ_ActionType::unit) {
        OnACTION_UNIT(vAction, vHost);
    }
    return true;
}

void JQ_UnitBase::OnACTION_UNIT(Shared<JQ_ActionBase> vAction, Ref<JQ_OBJBase> vHost)
{
    auto vData = vAction ? vAction->a_vActionData() : nullptr;
    if (!vData || vData->a_vParam().empty()) {
        return;
    }
    // The first parameter selects the unit action, and ChangeAI reads the AI id from the second.
    if (static_cast<JQ_ActionUnitType>(vData->a_vParam()[0]) == JQ_ActionUnitType::changeAI) {
        ChangeAI(vAction, vHost);
    }
}

void JQ_UnitBase::ChangeAI(Shared<JQ_ActionBase> vAction, Ref<JQ_OBJBase> vHost)
{
    auto vData = vAction ? vAction->a_vActionData() : nullptr;
    if (!vData || vData->a_vParam().size() < 3) {
        return;
    }
    const int iAI = vData->a_vParam()[1];
    auto vUnitDB = a_vUnitDB();
    // A unit that already runs this AI is left alone, so its skills are not reset for nothing.
    if (!vUnitDB || vUnitDB->a_iAI() == iAI) {
        return;
    }
    // Offline there is nobody to agree with, and the skills change at once.
    if (!JQ_UIBase::a_bCanUseNET()) {
        vUnitDB->ResetSKILLs(iAI);
        return;
    }
    // Online the switch waits for the snapshot to come back, so every client switches alike.
    m_iNextAI = iAI;
    SendCC_UNIT(false, true);
}

void JQ_UnitBase::OnLoginGameSession()
{
    m_bRunTO = false;
    m_iNetSKILL = 0;
}

void JQ_UnitBase::ClearAI() {}

void JQ_UnitBase::RunTO(Ref<JQ_AnimatableUnit> vTO) {}

void JQ_UnitBase::BlockByPowerHIT() {}

void JQ_UnitBase::ReleaseBLOCK() {}

// ---- Predicates ----

bool JQ_UnitBase::IsDie()
{
    return IsDie(m_iHP, 0);
}

bool JQ_UnitBase::IsDie(int iDamage)
{
    return IsDie(m_iHP, iDamage);
}

// Answers whether the HP left after the damage means death and, if so, also records it in
// m_iDeadHP, so the call is not a pure question. With Normal and a maximum of 100 the unit lives
// from 1 to 99, and both ends kill; with the other gauge types only 0 or less does.
bool JQ_UnitBase::IsDie(int iHP, int iDamage)
{
    // Worked out in 64 bits, since a large negative damage would overflow an int.
    const std::int64_t lLeft = static_cast<std::int64_t>(iHP) - iDamage;
    const bool bAlive =
        m_eTwoWayGaugeType == JQ_TwoWayGaugeType::Normal ? lLeft > 0 && lLeft < m_iMaxHP : lLeft > 0;
    if (bAlive) {
        return false;
    }
    // HP 30 with damage 50 leaves -20 and records 0; under Normal, 90 with damage -20 leaves 110
    // and records the maximum of 100. The inner max keeps the upper bound from dropping below 0,
    // which std::clamp requires.
    m_iDeadHP = static_cast<int>(std::clamp<std::int64_t>(lLeft, 0, std::max(m_iMaxHP, 0)));
    return true;
}

bool JQ_UnitBase::IsDead()
{
    // Separate from IsDie: HP may be used up before this flag is set.
    return m_bIsDead;
}

bool JQ_UnitBase::CanControl()
{
    return !IsDead();
}

bool JQ_UnitBase::CanAttack()
{
    if (IsDie() || IsDead() || !m_vUnitBaseDB) {
        return false;
    }
    // While this effect is shown the unit cannot attack, and through CanDefend it cannot defend
    // either.
    if (m_vImmotalFX && m_vImmotalFX->IsActiveSelf()) {
        return false;
    }
    return m_vUnitBaseDB->CanAttack();
}

bool JQ_UnitBase::CanDefend(bool bAncient)
{
    return CanAttack();
}

bool JQ_UnitBase::CanBeHittedOnCanNotControl()
{
    return CanAttack();
}

bool JQ_UnitBase::CanBeSkillTarget()
{
    // A unit out of control can still be a target if CanBeHittedOnCanNotControl allows it.
    return CanControl() ? true : CanBeHittedOnCanNotControl();
}

bool JQ_UnitBase::CanPushed()
{
    return m_vUnitBaseDB && CanControl() ? m_vUnitBaseDB->CanPushed() : false;
}

bool JQ_UnitBase::CanLookAt()
{
    // Units of the other spawn types keep the facing they were given.
    const auto eType = a_eSpawnType();
    return eType == JQ_SpawnType::Turret || eType == JQ_SpawnType::Moveable;
}

bool JQ_UnitBase::CanRevPOS()
{
    return CanREV();
}

bool JQ_UnitBase::CanRenderDynamicCtrl()
{
    return JQ_UIBase::a_bCanPlay();
}

bool JQ_UnitBase::CanRenderDynamicGuildInfo()
{
    return JQ_UIBase::a_bCanPlay();
}

bool JQ_UnitBase::CanAttachDamageCtrl()
{
    return true;
}

bool JQ_UnitBase::CanDash(glm::vec3 vPOS)
{
    return false;
}

bool JQ_UnitBase::CheckFall()
{
    return false;
}

JQ_UnitBase::DamageResult JQ_UnitBase::CheckAnimHit(int iAnimHit, DamageResult eDefault)
{
    return eDefault;
}

std::optional<std::vector<int>> JQ_UnitBase::GetAvailGrab(Shared<engine::OrderedMap<int, int>> dicBlends,
                                                          int iCountMAX)
{
    return std::nullopt;
}

JQ_SpawnType JQ_UnitBase::GetSpawnType()
{
    return JQ_SpawnType::Fixed;
}

// ---- Relations ----

JQ_RelationType JQ_UnitBase::GetRelationType()
{
    return m_vSpawnData ? m_vSpawnData->a_eRelationType() : JQ_RelationType::none;
}

JQ_RelationType JQ_UnitBase::a_eRelationType() const
{
    // The getter answers the relation of the spawn row; const only for its readers.
    return const_cast<JQ_UnitBase*>(this)->GetRelationType();
}

// Has no effect at this level, because the relation is read from the spawn row on each call.
void JQ_UnitBase::a_eRelationType(JQ_RelationType eType) {}

// Answers how vUnit stands to this unit, with the first matching rule deciding. A null unit, or a
// side other than alliance or enemy, gives none. The special cases for the enemy side come before
// the plain comparison of sides, which would make two units of that side allies.
JQ_RelationType JQ_UnitBase::GetRelationType(Ref<JQ_UnitBase> vUnit)
{
    if (!vUnit) {
        return JQ_RelationType::none;
    }
    const auto eOther = vUnit->a_eRelationType();
    if (eOther != JQ_RelationType::alliance && eOther != JQ_RelationType::enemy) {
        return JQ_RelationType::none;
    }
    // A unit never counts as its own enemy, or it would pick itself and strike itself.
    if (vUnit.TryLock().get() == this) {
        return JQ_RelationType::alliance;
    }
    const auto eMine = a_eRelationType();
    if (eMine == JQ_RelationType::enemy) {
        const bool bAnyChar = m_eUnitTYPE == JQ_UnitType::Char || vUnit->m_eUnitTYPE == JQ_UnitType::Char;
        const bool bAnyTwoWay = m_eTwoWayGaugeType != JQ_TwoWayGaugeType::None ||
                                vUnit->m_eTwoWayGaugeType != JQ_TwoWayGaugeType::None;
        // Lets a character fight a unit of its own side when either of them has a two-way gauge.
        if (bAnyChar && bAnyTwoWay) {
            return JQ_RelationType::enemy;
        }
        if (m_eUnitTYPE != vUnit->m_eUnitTYPE && JQ_UIBase::a_bCannotBeTeamWithMonster()) {
            return JQ_RelationType::enemy;
        }
    }
    if (eMine != JQ_RelationType::alliance && eMine != JQ_RelationType::enemy) {
        return JQ_RelationType::none;
    }
    // In a melee stage sides do not matter: two different units that both have a side are enemies.
    if (JQ_UIBase::a_eStageTYPE() == JQ_StageType::melee) {
        return JQ_RelationType::enemy;
    }
    return eMine == eOther ? JQ_RelationType::alliance : JQ_RelationType::enemy;
}

// ---- Geometry and targeting ----

float JQ_UnitBase::GetRadius()
{
    return m_fRadius;
}

float JQ_UnitBase::GetHeight()
{
    return m_fHeight;
}

float JQ_UnitBase::GetDistance(glm::vec3 vFROM, Ref<JQ_UnitBase> vTO, bool bApplyRadius, bool bIgnoreY)
{
    // A missing target also gives 0, the same as contact, so callers have to check for it
    // themselves.
    if (!vTO) {
        return 0.0f;
    }
    glm::vec3 vDelta = vFROM - vTO->GetObject()->Position();
    if (bIgnoreY) {
        vDelta.y = 0.0f;
    }
    float fDistance = glm::length(vDelta);
    if (bApplyRadius) {
        // At distance 5 with scaled radii of 0.5 and 1 the gap is 3.5. Overlapping units would
        // come out negative and are held at 0.
        fDistance -= vTO->a_fRadius() + a_fRadius();
    }
    return std::max(0.0f, fDistance);
}

glm::vec3 JQ_UnitBase::GetPosAsTARGET(Shared<JQ_SkillBase> vSKILL)
{
    // A return skill aims at the place where the unit belongs, not at where it stands.
    if (vSKILL && vSKILL->IsReturnSKILL()) {
        return m_vBasePOS;
    }
    return GetObject()->Position();
}

glm::vec3 JQ_UnitBase::GetHitPoint()
{
    // The first dock is the hit point if it is set. Otherwise it lies half the scaled height above
    // the object: 1 up for a height of 2.
    if (!m_vDocks.empty() && m_vDocks[0]) {
        return m_vDocks[0]->Position();
    }
    return GetObject()->Position() + glm::vec3(0.0f, 1.0f, 0.0f) * (a_fHeight() * 0.5f);
}

Ref<engine::Object> JQ_UnitBase::GetDockingPoint(int iDockingPoint)
{
    // An index out of range or an empty dock falls back to the unit's own object, so callers can
    // attach to the result either way.
    if (iDockingPoint >= 0 && iDockingPoint < static_cast<int>(m_vDocks.size()) &&
        m_vDocks[static_cast<std::size_t>(iDockingPoint)]) {
        return m_vDocks[static_cast<std::size_t>(iDockingPoint)];
    }
    return GetObject();
}

float JQ_UnitBase::GetSelectWeight()
{
    return m_vUnitBaseDB ? m_vUnitBaseDB->GetSelectWeight() : 0.0f;
}

float JQ_UnitBase::GetSeekRange()
{
    return m_vUnitBaseDB ? m_vUnitBaseDB->GetSeekRange() : 0.0f;
}

bool JQ_UnitBase::HasTarget(Ref<JQ_UIBaseEx> vHostUI, Shared<JQ_SkillBase> vSkill)
{
    auto vTargets = PickTargets<JQ_AnimatableUnit>(vHostUI, vSkill, GetObject()->Position(), glm::vec3(0.0f),
                                                   0.0f, GetSeekRange(), false, nullptr);
    // Without a data row the seek range is 0, so the pick has no reach.
    return !vTargets.empty();
}

// ---- Network identity ----

JQ_NetOBJType JQ_UnitBase::a_eNetHostTYPE()
{
    return m_eNetHostTYPE;
}

void JQ_UnitBase::a_eNetHostTYPE(JQ_NetOBJType eNetHostTYPE)
{
    m_eNetHostTYPE = eNetHostTYPE;
}

std::int64_t JQ_UnitBase::a_lNetHostID()
{
    return m_lUnitID;
}

Ref<JQ_ColliderHostCtrl> JQ_UnitBase::a_vColliderHost()
{
    return m_vColliderHost;
}

// ---- Computed properties ----

bool JQ_UnitBase::a_isAutoPlay() const
{
    auto vChar = a_vCharacterDB();
    // Needs a character row, an auto type other than the zero value and the unit's own switch, all
    // at once.
    return vChar && vChar->a_eAutoType() != JQ_AutoPlayType{} && m_bAutoPlay;
}

Shared<JQ_CharacterDB> JQ_UnitBase::a_vCharacterDB() const
{
    // Null when the row is of another kind, so callers test the result.
    return m_vUnitBaseDB.As<JQ_CharacterDB>();
}

Shared<JQ_UnitDB> JQ_UnitBase::a_vUnitDB() const
{
    return m_vUnitBaseDB.As<JQ_UnitDB>();
}

Shared<JQ_SpawnGroupData> JQ_UnitBase::a_vSpawnGroup() const
{
    return m_vSpawnData ? m_vSpawnData->a_vSpawnGroup() : nullptr;
}

JQ_SpawnType JQ_UnitBase::a_eSpawnType()
{
    // The row's type wins; the class's own answer serves only units that were not spawned from a
    // row.
    return m_vSpawnData ? m_vSpawnData->a_eType() : GetSpawnType();
}

int JQ_UnitBase::a_iGroupID() const
{
    return m_vSpawnData ? m_vSpawnData->a_iGroupID() : 0;
}

int JQ_UnitBase::a_iAdvRate() const
{
    return m_vSpawnData ? m_vSpawnData->a_iAdvRate() : 0;
}

std::int64_t JQ_UnitBase::a_lEXP() const
{
    return m_vUnitBaseDB ? m_vUnitBaseDB->a_lEXP() : 0;
}

int JQ_UnitBase::a_iAI() const
{
    return m_vUnitBaseDB ? m_vUnitBaseDB->a_iAI() : 0;
}

float JQ_UnitBase::a_fLowHP() const
{
    return m_vUnitBaseDB ? m_vUnitBaseDB->a_fLowHP() : 0.0f;
}

float JQ_UnitBase::a_fHPpercentage() const
{
    // Keeps the division below from meeting a maximum of 0. With 30 of 120 HP the result is 25,
    // where a_intTOfloat gives 0.25.
    if (m_iMaxHP < 1) {
        return 0.0f;
    }
    return static_cast<float>(m_iHP) * 100.0f / static_cast<float>(m_iMaxHP);
}

float JQ_UnitBase::a_intTOfloat() const
{
    if (m_iMaxHP < 1) {
        return 0.0f;
    }
    return static_cast<float>(m_iHP) / static_cast<float>(m_iMaxHP);
}

float JQ_UnitBase::a_fRadius()
{
    // Scaled by x alone, so a radius of 0.5 at scale 2 counts as 1.
    return GetRadius() * GetObject()->LossyScale().x;
}

float JQ_UnitBase::a_fHeight()
{
    return GetHeight() * GetObject()->LossyScale().y;
}

glm::vec3 JQ_UnitBase::a_vCamTarget() const
{
    const auto& vTarget = m_vCamTarget ? m_vCamTarget : GetObject();
    // The offset is added along the world's axes and does not turn with the target.
    return vTarget->Position() + m_vCamOffset;
}

// Virtual properties that the animated layers answer.

Shared<JQ_SkillBase> JQ_UnitBase::a_vActiveSkill() const
{
    // At this level no skill is under way, so readers have to expect null.
    return nullptr;
}

Shared<JQ_SkillBase> JQ_UnitBase::a_vAISkill() const
{
    return nullptr;
}

int JQ_UnitBase::a_iLastHitSKILL() const
{
    // Zero means that no last hit is recorded at this level.
    return 0;
}

int JQ_UnitBase::a_iLastHitUNIT() const
{
    return 0;
}
