#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One bracket of weekly ranks with its reinforce bonus.
class JQ_GuildBonusReinforceData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    // The last weekly rank of the bracket.
    int a_iLimitLine() const { return m_iLimitLine; }
    float a_fBonusValue() const { return m_fBonusValue; }

private:
    int m_iLimitLine = 0;
    float m_fBonusValue = 0.0f;
};
