/*
 * Calculates stats from formula rows and caches them in m_vSTAT. CalcSTAT combines a row with a
 * basic value, a rate and a core level, and the update methods store the result. GetSTAT reads the
 * cache, so it reflects the last update.
 */
#include "game/data/model/JQ_FormulaDB.h"

#include "engine/core/NumberText.h"
#include "game/data/model/JQ_FormulaData.h"

namespace {

bool IsComputed(JQ_StatType eType)
{
    return static_cast<int>(eType) < static_cast<int>(JQ_StatType::Count);
}

} // namespace

float JQ_FormulaDB::GetStatRate(const Shared<JQ_FormulaData>& vFormula)
{
    return 0.0f;
}

float JQ_FormulaDB::GetBASIC(JQ_StatType eType)
{
    return 100.0f;
}

int JQ_FormulaDB::GetCoreLevel()
{
    return 1;
}

// Gives 0 for a type outside the computed range or without a formula row.
int JQ_FormulaDB::CalcSTAT(JQ_StatType eType, int iCoreLevel)
{
    if (!IsComputed(eType)) {
        return 0;
    }
    auto vRow = JQ_FormulaData::GetFormulaData(eType);
    if (!vRow) {
        return 0;
    }
    // The basic value belongs to the stat named by the row, which may differ from eType.
    return vRow->CalcValue(GetBASIC(vRow->a_eBasicSTAT()), GetStatRate(vRow), iCoreLevel);
}

int JQ_FormulaDB::CalcSTAT(JQ_StatType eType)
{
    return CalcSTAT(eType, GetCoreLevel());
}

void JQ_FormulaDB::UpdateSTAT(JQ_StatType eType)
{
    if (IsComputed(eType)) {
        m_vSTAT[static_cast<std::size_t>(eType)] = CalcSTAT(eType);
    }
}

void JQ_FormulaDB::UpdateSTATs()
{
    for (int i = 0; i < static_cast<int>(JQ_StatType::Count); ++i) {
        UpdateSTAT(static_cast<JQ_StatType>(i));
    }
}

int JQ_FormulaDB::GetSTAT(JQ_StatType eType)
{
    return IsComputed(eType) ? m_vSTAT[static_cast<std::size_t>(eType)] : 0;
}

int JQ_FormulaDB::GetMaxHP()
{
    return engine::WrapAdd(GetSTAT(JQ_StatType::HP), GetSTAT(JQ_StatType::ExtraHP));
}

int JQ_FormulaDB::GetShownSTAT(JQ_StatType eType)
{
    // HP is shown with ExtraHP included: 900 and 100 appear as 1000.
    return eType == JQ_StatType::HP ? GetMaxHP() : GetSTAT(eType);
}
