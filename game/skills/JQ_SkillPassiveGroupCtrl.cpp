/*
 * Drives one passive category: it takes the character's skills for the category, builds one row
 * per skill in the grid and keeps one row selected. Reset stores the skills and panels without
 * touching the grid; UpdatePassiveSKill turns those skills into rows, so Reset comes first.
 * Selection runs through SelectStat, which also fills the shared panels from the chosen row. After
 * a learn or a stat-up the selected row repaints itself from its skill. The can-learn mark is
 * computed from the rows when there are some, else from the skills.
 */
#include "game/skills/JQ_SkillPassiveGroupCtrl.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/skills/JQ_SkillTabItemPassiveCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_SkillPassiveGroupCtrl, FIELD(m_vPassiveType), FIELD(m_vIconSelectMark),
                FIELD(m_vCanLearning), FIELD(m_vGrid), FIELD(m_vScrollview), FIELD(m_vButtonLocalize))

namespace {

// Maps a category to its skill group by adding the value of Passive_Attack: category 0 is
// Passive_Attack, category 1 the group after it. Both enums must keep the same order.
constexpr int kPassiveGroupOffset = static_cast<int>(JQ_SkillGroup::Passive_Attack);

// The button key for a skill: the max-level text at the top, else raise or learn.
std::string ButtonKey(const Shared<JQ_CharSkillBase>& vSkill, bool bUp)
{
    const auto vData = vSkill->a_vCharSkillData();
    const auto& vLevels = vSkill->a_iSkillLevel();
    // The maximum wins over bUp: at level 5 of 5 the key is the max-level one even when bUp is
    // true. vSkill is dereferenced above, so callers check it first.
    if (vData && At(vLevels, 0) == vData->getMaximumSkillLevel()) {
        return "text_key_ui_max_level";
    }
    return bUp ? "text_key_ui_skill_up" : "text_key_ui_skill_learn";
}

} // namespace

void JQ_SkillPassiveGroupCtrl::Reset(Shared<JQ_CharacterDB> vMainChar, JQ_StrengthenSTAT vStrengthenSTAT,
                                     JQ_PassivePerformanceSet vPerformanceSet)
{
    m_vMainChar = std::move(vMainChar);
    m_vStrengthenSTAT = std::move(vStrengthenSTAT);
    m_vPerformanceSet = std::move(vPerformanceSet);
    m_vCharSkillBase.clear();
    m_bLoaded = false;
    const auto iType = static_cast<int>(m_vPassiveType);
    if (m_vMainChar && iType < static_cast<int>(JQ_PassiveSection::count)) {
        m_vCharSkillBase =
            m_vMainChar->GetBySkillGroups(static_cast<JQ_SkillGroup>(iType + kPassiveGroupOffset));
        // Set even when the character has no skills in the category, so CalcCanLearningCount
        // doesn't fetch an empty result again.
        m_bLoaded = true;
    }
}

int JQ_SkillPassiveGroupCtrl::CharLevel() const
{
    return m_vMainChar ? m_vMainChar->a_iLevel() : 0;
}

bool JQ_SkillPassiveGroupCtrl::CalcCanLearningCount()
{
    bool bCan = false;
    if (!m_listITEM.empty()) {
        for (const auto& vItem : m_listITEM) {
            if (vItem &&
                JQ_SkillTabItemPassiveCtrl::CalcStatCanLearning(vItem->a_CurrSkillBase(), CharLevel())) {
                bCan = true;
                break;
            }
        }
    } else {
        // Without rows the skills themselves are checked, so the mark can be set before the list
        // is built. The fetch covers a character set through a_vMainChar with no Reset, and its
        // result is not stored.
        auto vSkills = m_vCharSkillBase;
        const auto iType = static_cast<int>(m_vPassiveType);
        if (!m_bLoaded && m_vMainChar && iType < static_cast<int>(JQ_PassiveSection::count)) {
            vSkills = m_vMainChar->GetBySkillGroups(static_cast<JQ_SkillGroup>(iType + kPassiveGroupOffset));
        }
        for (const auto& vSkill : vSkills) {
            if (JQ_SkillTabItemPassiveCtrl::CalcStatCanLearning(vSkill, CharLevel())) {
                bCan = true;
                break;
            }
        }
    }
    SetActive(m_vCanLearning, bCan);
    return bCan;
}

