#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/units/JQ_HitResult.h"
#include "game/units/JQ_RelationType.h"
#include "game/units/JQ_TwoWayGaugeType.h"
#include <glm/vec3.hpp>

namespace engine {
class Label;
class Sprite;
class MeshRenderer;
class MeshFilter;
class SkinnedMeshRenderer;
} // namespace engine

class JQ_UnitBaseDB;
class JQ_UnitDB;
class JQ_SpawnData;
class JQ_SpawnGroupData;
class JQ_SkillBase;
class JQ_CharacterDB;
class JQ_CharacterCtrl;
class JQ_AnimatableUnit;
class JQ_DynamicGaugeCtrl;
class JQ_DynamicSpeechBubbleCtrl;
class JQ_DamageCtrl;
class JQ_GaugeCtrl;
class JQ_ColliderCtrl;
class JQ_ColliderObjCtrl;
class JQ_MeshPackCtrl;
class JQ_MeshPartsCtrl;
class JQ_ItemGroupData;
class JQ_StageData;
class JQ_ActionBase;
class JQ_PlayUI;
class JQ_UIBaseEx;
class CC_UNIT_DATA;
class CC_FIXLOCATION;
class CC_ARENAGIVEUP;
class CS_DEFEND_ACK;

enum class JQ_TriggerUnitType : std::uint8_t;
enum class JQ_TriggerType : std::uint8_t;
enum class JQ_SpawnType : std::uint8_t;
enum class JQ_StageType : std::uint8_t;

// A fighting unit of a 3D scene: the player's character, other players' characters,
// bots, monsters and units placed by hand. Its screen keeps it in a unit table and
// drives it in passes; HP changes of a networked stage go through the server.
class JQ_UnitBase : public JQ_CompBase {
    ENGINE_CLASS(JQ_UnitBase, JQ_CompBase)
public:
    enum class DamageResult : std::uint8_t { Success = 0, DamageOnly = 1, Miss = 2, Count = 3 };

    // Squad damage per attacker unit id.
    using DamageTable = engine::OrderedMap<std::int64_t, int>;

    static constexpr float m_fHitSyncDELAY = 1.0f;
    static constexpr float m_fHostDELAY = 5.0f;

    // ---- Object base overrides ----
    Ref<engine::Object> GetDockingPoint(int iDockingPoint) override;
    bool OnACTION(Shared<JQ_ActionBase> vAction, Ref<JQ_OBJBase> vHost) override;
    JQ_NetOBJType a_eNetHostTYPE() override;
    void a_eNetHostTYPE(JQ_NetOBJType eNetHostTYPE) override;
    std::int64_t a_lNetHostID() override;
    Ref<JQ_ColliderHostCtrl> a_vColliderHost() override;
    using JQ_OBJBase::SendCC_ARENAGIVEUP;
    using JQ_OBJBase::SendCC_UNIT;

