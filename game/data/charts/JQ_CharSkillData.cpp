/*
 * Reads a character skill row and answers level questions from its list of level rows, which Load
 * does not fill. The cost and requirement getters go through LevelRow, so they share one range
 * check and give 0 when there is no row. Until the level list is filled, the maximum level and the
 * costs are all 0.
 */
#include "game/data/charts/JQ_CharSkillData.h"

#include <algorithm>
#include <string>

#include "game/data/charts/JQ_CharSkillLevelData.h"
#include "game/foundation/JQ_JSONCtrl.h"

void JQ_CharSkillData::Load(const engine::Json& vNode)
{
    // Has to come before the rate loop, which takes its length from a_iUseStatCount(), a count
    // this method does not set itself.
    JQ_SkillBaseData::Load(vNode);
    m_fReuseTime = JQ_JSONCtrl::GetFLOAT(vNode, "fReuseTime", m_fReuseTime);
    m_fReviseMIN = JQ_JSONCtrl::GetFLOAT(vNode, "fReviseMIN", m_fReviseMIN);
    m_fReviseMAX = JQ_JSONCtrl::GetFLOAT(vNode, "fReviseMAX", m_fReviseMAX);
    m_fRangeMIN = JQ_JSONCtrl::GetFLOAT(vNode, "fRangeMIN", m_fRangeMIN);
    m_fRangeMAX = JQ_JSONCtrl::GetFLOAT(vNode, "fRangeMAX", m_fRangeMAX);
    m_fCoreINC = JQ_JSONCtrl::GetFLOAT(vNode, "fCoreINC", m_fCoreINC);
    m_fOverforceChargingTime = JQ_JSONCtrl::GetFLOAT(vNode, "fOverForceTime", 0.0f);
    m_fOverforceChargingRate = JQ_JSONCtrl::GetFLOAT(vNode, "fOverForceChargingRate", 0.0f);
    m_fOverforceFinalRate = JQ_JSONCtrl::GetFLOAT(vNode, "fOverForceFinalRate", 0.0f);
    // Only a value of exactly 1 counts here, while the two byte flags further down accept anything
    // but 0.
    m_isLearning = JQ_JSONCtrl::GetINT(vNode, "IsLearning", 0) == 1;
    m_eGroup = static_cast<JQ_SkillGroup>(
        JQ_JSONCtrl::GetBYTE(vNode, "btGroupType", static_cast<std::uint8_t>(m_eGroup)));
    m_iParamCount = JQ_JSONCtrl::GetINT(vNode, "iParamCount", m_iParamCount);
    m_iCoreLevel = JQ_JSONCtrl::GetINT(vNode, "iCoreLevel", m_iCoreLevel);
    m_iClassCode = JQ_JSONCtrl::GetINT(vNode, "iClass", m_iClassCode);
    m_iNextID = JQ_JSONCtrl::GetINT(vNode, "iNextID", m_iNextID);
    m_iRate = JQ_JSONCtrl::GetINT(vNode, "iRate", m_iRate);
    m_iCanLearnLevel = JQ_JSONCtrl::GetINT(vNode, "iCanLearnLevel", m_iCanLearnLevel);
    m_iUseGoldLearn = JQ_JSONCtrl::GetINT(vNode, "iUseGoldLearn", m_iUseGoldLearn);
    m_iUseZiroLearn = JQ_JSONCtrl::GetINT(vNode, "iUseZiroLearn", m_iUseZiroLearn);
    m_bNeedLastHIT = JQ_JSONCtrl::GetBYTE(vNode, "btNeedLastHIT", 0) != 0;
    m_bReTarget = JQ_JSONCtrl::GetBYTE(vNode, "btReTarget", 0) != 0;
    for (std::size_t i = 0; i < m_vSTATs.size(); ++i) {
        m_vSTATs[i] = JQ_JSONCtrl::GetFLOAT(vNode, "fStat" + std::to_string(i), m_vSTATs[i]);
    }
    // One rate per stat column, by column position, as the stat count reads them. The
    // counts are bounded by the row's keys, as the base row bounds them.
    const int iKeyCount = static_cast<int>(vNode.Count());
    m_fSTATRates.clear();
    // A stat count of 3 in a row of 40 keys reads 3 rates; a count of 1000 stops at 40. A rate
    // whose column is missing is stored as 0, so later rates keep their positions.
    for (int i = 0; i < std::min(a_iUseStatCount(), iKeyCount); ++i) {
        m_fSTATRates.push_back(JQ_JSONCtrl::GetFLOAT(vNode, "fStatRate" + std::to_string(i), 0.0f));
    }
    m_vParam.clear();
    // Only the loop is bounded: m_iParamCount keeps the number read from the chart, so the list's
    // own size tells how many parameters there are.
    for (int i = 0; i < std::min(m_iParamCount, iKeyCount); ++i) {
        m_vParam.push_back(JQ_JSONCtrl::GetINT(vNode, "iParam" + std::to_string(i), 0));
    }
    m_strIconSprite = JQ_JSONCtrl::GetData(vNode, "strIconSprite").value_or(std::string());
    m_strExplainKey = JQ_JSONCtrl::GetData(vNode, "strExplain").value_or(std::string());
    m_strNameKey = JQ_JSONCtrl::GetData(vNode, "strNameKey").value_or(std::string());
}

// Levels count from 1 and the list from 0, so level 1 is entry 0. With five rows, levels 0 and 6
// give null. The lookup goes by position and does not compare the row's own level, so the list
// must hold the levels in order without gaps.
Shared<JQ_CharSkillLevelData> JQ_CharSkillData::LevelRow(int iLevel) const
{
    if (iLevel < 1 || iLevel > static_cast<int>(m_vSkillLevelData.size())) {
        return nullptr;
    }
    return m_vSkillLevelData[static_cast<std::size_t>(iLevel - 1)];
}

int JQ_CharSkillData::getMaximumSkillLevel() const
{
    return static_cast<int>(m_vSkillLevelData.size());
}

int JQ_CharSkillData::getCostGold(int iLevel) const
{
    auto vRow = LevelRow(iLevel);
    // A cost of 0 can mean a free level or no such level; compare with getMaximumSkillLevel() to
    // tell them apart.
    return vRow ? vRow->a_iGoldCost() : 0;
}

int JQ_CharSkillData::getCostZiro(int iLevel) const
{
    auto vRow = LevelRow(iLevel);
    return vRow ? vRow->a_iZiroCost() : 0;
}

int JQ_CharSkillData::getNeedCharLevel(int iLevel) const
{
    auto vRow = LevelRow(iLevel);
    return vRow ? vRow->a_iNeedCharLevel() : 0;
}

int JQ_CharSkillData::CharLevelToSkillLevel(int iCharLevel) const
{
    // Takes the first row whose required level is still above the character's, so the rows must be
    // in rising order. With levels 1, 2, 3 requiring 1, 10, 20, character level 12 stops at the
    // third row and gives 3.
    for (const auto& vRow : m_vSkillLevelData) {
        if (vRow && vRow->a_iNeedCharLevel() > iCharLevel) {
            return vRow->a_iLevel();
        }
    }
    // Reached when no row asks for more than the character has: the last row's level is the
    // answer, or 0 if the list is empty or its last entry is null.
    return m_vSkillLevelData.empty() || !m_vSkillLevelData.back() ? 0 : m_vSkillLevelData.back()->a_iLevel();
}
