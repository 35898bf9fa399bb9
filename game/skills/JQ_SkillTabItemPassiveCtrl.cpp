/*
 * Shows one passive skill as a row: name, icon, level text, select mark and can-raise mark.
 * ResetITEM binds the skill, character and parent group, and the other methods redraw from them. A
 * selection goes up through SelectStat to the group, which moves the mark and calls back
 * ResetStrengthenUI to fill the shared cost and effect panels. The row reads the skill without
 * changing it; the effect of the next level is worked out on a scratch copy.
 */
#include "game/skills/JQ_SkillTabItemPassiveCtrl.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/render/Material.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/skills/JQ_SkillComponentBase.h"
#include "game/skills/JQ_SkillPassiveGroupCtrl.h"

ENGINE_DESCRIBE(JQ_SkillTabItemPassiveCtrl, FIELD(m_vICON), FIELD(m_vLEVEL), FIELD(m_vNAME),
                FIELD(m_vSelectMark), FIELD(m_vLearnBeforce), FIELD(m_vColliders), FIELD(m_vCanLevelup),
                METHOD(SelectStat))

namespace {

int StatLevel(const Shared<JQ_CharSkillBase>& vSkill)
{
    // A passive keeps its one level in entry 0. The skill must not be null.
    return At(vSkill->a_iSkillLevel(), 0);
}

// The passive's one stat; None when the row names none.
JQ_StatType PassiveStat(const Shared<JQ_CharSkillData>& vData)
{
    const auto& vStats = vData->a_eUseSTATs();
    return vStats.empty() ? JQ_StatType::None : vStats.front();
}

std::string Localized(const std::string& strKey, const std::vector<engine::FormatArg>& vArgs)
{
    return engine::Format(engine::Localization::Get(strKey), vArgs);
}

} // namespace

Shared<engine::Material> JQ_SkillTabItemPassiveCtrl::GrayMaterial()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    return vResMGR ? engine::MaterialAsset::Of(vResMGR->Load(std::string(m_strGrayMaterial))) : nullptr;
}

// Static so that the group can ask it of skills that have no row yet. Costs play no part: a true
// result means the levels allow it, not that the character can pay.
bool JQ_SkillTabItemPassiveCtrl::CalcStatCanLearning(const Shared<JQ_CharSkillBase>& vSkillBase,
                                                     int iCharLevel)
{
    const auto vData = vSkillBase ? vSkillBase->a_vCharSkillData() : nullptr;
    if (!vData || vData->a_iUseStatCount() != m_iPassiveStat) {
        return false;
    }
    if (!vSkillBase->a_IsLearning() && iCharLevel >= vData->a_iCanLearnLevel()) {
        return true;
    }
    const int iLevel = StatLevel(vSkillBase);
    // The required character level is looked up by the current skill level: at skill level 3 of 5,
    // with getNeedCharLevel(3) at 20, a character of level 20 may raise it. At 5 of 5 this is
    // false whatever the character's level.
    return iCharLevel >= vData->getNeedCharLevel(iLevel) && iLevel != vData->getMaximumSkillLevel();
}

bool JQ_SkillTabItemPassiveCtrl::ResetITEM(Shared<JQ_CharSkillBase> vSkillBase, Shared<JQ_CharacterDB> vCHAR,
                                           Ref<JQ_SkillPassiveGroupCtrl> vParent)
{
    // Bound before anything is drawn: SetCanLearning reads the character's level and writes to the
    // parent's button.
    m_vSKILLBASE = std::move(vSkillBase);
    m_vCHAR = std::move(vCHAR);
    m_vParent = std::move(vParent);
    a_SELECT(false);
    SetAttribute();
    CalcStatLevel();
    return SetCanLearning();
}

// Redraws the row alone; LearningPassive does the same and refills the panels too.
bool JQ_SkillTabItemPassiveCtrl::LearnStat()
{
    SetAttribute();
    CalcStatLevel();
    SetCanLearning();
    return true;
}

