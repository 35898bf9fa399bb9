/*
 * Turns the level table into a class-wide array where slot level - 1 holds that level's row with
 * its running experience total. Load handles one row and only raises the shared maximum.
 * ArrangeData then needs the whole table in place, because both lookups read the array it leaves
 * behind and not the table.
 */
#include "game/data/charts/JQ_LevelData.h"

#include <algorithm>

#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_JSONCtrl.h"

void JQ_LevelData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iCoreLevel = JQ_JSONCtrl::GetINT(vNode, "iCoreLevel", m_iCoreLevel);
    m_lEXP = JQ_JSONCtrl::GetLONG(vNode, "lEXP", m_lEXP);
    if (a_iID() > m_iLevelMAX) {
        m_iLevelMAX = a_iID();
    }
}

void JQ_LevelData::ArrangeData()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vLevelDB = vChartMGR ? vChartMGR->GetChartDB(JQ_ChartType::Level) : nullptr;
    // A reload with fewer levels must not leave the array longer than the table, nor
    // keep rows of the old load.
    if (vLevelDB) {
        m_iLevelMAX = 0;
        for (const auto& [iID, vRow] : vLevelDB->GetDIC()) {
            if (vRow.As<JQ_LevelData>()) {
                m_iLevelMAX = std::max(m_iLevelMAX, iID);
            }
        }
    }
    if (m_iLevelMAX < 1) {
        m_vLevelData.clear();
        return;
    }
    // Slots start as none, so a level missing from the table leaves a gap that both lookups step
    // over.
    m_vLevelData.assign(static_cast<std::size_t>(m_iLevelMAX), nullptr);
    std::int64_t lTotal = 0;
    for (int iLevel = 1; iLevel <= m_iLevelMAX; ++iLevel) {
        auto vRow = vLevelDB ? vLevelDB->GetData<JQ_LevelData>(iLevel) : nullptr;
        if (!vRow) {
            continue;
        }
        // The total includes the level's own span: spans 100, 200 and 300 give totals 100, 300 and
        // 600.
        lTotal += vRow->m_lEXP;
        vRow->m_lTotalEXP = lTotal;
        m_vLevelData[static_cast<std::size_t>(iLevel - 1)] = vRow;
    }
}

Shared<JQ_LevelData> JQ_LevelData::ExpToLevelData(std::int64_t lEXP)
{
    if (m_vLevelData.empty()) {
        return nullptr;
    }
    for (const auto& vRow : m_vLevelData) {
        // Strictly above, so experience equal to a total already counts for the next level: with
        // totals 100 and 300, 100 gives level 2.
        if (vRow && vRow->m_lTotalEXP > lEXP) {
            return vRow;
        }
    }
    return m_vLevelData.back();
}

Shared<JQ_LevelData> JQ_LevelData::GetLevelData(int iLevel)
{
    if (m_vLevelData.empty()) {
        return nullptr;
    }
    const int iLevelAt = std::min(iLevel, static_cast<int>(m_vLevelData.size()));
    // Clamps both ends: with 50 slots, level 0 gives slot 0, 7 gives 6 and 99 gives 49.
    auto iIndex = static_cast<std::size_t>(iLevelAt < 2 ? 0 : iLevelAt - 1);
    while (!m_vLevelData[iIndex] && iIndex + 1 < m_vLevelData.size()) {
        ++iIndex;
    }
    return m_vLevelData[iIndex];
}
