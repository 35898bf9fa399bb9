#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "game/data/charts/JQ_ChartData.h"

// One character level; its id is the level. The class-wide array, rebuilt after every
// load, turns total experience into a level.
class JQ_LevelData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    // Builds the array by level with the running experience totals.
    static void ArrangeData();
    // The first level whose total is above lEXP, else the top level; none before the
    // array is built.
    static Shared<JQ_LevelData> ExpToLevelData(std::int64_t lEXP);
    // The row of that level or the next present one above it; none before the array
    // is built.
    static Shared<JQ_LevelData> GetLevelData(int iLevel);
    static int a_iLevelMAX() { return m_iLevelMAX; }
    static const std::vector<Shared<JQ_LevelData>>& a_vLevelData() { return m_vLevelData; }

    int a_iLevel() const { return a_iID(); }
    // The experience that ends this level.
    std::int64_t a_lTotalEXP() const { return m_lTotalEXP; }
    // The experience span of this level.
    std::int64_t a_lEXP() const { return m_lEXP; }
    int a_iCoreLevel() const { return m_iCoreLevel; }

private:
    static inline std::vector<Shared<JQ_LevelData>> m_vLevelData;
    static inline int m_iLevelMAX = 0;

    std::int64_t m_lTotalEXP = 0;
    std::int64_t m_lEXP = 0;
    int m_iCoreLevel = 0;
};
