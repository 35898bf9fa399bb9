/*
 * Fills and switches the passive tab's effect panel. Two pairs of objects exclude each other, the
 * learned and not-learned pages and the gold and odin prices, and each pair is switched in one
 * call. The text setters do not look at which page is on, so a hidden page can be filled before it
 * is shown.
 */
#include "game/skills/JQ_PassivePerformanceSet.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "game/foundation/JQ_Helpers.h"

ENGINE_DESCRIBE(JQ_PassivePerformanceSet, FIELD(m_PerformanceLearn), FIELD(m_PerformanceNoLearn),
                FIELD(m_PerformancesLearnCurr), FIELD(m_PerformancesLearnNext), FIELD(m_NotLearningExplan),
                FIELD(m_NotLearningUseGold), FIELD(m_NotLearninguseGoldCost), FIELD(m_NotLearningUseZiro),
                FIELD(m_NotLearninguseZiroCost))

namespace {

// A label that is not bound is skipped, so a panel may lack some of them.
void SetText(const Ref<engine::Label>& vLabel, const std::string& strText)
{
    if (vLabel) {
        vLabel->SetText(strText);
    }
}

} // namespace

void JQ_PassivePerformanceSet::a_SetLearning(bool bLearned)
{
    SetActive(m_PerformanceLearn, bLearned);
    SetActive(m_PerformanceNoLearn, !bLearned);
}

void JQ_PassivePerformanceSet::a_CurrPerformance(const std::string& strText)
{
    SetText(m_PerformancesLearnCurr, strText);
}

void JQ_PassivePerformanceSet::a_NextPerformance(const std::string& strText)
{
    SetText(m_PerformancesLearnNext, strText);
}

void JQ_PassivePerformanceSet::a_LearningNotice(const std::string& strText)
{
    SetText(m_NotLearningExplan, strText);
}

void JQ_PassivePerformanceSet::a_LearningGoldCost(const std::string& strText)
{
    SetText(m_NotLearninguseGoldCost, strText);
}

void JQ_PassivePerformanceSet::a_LearningZiroCost(const std::string& strText)
{
    SetText(m_NotLearninguseZiroCost, strText);
}

// Only the price objects change here; the amounts come from the two cost setters.
void JQ_PassivePerformanceSet::a_UesCost(bool bUseZiro)
{
    SetActive(m_NotLearningUseZiro, bUseZiro);
    SetActive(m_NotLearningUseGold, !bUseZiro);
}
