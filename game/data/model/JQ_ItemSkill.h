#pragma once

#include "game/data/model/JQ_ActiveSkill.h"

// The active skill an item of grade legend or higher carries; its stats are computed
// at the core level of the item.
class JQ_ItemSkill : public JQ_ActiveSkill {
public:
    using JQ_FormulaDB::CalcSTAT;
    int CalcSTAT(JQ_StatType eType) override;

    int a_iItemCoreLevel() const { return m_iItemCoreLevel; }
    void a_iItemCoreLevel(int iItemCoreLevel) { m_iItemCoreLevel = iItemCoreLevel; }

private:
    int m_iItemCoreLevel = 0;
};
