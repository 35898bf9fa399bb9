#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"
#include "game/skills/JQ_SkillContent.h"
#include "game/skills/JQ_StrengthenSTAT.h"

class JQ_CharacterDB;
class JQ_CharSkillBase;
class JQ_SkillComponentBase;

// One skill group of a tab: the alternative skills for one equip slot, one content
// each.
class JQ_SkillGroupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SkillGroupCtrl, JQ_SimpleComp)
public:
    enum class SkillSlotType : std::int32_t {
        none = -1,
        Active_TakeDown = 1,
        Active_Airborne = 2,
        Active_Stun = 3,
        Linked_TakeDown = 10,
        Linked_Airborne = 11,
        Linked_Stun = 12,
    };
    // Distance between an active slot type and its linked one.
    static constexpr int m_iSLOTTYPEGAB = 10;

    // The first selected content; none when no content is selected.
    JQ_SkillContent* GetContent();
    // Selects content iIndex alone; false outside the contents or for a content
    // without a skill.
    virtual bool SelectSLOT(int iIndex);
    virtual void ReleaseSLOT();
    // Shows the group button's selected look, or its unselected one.
    void a_Enable(bool bEnable);
    // Both return the new equipped state of the selected skill.
    bool OnActiveEquipSwitch();
    bool OnLinkeEquipSwitch();

    const std::vector<Shared<JQ_CharSkillBase>>& a_vCharSkillBases() const { return m_vCharSkillBases; }
    // Hands the skills, in order, to the contents.
    virtual void a_vCharSkillBases(std::vector<Shared<JQ_CharSkillBase>> vSkills);
    std::vector<JQ_SkillContent>& a_GetContents() { return m_vSkillContent; }
    int a_iSkillSlot() const { return m_iSkillSlot; }
    SkillSlotType a_vSkillSlotType() const { return m_vSkillSlotType; }
    void a_vMainChar(Shared<JQ_CharacterDB> vChar) { m_vMainChar = std::move(vChar); }
    void a_vStrengthenSTAT(JQ_StrengthenSTAT vPanel) { m_vStrengthenSTAT = std::move(vPanel); }
    void a_vRoot(Ref<JQ_SkillComponentBase> vRoot) { m_vRoot = std::move(vRoot); }

protected:
    // Inverts the selected content's equip state into the slot array; bLinked picks
    // the linked slots.
    bool SwitchEquip(bool bLinked);

    std::vector<Shared<JQ_CharSkillBase>> m_vCharSkillBases;
    Shared<JQ_CharacterDB> m_vMainChar;
    JQ_StrengthenSTAT m_vStrengthenSTAT;
    Ref<JQ_SkillComponentBase> m_vRoot;
    int m_iSkillSlot = -1;
    SkillSlotType m_vSkillSlotType = SkillSlotType::none;
    Ref<engine::Object> m_vSelect;
    Ref<engine::Object> m_vDeselect;
    std::vector<JQ_SkillContent> m_vSkillContent;
};
