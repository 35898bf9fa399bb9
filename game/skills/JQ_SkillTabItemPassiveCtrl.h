#pragma once

#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"
#include "game/skills/JQ_PassivePerformanceSet.h"
#include "game/skills/JQ_StrengthenSTAT.h"

namespace engine {
class Label;
class Localize;
class Sprite;
class TouchCollider;
} // namespace engine

namespace engine {
class Material;
} // namespace engine

class JQ_CharacterDB;
class JQ_CharSkillBase;
class JQ_SkillPassiveGroupCtrl;

// One row of the passive tab's list: a passive skill's stat icon, name and level, its
// selection mark and its can-learn-or-raise mark.
class JQ_SkillTabItemPassiveCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SkillTabItemPassiveCtrl, JQ_SimpleComp)
public:
    static constexpr const char* m_strTemplate = "Prefabs/UI/Common/ui_listitem_passive";
    static constexpr const char* m_strGrayMaterial = "Prefabs/Atlas/UI/skill_gray";
    static constexpr int m_iPassiveStat = 1;
    static constexpr int m_iPerformanceSet_Learn = 0;
    static constexpr int m_iPerformanceSet_NoLearn = 1;

    // The grey look of a skill not learned; none when the material is missing.
    static Shared<engine::Material> GrayMaterial();
    // Whether a one-stat skill can be learned or raised now at that character level.
    static bool CalcStatCanLearning(const Shared<JQ_CharSkillBase>& vSkillBase, int iCharLevel);

    // Takes the skill and fills the row; returns whether it can be learned or raised.
    bool ResetITEM(Shared<JQ_CharSkillBase> vSkillBase, Shared<JQ_CharacterDB> vCHAR,
                   Ref<JQ_SkillPassiveGroupCtrl> vParent);
    bool LearnStat();
    // After a learn: the row and the panels again.
    void LearningPassive(JQ_StrengthenSTAT vStrengthenSTAT, JQ_PassivePerformanceSet vPerformanceSet);
    // After a stat-up: the level text, the mark and the panels; true.
    bool StrengthenSTAT(JQ_StrengthenSTAT vStrengthenSTAT, JQ_PassivePerformanceSet vPerformanceSet);
    // Fills the stat-up panel and the effect panel for this row's skill.
    void ResetStrengthenUI(JQ_StrengthenSTAT vStrengthenSTAT, JQ_PassivePerformanceSet vPerformanceSet);

    // Bound in the template: hands the row to its category.
    void SelectStat(Ref<JQ_SkillTabItemPassiveCtrl> vSTAT);

    bool a_SELECT() const;
    void a_SELECT(bool bSelect);
    const Shared<JQ_CharSkillBase>& a_CurrSkillBase() const { return m_vSKILLBASE; }

private:
    int CharLevel() const;
    bool IsOneStat() const;
    void SetAttribute();
    void CalcStatLevel();
    // The level text of a learned skill: level and maximum, or the max-level text.
    std::string LearnedLevelText() const;
    bool SetCanLearning();

    Shared<JQ_CharacterDB> m_vCHAR;
    Shared<JQ_CharSkillBase> m_vSKILLBASE;
    Ref<JQ_SkillPassiveGroupCtrl> m_vParent;
    Ref<engine::Sprite> m_vICON;
    Ref<engine::Label> m_vLEVEL;
    Ref<engine::Localize> m_vNAME;
    Ref<engine::Sprite> m_vSelectMark;
    Ref<engine::Sprite> m_vLearnBeforce;
    std::vector<Ref<engine::TouchCollider>> m_vColliders;
    Ref<engine::Object> m_vCanLevelup;
};
