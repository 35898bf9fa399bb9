#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One guild grade: the honor from which it is reached; the row id is the grade.
class JQ_GuildGradeData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    int a_iHonor() const { return m_iHonor; }

private:
    int m_iHonor = 0;
};
