#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One territory or plunder setting; the row id is its JQ_GuildTerritoryBasicType.
class JQ_GuildTerritoryBasicData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    float a_fDATA() const { return m_fData; }

private:
    float m_fData = 0.0f;
};
