#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One chemistry grade; its id is a gear rating + 1.
class JQ_ChemiGradeData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    // The core level at which chemistry stats are computed.
    int a_iPerformLevel() const { return m_iPerformLevel; }

private:
    int m_iPerformLevel = 0;
};
