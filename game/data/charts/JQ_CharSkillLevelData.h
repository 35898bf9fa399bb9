#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One level of a character skill and what raising it from there costs.
class JQ_CharSkillLevelData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    int a_iSkillID() const { return m_iSkillID; }
    int a_iLevel() const { return m_iLevel; }
    int a_iGoldCost() const { return m_iGoldCost; }
    int a_iZiroCost() const { return m_iZiroCost; }
    // The character level needed to raise the skill from this level to the next.
    int a_iNeedCharLevel() const { return m_iNeedCharLevel; }

private:
    int m_iSkillID = 0;
    int m_iLevel = 0;
    int m_iGoldCost = 0;
    int m_iZiroCost = 0;
    int m_iNeedCharLevel = 0;
};
