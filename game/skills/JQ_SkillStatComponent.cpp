/*
 * Passes a stat row's state on to its widgets: touch collider, marks, icon, texts and effect
 * labels. The setters hold no state beyond the widget references, so the row shows whatever was
 * last passed in. Widgets reached through SetEnabled, SetSpriteName or SetText are checked first,
 * so a row may lack them.
 */
#include "game/skills/JQ_SkillStatComponent.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/foundation/JQ_Helpers.h"

ENGINE_DESCRIBE(JQ_SkillStatComponent, FIELD(m_INDEX), FIELD(m_ICON), FIELD(m_LEVEL), FIELD(m_NAME),
                FIELD(m_SELECT), FIELD(m_CanLEARN), FIELD(m_NOTUSE), FIELD(m_COLLIDER), FIELD(m_PERFORMANCE),
                FIELD(m_BASE))

namespace {

template <class T> void SetEnabled(const Ref<T>& vComponent, bool bEnabled)
{
    if (vComponent) {
        vComponent->SetEnabled(bEnabled);
    }
}

} // namespace

void JQ_SkillStatComponent::a_STATUSE(bool bUse)
{
    SetEnabled(m_COLLIDER, bUse);
}

void JQ_SkillStatComponent::a_LOCK(bool bLock)
{
    SetEnabled(m_NOTUSE, !bLock);
}

void JQ_SkillStatComponent::a_NAMELabel(bool bActive)
{
    SetActive(m_NAME, bActive);
}

void JQ_SkillStatComponent::a_LEVELLabel(bool bActive)
{
    SetActive(m_LEVEL, bActive);
}

void JQ_SkillStatComponent::a_SELECT(bool bSelect)
{
    SetEnabled(m_SELECT, bSelect);
}

void JQ_SkillStatComponent::a_ICON(const std::string& strSprite)
{
    if (m_ICON) {
        m_ICON->SetSpriteName(strSprite);
    }
}

void JQ_SkillStatComponent::a_LEVEL(const std::string& strText)
{
    if (m_LEVEL) {
        m_LEVEL->SetText(strText);
    }
}

void JQ_SkillStatComponent::a_CanLEARN(bool bCan)
{
    SetActive(m_CanLEARN, bCan);
}

void JQ_SkillStatComponent::a_Disable(bool bDisable)
{
    // Goes over each label in the list, including any beyond the two that SetPerformance fills.
    for (const auto& vLabel : m_PERFORMANCE) {
        SetActive(vLabel, !bDisable);
    }
    SetActive(m_BASE, !bDisable);
}

void JQ_SkillStatComponent::SetPerformance(const std::string& strCurrent, const std::string& strNext)
{
    const std::string* vTexts[] = {&strCurrent, &strNext};
    // Label 0 takes strCurrent and label 1 strNext. The double bound means a row with one label
    // shows just the current effect, and a third label keeps its text.
    for (std::size_t i = 0; i < m_PERFORMANCE.size() && i < 2; ++i) {
        if (m_PERFORMANCE[i]) {
            m_PERFORMANCE[i]->SetText(*vTexts[i]);
        }
    }
}
