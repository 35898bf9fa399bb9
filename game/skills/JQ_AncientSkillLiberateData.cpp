/*
 * Reads one liberation cost row, whose materials are spread over numbered keys, into two lists
 * that run in parallel.
 */
#include "game/skills/JQ_AncientSkillLiberateData.h"

#include <algorithm>
#include <string>

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_AncientSkillLiberateData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iMaterialCount = JQ_JSONCtrl::GetINT(vNode, "iMaterialCount", 0);
    // A row cannot list more materials than it has keys; a larger count is damage.
    m_iMaterialCount = std::clamp(m_iMaterialCount, 0, static_cast<int>(vNode.Count()));
    // Both lists are refilled to one size, so a repeated load keeps no old entry and index i pairs
    // a material with its amount. A count of 2 reads iMaterialID0, lNeed0, iMaterialID1 and
    // lNeed1.
    m_eMaterialIDs.assign(static_cast<std::size_t>(m_iMaterialCount), JQ_ResourceType{});
    m_lNeeds.assign(static_cast<std::size_t>(m_iMaterialCount), 0);
    for (std::size_t i = 0; i < m_eMaterialIDs.size(); ++i) {
        const auto strIndex = std::to_string(i);
        m_eMaterialIDs[i] =
            static_cast<JQ_ResourceType>(JQ_JSONCtrl::GetINT(vNode, "iMaterialID" + strIndex, 0));
        m_lNeeds[i] = JQ_JSONCtrl::GetLONG(vNode, "lNeed" + strIndex, 0);
    }
    m_lLiberateCost = JQ_JSONCtrl::GetLONG(vNode, "lLiberateCost", 0);
}
