/*
 * Computes the skill's stats at the stored item core level, 0 until set.
 */
#include "game/data/model/JQ_ItemSkill.h"

int JQ_ItemSkill::CalcSTAT(JQ_StatType eType)
{
    return JQ_FormulaDB::CalcSTAT(eType, m_iItemCoreLevel);
}
