#pragma once

#include <vector>

#include "game/data/charts/JQ_ChartData.h"

class JQ_SpawnData;

// One spawn group of a stage: its chance to fire and how many of its rows are placed.
class JQ_SpawnGroupData : public JQ_ChartData {
public:
    // The chance of a group is in ten-thousandths.
    static constexpr int m_iRateMAX = 10000;

    void Load(const engine::Json& vNode) override;
    // The rows placed this time, in the order drawn; empty for none. Draws the chance,
    // then the count (unless the range holds one value), then the rows by weight.
    std::vector<Shared<JQ_SpawnData>> Pick() const;

    const std::vector<Shared<JQ_SpawnData>>& a_vSpawnData() const { return m_vSpawnData; }
    void a_vSpawnData(std::vector<Shared<JQ_SpawnData>> vSpawnData) { m_vSpawnData = std::move(vSpawnData); }
    int a_iCountMIN() const { return m_iCountMIN; }
    int a_iCountMAX() const { return m_iCountMAX; }
    int a_iRate() const { return m_iRate; }

private:
    std::vector<Shared<JQ_SpawnData>> m_vSpawnData;
    int m_iCountMIN = 0;
    int m_iCountMAX = 0;
    int m_iRate = 0;
};
