#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/skills/JQ_PassivePerformanceSet.h"
#include "game/skills/JQ_PassiveSection.h"
#include "game/skills/JQ_SkillComponentBase.h"
#include "game/skills/JQ_SkillStateType.h"

namespace engine {
class Localize;
} // namespace engine

class JQ_CharSkillBase;
class JQ_SkillPassiveGroupCtrl;

// The passive skills tab: three categories (attack, defence, assistant), each a list
// of the character's passive skills; the selected one is learned or raised with gold
// or odin.
class JQ_SkillComponent_Passive : public JQ_SkillComponentBase {
    ENGINE_CLASS(JQ_SkillComponent_Passive, JQ_SkillComponentBase)
public:
    void InitSkillData(Ref<JQ_TopMenuCtrl> vTopmenu) override;
    void ResetComponent() override;
    void UpdateTotalLearning(JQ_CanLearningMarkCtrl vCanLearning) override;
    void OnStrengthenSTATUseGold() override;
    void OnStrengthenSTATUseZiro() override;
    void OnAPI_SKILL_UPDATE_FAILED() override;
    void OnAPI_SKILL_LEARN_COMPLETE() override;
    void OnAPI_SKILL_STATUP_COMPOLETE() override;

    // Shows category e; false for no category, or for the one on show.
    bool CategorySelect(JQ_PassiveSection eCategory);

    // Bound in the template.
    void OnSelectSection(Ref<JQ_SkillPassiveGroupCtrl> vItem);
    void LearningPassiveUseGold();
    void LearningPassiveUseZiro();
    // The odin boxes' answer: re-arms the stat-up buttons, and with bActive learns
    // (before) or raises (after) the selected skill.
    void SendSkillUp(JQ_SkillStateType eType, bool bActive);

    const Ref<JQ_SkillPassiveGroupCtrl>& a_vCurrentPassiveSection() const { return m_vCurrentPassiveSection; }

private:
    // The selected skill of the category on show; none without one.
    Shared<JQ_CharSkillBase> SelectedSkill() const;
    void SetButtonKey(const Shared<JQ_CharSkillBase>& vSkill);
    // Runs a stat-up call and re-arms the buttons once it has ended, answered or not.
    engine::Routine StatUpRoutine(Shared<JQ_CharSkillBase> vSkill, std::uint8_t btCostType);

    Ref<JQ_SkillPassiveGroupCtrl> m_vCurrentPassiveSection;
    std::vector<Ref<JQ_SkillPassiveGroupCtrl>> m_vPassiveCategory;
    JQ_PassivePerformanceSet m_vPerformanceSet;
    Ref<engine::Localize> m_vButtonLocalize;
};
