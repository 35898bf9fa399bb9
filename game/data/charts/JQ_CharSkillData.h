#pragma once

#include "game/data/charts/JQ_SkillBaseData.h"
#include <vector>

class JQ_CharSkillLevelData;

// One character skill.
class JQ_CharSkillData : public JQ_SkillBaseData {
public:
    // The skill's level rows by ascending level.
    const std::vector<Shared<JQ_CharSkillLevelData>>& a_vSkillLevelData() const { return m_vSkillLevelData; }
    void a_vSkillLevelData(std::vector<Shared<JQ_CharSkillLevelData>> vData)
    {
        m_vSkillLevelData = std::move(vData);
    }

private:
    std::vector<Shared<JQ_CharSkillLevelData>> m_vSkillLevelData;
};
