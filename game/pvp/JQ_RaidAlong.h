/*
 * Carries everything known about one raid companion from the point where it is chosen to the point
 * where it is placed in the stage. The constructor takes what describes the character: equipment,
 * experience, class, names and guild. Relation, placement, range and account number start neutral
 * and are filled through setters afterwards. The object checks nothing and derives nothing, so
 * changing one value leaves the others as they were.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/units/JQ_RelationType.h"

// Naming these is enough for lists of handles; code that looks inside an item needs that item's
// own header.
class JQ_AncientForce;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_GearItem;

using engine::Shared;

// One raid companion as the bot the raid stage will spawn. Its gear, skills and
// costumes are those of the source character, shared, not copied.
class JQ_RaidAlong {
public:
    // The nickname and the guild name are neighbours of the same type, so swapping them still
    // compiles. Experience comes before the gear set here, although its field is declared near the
    // end.
    JQ_RaidAlong(std::vector<Shared<JQ_GearItem>> vITEMs, std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                 std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                 std::vector<Shared<JQ_AncientForce>> vANCIENTs, std::int64_t lExp, JQ_GearSetType eGearSet,
                 JQ_ClassType eClassType, std::string strNickName, std::string strGuildName,
                 int iGuildSymbolID);

    // The list getters return references to the members. Calling the matching setter replaces the
    // contents and invalidates iterators taken from them, so copy the list first if it must
    // outlive a change.
    const std::vector<Shared<JQ_GearItem>>& a_vITEMs() const { return m_vITEMs; }
    void a_vITEMs(std::vector<Shared<JQ_GearItem>> vValue) { m_vITEMs = std::move(vValue); }
    const std::vector<Shared<JQ_CharSkillBase>>& a_vSKILLs() const { return m_vSKILLs; }
    void a_vSKILLs(std::vector<Shared<JQ_CharSkillBase>> vValue) { m_vSKILLs = std::move(vValue); }
    // Empty for helper bots.
    const std::vector<Shared<JQ_CostumeItem>>& a_vCOSTUMEs() const { return m_vCOSTUMEs; }
    void a_vCOSTUMEs(std::vector<Shared<JQ_CostumeItem>> vValue) { m_vCOSTUMEs = std::move(vValue); }
    // Empty for helper bots.
    const std::vector<Shared<JQ_AncientForce>>& a_vANCIENTs() const { return m_vANCIENTs; }
    void a_vANCIENTs(std::vector<Shared<JQ_AncientForce>> vValue) { m_vANCIENTs = std::move(vValue); }
    JQ_GearSetType a_eGearSet() const { return m_eGearSet; }
    void a_eGearSet(JQ_GearSetType eValue) { m_eGearSet = eValue; }
    JQ_ClassType a_eClassType() const { return m_eClassType; }
    void a_eClassType(JQ_ClassType eValue) { m_eClassType = eValue; }
    // Stays none after construction until the setter is called.
    JQ_RelationType a_eRelationType() const { return m_eRelationType; }
    void a_eRelationType(JQ_RelationType eValue) { m_eRelationType = eValue; }
    glm::vec3 a_vPosition() const { return m_vPosition; }
    void a_vPosition(glm::vec3 vValue) { m_vPosition = vValue; }
    glm::vec3 a_vRotation() const { return m_vRotation; }
    void a_vRotation(glm::vec3 vValue) { m_vRotation = vValue; }
    float a_fRange() const { return m_fRange; }
    void a_fRange(float fValue) { m_fRange = fValue; }
    const std::string& a_strNickName() const { return m_strNickName; }
    void a_strNickName(std::string strValue) { m_strNickName = std::move(strValue); }
    const std::string& a_strGuildName() const { return m_strGuildName; }
    void a_strGuildName(std::string strValue) { m_strGuildName = std::move(strValue); }
    // The packed guild symbol; -1 for none.
    int a_iGuildSymbolID() const { return m_iGuildSymbolID; }
    void a_iGuildSymbolID(int iValue) { m_iGuildSymbolID = iValue; }
    // Total experience; the bot's level follows from it.
    std::int64_t a_lExp() const { return m_lExp; }
    void a_lExp(std::int64_t lValue) { m_lExp = lValue; }
    // Zero until set, since the constructor does not ask for it.
    std::int64_t a_lAccNo() const { return m_lAccNo; }
    void a_lAccNo(std::int64_t lValue) { m_lAccNo = lValue; }

private:
    std::vector<Shared<JQ_GearItem>> m_vITEMs;
    std::vector<Shared<JQ_CharSkillBase>> m_vSKILLs;
    std::vector<Shared<JQ_CostumeItem>> m_vCOSTUMEs;
    std::vector<Shared<JQ_AncientForce>> m_vANCIENTs;
    JQ_GearSetType m_eGearSet = JQ_GearSetType::set_0;
    JQ_ClassType m_eClassType = JQ_ClassType::none;
    JQ_RelationType m_eRelationType = JQ_RelationType::none;
    glm::vec3 m_vPosition{0.0f};
    glm::vec3 m_vRotation{0.0f};
    float m_fRange = 0.0f;
    std::string m_strNickName;
    std::string m_strGuildName;
    int m_iGuildSymbolID = -1;
    std::int64_t m_lExp = 0;
    std::int64_t m_lAccNo = 0;
};