void JQ_SkillTabItemPassiveCtrl::LearningPassive(JQ_StrengthenSTAT vStrengthenSTAT,
                                                 JQ_PassivePerformanceSet vPerformanceSet)
{
    SetAttribute();
    CalcStatLevel();
    SetCanLearning();
    ResetStrengthenUI(std::move(vStrengthenSTAT), std::move(vPerformanceSet));
}

bool JQ_SkillTabItemPassiveCtrl::StrengthenSTAT(JQ_StrengthenSTAT vStrengthenSTAT,
                                                JQ_PassivePerformanceSet vPerformanceSet)
{
    // A stat-up changes the level but not the name or the icon's learned look, so just the level
    // text is redrawn.
    if (IsOneStat() && m_vLEVEL) {
        m_vLEVEL->SetText(LearnedLevelText());
    }
    SetCanLearning();
    ResetStrengthenUI(std::move(vStrengthenSTAT), std::move(vPerformanceSet));
    return true;
}

void JQ_SkillTabItemPassiveCtrl::ResetStrengthenUI(JQ_StrengthenSTAT vStrengthenSTAT,
                                                   JQ_PassivePerformanceSet vPerformanceSet)
{
    const auto vData = m_vSKILLBASE ? m_vSKILLBASE->a_vCharSkillData() : nullptr;
    if (!vData) {
        return;
    }
    const int iLevel = StatLevel(m_vSKILLBASE);
    const int iMaxLevel = vData->getMaximumSkillLevel();
    const int iCharLevel = CharLevel();
    const bool bLearned = m_vSKILLBASE->a_IsLearning();
    vStrengthenSTAT.SetUI(vData->getCostZiro(iLevel), vData->getCostGold(iLevel),
                          vData->getNeedCharLevel(iLevel), iLevel, iMaxLevel, iCharLevel, bLearned);
    vPerformanceSet.a_SetLearning(bLearned);
    if (!bLearned) {
        const int iLearnLevel = vData->a_iCanLearnLevel();
        // Below the learn level the panel offers the ziro cost, from that level on the gold cost:
        // with a learn level of 10, a character of 9 sees ziro and one of 10 sees gold.
        const bool bBelow = iCharLevel < iLearnLevel;
        vPerformanceSet.a_UesCost(bBelow);
        if (bBelow) {
            vPerformanceSet.a_LearningNotice(Localized("text_key_ui_learnlevel_info2", {iLearnLevel}));
            vPerformanceSet.a_LearningZiroCost(
                Localized("text_key_ui_format_wealth", {vData->a_iUseZiroLearn()}));
        } else {
            vPerformanceSet.a_LearningNotice(Localized("text_key_ui_learnlevel_info1", {iLearnLevel}));
            vPerformanceSet.a_LearningGoldCost(
                Localized("text_key_ui_format_wealth", {vData->a_iUseGoldLearn()}));
        }
        return;
    }
    // The effects are read off a scratch copy, so the owned skill keeps its stats.
    auto vScratch = JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(vData);
    if (!vScratch) {
        return;
    }
    auto vLevels = vScratch->a_iSkillLevel();
    const auto& vOwned = m_vSKILLBASE->a_iSkillLevel();
    // Copies as many levels as both lists hold, so differing lengths can't overrun either. vLevels
    // is a local copy, hence the call that writes it back.
    std::copy_n(vOwned.begin(), std::min(vLevels.size(), vOwned.size()), vLevels.begin());
    vScratch->a_iSkillLevel(vLevels);
    vScratch->UpdateSTATs();
    const JQ_StatType eStat = PassiveStat(vData);
    const std::string strCurrent =
        Localized(JQ_SkillComponentBase::GetCurrentStatTypePerformance(eStat), {vScratch->GetSTAT(eStat)});
    // At level 4 of 5 the stats are computed once for 4 and once for 5. At 5 of 5 strNext stays
    // empty, and passing it on still replaces the next-level text of a row shown before.
    std::string strNext;
    if (iLevel < iMaxLevel && !vLevels.empty()) {
        vLevels.front() += 1;
        vScratch->a_iSkillLevel(vLevels);
        vScratch->UpdateSTATs();
        strNext =
            Localized(JQ_SkillComponentBase::GetNextStatTypePerformance(eStat), {vScratch->GetSTAT(eStat)});
    }
    vPerformanceSet.a_CurrPerformance(strCurrent);
    vPerformanceSet.a_NextPerformance(strNext);
}

