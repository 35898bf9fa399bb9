/*
 * Reads a battlefield stage's entry band and its damage steps, then answers questions about them.
 * The joining test, the rating test and the band text work on the same four bounds but treat them
 * differently, so a change to the band's meaning touches all three.
 */
#include "game/data/charts/JQ_BattleFieldDefine.h"

#include "engine/core/Format.h"
#include "engine/widgets/Localization.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"

namespace {

std::string Bound(JQ_ItemGradeType eGrade, int iLevel)
{
    return engine::Format("[{0}]{1}-{2}[-]", JQ_ResMGR::GetRatingColorHex(eGrade),
                          engine::Localization::Get(JQ_ResMGR::GetGradeName(eGrade)), iLevel);
}

} // namespace

void JQ_BattleFieldDefine::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_eMinGrade = static_cast<JQ_ItemGradeType>(JQ_JSONCtrl::GetBYTE(vNode, "btMinGrade", 0));
    m_eMaxGrade = static_cast<JQ_ItemGradeType>(JQ_JSONCtrl::GetBYTE(vNode, "btMaxGrade", 0));
    m_iMinLevel = JQ_JSONCtrl::GetINT(vNode, "iMinLevel", 0);
    m_iMaxLevel = JQ_JSONCtrl::GetINT(vNode, "iMaxLevel", 0);
    for (int i = 0; i < kCOUNT; ++i) {
        const auto strIndex = std::to_string(i);
        m_iDmgIncreaseTIMEs[i] = JQ_JSONCtrl::GetINT(vNode, "iDmgIncreaseTime" + strIndex, 0);
        m_fDmgIncreaseRATEs[i] = JQ_JSONCtrl::GetFLOAT(vNode, "fDmgIncreaseRate" + strIndex, 0.0f);
    }
}

float JQ_BattleFieldDefine::GetRateByGenTime(float fGenTime) const
{
    // Searches from the last step back, which relies on the times rising. With steps at 60 and
    // 120, a time of 90 gives the first rate, 120 already gives the second, and 30 gives 0.
    for (int i = kCOUNT - 1; i >= 0; --i) {
        if (static_cast<float>(m_iDmgIncreaseTIMEs[i]) <= fGenTime) {
            return m_fDmgIncreaseRATEs[i];
        }
    }
    return 0.0f;
}

bool JQ_BattleFieldDefine::IsJOIN(JQ_Difficulty eCurrDifficulty, JQ_ItemGradeType eMyGrade,
                                  int iMyGradeLevel) const
{
    switch (eCurrDifficulty) {
    case JQ_Difficulty::hard:
        return eMyGrade >= m_eMinGrade;
    case JQ_Difficulty::easy:
    case JQ_Difficulty::normal:
        // For a band from grade 1 level 3 to grade 3 level 5, grade 2 level 1 is refused, because
        // the level must lie within 3 to 5 whatever the grade.
        return eMyGrade >= m_eMinGrade && iMyGradeLevel >= m_iMinLevel && eMyGrade <= m_eMaxGrade &&
               iMyGradeLevel <= m_iMaxLevel;
    default:
        return false;
    }
}

bool JQ_BattleFieldDefine::InspectionGradeLevel(JQ_ItemGradeType eGrade, int iLevel) const
{
    if (eGrade > m_eMaxGrade) {
        return true;
    }
    // At the top grade a level past the upper bound still passes here, whereas IsJOIN on easy and
    // normal refuses it.
    if (eGrade == m_eMaxGrade && iLevel >= m_iMaxLevel) {
        return true;
    }
    return eGrade >= m_eMinGrade && iLevel >= m_iMinLevel && iLevel <= m_iMaxLevel;
}

std::string JQ_BattleFieldDefine::ToString(JQ_Difficulty eCurrDifficulty) const
{
    const auto strLower = Bound(m_eMinGrade, m_iMinLevel);
    // Hard has no upper limit in IsJOIN, so only the lower bound is shown.
    if (eCurrDifficulty == JQ_Difficulty::hard) {
        return engine::Format(engine::Localization::Get("text_key_ui_grade_upper"), strLower);
    }
    return engine::Format("{0} ~ {1}", strLower, Bound(m_eMaxGrade, m_iMaxLevel));
}
