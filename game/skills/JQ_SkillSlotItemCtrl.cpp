/*
 * Feeds a tab's skill groups with the character's skills and keeps one group, and one skill in it,
 * selected. Reset stores the shared character, panel and root, fills the groups, then selects,
 * since the selection reads the skills just handed over. OnSelectItemSlot releases the other
 * groups and updates the buttons' looks last. For passive groups, ResetPassiveSLOT just stores the
 * character and looks the group up, without filling it.
 */
#include "game/skills/JQ_SkillSlotItemCtrl.h"

#include <algorithm>

#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/skills/JQ_SkillComponentBase.h"
#include "game/skills/JQ_SkillGroupCtrl.h"
#include "game/skills/JQ_SkillPassiveGroupCtrl.h"

ENGINE_DESCRIBE(JQ_SkillSlotItemCtrl, FIELD(m_iInitSelectSlotIndex), FIELD(m_vSKILLGROUP),
                METHOD(OnSelectItemSlot))

Ref<JQ_SkillGroupCtrl> JQ_SkillSlotItemCtrl::Reset(Shared<JQ_CharacterDB> vMainChar,
                                                   JQ_StrengthenSTAT vStrengthenSTAT,
                                                   Ref<JQ_SkillComponentBase> vRoot,
                                                   JQ_SkillGroup eGroupSection)
{
    m_vMainChar = std::move(vMainChar);
    m_vStrengthenSTAT = std::move(vStrengthenSTAT);
    m_vRoot = std::move(vRoot);
    SetActiveSkill(eGroupSection);
    if (m_vSKILLGROUP.empty()) {
        return nullptr;
    }
    // The empty case has returned already, so iLast is at least 0 and the clamp range is valid.
    // With 3 groups a stored 7 becomes 2 and -1 becomes 0; the clamped index is kept.
    const int iLast = static_cast<int>(m_vSKILLGROUP.size()) - 1;
    m_iInitSelectSlotIndex = std::clamp(m_iInitSelectSlotIndex, 0, iLast);
    auto vGroup = m_vSKILLGROUP[static_cast<std::size_t>(m_iInitSelectSlotIndex)];
    OnSelectItemSlot(vGroup, -1);
    return vGroup;
}

void JQ_SkillSlotItemCtrl::SetActiveSkill(JQ_SkillGroup eGroupSection)
{
    for (std::size_t i = 0; i < m_vSKILLGROUP.size(); ++i) {
        auto vGroup = m_vSKILLGROUP[i].TryLock();
        if (!vGroup) {
            continue;
        }
        vGroup->a_vMainChar(m_vMainChar);
        vGroup->a_vStrengthenSTAT(m_vStrengthenSTAT);
        vGroup->a_vRoot(m_vRoot);
        // i also counts groups that can't be locked, so a missing one doesn't shift the others:
        // the third group gets eGroupSection + 2 either way.
        const auto eGroup = static_cast<JQ_SkillGroup>(static_cast<int>(eGroupSection) + static_cast<int>(i));
        vGroup->a_vCharSkillBases(m_vMainChar ? m_vMainChar->GetBySkillGroups(eGroup)
                                              : std::vector<Shared<JQ_CharSkillBase>>{});
    }
}

void JQ_SkillSlotItemCtrl::OnSelectItemSlot(Ref<JQ_SkillGroupCtrl> vItem, int iIndex)
{
    for (const auto& vGroupRef : m_vSKILLGROUP) {
        auto vGroup = vGroupRef.TryLock();
        if (!vGroup) {
            continue;
        }
        if (vGroupRef != vItem) {
            vGroup->ReleaseSLOT();
            continue;
        }
        if (iIndex >= 0) {
            // m_iCurrentSLOT changes just when the selection succeeds, so a refused index leaves
            // the last good one.
            if (vGroup->SelectSLOT(iIndex)) {
                m_iCurrentSLOT = iIndex;
            }
            continue;
        }
        const auto& vSkills = vGroup->a_vCharSkillBases();
        // With skills learned, equipped, unlearned in that order the pick is 1; with none equipped
        // it is 0, the first learned. Null entries are passed over but still count in the index,
        // which has to match the contents.
        auto itPick =
            std::find_if(vSkills.begin(), vSkills.end(), [](const Shared<JQ_CharSkillBase>& vSkill) {
                return vSkill && vSkill->a_IsEquip();
            });
        if (itPick == vSkills.end()) {
            itPick = std::find_if(vSkills.begin(), vSkills.end(), [](const Shared<JQ_CharSkillBase>& vSkill) {
                return vSkill && vSkill->a_IsLearning();
            });
        }
        const int iPick = static_cast<int>(itPick - vSkills.begin());
        if (itPick == vSkills.end() || !vGroup->SelectSLOT(iPick)) {
            // Nothing to show: no content stays selected from before.
            vGroup->ReleaseSLOT();
            continue;
        }
        m_iCurrentSLOT = iPick;
    }
    for (const auto& vGroupRef : m_vSKILLGROUP) {
        if (auto vGroup = vGroupRef.TryLock()) {
            vGroup->a_Enable(vGroupRef == vItem);
        }
    }
}

Ref<JQ_SkillGroupCtrl> JQ_SkillSlotItemCtrl::ResetPassiveSLOT(Shared<JQ_CharacterDB> vMainChar, int iIndex)
{
    m_vMainChar = std::move(vMainChar);
    if (iIndex < 0 || iIndex >= static_cast<int>(m_vSKILLGROUP.size())) {
        return nullptr;
    }
    const auto& vGroup = m_vSKILLGROUP[static_cast<std::size_t>(iIndex)];
    return vGroup.As<JQ_SkillPassiveGroupCtrl>() ? vGroup : nullptr;
}
