#pragma once

#include <vector>

#include "game/data/charts/JQ_SkillBaseData.h"

// One monster skill of a stage: the skill row with the value of each stat it lists.
class JQ_UnitSkillData : public JQ_SkillBaseData {
public:
    void Load(const engine::Json& vNode) override;

    // By use-stat column index; empty when the row lists no stats.
    const std::vector<int>& a_iUseSTATVALUEs() const { return m_iUseSTATVALUEs; }

private:
    std::vector<int> m_iUseSTATVALUEs;
};
