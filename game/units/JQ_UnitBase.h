#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/units/JQ_RelationType.h"
#include <glm/vec3.hpp>

class JQ_UnitBaseDB;
class JQ_SpawnData;
class JQ_SpawnGroupData;
class JQ_SkillBase;
class JQ_CharacterDB;
class JQ_CharacterCtrl;
class JQ_DynamicGaugeCtrl;
class CC_UNIT_DATA;

enum class JQ_TriggerUnitType : std::uint8_t;
class JQ_PlayUI;
class CC_FIXLOCATION;

// A unit of a 3D scene; its screen drives it in passes.
class JQ_UnitBase : public JQ_CompBase {
    ENGINE_CLASS(JQ_UnitBase, JQ_CompBase)
public:
    virtual void OnPreUPDATE();
    virtual void OnUPDATE();
    virtual void OnPostUPDATE();
    virtual void OnLateUPDATE();
    virtual void OnFixedUPDATE();
    void RegUNIT(int iInstID);
    void UnRegUNIT(bool bEnableUI);
    virtual void ResetDB(Shared<JQ_UnitBaseDB> vDB, Shared<JQ_SpawnData> vSpawn, glm::vec3 vBasePOS,
                         glm::vec3 vPOS, glm::vec3 vROT, int iSpawnAnimID, int iSpawnBlend);
    JQ_UnitType a_eUnitTYPE() const;
    void a_eUnitTYPE(JQ_UnitType eUnitTYPE);
    void a_vROOT(Ref<engine::Object> vROOT);
    std::int64_t a_lUnitID() const;
    void a_lUnitID(std::int64_t lUnitID);
    int a_iID() const;
    Shared<JQ_SpawnGroupData> a_vSpawnGroup() const;
    JQ_RelationType a_eRelationType() const;
    int a_iLastHitSKILL() const;
    int a_iLastHitUNIT() const;
    int a_iGroupID() const;
    virtual bool CanBeSkillTarget();
    virtual bool CanAttack();
    virtual bool IsDead();
    JQ_RelationType GetRelationType(Ref<JQ_UnitBase> vUnit);
    std::optional<std::vector<int>> GetAvailGrab(Shared<engine::OrderedMap<int, int>> dicBlends,
                                                 int iCountMAX);
    int a_iAdvRate() const;
    Shared<JQ_SkillBase> a_vActiveSkill() const;
    // The point a skill aims at on this unit: where it was placed for the return skill,
    // else where it stands.
    glm::vec3 GetPosAsTARGET(Shared<JQ_SkillBase> vSKILL);
    // From vFROM to vTO, less the radii of both units with bApplyRadius, never below 0;
    // 0 without vTO.
    float GetDistance(glm::vec3 vFROM, Ref<JQ_UnitBase> vTO, bool bApplyRadius, bool bIgnoreY);
    // Whether the unit can dash to the point; never in the base.
    virtual bool CanDash(glm::vec3 vPOS);
    std::string a_strNickName() const;
    // The record of a character unit.
    Shared<JQ_CharacterDB> a_vCharacterDB() const;
    // The unit's record, a character's or a monster's.
    Shared<JQ_UnitBaseDB> a_vUnitBaseDB() const;
    // The side of the unit in two-sided fights.
    std::uint8_t a_vTeam() const { return m_btTEAM; }
    void a_vTeam(std::uint8_t btTEAM) { m_btTEAM = btTEAM; }
    // The unit hit an object, or the crystal, since the flag was last cleared.
    bool a_isHITOBJ() const { return m_isHITOBJ; }
    void a_isHITOBJ(bool bValue) { m_isHITOBJ = bValue; }
    bool a_isCrystalHit() const { return m_isCrystalHit; }
    void a_isCrystalHit(bool bValue) { m_isCrystalHit = bValue; }
    float a_fPlunderContribution() const { return m_fPlunderContribution; }
    // The unit's HP is used up.
    bool IsDie();
    // Stage-dependent stats of the unit's record for that stage.
    void ResetSTAGE(int iStageID);
    // A run-to order of the network stick is under way.
    bool a_bRunTO() const;
    void a_bRunTO(bool bRunTO);
    Shared<JQ_SpawnData> a_vSpawnData() const;
    // Damage per attacker unit id on a squad monster; none until first used.
    Shared<engine::OrderedMap<std::int64_t, int>> a_dicMonSpawnDamage() const;
    void a_dicMonSpawnDamage(Shared<engine::OrderedMap<std::int64_t, int>> dicDamage);
    // Moves the unit to a received position when the network may move it.
    virtual void RevPOS(float fX, float fY, float fZ);
    virtual Shared<CC_FIXLOCATION> GetCC_FIXLOCATION();
    virtual void OnCC_FIXLOCATION(Shared<CC_FIXLOCATION> vMSG);
    // Shows that player's share of this squad monster in the battlefield player list.
    void ResetDamageUI(std::int64_t lAttackerUnitID, Ref<JQ_PlayUI> vUI);

    // ---- What a shared scene sets and reads on its characters ----
    JQ_TriggerUnitType a_eTriggerUnitTYPE() const;
    void a_eTriggerUnitTYPE(JQ_TriggerUnitType eType);
    void a_eRelationType(JQ_RelationType eType);
    void a_strNickName(std::string strNickName);
    std::string a_strGuildName() const;
    void a_strGuildName(std::string strGuildName);
    int a_iGuildSymbolID() const;
    void a_iGuildSymbolID(int iGuildSymbolID);
    int a_iKILL() const;
    void a_iKILL(int iKILL);
    int a_iDEATH() const;
    void a_iDEATH(int iDEATH);
    std::int64_t a_lDAMAGE() const;
    void a_lDAMAGE(std::int64_t lDAMAGE);
    // Record present, auto type set and auto play on.
    bool a_isAutoPlay() const;
    Ref<JQ_DynamicGaugeCtrl> a_vDynamicGaugeCtrl() const;
    void a_vDynamicGaugeCtrl(Ref<JQ_DynamicGaugeCtrl> vGauge);
    // Revivals applied, and the one asked for; a request is pending while below.
    int a_iRevival() const;
    int a_iNextRevival() const;
    // The unit becomes its own host.
    void ResetHostID(std::int64_t lHostID);
    virtual void OnRevival(bool isPay, glm::vec3 vPOS, glm::vec3 vROT, Ref<JQ_CharacterCtrl> vCharCtrl);
    // At the end of the frame the unit leaves the scene and its object goes.
    virtual void OnLEAVE(bool bEnableUI);
    Shared<CC_UNIT_DATA> GetCC_UNIT_DATA();
    virtual void OnCC_UNIT_DATA(Shared<CC_UNIT_DATA> vMSG, bool bCharEnter);
    void OnFirstEnter();
    // Invulnerable for the formula's time.
    void EnableImmotal();
    // ---- end of shared scene members ----

private:
    std::uint8_t m_btTEAM = 0;
    bool m_isHITOBJ = false;
    bool m_isCrystalHit = false;
    float m_fPlunderContribution = 0.0f;
};
