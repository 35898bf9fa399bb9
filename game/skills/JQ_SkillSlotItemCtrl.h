#pragma once

#include <vector>

#include "game/foundation/JQ_Components.h"
#include "game/skills/JQ_StrengthenSTAT.h"

class JQ_CharacterDB;
class JQ_SkillComponentBase;
class JQ_SkillGroupCtrl;
enum class JQ_SkillGroup : std::uint8_t;

// The row of skill groups of a tab, one group per equip slot.
class JQ_SkillSlotItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SkillSlotItemCtrl, JQ_SimpleComp)
public:
    // Fills group i with the character's skills of group eGroupSection + i and selects
    // the initial group; returns it.
    Ref<JQ_SkillGroupCtrl> Reset(Shared<JQ_CharacterDB> vMainChar, JQ_StrengthenSTAT vStrengthenSTAT,
                                 Ref<JQ_SkillComponentBase> vRoot, JQ_SkillGroup eGroupSection);
    // Selects a group and its skill iIndex; -1 picks the equipped skill, else the first
    // learned one.
    void OnSelectItemSlot(Ref<JQ_SkillGroupCtrl> vItem, int iIndex);
    // Group iIndex when it is a passive group; none otherwise.
    Ref<JQ_SkillGroupCtrl> ResetPassiveSLOT(Shared<JQ_CharacterDB> vMainChar, int iIndex);

    int a_SLOTINDEX() const { return m_iCurrentSLOT; }
    int a_iInitialSlotIndex() const { return m_iInitSelectSlotIndex; }
    const std::vector<Ref<JQ_SkillGroupCtrl>>& a_vGetGroups() const { return m_vSKILLGROUP; }

protected:
    void SetActiveSkill(JQ_SkillGroup eGroupSection);

    int m_iCurrentSLOT = 0;
    Shared<JQ_CharacterDB> m_vMainChar;
    JQ_StrengthenSTAT m_vStrengthenSTAT;
    Ref<JQ_SkillComponentBase> m_vRoot;
    int m_iInitSelectSlotIndex = 0;
    std::vector<Ref<JQ_SkillGroupCtrl>> m_vSKILLGROUP;
};
