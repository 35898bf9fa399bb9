/*
 * Reads an effect row; without "classID" the class keeps its present value, and a missing prefab
 * name becomes empty.
 */
#include "game/data/charts/JQ_FXData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_FXData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_eClassType =
        static_cast<JQ_ClassType>(JQ_JSONCtrl::GetINT(vNode, "classID", static_cast<int>(m_eClassType)));
    m_strPrefabsName = JQ_JSONCtrl::GetData(vNode, "strPrefabName").value_or(std::string());
}