void JQ_SkillPassiveGroupCtrl::ReleaseGRID()
{
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (m_vGrid) {
        for (const auto& vChild : m_vGrid->GetObject()->Children()) {
            if (vScreen) {
                vScreen->DestroyUI(vChild);
            }
        }
        m_vGrid->Reposition();
    }
    // Scroll position, object position and clip offset go back to zero together, so the next rows
    // don't start at the old scroll offset.
    if (m_vScrollview) {
        m_vScrollview->ResetPosition();
        m_vScrollview->GetObject()->SetLocalPosition(glm::vec3(0.0f));
        if (auto vPanel = m_vScrollview->GetObject()->GetComponent<engine::Panel>()) {
            vPanel->SetClipOffset(glm::vec2(0.0f));
        }
        m_vScrollview->SetEnabled(true);
    }
}

void JQ_SkillPassiveGroupCtrl::UpdatePassiveSKill()
{
    ReleaseGRID();
    m_listITEM.clear();
    // The old rows are gone: nothing is selected until a new row is.
    m_vCurrSelectSTAT = nullptr;
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    bool bCan = false;
    if (vScreen && m_vGrid) {
        auto vSelf = SelfAs<JQ_SkillPassiveGroupCtrl>();
        for (const auto& vSkill : m_vCharSkillBase) {
            auto vRow =
                vScreen->AddDynamicUI(JQ_SkillTabItemPassiveCtrl::m_strTemplate, m_vGrid->GetObject());
            auto vItem = vRow ? vRow->GetComponent<JQ_SkillTabItemPassiveCtrl>() : nullptr;
            if (!vItem) {
                continue;
            }
            m_listITEM.push_back(vItem);
            // ResetITEM stands left of || so that it runs for each row; with bCan first, rows
            // after the first learnable one would stay unfilled.
            bCan = vItem->ResetITEM(vSkill, m_vMainChar, vSelf) || bCan;
        }
    }
    SetActive(m_vCanLearning, bCan);
    if (m_vGrid) {
        m_vGrid->Reposition();
    }
    // A category without skills selects nothing and keeps the button's text.
    if (!m_listITEM.empty()) {
        // Each ResetITEM has rewritten the group button's text for its own row, so the selection
        // has to follow the loop to leave the first row's text.
        SelectStat(m_listITEM.front());
    }
}

void JQ_SkillPassiveGroupCtrl::SelectStat(Ref<JQ_SkillTabItemPassiveCtrl> vSTAT)
{
    // Choosing the selected row again does nothing; LearningPassive and StrengthenSTAT are the way
    // to refresh it.
    if (!vSTAT || vSTAT == m_vCurrSelectSTAT) {
        return;
    }
    for (const auto& vItem : m_listITEM) {
        if (!vItem) {
            continue;
        }
        vItem->a_SELECT(false);
        if (vItem == vSTAT) {
            vItem->a_SELECT(true);
            m_vCurrSelectSTAT = vItem;
            vItem->ResetStrengthenUI(m_vStrengthenSTAT, m_vPerformanceSet);
        }
    }
    if (auto vSkill = vSTAT->a_CurrSkillBase()) {
        ResetLocalizeKEY(m_vButtonLocalize, ButtonKey(vSkill, vSkill->a_IsLearning()));
    }
}

void JQ_SkillPassiveGroupCtrl::UpdateButtonLocalize(bool blearn, const Shared<JQ_CharSkillBase>& vSkill)
{
    if (vSkill) {
        ResetLocalizeKEY(m_vButtonLocalize, ButtonKey(vSkill, blearn));
    }
}

void JQ_SkillPassiveGroupCtrl::LearningPassive()
{
    if (m_vCurrSelectSTAT) {
        m_vCurrSelectSTAT->LearningPassive(m_vStrengthenSTAT, m_vPerformanceSet);
    }
}

bool JQ_SkillPassiveGroupCtrl::StrengthenSTAT()
{
    return m_vCurrSelectSTAT && m_vCurrSelectSTAT->StrengthenSTAT(m_vStrengthenSTAT, m_vPerformanceSet);
}

void JQ_SkillPassiveGroupCtrl::a_SelectMark(bool bSelect)
{
    if (m_vIconSelectMark) {
        m_vIconSelectMark->SetEnabled(bSelect);
    }
}

Shared<JQ_CharSkillBase> JQ_SkillPassiveGroupCtrl::a_vSkillBase() const
{
    return m_vCurrSelectSTAT ? m_vCurrSelectSTAT->a_CurrSkillBase() : nullptr;
}