    // ---- Virtual operations, in slot order ----
    // Weapons start off and are marked as weapons.
    virtual void InitWeapon();
    // Shows or hides the attached widgets by the distance to the camera target.
    virtual void CheckBoundUnitUI();
    virtual bool IsUnitUIEnabled();
    // With bDetach, hiding also forgets the attached gauges and level label.
    virtual void EnableUnitUI(bool bEnable, bool bDetach);
    virtual void DetachMoveToBossBTN();
    virtual void ResetLevelUI();
    virtual void InitGaugeEXP();
    virtual void InitGaugeHP();
    virtual void UpdateGaugeEXP();
    virtual void UpdateGaugeHP();
    // Adds HP up to the maximum; a negative amount does nothing.
    virtual void RecoveryHP(int iRecoveryAmount);
    // Regeneration and the death check, each frame.
    virtual void UpdateHP();
    virtual void UpdateHostTIME();
    virtual void UpdateDodge();
    // Re-seeds the shared generator from the seed the driving client announced.
    virtual void ApplyNetSEED();
    virtual void ResetRecoverTime();
    // HP and regeneration from the record; refills HP.
    virtual void ResetSTATs();
    virtual void AddDropITEM(Shared<JQ_ItemGroupData> vDropGroup);
    virtual void AddGold(std::int64_t lGold);
    // Experience for iDamage dealt to a unit of maximum HP iMaxHP.
    virtual void AddEXP(std::int64_t lEXP, int iDamage, int iMaxHP);
    virtual void AddPoint(std::int64_t lPoint);
    virtual void AddPlunderPoint(std::int64_t lPoint);
    virtual void AddBattlePoint(std::int64_t lPoint);
    virtual void OnUnitLevelUP(bool bExecFX);
    // The spawn group's triggers of that kind, at the end of the frame.
    virtual void DoSpawnTRAP(JQ_TriggerType eType);
    virtual engine::Routine CoroutineSpawnTRAP(JQ_TriggerType eType);
    // The spawn group's triggers of that kind, at once.
    virtual void OnSpawnTRAP(JQ_TriggerType eType);
    virtual void EnableAllWeapon(bool bEnable);
    virtual void EnableWeapon(int iWeapon);
    virtual void DisableWeapon();
    virtual void ClearAI();
    // Marks the unit as warped for the rest of this frame.
    virtual void ResetWarped();
    virtual engine::Routine RestoreWarped();
    virtual bool OnNetSKILL(Shared<CC_UNIT_DATA> vMSG);
    virtual bool CanRevPOS();
    virtual bool CheckFall();
    virtual bool CanFall();
    virtual bool DoDIE();
    virtual void ResetMesh(Ref<engine::MeshRenderer> vRenderer, Ref<engine::MeshFilter> vMesh,
                           Ref<JQ_MeshPackCtrl> vMeshPack,
                           std::vector<Ref<JQ_MeshPartsCtrl>> vMeshPartsCtrls);
    virtual bool ResetMesh(Ref<engine::SkinnedMeshRenderer> vRenderer, Ref<JQ_MeshPackCtrl> vMeshPack,
                           std::vector<Ref<JQ_MeshPartsCtrl>> vMeshPartsCtrls);
    virtual bool CanAttachDamageCtrl();
    virtual bool CanRenderDynamicCtrl();
    virtual bool CanRenderDynamicGuildInfo();
    virtual bool CanPushed();
    virtual bool CanLookAt();
    virtual float GetRadius();
    virtual float GetHeight();
    virtual DamageResult CheckAnimHit(int iAnimHit, DamageResult eDefault);
    // The damage of a counted hit by vAttack on this unit.
    virtual DamageResult CalcDAMAGE(Ref<JQ_ColliderCtrl> vAttack);
    virtual Ref<JQ_DamageCtrl> CreateDamageCtrl();
    virtual Ref<JQ_DynamicGaugeCtrl> CreateDynamicGaugeCtrl(JQ_RelationType eRelationType,
                                                            JQ_UnitType eUnitType);
    virtual Ref<JQ_DynamicSpeechBubbleCtrl> CreateSpeechBubbleCtrl();
    // The spawn row's relation, none without one.
    virtual JQ_RelationType GetRelationType();
    virtual JQ_SpawnType GetSpawnType();
    virtual void OnACTION_UNIT(Shared<JQ_ActionBase> vAction, Ref<JQ_OBJBase> vHost);
    virtual void ChangeAI(Shared<JQ_ActionBase> vAction, Ref<JQ_OBJBase> vHost);
    virtual void OnLoginGameSession();
    void RegUNIT(int iInstID);
    void UnRegUNIT(bool bEnableUI);
    virtual void EnableFall(Ref<JQ_ColliderObjCtrl> vFall, bool bEnable);
    virtual void EnterWall(bool bEnter);
    // Stage-dependent stats of the unit's record for that stage.
    virtual void ResetSTAGE(int iStageID);
    virtual void RewardGold(std::int64_t lGold);
    virtual void RewardEXP(std::int64_t lEXP);
    virtual void ResetUnitUI(Ref<JQ_GaugeCtrl> vGaugeHP, Ref<JQ_GaugeCtrl> vGaugeEXP,
                             Ref<engine::Label> vLevelUI, Ref<engine::Sprite> vGaugeSprite);
    virtual void ResetDB(Shared<JQ_UnitBaseDB> vDB, Shared<JQ_SpawnData> vSpawn, glm::vec3 vBasePOS,
                         glm::vec3 vPOS, glm::vec3 vROT, int iSpawnAnimID, int iSpawnBlend);
    virtual void ResetMeshPart(std::uint8_t btPartID, Ref<engine::Object> vMeshPackage,
                               std::vector<Ref<JQ_MeshPartsCtrl>> vMeshPartsCtrls);
    virtual void ResetMeshPart(std::uint8_t btPartID, const std::string& strPath,
                               std::vector<Ref<JQ_MeshPartsCtrl>> vMeshPartsCtrls);
    virtual void ResetSCALE(float fScale);
    // Moves the unit to a received position when the network may move it.
    virtual void RevPOS(float fX, float fY, float fZ);
    virtual void RevROT(float fX, float fY, float fZ);
    virtual void ResetPOS(glm::vec3 vPOS);
    virtual void ResetROT(glm::vec3 vROT);
    virtual void InActive_WeaponCollider();
    virtual void MoveTO(glm::vec3 vPOS);
    virtual void RunTO(Ref<JQ_AnimatableUnit> vTO);
    virtual void LookAt(glm::vec3 vTarget);
    virtual Shared<CC_FIXLOCATION> GetCC_FIXLOCATION();
    virtual void OnCC_FIXLOCATION(Shared<CC_FIXLOCATION> vMSG);
    virtual Shared<CC_ARENAGIVEUP> GetCC_ARENAGIVEUP();
    virtual void SendCC_ARENAGIVEUP();
    virtual Shared<CC_UNIT_DATA> GetCC_UNIT_DATA();
    // Announces the unit to the game room; with bCheckREV not when another client drives it.
    virtual void SendCC_UNIT(bool bDeleted, bool bCheckREV);
    // An HP change for the server; the type and value lists go in only when given.
    virtual void SendCS_DEFEND_REQ(std::uint8_t btAction, std::uint8_t btAttackType, std::int64_t lAttackHost,
                                   int iDamage, bool bDie, std::optional<std::vector<int>> DamageType,
                                   std::optional<std::vector<int>> DamageValue, bool bSendNOW);
    virtual void OnFirstEnter();
    // At the end of the frame the unit leaves the scene and its object goes.
    virtual void OnLEAVE(bool bEnableUI);
    // Asks the server for a revival of a dying character.
    virtual void OnRevival(bool isPay, glm::vec3 vPOS, glm::vec3 vROT, Ref<JQ_CharacterCtrl> vCharCtrl);
    // Applies a revival count once.
    virtual void Revival(int iRevival, Ref<JQ_CharacterCtrl> vCharCtrl);
    // The unit becomes its own host.
    virtual void ResetHostID();
    // Applies a damage acknowledgement; vAttack is the attacking character or none.
    virtual void OnCS_DEFEND_ACK(Shared<CS_DEFEND_ACK> vMSG, Ref<JQ_CharacterCtrl> vAttack,
                                 Ref<JQ_PlayUI> vUI, Shared<JQ_StageData> vStageData);
    virtual void OnCC_UNIT_DATA(Shared<CC_UNIT_DATA> vMSG, bool bCharEnter);
    virtual void OnFixedUPDATE();
    virtual void OnPreUPDATE();
    virtual void OnUPDATE();
    virtual void OnPostUPDATE();
    virtual void OnLateUPDATE();
    virtual engine::Routine DoLEAVE(bool bEnableUI);
    // The dying routine.
    virtual engine::Routine OnDIE();
    // Whether a collider touch counts as a hit on this unit.
    virtual JQ_HitResult OnHIT(Ref<JQ_ColliderCtrl> vAttack);
    // Another client drives the unit.
    virtual bool CanREV();
    virtual bool CanBeSkillTarget();
    virtual bool CanBeHittedOnCanNotControl();
    virtual bool CanControl();
    virtual bool CanDefend(bool bAncient);
    virtual bool CanAttack();
    // Whether the unit can dash to the point; never in the base.
    virtual bool CanDash(glm::vec3 vPOS);
    virtual bool IsDead();
    virtual std::optional<std::vector<int>> GetAvailGrab(Shared<engine::OrderedMap<int, int>> dicBlends,
                                                         int iCountMAX);
    // How vUnit stands to this unit; a unit is never its own enemy.
    virtual JQ_RelationType GetRelationType(Ref<JQ_UnitBase> vUnit);
    // The point a skill aims at on this unit: where it was placed for the return skill,
    // else where it stands.
    virtual glm::vec3 GetPosAsTARGET(Shared<JQ_SkillBase> vSKILL);
    virtual glm::vec3 GetHitPoint();
    // From vFROM to vTO, less the radii of both units with bApplyRadius, never below 0;
    // 0 without vTO.
    virtual float GetDistance(glm::vec3 vFROM, Ref<JQ_UnitBase> vTO, bool bApplyRadius, bool bIgnoreY);
    virtual float GetSelectWeight();
    virtual float GetSeekRange();
    virtual void BlockByPowerHIT();
    virtual void ReleaseBLOCK();
    virtual Shared<JQ_SkillBase> a_vActiveSkill() const;
    virtual Shared<JQ_SkillBase> a_vAISkill() const;
    virtual int a_iLastHitSKILL() const;
    virtual int a_iLastHitUNIT() const;
    virtual int a_iAdvRate() const;
    virtual JQ_RelationType a_eRelationType() const;
    virtual void a_eRelationType(JQ_RelationType eType);

