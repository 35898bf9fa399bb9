#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One basic guild value; the row id is its JQ_GuildBasicType.
class JQ_GuildBasicData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    int a_iDATA() const { return m_iData; }

private:
    int m_iData = 0;
};
