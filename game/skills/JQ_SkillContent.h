#pragma once

#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"
#include "game/skills/JQ_SKillLearningBefore.h"
#include "game/skills/JQ_SkillStatComponent.h"
#include "game/skills/JQ_StrengthenSTAT.h"

namespace engine {
class Sprite;
} // namespace engine

class JQ_CharacterDB;
class JQ_CharSkillBase;
class JQ_SkillComponentBase;

// One skill of a skill group: icon, lock, selection and equip marks, can-learn mark,
// its stat rows and the learn panel. Its selected and equipped states live in the
// marks' enabled flags.
struct JQ_SkillContent {
    ENGINE_STRUCT(JQ_SkillContent)
public:
    // The mark a stat position carries when the skill does not use it.
    static constexpr int m_iUnusedStat = 254;

    void UpdateSLOT();
    // Selects stat iIndex and fills its row, the stat-up panel and the learn panel.
    void SelectSTAT(int iIndex);
    // After a stat-up: refreshes the marks and the selected stat; true.
    bool StrengthenSTAT();
    bool CanSTATUP() const;
    bool Learning(bool bUseZiro);

    int GetNeedGold() const;
    int GetNeedZiro() const;
    int GetNeedLevel() const;
    int GetStatLevel() const;
    int GetMaximumLevel() const;
    // The stat type at a position, or the unused mark when the row or the record has
    // nothing there.
    int GetStatType(int iIndex) const;
    // The level at a position; 0 past the record's levels.
    int GetLevelAt(int iIndex) const;

    void a_ICON(const std::string& strSprite);
    void a_LOCK(bool bLock);
    bool a_SELECT() const;
    // True also selects stat 0.
    void a_SELECT(bool bSelect);
    bool a_EQUIPSTATE() const;
    void a_EQUIPSTATE(bool bEquip);
    void a_CanLearn(bool bCan);
    const Shared<JQ_CharSkillBase>& a_vCharSkillBase() const { return m_vCharSkillBase; }
    // A skill refreshes the slot; none is only stored.
    void a_vCharSkillBase(Shared<JQ_CharSkillBase> vSkill);
    void a_vMainChar(Shared<JQ_CharacterDB> vChar) { m_vMainChar = std::move(vChar); }
    void a_vStrengthenSTAT(JQ_StrengthenSTAT vPanel) { m_vStrengthenSTAT = std::move(vPanel); }
    void a_vROOT(Ref<JQ_SkillComponentBase> vRoot) { m_vRoot = std::move(vRoot); }
    int a_IndexOfSTAT() const { return m_iIndexOfStat; }

    Shared<JQ_CharacterDB> m_vMainChar;
    JQ_StrengthenSTAT m_vStrengthenSTAT;
    Ref<JQ_SkillComponentBase> m_vRoot;
    int m_iIndexOfStat = 0;
    Shared<JQ_CharSkillBase> m_vCharSkillBase;
    Ref<engine::Sprite> m_SkillIcon;
    Ref<engine::Sprite> m_SlotLock;
    Ref<engine::Sprite> m_SlotSelect;
    Ref<engine::Sprite> m_SlotEquipState;
    Ref<engine::Object> m_CanLearn;
    std::vector<JQ_SkillStatComponent> m_STAT;
    JQ_SKillLearningBefore m_LearningBefore;

private:
    int CharLevel() const;
    // The used stat count of the skill's row; 0 without a skill.
    int UseStatCount() const;
    bool CanRaiseAt(int iIndex) const;
    void CalcStatCanLearning(int istatIndex);
    void UpdateSTAT();
    void ReleaseSTAT();
    std::string LevelText(int iIndex) const;
};
