#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One inventory level (row id = level): its size and its odin price.
class JQ_InvenLevelData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    // None when the level has no row.
    static Shared<JQ_InvenLevelData> GetInvenLevelData(int iLevel);

    int a_iMAX() const { return m_iMAX; }
    int a_iNeedZiro() const { return m_iNeedZiro; }

private:
    int m_iMAX = 0;
    int m_iNeedZiro = 0;
};
