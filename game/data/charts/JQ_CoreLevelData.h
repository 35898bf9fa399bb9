#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "game/data/charts/JQ_ChartData.h"

// One core level; its id is the core level. It holds the level factor of the stat
// formulas, item growth figures and the thresholds of the strength rating.
class JQ_CoreLevelData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    // The row of min(top core level, iCoreLevel); none when that row is missing.
    static Shared<JQ_CoreLevelData> GetCoreLevelData(int iCoreLevel);
    // The level factor at that core level; 0 without a row.
    static float GetLC(int iCoreLevel);
    // The rating row of a character's total AP, DP and HP; none when unrated.
    static Shared<JQ_CoreLevelData> GetStatAverage(std::int64_t lAP, std::int64_t lDP, std::int64_t lHP);
    // The id of the last core-level row read.
    static int a_iMaximumCoreLavel() { return m_iMaximumCoreLavel; }

    float a_fLC() const { return m_fLC; }
    std::int64_t a_lTotalEXP() const { return m_lTotalEXP; }
    std::int64_t a_lMatEXP() const { return m_lMatEXP; }
    int a_iSalePrice() const { return m_iSalePrice; }
    int a_iRatingLevel() const { return m_iRatingLevel; }
    int a_iRatingCode() const { return m_iRatingCode; }
    const std::string& a_strRatingKEY() const { return m_strRatingKEY; }
    // The rating as screens show it: its name in the colour of its grade, then its level.
    std::string GetRatingText() const;
    std::int64_t a_lSearchAP() const { return m_lSearchAP; }
    std::int64_t a_lSearchDP() const { return m_lSearchDP; }
    std::int64_t a_lSearchHP() const { return m_lSearchHP; }

private:
    static inline int m_iMaximumCoreLavel = 0;

    float m_fLC = 0.0f;
    std::int64_t m_lTotalEXP = 0;
    std::int64_t m_lMatEXP = 0;
    int m_iSalePrice = 0;
    int m_iRatingLevel = 0;
    int m_iRatingCode = 0;
    std::string m_strRatingKEY;
    std::int64_t m_lSearchAP = 0;
    std::int64_t m_lSearchDP = 0;
    std::int64_t m_lSearchHP = 0;
};
