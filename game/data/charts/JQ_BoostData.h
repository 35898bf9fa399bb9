#pragma once

#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_ChartData.h"

// One boost multiplier; looked up by row id: 1 gold, 2 experience, 3 item.
class JQ_BoostData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    JQ_BoostType a_eType() const { return m_eType; }
    float a_fRate() const { return m_fRate; }

private:
    JQ_BoostType m_eType = JQ_BoostType::none;
    float m_fRate = 0.0f;
};
