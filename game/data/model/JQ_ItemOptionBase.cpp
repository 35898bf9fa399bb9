/*
 * Supplies the rate, the basic value and the core level that make an option's stat differ from its
 * item's. CalcSTAT hands the stored core level to the shared formula, so the holder must set that
 * level first; it is 0 until then.
 */
#include "game/data/model/JQ_ItemOptionBase.h"

#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/model/JQ_FormulaData.h"

namespace {

bool IsBasic(JQ_StatType eType)
{
    return static_cast<int>(eType) < static_cast<int>(JQ_StatType::BasicCount);
}

} // namespace

float JQ_ItemOptionBase::GetStatRate(const Shared<JQ_FormulaData>& vFormula)
{
    if (!vFormula || !m_vItemOptionData) {
        return 0.0f;
    }
    // With a row rate of 2, a rating of 0.5 and a part rate of 3, the result is 3.
    const float fScale = m_vItemOptionData->a_fRate() * m_fOptionRating;
    if (!m_vItemData) {
        // A costume option: no item row, one rate for every part.
        return JQ_FormulaData::GetCostumeRate() * fScale;
    }
    const auto iPart = static_cast<std::size_t>(m_vItemData->a_eEquipPartID());
    // A part with no entry in the formula's table adds nothing.
    if (iPart >= vFormula->a_vOptionRate().size()) {
        return 0.0f;
    }
    return vFormula->a_vOptionRate()[iPart] * fScale;
}

float JQ_ItemOptionBase::GetBASIC(JQ_StatType eType)
{
    auto vFormula = JQ_FormulaData::GetFormulaData(eType);
    // The basic stat is used as a table index below, so it is tested first; other stats take a
    // flat 100.
    if (!vFormula || !IsBasic(vFormula->a_eBasicSTAT())) {
        return 100.0f;
    }
    return JQ_ItemGroupData::a_vOptionBasicSTATs()[static_cast<std::size_t>(vFormula->a_eBasicSTAT())];
}

int JQ_ItemOptionBase::CalcSTAT(JQ_StatType eType)
{
    return JQ_FormulaDB::CalcSTAT(eType, m_iItemCoreLevel);
}

void JQ_ItemOptionBase::Initialize(const Shared<JQ_ItemOptionData>& vItemOptionData,
                                   const Shared<JQ_ItemData>& vItemdata)
{
    m_vItemOptionData = vItemOptionData;
    m_vItemData = vItemdata;
    // Calling this again replaces the rating, which is why FromJSON sets the recorded one
    // afterwards.
    m_fOptionRating = JQ_FormulaData::GetOptionPerformanceRate();
}
