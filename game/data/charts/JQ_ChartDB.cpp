/*
 * Fills one table from a sheet: each element gets a new row, which reads itself and then registers
 * itself through RegData, which calls back into PushData.
 */
#include "game/data/charts/JQ_ChartDB.h"

#include "game/data/charts/JQ_ChartData.h"

void JQ_ChartDB::Load(const engine::Json& vNode, JQ_ChartType eChartType)
{
    // Cleared before the check, so a bad sheet cannot leave old rows behind.
    ClearData();
    if (!vNode.IsArray()) {
        return;
    }
    m_dicDATA.reserve(vNode.Count());
    for (const auto& vElement : vNode.Items()) {
        auto vRow = JQ_ChartData::CreateChartData(eChartType);
        if (!vRow) {
            continue;
        }
        vRow->Load(vElement);
        vRow->RegData(*this);
    }
}

void JQ_ChartDB::ClearData()
{
    m_dicDATA.clear();
}

void JQ_ChartDB::PushData(const Shared<JQ_ChartData>& vData)
{
    if (vData) {
        m_dicDATA.insert_or_assign(vData->a_iID(), vData);
    }
}
