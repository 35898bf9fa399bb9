/*
 * Keeps one skill group: it hands the group's skills to the slot contents, marks the selected one
 * and switches what is equipped. The skills must be given before SelectSLOT can succeed, and the
 * switch acts on whichever content is marked as selected at that moment. The marks on the contents
 * hold that selection, with no second copy here.
 */
#include "game/skills/JQ_SkillGroupCtrl.h"

#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_LinkedSkillSLOT.h"
#include "game/data/model/JQ_SkillSLOT.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/skills/JQ_SkillComponentBase.h"

ENGINE_DESCRIBE(JQ_SkillGroupCtrl, FIELD(m_iSkillSlot), FIELD(m_vSkillSlotType), FIELD(m_vSelect),
                FIELD(m_vDeselect), FIELD(m_vSkillContent), METHOD(OnActiveEquipSwitch),
                METHOD(OnLinkeEquipSwitch))

JQ_SkillContent* JQ_SkillGroupCtrl::GetContent()
{
    for (auto& vContent : m_vSkillContent) {
        if (vContent.a_SELECT()) {
            return &vContent;
        }
    }
    return nullptr;
}

bool JQ_SkillGroupCtrl::SelectSLOT(int iIndex)
{
    if (iIndex < 0 || iIndex >= static_cast<int>(m_vSkillContent.size())) {
        return false;
    }
    // An index out of range has changed nothing, whereas an empty content still clears the former
    // selection and leaves the group with none.
    ReleaseSLOT();
    auto& vContent = m_vSkillContent[static_cast<std::size_t>(iIndex)];
    // A content left empty (the group has fewer skills than contents) has nothing to
    // select.
    if (!vContent.a_vCharSkillBase()) {
        return false;
    }
    vContent.a_SELECT(true);
    return true;
}

void JQ_SkillGroupCtrl::ReleaseSLOT()
{
    for (auto& vContent : m_vSkillContent) {
        vContent.a_SELECT(false);
    }
}

void JQ_SkillGroupCtrl::a_Enable(bool bEnable)
{
    SetActive(m_vSelect, bEnable);
    SetActive(m_vDeselect, !bEnable);
}

void JQ_SkillGroupCtrl::a_vCharSkillBases(std::vector<Shared<JQ_CharSkillBase>> vSkills)
{
    m_vCharSkillBases = std::move(vSkills);
    // Types outside both ranges leave m_iSkillSlot as it was.
    const int iType = static_cast<int>(m_vSkillSlotType);
    if (iType >= static_cast<int>(SkillSlotType::Active_TakeDown) &&
        iType <= static_cast<int>(SkillSlotType::Active_Stun)) {
        // Active slot 0 is the basic attack.
        m_iSkillSlot = iType;
    } else if (iType >= static_cast<int>(SkillSlotType::Linked_TakeDown) &&
               iType <= static_cast<int>(SkillSlotType::Linked_Stun)) {
        m_iSkillSlot = iType - m_iSLOTTYPEGAB;
    }
    // With fewer skills than contents, such as one for two, the contents keep what they had; the
    // list itself is already stored.
    if (m_vCharSkillBases.size() < m_vSkillContent.size()) {
        return;
    }
    for (std::size_t i = 0; i < m_vSkillContent.size(); ++i) {
        auto& vContent = m_vSkillContent[i];
        vContent.a_vMainChar(m_vMainChar);
        vContent.a_vStrengthenSTAT(m_vStrengthenSTAT);
        vContent.a_vROOT(m_vRoot);
        // The skill goes in last: storing it redraws the slot, which reads the character's level
        // and would count it as 0 without the character.
        vContent.a_vCharSkillBase(m_vCharSkillBases[i]);
    }
}

// Take two contents, the first equipped and the second selected: the first is switched off, the
// second on, and the result is true. A second run switches the second off as well, passes null for
// the character's slot and returns false.
bool JQ_SkillGroupCtrl::SwitchEquip(bool bLinked)
{
    bool bEquipped = false;
    bool bAnySelected = false;
    for (auto& vContent : m_vSkillContent) {
        const auto& vSkill = vContent.a_vCharSkillBase();
        if (!vContent.a_SELECT()) {
            vContent.a_EQUIPSTATE(false);
            if (vSkill) {
                vSkill->a_IsEquip(false);
            }
            continue;
        }
        const bool bNow = !vContent.a_EQUIPSTATE();
        vContent.a_EQUIPSTATE(bNow);
        bEquipped = bNow;
        bAnySelected = true;
        if (vSkill) {
            vSkill->a_IsEquip(bNow);
        }
        if (m_vMainChar && m_iSkillSlot >= 0) {
            auto vEntry = bNow ? vSkill : nullptr;
            if (bLinked) {
                m_vMainChar->EquipLinkedSkill(vEntry, static_cast<JQ_LinkedSkillSLOT>(m_iSkillSlot));
            } else {
                m_vMainChar->EquipSkill(vEntry, static_cast<JQ_SkillSLOT>(m_iSkillSlot));
            }
        }
    }
    if (!bAnySelected && !m_vSkillContent.empty()) {
        return m_vSkillContent.front().a_EQUIPSTATE();
    }
    return bEquipped;
}

bool JQ_SkillGroupCtrl::OnActiveEquipSwitch()
{
    return SwitchEquip(false);
}

bool JQ_SkillGroupCtrl::OnLinkeEquipSwitch()
{
    return SwitchEquip(true);
}
