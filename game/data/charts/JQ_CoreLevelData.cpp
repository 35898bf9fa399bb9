/*
 * Reads the core level rows and answers lookups on them by level or by a character's stats.
 * Loading also records the top level in a static shared by all rows, and both the lookup and the
 * rating use it as their upper limit, so they give nothing before the rows are read.
 */
#include "game/data/charts/JQ_CoreLevelData.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"

void JQ_CoreLevelData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    // Each row overwrites the last, so the highest id must come last in the sheet for this to be
    // the top level.
    m_iMaximumCoreLavel = a_iID();
    m_fLC = JQ_JSONCtrl::GetFLOAT(vNode, "fLC", m_fLC);
    m_lTotalEXP = JQ_JSONCtrl::GetLONG(vNode, "lTotalEXP", m_lTotalEXP);
    m_lMatEXP = JQ_JSONCtrl::GetLONG(vNode, "lMatEXP", m_lMatEXP);
    m_iSalePrice = JQ_JSONCtrl::GetINT(vNode, "iSalePrice", m_iSalePrice);
    m_iRatingLevel = JQ_JSONCtrl::GetINT(vNode, "iRatingLevel", 0);
    m_iRatingCode = JQ_JSONCtrl::GetINT(vNode, "iRatingCode", 0);
    m_strRatingKEY = JQ_JSONCtrl::GetData(vNode, "strRatingKey").value_or(std::string());
    m_lSearchAP = JQ_JSONCtrl::GetLONG(vNode, "lSearchAP", 0);
    m_lSearchDP = JQ_JSONCtrl::GetLONG(vNode, "lSearchDP", 0);
    m_lSearchHP = JQ_JSONCtrl::GetLONG(vNode, "lSearchHP", 0);
}

Shared<JQ_CoreLevelData> JQ_CoreLevelData::GetCoreLevelData(int iCoreLevel)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vChartMGR) {
        return nullptr;
    }
    // Only the upper end is capped: with a top of 50, level 60 reads row 50, while level 0 finds
    // no row because RegData stores only ids above 0.
    return vChartMGR->GetData<JQ_CoreLevelData>(JQ_ChartType::CoreLevel,
                                                std::min(m_iMaximumCoreLavel, iCoreLevel));
}

float JQ_CoreLevelData::GetLC(int iCoreLevel)
{
    auto vRow = GetCoreLevelData(iCoreLevel);
    return vRow ? vRow->m_fLC : 0.0f;
}

Shared<JQ_CoreLevelData> JQ_CoreLevelData::GetStatAverage(std::int64_t lAP, std::int64_t lDP,
                                                          std::int64_t lHP)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vCoreDB = vChartMGR ? vChartMGR->GetChartDB(JQ_ChartType::CoreLevel) : nullptr;
    if (!vCoreDB) {
        return nullptr;
    }
    int a = 0;
    int d = 0;
    int h = 0;
    // Walks the levels upwards and stops once all three stats are rated; 0 marks a stat still
    // unrated.
    for (int iID = 1; iID <= m_iMaximumCoreLavel && (a == 0 || d == 0 || h == 0); ++iID) {
        auto vRow = vCoreDB->GetData<JQ_CoreLevelData>(iID);
        if (!vRow) {
            continue;
        }
        // The first threshold above the stat rates it one level lower: with thresholds 100, 200
        // and 300 for ids 1 to 3, a stat of 250 stops at id 3 and rates 2, and 50 stops at id 1
        // and rates 1.
        const int iRated = std::max(1, iID - 1);
        if (a == 0 && lAP < vRow->m_lSearchAP) {
            a = iRated;
        }
        if (d == 0 && lDP < vRow->m_lSearchDP) {
            d = iRated;
        }
        if (h == 0 && lHP < vRow->m_lSearchHP) {
            h = iRated;
        }
    }
    // A stat past every threshold rates as the top core level, not as unrated, so the
    // strongest characters keep the highest rating.
    const int iTop = m_iMaximumCoreLavel;
    a = a == 0 ? iTop : a;
    d = d == 0 ? iTop : d;
    h = h == 0 ? iTop : h;
    const int t = a + d + h;
    // The average rounds down: ratings 5, 5 and 4 sum to 14 and give level 4. The sum stays below
    // 3 only when no top level is known.
    return t > 2 ? GetCoreLevelData(t / 3) : nullptr;
}

std::string JQ_CoreLevelData::GetRatingText() const
{
    return engine::Format(engine::Localization::Get("text_key_format_rating_level_incolor"),
                          JQ_ResMGR::GetRatingColorHex(static_cast<JQ_ItemGradeType>(m_iRatingCode)),
                          engine::Localization::Get(m_strRatingKEY), m_iRatingLevel);
}
