/*
 * Reads the base id, then the perform level, 0 when absent.
 */
#include "game/data/charts/JQ_ChemiGradeData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_ChemiGradeData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iPerformLevel = JQ_JSONCtrl::GetINT(vNode, "iPerformLevel", 0);
}
