/*
 * Holds one skill row as plain values behind getters, together with the table of level rows
 * attached to it. Load is the override that reads the row from its sheet element, while the level
 * table and the learning flag also have setters. The cost and level queries answer from that
 * table, so it has to be set before they give useful results.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/charts/JQ_SkillBaseData.h"
#include "game/data/model/JQ_SkillGroup.h"

class JQ_CharSkillLevelData;

// One character skill: ranges, cool-down, overforce, stat basics and the combo link.
class JQ_CharSkillData : public JQ_SkillBaseData {
public:
    void Load(const engine::Json& vNode) override;

    float a_fOverforceChargingTime() const override { return m_fOverforceChargingTime; }
    float a_fOverforceChargingRate() const override { return m_fOverforceChargingRate; }
    float a_fOverforceFinalRate() const override { return m_fOverforceFinalRate; }

    // The level table: its length, and the values of the row at level - 1 (0 outside).
    int getMaximumSkillLevel() const;
    // A result of 0 means either a level that costs nothing or a level without a row: with 5 rows,
    // level 5 reads index 4, while levels 0 and 6 both give 0.
    int getCostGold(int iLevel) const;
    int getCostZiro(int iLevel) const;
    int getNeedCharLevel(int iLevel) const;
    // The highest skill level a character of that level can reach; 0 without levels.
    int CharLevelToSkillLevel(int iCharLevel) const;

    bool a_IsLearning() const { return m_isLearning; }
    void a_IsLearning(bool isLearning) { m_isLearning = isLearning; }
    // The skill's level rows by ascending level.
    const std::vector<Shared<JQ_CharSkillLevelData>>& a_vSkillLevelData() const { return m_vSkillLevelData; }
    void a_vSkillLevelData(std::vector<Shared<JQ_CharSkillLevelData>> vData)
    {
        // Replaces the whole table, so iterators into the old one become invalid. Rows must start
        // at level 1 and have no gaps, because lookups use level - 1: with level 2 missing, asking
        // for level 2 would return the row of level 3.
        m_vSkillLevelData = std::move(vData);
    }
    const std::string& a_strExplainKey() const { return m_strExplainKey; }
    const std::string& a_strIconSprite() const { return m_strIconSprite; }
    const std::string& a_strNameKey() const { return m_strNameKey; }
    float a_fReuseTime() const { return m_fReuseTime; }
    float a_fReviseMIN() const { return m_fReviseMIN; }
    float a_fReviseMAX() const { return m_fReviseMAX; }
    float a_fRangeMIN() const { return m_fRangeMIN; }
    float a_fRangeMAX() const { return m_fRangeMAX; }
    float a_fCoreINC() const { return m_fCoreINC; }
    int a_iCanLearnLevel() const { return m_iCanLearnLevel; }
    int a_iUseGoldLearn() const { return m_iUseGoldLearn; }
    int a_iUseZiroLearn() const { return m_iUseZiroLearn; }
    // The count is a field of its own; bound an index into a_vParam by the vector's size.
    int a_iParamCount() const { return m_iParamCount; }
    // A mask of classes, which AddAllSkill hands to the character's class check before it creates
    // the skill.
    int a_iClassCode() const { return m_iClassCode; }
    int a_iCoreLevel() const { return m_iCoreLevel; }
    int a_iNextID() const { return m_iNextID; }
    int a_iRate() const { return m_iRate; }
    bool a_bNeedLastHIT() const { return m_bNeedLastHIT; }
    bool a_bReTarget() const { return m_bReTarget; }
    const std::array<float, 9>& a_vSTATs() const { return m_vSTATs; }
    const std::vector<float>& a_fSTATRates() const { return m_fSTATRates; }
    const std::vector<int>& a_vParam() const { return m_vParam; }
    JQ_SkillGroup a_eGroup() const { return m_eGroup; }

private:
    // The level row at level - 1; none outside the table.
    Shared<JQ_CharSkillLevelData> LevelRow(int iLevel) const;

    bool m_isLearning = false;
    std::vector<Shared<JQ_CharSkillLevelData>> m_vSkillLevelData;
    std::string m_strExplainKey;
    std::string m_strIconSprite;
    std::string m_strNameKey;
    float m_fReuseTime = 0.0f;
    float m_fReviseMIN = 0.0f;
    float m_fReviseMAX = 0.0f;
    float m_fRangeMIN = 0.0f;
    float m_fRangeMAX = 0.0f;
    float m_fCoreINC = 0.0f;
    int m_iCanLearnLevel = 0;
    int m_iUseGoldLearn = 0;
    int m_iUseZiroLearn = 0;
    int m_iParamCount = 0;
    int m_iClassCode = 0;
    int m_iCoreLevel = 0;
    int m_iNextID = 0;
    int m_iRate = 0;
    bool m_bNeedLastHIT = false;
    bool m_bReTarget = false;
    // The braces zero all nine slots; without them a row that was never loaded would hold
    // indeterminate floats.
    std::array<float, 9> m_vSTATs{};
    std::vector<float> m_fSTATRates;
    std::vector<int> m_vParam;
    // AddAllSkill chooses the slot by this group; None matches no slot there.
    JQ_SkillGroup m_eGroup = JQ_SkillGroup::None;
};