    // ---- Non-virtual operations ----
    // Sets HP and the gauges; the a_iHP setter writes the field alone.
    void SetHP(int iHP);
    // A level-up that the server acknowledged.
    void DoLevelUp(std::int64_t lExp, std::int64_t lAddExp);
    void ResetHostID(std::int64_t lHostID);
    // Takes the unit out at once, without leave triggers or snapshot.
    void Remove();
    bool HasTarget(Ref<JQ_UIBaseEx> vHostUI, Shared<JQ_SkillBase> vSkill);
    // The unit's HP is used up.
    bool IsDie();
    bool IsDie(int iDamage);
    // Whether iHP less iDamage is past the end of the gauge; stores the HP at death.
    bool IsDie(int iHP, int iDamage);
    // Invulnerable for the formula's time.
    void EnableImmotal();
    void DisableImmotal();
    void CalcSquadDamage(std::int64_t lAttackerUnitID, int iDamage, Ref<JQ_PlayUI> vUI);
    // Shows that player's share of this squad monster in the battlefield player list.
    void ResetDamageUI(std::int64_t lAttackerUnitID, Ref<JQ_PlayUI> vUI);
    // The attackers that earned this squad monster's reward.
    std::vector<std::int64_t>
    GetSquadRewardPlayerList(JQ_StageType eType, std::uint8_t btTeam,
                             const engine::OrderedMap<std::int64_t, Ref<JQ_CharacterCtrl>>& vDic);
    // The share of a kill reward; vGainUnit becomes who receives it.
    float PartyShare(Ref<JQ_UnitBase> vAttack, Ref<JQ_UnitBase>& vGainUnit);
    void UpdateSharingDestiny();