void JQ_SkillTabItemPassiveCtrl::SelectStat(Ref<JQ_SkillTabItemPassiveCtrl> vSTAT)
{
    if (m_vParent) {
        m_vParent->SelectStat(std::move(vSTAT));
    }
}

bool JQ_SkillTabItemPassiveCtrl::a_SELECT() const
{
    return m_vSelectMark && m_vSelectMark->IsEnabled();
}

void JQ_SkillTabItemPassiveCtrl::a_SELECT(bool bSelect)
{
    if (m_vSelectMark) {
        m_vSelectMark->SetEnabled(bSelect);
    }
}

int JQ_SkillTabItemPassiveCtrl::CharLevel() const
{
    return m_vCHAR ? m_vCHAR->a_iLevel() : 0;
}

bool JQ_SkillTabItemPassiveCtrl::IsOneStat() const
{
    // SetAttribute and CalcStatLevel use the skill and its data unchecked once this passes, so the
    // null tests here must stay.
    const auto vData = m_vSKILLBASE ? m_vSKILLBASE->a_vCharSkillData() : nullptr;
    return vData && vData->a_iUseStatCount() == m_iPassiveStat;
}

void JQ_SkillTabItemPassiveCtrl::SetAttribute()
{
    if (!IsOneStat()) {
        return;
    }
    const JQ_StatType eStat = PassiveStat(m_vSKILLBASE->a_vCharSkillData());
    if (const auto strName = JQ_FormulaData::GetStatTypename(eStat); !strName.empty()) {
        ResetLocalizeKEY(m_vNAME, strName);
    }
    if (m_vICON) {
        m_vICON->SetSpriteName(JQ_FormulaData::GetStatIcon(eStat));
        // The null for a learned skill matters: it drops the gray set while the skill was
        // unlearned.
        m_vICON->SetMaterialOverride(m_vSKILLBASE->a_IsLearning() ? nullptr : GrayMaterial());
    }
}

void JQ_SkillTabItemPassiveCtrl::CalcStatLevel()
{
    if (!IsOneStat() || !m_vLEVEL) {
        return;
    }
    m_vLEVEL->SetText(m_vSKILLBASE->a_IsLearning()
                          ? LearnedLevelText()
                          : engine::Localization::Get("text_key_ui_skill_passive_learn_beforce"));
}

// Needs a skill with data, which callers ensure through IsOneStat. Level 3 of 5 gives both
// numbers, 5 of 5 the max-level text.
std::string JQ_SkillTabItemPassiveCtrl::LearnedLevelText() const
{
    const int iLevel = StatLevel(m_vSKILLBASE);
    const int iMaxLevel = m_vSKILLBASE->a_vCharSkillData()->getMaximumSkillLevel();
    if (iLevel < iMaxLevel) {
        return Localized("text_key_ui_format_val_per_val", {iLevel, iMaxLevel});
    }
    return Localized("text_key_ui_max_level", {});
}

bool JQ_SkillTabItemPassiveCtrl::SetCanLearning()
{
    const bool bCan = CalcStatCanLearning(m_vSKILLBASE, CharLevel());
    SetActive(m_vCanLevelup, bCan);
    // The button is shared by the group's rows, so the last row to call this sets its text.
    if (m_vParent) {
        m_vParent->UpdateButtonLocalize(bCan, m_vSKILLBASE);
    }
    return bCan;
}
