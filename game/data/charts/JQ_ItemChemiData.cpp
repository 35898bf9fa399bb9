/*
 * Turns the chemistry rows into one list of partners per equip part. Load raises a shared highest
 * id, and ArrangeData uses it as the end of its scan, so the rows have to be loaded before the
 * lists are built.
 */
#include "game/data/charts/JQ_ItemChemiData.h"

#include <algorithm>

#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_JSONCtrl.h"

void JQ_ItemChemiData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iPartOne = JQ_JSONCtrl::GetINT(vNode, "iPartOne", 0);
    m_iPartTwo = JQ_JSONCtrl::GetINT(vNode, "iPartTwo", 0);
    m_fChemiRate = JQ_JSONCtrl::GetFLOAT(vNode, "fChemiRate", 0.0f);
    // This is an id, not a row count: rows 1, 2 and 5 give 5. It never goes down on a reload.
    m_iChemiCount = std::max(m_iChemiCount, a_iID());
}

void JQ_ItemChemiData::ArrangeData()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vDB = vChartMGR ? vChartMGR->GetChartDB(JQ_ChartType::ItemChemi) : nullptr;
    const int iPartCount = static_cast<int>(m_vChemiData.size());
    for (int p = 0; p < iPartCount; ++p) {
        auto& vList = m_vChemiData[static_cast<std::size_t>(p)];
        vList.clear();
        // Added before the chart check, so each list holds at least its own part after a run.
        vList.push_back(static_cast<JQ_EquipPart>(p));
        if (!vDB) {
            continue;
        }
        // Rows 1 (0, 3) and 2 (0, 7) give part 0 the list 0, 3, 7. Part 3 does not gain 0 from
        // them.
        for (int iID = 1; iID <= m_iChemiCount; ++iID) {
            // A gap in the ids, or a row that left the chart, makes no line; a partner
            // outside the ten parts would index past the gear.
            auto vRow = vDB->GetData<JQ_ItemChemiData>(iID);
            if (!vRow || vRow->m_iPartOne != p || vRow->m_iPartTwo < 0 || vRow->m_iPartTwo >= iPartCount) {
                continue;
            }
            vList.push_back(static_cast<JQ_EquipPart>(vRow->m_iPartTwo));
        }
    }
}

const std::vector<JQ_EquipPart>& JQ_ItemChemiData::GetChemiData(JQ_EquipPart ePart)
{
    static const std::vector<JQ_EquipPart> vNone;
    const auto iPart = static_cast<std::size_t>(ePart);
    return iPart < m_vChemiData.size() ? m_vChemiData[iPart] : vNone;
}
