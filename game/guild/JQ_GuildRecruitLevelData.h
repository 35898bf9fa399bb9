#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One recruit level: the character level a recruit needs.
class JQ_GuildRecruitLevelData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    int a_iLevel() const { return m_iLevel; }

private:
    int m_iLevel = 0;
};
