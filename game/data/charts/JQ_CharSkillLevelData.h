#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One level of a character skill.
class JQ_CharSkillLevelData : public JQ_ChartData {
public:
    int a_iSkillID() const;
    int a_iLevel() const;
};
