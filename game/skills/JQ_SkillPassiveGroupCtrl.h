#pragma once

#include <vector>

#include "game/skills/JQ_PassivePerformanceSet.h"
#include "game/skills/JQ_PassiveSection.h"
#include "game/skills/JQ_SkillGroupCtrl.h"

namespace engine {
class Grid;
class Localize;
class ScrollView;
class Sprite;
} // namespace engine

class JQ_SkillTabItemPassiveCtrl;

// One category of the passive tab: its button's marks, and the list of the character's
// passive skills of that category, one row each.
class JQ_SkillPassiveGroupCtrl : public JQ_SkillGroupCtrl {
    ENGINE_CLASS(JQ_SkillPassiveGroupCtrl, JQ_SkillGroupCtrl)
public:
    // Takes the character's skills of the category.
    void Reset(Shared<JQ_CharacterDB> vMainChar, JQ_StrengthenSTAT vStrengthenSTAT,
               JQ_PassivePerformanceSet vPerformanceSet);
    // Whether some skill of the category can be learned or raised; also sets the mark.
    bool CalcCanLearningCount();
    // Rebuilds the rows and selects the first.
    void UpdatePassiveSKill();
    void SelectStat(Ref<JQ_SkillTabItemPassiveCtrl> vSTAT);
    // The group's button key for a row's skill from its can-learn result.
    void UpdateButtonLocalize(bool blearn, const Shared<JQ_CharSkillBase>& vSkill);
    // The selected row after a learn, and after a stat-up; the second returns whether a
    // row was there.
    void LearningPassive();
    bool StrengthenSTAT();

    JQ_PassiveSection a_ePassiveType() const { return m_vPassiveType; }
    void a_SelectMark(bool bSelect);
    // The selected row's skill; none without a selected row.
    Shared<JQ_CharSkillBase> a_vSkillBase() const;
    const Ref<JQ_SkillTabItemPassiveCtrl>& a_vCurrSelectSTAT() const { return m_vCurrSelectSTAT; }
    const std::vector<Ref<JQ_SkillTabItemPassiveCtrl>>& a_listITEM() const { return m_listITEM; }
    const std::vector<Shared<JQ_CharSkillBase>>& a_vCharSkillBase() const { return m_vCharSkillBase; }

private:
    int CharLevel() const;
    void ReleaseGRID();

    std::vector<Shared<JQ_CharSkillBase>> m_vCharSkillBase;
    // Whether the skills were taken from the character since the last reset.
    bool m_bLoaded = false;
    Ref<JQ_SkillTabItemPassiveCtrl> m_vCurrSelectSTAT;
    JQ_PassivePerformanceSet m_vPerformanceSet;
    std::vector<Ref<JQ_SkillTabItemPassiveCtrl>> m_listITEM;
    JQ_PassiveSection m_vPassiveType = JQ_PassiveSection::none;
    Ref<engine::Sprite> m_vIconSelectMark;
    Ref<engine::Object> m_vCanLearning;
    Ref<engine::Grid> m_vGrid;
    Ref<engine::ScrollView> m_vScrollview;
    Ref<engine::Localize> m_vButtonLocalize;
};
