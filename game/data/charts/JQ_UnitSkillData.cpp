#include "game/data/charts/JQ_UnitSkillData.h"

#include <string>

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_UnitSkillData::Load(const engine::Json& vNode)
{
    JQ_SkillBaseData::Load(vNode);
    const int iCount = JQ_JSONCtrl::GetINT(vNode, "iStatCount", 0);
    m_iUseSTATVALUEs.clear();
    for (int i = 0; i < iCount; ++i) {
        m_iUseSTATVALUEs.push_back(JQ_JSONCtrl::GetINT(vNode, "iStatValue" + std::to_string(i), 0));
    }
}
