/*
 * Fills the learn panel of a skill and switches between its two prices. The choice is not stored
 * in a field: it is read back from the odin object's own active state.
 */
#include "game/skills/JQ_SKillLearningBefore.h"

#include "engine/widgets/Label.h"
#include "game/foundation/JQ_Helpers.h"

ENGINE_DESCRIBE(JQ_SKillLearningBefore, FIELD(m_LEARNNEEDLEVEL), FIELD(m_GOLDLEARN), FIELD(m_GOLDCOST),
                FIELD(m_ODINLEARN), FIELD(m_ODINCOST))

namespace {

void SetLabel(const Ref<engine::Label>& vLabel, const std::string& strText)
{
    if (vLabel) {
        vLabel->SetText(strText);
    }
}

} // namespace

bool JQ_SKillLearningBefore::a_ZiroUseLearn() const
{
    // Without the odin object the answer is false, the same as for gold, whatever was set before.
    return m_ODINLEARN && m_ODINLEARN->IsActiveSelf();
}

void JQ_SKillLearningBefore::a_ZiroUseLearn(bool bUseZiro)
{
    SetActive(m_ODINLEARN, bUseZiro);
    SetActive(m_GOLDLEARN, !bUseZiro);
}

void JQ_SKillLearningBefore::a_LearnExplan(const std::string& strText)
{
    SetLabel(m_LEARNNEEDLEVEL, strText);
}

void JQ_SKillLearningBefore::a_GoldCost(const std::string& strText)
{
    SetLabel(m_GOLDCOST, strText);
}

void JQ_SKillLearningBefore::a_ZiroCost(const std::string& strText)
{
    SetLabel(m_ODINCOST, strText);
}
