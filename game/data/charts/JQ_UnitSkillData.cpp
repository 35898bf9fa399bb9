#include "game/data/charts/JQ_UnitSkillData.h"

#include <algorithm>
#include <string>

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_UnitSkillData::Load(const engine::Json& vNode)
{
    JQ_SkillBaseData::Load(vNode);
    // The base has read the row's stat count; a count beyond the row's keys is damage.
    const int iCount = std::min(a_iUseStatCount(), static_cast<int>(vNode.Count()));
    m_iUseSTATVALUEs.clear();
    for (int i = 0; i < iCount; ++i) {
        m_iUseSTATVALUEs.push_back(JQ_JSONCtrl::GetINT(vNode, "iStatValue" + std::to_string(i), 0));
    }
}
