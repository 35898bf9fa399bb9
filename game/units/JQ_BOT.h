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
// play scene: its gear, skills, costumes and ancient forces, where it stands and how
// it relates to the player. The lists are shared with whoever built them.
class JQ_BOT {
public:
    JQ_BOT() = default;
    // Everything of the other record, its lists shared, but not its account number.
    JQ_BOT(const JQ_BOT& vOther);
    JQ_BOT(std::vector<Shared<JQ_GearItem>> vITEMs, std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
           std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs, std::vector<Shared<JQ_AncientForce>> vANCIENTs,
           std::int64_t lExp, JQ_GearSetType eGearSet, JQ_ClassType eClassType, std::string strNicName,
           glm::vec3 vPos, glm::vec3 vRot, JQ_RelationType eRelationType, float fRange,
           std::string strGuildName, int iGuildSymbolID);
    JQ_BOT& operator=(const JQ_BOT&) = delete;

    // Gear worn, empty slots allowed.
    const std::vector<Shared<JQ_GearItem>>& a_vBotITEMs() const { return m_vBotITEMs; }
    void a_vBotITEMs(std::vector<Shared<JQ_GearItem>> vITEMs) { m_vBotITEMs = std::move(vITEMs); }
    // Character skills, empty slots allowed.
    const std::vector<Shared<JQ_CharSkillBase>>& a_vBOTSKILLs() const { return m_vBOTSKILLs; }
    void a_vBOTSKILLs(std::vector<Shared<JQ_CharSkillBase>> vSKILLs) { m_vBOTSKILLs = std::move(vSKILLs); }
    const std::vector<Shared<JQ_CostumeItem>>& a_vBOTCOSTUMEs() const { return m_vBOTCOSTUMEs; }
    void a_vBOTCOSTUMEs(std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs)
    {
        m_vBOTCOSTUMEs = std::move(vCOSTUMEs);
    }
    // Accumulated experience; the level follows from it by the level table.
    std::int64_t a_lBotExp() const { return m_lBotExp; }
    void a_lBotExp(std::int64_t lExp) { m_lBotExp = lExp; }
    JQ_GearSetType a_eGearSet() const { return m_eGearSet; }
    void a_eGearSet(JQ_GearSetType eGearSet) { m_eGearSet = eGearSet; }
    JQ_ClassType a_eBotClassType() const { return m_eBotClassType; }
    void a_eBotClassType(JQ_ClassType eClassType) { m_eBotClassType = eClassType; }
    const std::string& a_strBotNickName() const { return m_strBotNickName; }
    void a_strBotNickName(std::string strNickName) { m_strBotNickName = std::move(strNickName); }
    glm::vec3 a_vPosition() const { return m_vPosition; }
    void a_vPosition(glm::vec3 vPosition) { m_vPosition = vPosition; }
    // Euler angles.
    glm::vec3 a_vRotation() const { return m_vRotation; }
    void a_vRotation(glm::vec3 vRotation) { m_vRotation = vRotation; }
    JQ_RelationType a_eRelationType() const { return m_eRelationType; }
    void a_eRelationType(JQ_RelationType eRelationType) { m_eRelationType = eRelationType; }
    // The range value of the stage's bot row; carried, not read here.
    float a_fRange() const { return m_fRange; }
    void a_fRange(float fRange) { m_fRange = fRange; }
    const std::string& a_strGuildName() const { return m_strGuildName; }
    void a_strGuildName(std::string strGuildName) { m_strGuildName = std::move(strGuildName); }
    // -1 for none.
    int a_iGuildSymbolID() const { return m_iGuildSymbolID; }
    void a_iGuildSymbolID(int iGuildSymbolID) { m_iGuildSymbolID = iGuildSymbolID; }
    const std::vector<Shared<JQ_AncientForce>>& a_vANCIENTs() const { return m_vANCIENTs; }
    void a_vANCIENTs(std::vector<Shared<JQ_AncientForce>> vANCIENTs) { m_vANCIENTs = std::move(vANCIENTs); }
    // The account of the player the bot stands for; 0 until set.
    std::int64_t a_lAccNo() const { return m_lAccNo; }
    void a_lAccNo(std::int64_t lAccNo) { m_lAccNo = lAccNo; }

private:
    std::vector<Shared<JQ_GearItem>> m_vBotITEMs;
    std::vector<Shared<JQ_CharSkillBase>> m_vBOTSKILLs;
    std::vector<Shared<JQ_CostumeItem>> m_vBOTCOSTUMEs;
    std::int64_t m_lBotExp = 0;
    JQ_GearSetType m_eGearSet = JQ_GearSetType::set_0;
    JQ_ClassType m_eBotClassType = JQ_ClassType::none;
    std::string m_strBotNickName;
    glm::vec3 m_vPosition{0.0f};
    glm::vec3 m_vRotation{0.0f};
    JQ_RelationType m_eRelationType = JQ_RelationType::none;
    float m_fRange = 0.0f;
    std::string m_strGuildName;
    int m_iGuildSymbolID = -1;
    std::vector<Shared<JQ_AncientForce>> m_vANCIENTs;
    std::int64_t m_lAccNo = 0;
};