    // ---- Properties ----
    JQ_UnitType a_eUnitTYPE() const { return m_eUnitTYPE; }
    void a_eUnitTYPE(JQ_UnitType eUnitTYPE) { m_eUnitTYPE = eUnitTYPE; }
    Ref<engine::Object> a_vROOT() const { return m_vROOT; }
    void a_vROOT(Ref<engine::Object> vROOT) { m_vROOT = vROOT; }
    std::int64_t a_lUnitID() const { return m_lUnitID; }
    void a_lUnitID(std::int64_t lUnitID) { m_lUnitID = lUnitID; }
    int a_iNextAI() const { return m_iNextAI; }
    void a_iNextAI(int iNextAI) { m_iNextAI = iNextAI; }
    // A run-to order of the network stick is under way.
    bool a_bRunTO() const { return m_bRunTO; }
    void a_bRunTO(bool bRunTO) { m_bRunTO = bRunTO; }
    // The side of the unit in two-sided fights.
    std::uint8_t a_vTeam() const { return m_btTEAM; }
    void a_vTeam(std::uint8_t btTEAM) { m_btTEAM = btTEAM; }
    float a_fRemainRevivalTime() const { return m_fRemainRevivalTime; }
    void a_fRemainRevivalTime(float fTime) { m_fRemainRevivalTime = fTime; }
    // The unit hit an object, or the crystal, since the flag was last cleared.
    bool a_isCrystalHit() const { return m_isCrystalHit; }
    void a_isCrystalHit(bool bValue) { m_isCrystalHit = bValue; }
    bool a_isHITOBJ() const { return m_isHITOBJ; }
    void a_isHITOBJ(bool bValue) { m_isHITOBJ = bValue; }
    JQ_TriggerUnitType a_eTriggerUnitTYPE() const { return m_eTriggerUnitTYPE; }
    void a_eTriggerUnitTYPE(JQ_TriggerUnitType eType) { m_eTriggerUnitTYPE = eType; }
    void a_vColliderHost(Ref<JQ_ColliderHostCtrl> vHost) { m_vColliderHost = vHost; }
    glm::vec3 a_vCamOffset() const { return m_vCamOffset; }
    void a_vCamOffset(glm::vec3 vOffset) { m_vCamOffset = vOffset; }
    Ref<engine::Object> a_vMoveToBossBTN() const { return m_vMoveToBossBTN; }
    void a_vMoveToBossBTN(Ref<engine::Object> vBTN) { m_vMoveToBossBTN = vBTN; }
    int a_iKILL() const { return m_iKILL; }
    void a_iKILL(int iKILL) { m_iKILL = iKILL; }
    int a_iMonsterKILL() const { return m_iMonsterKILL; }
    void a_iMonsterKILL(int iKILL) { m_iMonsterKILL = iKILL; }
    int a_iDEATH() const { return m_iDEATH; }
    void a_iDEATH(int iDEATH) { m_iDEATH = iDEATH; }
    int a_iKICKDEATH() const { return m_iKICKDEATH; }
    void a_iKICKDEATH(int iDEATH) { m_iKICKDEATH = iDEATH; }
    float a_fNOTATTACKTIME() const { return m_fNOTATTACKTIME; }
    void a_fNOTATTACKTIME(float fTime) { m_fNOTATTACKTIME = fTime; }
    std::int64_t a_lDAMAGE() const { return m_lDAMAGE; }
    void a_lDAMAGE(std::int64_t lDAMAGE) { m_lDAMAGE = lDAMAGE; }
    std::int64_t a_lDmgCrystal() const { return m_lDmgCrystal; }
    void a_lDmgCrystal(std::int64_t lDamage) { m_lDmgCrystal = lDamage; }
    std::string a_strNickName() const { return m_strNickName; }
    void a_strNickName(std::string strNickName) { m_strNickName = std::move(strNickName); }
    int a_iGuildSymbolID() const { return m_iGuildSymbolID; }
    void a_iGuildSymbolID(int iGuildSymbolID) { m_iGuildSymbolID = iGuildSymbolID; }
    std::string a_strGuildName() const { return m_strGuildName; }
    void a_strGuildName(std::string strGuildName) { m_strGuildName = std::move(strGuildName); }
    Ref<JQ_DynamicGaugeCtrl> a_vDynamicGaugeCtrl() const { return m_vDynamicGaugeCtrl; }
    void a_vDynamicGaugeCtrl(Ref<JQ_DynamicGaugeCtrl> vGauge) { m_vDynamicGaugeCtrl = vGauge; }
    Ref<JQ_DynamicSpeechBubbleCtrl> a_vSpeechBubbleCtrl() const { return m_vSpeechBubbleCtrl; }
    void a_vSpeechBubbleCtrl(Ref<JQ_DynamicSpeechBubbleCtrl> vBubble) { m_vSpeechBubbleCtrl = vBubble; }
    bool a_bCheckUnitUI() const { return m_bCheckUnitUI; }
    void a_bCheckUnitUI(bool bValue) { m_bCheckUnitUI = bValue; }
    bool a_bHideUnitUIOnDIE() const { return m_bHideUnitUIOnDIE; }
    void a_bHideUnitUIOnDIE(bool bValue) { m_bHideUnitUIOnDIE = bValue; }
    float a_fDodgeTime() const { return m_fDodgeTime; }
    bool a_bIsWarped() const { return m_bIsWarped; }
    // Revivals applied, and the one asked for; a request is pending while below.
    int a_iNextRevival() const { return m_iNextRevival; }
    int a_iRevival() const { return m_iRevival; }
    int a_iMaxHP() const { return m_iMaxHP; }
    int a_iHP() const { return m_iHP; }
    void a_iHP(int iHP) { m_iHP = iHP; }
    int a_iID() const { return m_iID; }
    float a_fPlunderContribution() const { return m_fPlunderContribution; }
    // Damage per attacker unit id on a squad monster; none until first used.
    Shared<DamageTable> a_dicMonSpawnDamage() const { return m_dicMonSpawnDamage; }
    void a_dicMonSpawnDamage(Shared<DamageTable> dicDamage) { m_dicMonSpawnDamage = dicDamage; }
    JQ_TwoWayGaugeType a_eTwoWayGaugeType() const { return m_eTwoWayGaugeType; }
    Shared<JQ_SpawnData> a_vSpawnData() const { return m_vSpawnData; }
    // The unit's record, a character's or a monster's.
    Shared<JQ_UnitBaseDB> a_vUnitBaseDB() const { return m_vUnitBaseDB; }
    // Record present, auto type set and auto play on.
    bool a_isAutoPlay() const;
    void a_isAutoPlay(bool bAutoPlay) { m_bAutoPlay = bAutoPlay; }
    // The record of a character unit.
    Shared<JQ_CharacterDB> a_vCharacterDB() const;
    // The record of a monster unit.
    Shared<JQ_UnitDB> a_vUnitDB() const;
    Shared<JQ_SpawnGroupData> a_vSpawnGroup() const;
    JQ_SpawnType a_eSpawnType();
    int a_iGroupID() const;
    std::int64_t a_lEXP() const;
    int a_iAI() const;
    float a_fLowHP() const;
    float a_fHPpercentage() const;
    float a_intTOfloat() const;
    float a_fRadius();
    float a_fHeight();
    // Where the camera aims at this unit.
    glm::vec3 a_vCamTarget() const;
    // The spawn base position.
    glm::vec3 a_vBasePOS() const { return m_vBasePOS; }
    std::int64_t a_lHostID() const { return m_lHostID; }
    float a_fHostTIME() const { return m_fHostTIME; }
    int a_iNetSEED() const { return m_iNetSEED; }
    int a_iNextSEED() const { return m_iNextSEED; }
    void a_iNextSEED(int iSeed) { m_iNextSEED = iSeed; }
    int a_iNextSKILL() const { return m_iNextSKILL; }
    void a_iNextSKILL(int iSkill) { m_iNextSKILL = iSkill; }
    int a_iNetSKILL() const { return m_iNetSKILL; }
    void a_iNetSKILL(int iSkill) { m_iNetSKILL = iSkill; }
    JQ_UnitType a_eNextTargetTYPE() const { return m_eNextTargetTYPE; }
    std::int64_t a_lNextTargetID() const { return m_lNextTargetID; }
    // The target to announce in the next snapshot.
    void ResetNextTarget(JQ_UnitType eType, std::int64_t lTargetID)
    {
        m_eNextTargetTYPE = eType;
        m_lNextTargetID = lTargetID;
    }
    float a_fAIOverforceRate() const { return m_fAIOverforceRate; }
    void a_fAIOverforceRate(float fRate) { m_fAIOverforceRate = fRate; }
    float a_fNextOverforceRate() const { return m_fNextOverforceRate; }
    void a_fNextOverforceRate(float fRate) { m_fNextOverforceRate = fRate; }
    float a_fActiveOverforceRate() const { return m_fActiveOverforceRate; }
    void a_fActiveOverforceRate(float fRate) { m_fActiveOverforceRate = fRate; }
    float a_fHitSyncTIME() const { return m_fHitSyncTIME; }
    int a_iDeadHP() const { return m_iDeadHP; }
    int a_iRecoverHP() const { return m_iRecoverHP; }
    float a_fRecoverTime() const { return m_fRecoverTime; }
    Ref<JQ_ColliderObjCtrl> a_vFall() const { return m_vFall; }
    bool a_bInWall() const { return m_bInWall; }
    int a_iSharingDestinyUnitID() const { return m_iSharingDestinyUnitID; }
    const std::vector<Ref<JQ_ColliderCtrl>>& a_vWeapons() const { return m_vWeapons; }
    const std::vector<Ref<engine::Object>>& a_vMeshParts() const { return m_vMeshParts; }
    const std::vector<Ref<engine::Object>>& a_vDocks() const { return m_vDocks; }
    Ref<engine::Object> a_vImmotalFX() const { return m_vImmotalFX; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    // Set in the scene (the unit's template) unless marked otherwise.
    JQ_NetOBJType m_eNetHostTYPE = JQ_NetOBJType::Unit;
    JQ_UnitType m_eUnitTYPE = JQ_UnitType::None;
    Ref<engine::Object> m_vROOT;
    std::int64_t m_lUnitID = 0;
    int m_iNextAI = 0;
    bool m_bAutoPlay = true;
    bool m_bRunTO = false;
    std::uint8_t m_btTEAM = 0;
    float m_fRemainRevivalTime = 0.0f;
    bool m_isCrystalHit = false;
    bool m_isHITOBJ = false;
    JQ_TriggerUnitType m_eTriggerUnitTYPE{};
    Ref<JQ_ColliderHostCtrl> m_vColliderHost;
    Ref<engine::Object> m_vDynamicGaugeObject;
    Ref<engine::Object> m_vSpeechBubbleObject;
    Ref<engine::Object> m_vMainLevelUpFX;
    Ref<engine::Object> m_vLevelUpFX;
    Ref<engine::Object> m_vEnterFX;
    Ref<JQ_DamageCtrl> m_vDamageCtrl;
    Ref<engine::Object> m_vCamTarget;
    glm::vec3 m_vCamOffset{0.0f};
    std::vector<Ref<JQ_ColliderCtrl>> m_vWeapons;
    std::vector<Ref<engine::Object>> m_vMeshParts;
    std::vector<Ref<engine::Object>> m_vDocks;
    float m_fOutBoundUI = 16.0f;
    float m_fInBoundUI = 15.0f;
    float m_fHeight = 0.0f;
    float m_fRadius = 0.0f;
    std::string m_strUnitNameKEY;
    Ref<engine::Object> m_vImmotalFX;
    bool m_bCheckUnitUI = true;
    JQ_TwoWayGaugeType m_eTwoWayGaugeType = JQ_TwoWayGaugeType::None;
    int m_iSharingDestinyUnitID = 0;
    // Run-time state from here on.
    JQ_UnitType m_eNextTargetTYPE = JQ_UnitType::None;
    std::int64_t m_lNextTargetID = 0;
    float m_fHitSyncTIME = 0.0f;
    float m_fHostTIME = 0.0f;
    std::int64_t m_lHostID = 0;
    int m_iNextSKILL = 0;
    int m_iNextSEED = 0;
    int m_iNetSKILL = 0;
    int m_iNetSEED = 0;
    int m_iNextRevival = 0;
    int m_iRevival = 0;
    float m_fAIOverforceRate = 1.0f;
    float m_fNextOverforceRate = 1.0f;
    float m_fActiveOverforceRate = 1.0f;
    int m_iKILL = 0;
    int m_iDEATH = 0;
    int m_iKICKDEATH = 0;
    float m_fNOTATTACKTIME = 180.0f;
    std::int64_t m_lDAMAGE = 0;
    std::int64_t m_lDmgCrystal = 0;
    float m_fPlunderContribution = 0.0f;
    int m_iMonsterKILL = 0;
    int m_iGuildSymbolID = 0;
    std::string m_strNickName;
    std::string m_strGuildName;
    Ref<engine::Object> m_vLevelupNoticePopup;
    Shared<JQ_UnitBaseDB> m_vUnitBaseDB;
    Shared<JQ_SpawnData> m_vSpawnData;
    Ref<JQ_ColliderObjCtrl> m_vFall;
    Ref<JQ_GaugeCtrl> m_vGaugeEXP;
    Ref<JQ_GaugeCtrl> m_vGaugeHP;
    Ref<engine::Sprite> m_vGaugeSprite;
    Ref<JQ_DynamicSpeechBubbleCtrl> m_vSpeechBubbleCtrl;
    Ref<JQ_DynamicGaugeCtrl> m_vDynamicGaugeCtrl;
    Ref<engine::Object> m_vMoveToBossBTN;
    glm::vec3 m_vBasePOS{0.0f};
    Ref<engine::Label> m_vLevelUI;
    Shared<DamageTable> m_dicMonSpawnDamage;
    float m_fRecoverTime = -1.0f;
    float m_fDodgeTime = 0.0f;
    bool m_bHideUnitUIOnDIE = false;
    bool m_bWeaponCollider = true;
    bool m_bIsWarped = false;
    bool m_bInWall = false;
    bool m_bIsDead = false;
    int m_iDeadHP = 0;
    int m_iRecoverHP = 0;
    int m_iMaxHP = 0;
    int m_iHP = 0;
    int m_iID = 0;

private:
    // The attacker's side of a blood hit: a heal up to its maximum, shown as a reflect.
    void HealByBlood(int iBlood, bool bNet);
    // An offline hit: the attacker's gains, then the HP change.
    void ApplyLocalHit(Ref<JQ_UnitBase> vAttacker, int iApplied, Ref<JQ_PlayUI> vPlayUI);
    // This unit just fell: when it is a captain of a territory stage, the player's
    // character earns one wave's points and the run moves on a step. Called on the
    // fall alone, so a captain counts once whether a local hit or the server saw it.
    void CreditTerritoryCaptain(const Shared<JQ_StageData>& vStage, Ref<JQ_PlayUI> vPlayUI);
    // Both HP gauges, the fill sprite and the floating gauge, at once or gliding.
    void ShowHP(bool bAtOnce);
    // Lets the next swing strike the units of the last one again.
    void ClearHitTable();
    // What a character's death tells the networked screen, the account and a duel.
    void NoteCharacterDeath(Shared<JQ_StageData> vStage);
    // The gold, drop, mission count and plunder end of an acknowledged kill.
    void ShareKillReward(Ref<JQ_UnitBase> vAttacker, Ref<JQ_UnitBase> vGain, float fShare,
                         Shared<JQ_StageData> vStageData, bool bBoss);
};
