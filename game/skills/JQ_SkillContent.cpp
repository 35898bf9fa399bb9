/*
 * Shows one skill of a group and works out which of its stats can be raised and at what cost.
 * Giving it a skill redraws the slot; SelectSTAT then redraws the stat rows, marks one, fills the
 * stat-up panel and shows either the learn costs or the stat's effects. Levels come from the skill
 * record, limits and costs from its chart row, and without them the getters fall back to 0 or the
 * unused mark. m_iIndexOfStat ties it together: the cost and level getters read it, so it has to
 * be set before they are asked.
 */
#include "game/skills/JQ_SkillContent.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/skills/JQ_SkillComponentBase.h"

ENGINE_DESCRIBE(JQ_SkillContent, FIELD(m_iIndexOfStat), FIELD(m_SkillIcon), FIELD(m_SlotLock),
                FIELD(m_SlotSelect), FIELD(m_SlotEquipState), FIELD(m_CanLearn), FIELD(m_STAT),
                FIELD(m_LearningBefore))

namespace {

std::string FormatKey(const std::string& strKey, const std::vector<engine::FormatArg>& args)
{
    return strKey.empty() ? std::string() : engine::Format(engine::Localization::Get(strKey), args);
}

} // namespace

int JQ_SkillContent::CharLevel() const
{
    return m_vMainChar ? m_vMainChar->a_iLevel() : 0;
}

int JQ_SkillContent::UseStatCount() const
{
    auto vRow = m_vCharSkillBase ? m_vCharSkillBase->a_vCharSkillData() : nullptr;
    // A negative count from the chart becomes 0, which keeps the loops empty and the later cast to
    // an unsigned size from turning it into a huge number.
    return vRow ? std::max(vRow->a_iUseStatCount(), 0) : 0;
}

int JQ_SkillContent::GetStatType(int iIndex) const
{
    auto vRow = m_vCharSkillBase ? m_vCharSkillBase->a_vCharSkillData() : nullptr;
    if (!vRow || iIndex < 0) {
        return m_iUnusedStat;
    }
    // The row skips empty stat columns and the record may hold fewer levels than the
    // row counts: a position either lacks is not used.
    const auto& vStats = vRow->a_eUseSTATs();
    const auto& vLevels = m_vCharSkillBase->a_iSkillLevel();
    // With three stats in the row and two levels in the record, positions 0 and 1 give their stat
    // and position 2 the unused mark.
    if (static_cast<std::size_t>(iIndex) >= vStats.size() ||
        static_cast<std::size_t>(iIndex) >= vLevels.size()) {
        return m_iUnusedStat;
    }
    return static_cast<int>(vStats[static_cast<std::size_t>(iIndex)]);
}

int JQ_SkillContent::GetLevelAt(int iIndex) const
{
    return m_vCharSkillBase ? At(m_vCharSkillBase->a_iSkillLevel(), iIndex) : 0;
}

int JQ_SkillContent::GetNeedGold() const
{
    auto vRow = m_vCharSkillBase ? m_vCharSkillBase->a_vCharSkillData() : nullptr;
    return vRow ? vRow->getCostGold(GetStatLevel()) : 0;
}

int JQ_SkillContent::GetNeedZiro() const
{
    auto vRow = m_vCharSkillBase ? m_vCharSkillBase->a_vCharSkillData() : nullptr;
    return vRow ? vRow->getCostZiro(GetStatLevel()) : 0;
}

int JQ_SkillContent::GetNeedLevel() const
{
    auto vRow = m_vCharSkillBase ? m_vCharSkillBase->a_vCharSkillData() : nullptr;
    return vRow ? vRow->getNeedCharLevel(GetStatLevel()) : 0;
}

int JQ_SkillContent::GetStatLevel() const
{
    return GetLevelAt(m_iIndexOfStat);
}

int JQ_SkillContent::GetMaximumLevel() const
{
    auto vRow = m_vCharSkillBase ? m_vCharSkillBase->a_vCharSkillData() : nullptr;
    return vRow ? vRow->getMaximumSkillLevel() : 0;
}

bool JQ_SkillContent::CanRaiseAt(int iIndex) const
{
    // A used position also proves that the record and its row exist, which is why both are
    // dereferenced below without a test.
    if (GetStatType(iIndex) == m_iUnusedStat) {
        return false;
    }
    auto vRow = m_vCharSkillBase->a_vCharSkillData();
    const int iLevel = GetLevelAt(iIndex);
    // The need is looked up by the present level: a stat at level 4 of 10 whose row asks for
    // character level 20 can be raised at 20 but not at 19.
    return iLevel < vRow->getMaximumSkillLevel() && CharLevel() >= vRow->getNeedCharLevel(iLevel);
}

bool JQ_SkillContent::CanSTATUP() const
{
    if (!m_vCharSkillBase || !m_vCharSkillBase->a_IsLearning() || !m_vCharSkillBase->a_vCharSkillData()) {
        return false;
    }
    // One raisable stat is enough, and the price plays no part: the mark can show while the player
    // lacks the gold.
    for (int i = 0; i < UseStatCount(); ++i) {
        if (CanRaiseAt(i)) {
            return true;
        }
    }
    return false;
}

void JQ_SkillContent::CalcStatCanLearning(int istatIndex)
{
    auto vRow = m_vCharSkillBase ? m_vCharSkillBase->a_vCharSkillData() : nullptr;
    if (!vRow || istatIndex < 0 || istatIndex >= static_cast<int>(m_STAT.size())) {
        return;
    }
    const int iLevel = GetLevelAt(istatIndex);
    const int iMaximum = vRow->getMaximumSkillLevel();
    auto& vStat = m_STAT[static_cast<std::size_t>(istatIndex)];
    if (CharLevel() < vRow->getNeedCharLevel(iLevel) || iLevel == iMaximum) {
        vStat.a_CanLEARN(false);
    } else if (iLevel < iMaximum) {
        vStat.a_CanLEARN(true);
    }
}

std::string JQ_SkillContent::LevelText(int iIndex) const
{
    const int iLevel = GetLevelAt(iIndex);
    const int iMaximum = GetMaximumLevel();
    if (iLevel < iMaximum) {
        return FormatKey("text_key_ui_format_val_per_val", {iLevel, iMaximum});
    }
    return FormatKey("text_key_ui_max_level", {});
}

void JQ_SkillContent::UpdateSLOT()
{
    auto vRow = m_vCharSkillBase ? m_vCharSkillBase->a_vCharSkillData() : nullptr;
    if (!vRow) {
        return;
    }
    const bool bLearned = m_vCharSkillBase->a_IsLearning();
    a_ICON(vRow->a_strIconSprite());
    // A locked icon keeps the grey material its template gave it.
    if (bLearned && m_SkillIcon) {
        m_SkillIcon->SetMaterialOverride(nullptr);
    }
    a_LOCK(!bLearned);
    a_EQUIPSTATE(m_vCharSkillBase->a_IsEquip());
    // CanSTATUP is false for a skill not yet learned, so there the character's level decides: with
    // a learn level of 15 the mark appears at 15 and not at 14.
    if (CanSTATUP()) {
        a_CanLearn(true);
    } else if (!bLearned) {
        a_CanLearn(CharLevel() >= vRow->a_iCanLearnLevel());
    }
}

void JQ_SkillContent::UpdateSTAT()
{
    const int iCount = UseStatCount();
    if (static_cast<int>(m_STAT.size()) < iCount) {
        return;
    }
    // Rows past the skill's stats look unused too: the rows are shared by every skill
    // of a tab and would keep the last skill's stats, marks and effects.
    for (int i = 0; i < static_cast<int>(m_STAT.size()); ++i) {
        // A skill with two stats on three rows gives the third the unused mark here, and the calls
        // below then clear it.
        const int iType = i < iCount ? GetStatType(i) : m_iUnusedStat;
        const bool bUsed = iType != m_iUnusedStat;
        const auto eType = static_cast<JQ_StatType>(iType);
        auto& vStat = m_STAT[static_cast<std::size_t>(i)];
        vStat.a_STATUSE(bUsed);
        vStat.a_LOCK(bUsed);
        vStat.a_NAMELabel(bUsed);
        vStat.a_LEVELLabel(bUsed);
        vStat.a_SELECT(bUsed);
        vStat.a_ICON(JQ_FormulaData::GetStatIcon(eType));
        if (bUsed) {
            const auto strName = JQ_FormulaData::GetStatTypename(eType);
            if (!strName.empty()) {
                // The name goes through the owning component while that can still be locked, and
                // straight to the label's key otherwise.
                if (auto vRoot = m_vRoot.TryLock()) {
                    vRoot->ResetLocalizeKey(vStat.a_NAME(), strName);
                } else if (vStat.a_NAME()) {
                    vStat.a_NAME()->SetKey(strName);
                }
            }
            CalcStatCanLearning(i);
        } else {
            vStat.a_CanLEARN(false);
            vStat.a_Disable(true);
        }
        vStat.a_LEVEL(LevelText(i));
    }
}

void JQ_SkillContent::ReleaseSTAT()
{
    for (auto& vStat : m_STAT) {
        vStat.a_SELECT(false);
    }
}

void JQ_SkillContent::SelectSTAT(int iIndex)
{
    auto vRow = m_vCharSkillBase ? m_vCharSkillBase->a_vCharSkillData() : nullptr;
    // A position the skill does not use has no level to show or raise.
    if (!vRow || iIndex < 0 || iIndex >= UseStatCount() || iIndex >= static_cast<int>(m_STAT.size()) ||
        GetStatType(iIndex) == m_iUnusedStat) {
        return;
    }
    // UpdateSTAT lights the selection mark of each used row, so ReleaseSTAT has to come between it
    // and the marking of the chosen row. A rejected position has returned by now and leaves the
    // former selection as it was.
    UpdateSTAT();
    ReleaseSTAT();
    auto& vStat = m_STAT[static_cast<std::size_t>(iIndex)];
    vStat.a_SELECT(true);
    // Set before the panel is filled, because the getters passed to SetUI read the level at this
    // position.
    m_iIndexOfStat = iIndex;

    const bool bLearned = m_vCharSkillBase->a_IsLearning();
    const int iCharLevel = CharLevel();
    m_vStrengthenSTAT.SetUI(GetNeedZiro(), GetNeedGold(), GetNeedLevel(), GetStatLevel(), GetMaximumLevel(),
                            iCharLevel, bLearned);

    if (!bLearned) {
        const int iLearnLevel = vRow->a_iCanLearnLevel();
        // Below the learn level the panel offers the other currency: with a learn level of 20, a
        // character at 15 sees the a_iUseZiroLearn price and one at 20 the gold price.
        const bool bUseZiro = iCharLevel < iLearnLevel;
        m_LearningBefore.a_ZiroUseLearn(bUseZiro);
        if (bUseZiro) {
            m_LearningBefore.a_LearnExplan(FormatKey("text_key_ui_learnlevel_info2", {iLearnLevel}));
            m_LearningBefore.a_ZiroCost(FormatKey("text_key_ui_format_wealth", {vRow->a_iUseZiroLearn()}));
        } else {
            m_LearningBefore.a_LearnExplan(FormatKey("text_key_ui_learnlevel_info1", {iLearnLevel}));
            m_LearningBefore.a_GoldCost(FormatKey("text_key_ui_format_wealth", {vRow->a_iUseGoldLearn()}));
        }
        vStat.a_Disable(true);
        return;
    }

    // The effects come from a scratch record, so the shown skill keeps its levels.
    auto vScratch = JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(vRow);
    std::string strCurrent;
    std::string strNext;
    if (vScratch) {
        const auto& vLevels = m_vCharSkillBase->a_iSkillLevel();
        // Trimmed to the stats in use; iIndex still lies inside the copy, since the check at the
        // top held it below both the used count and the number of levels.
        const auto iCopy = std::min(vLevels.size(), static_cast<std::size_t>(UseStatCount()));
        std::vector<int> vCopy(vLevels.begin(), vLevels.begin() + static_cast<std::ptrdiff_t>(iCopy));
        vScratch->a_iSkillLevel(vCopy);
        vScratch->UpdateSTATs();
        const auto eType = static_cast<JQ_StatType>(GetStatType(iIndex));
        strCurrent = FormatKey(JQ_SkillComponentBase::GetCurrentStatTypePerformance(eType),
                               {vScratch->GetSTAT(eType)});
        // Raises just the chosen stat by one: levels 3 and 5 with position 1 chosen give the
        // present effect from 3 and 5 and the next from 3 and 6. UpdateSTATs has to follow each
        // change of the levels before GetSTAT is read. At the maximum the next text stays empty.
        if (GetStatLevel() < GetMaximumLevel()) {
            vCopy[static_cast<std::size_t>(iIndex)] += 1;
            vScratch->a_iSkillLevel(vCopy);
            vScratch->UpdateSTATs();
            strNext = FormatKey(JQ_SkillComponentBase::GetNextStatTypePerformance(eType),
                                {vScratch->GetSTAT(eType)});
        }
    }
    vStat.a_Disable(false);
    vStat.SetPerformance(strCurrent, strNext);
}

bool JQ_SkillContent::StrengthenSTAT()
{
    // Turns the mark off once the raise has left no stat that can go further.
    a_CanLearn(CanSTATUP());
    if (m_iIndexOfStat >= 0 && m_iIndexOfStat < static_cast<int>(m_STAT.size())) {
        m_STAT[static_cast<std::size_t>(m_iIndexOfStat)].a_LEVEL(LevelText(m_iIndexOfStat));
    }
    CalcStatCanLearning(m_iIndexOfStat);
    SelectSTAT(m_iIndexOfStat);
    return true;
}

bool JQ_SkillContent::Learning(bool bUseZiro)
{
    if (!m_vCharSkillBase) {
        return false;
    }
    // Changes the record alone; the slot and rows show it after UpdateSLOT and SelectSTAT.
    m_vCharSkillBase->a_IsLearning(true);
    return true;
}

void JQ_SkillContent::a_ICON(const std::string& strSprite)
{
    if (m_SkillIcon) {
        m_SkillIcon->SetSpriteName(strSprite);
    }
}

void JQ_SkillContent::a_LOCK(bool bLock)
{
    if (m_SlotLock) {
        m_SlotLock->SetEnabled(bLock);
    }
}

bool JQ_SkillContent::a_SELECT() const
{
    return m_SlotSelect && m_SlotSelect->IsEnabled();
}

void JQ_SkillContent::a_SELECT(bool bSelect)
{
    if (m_SlotSelect) {
        m_SlotSelect->SetEnabled(bSelect);
    }
    // Selecting asks for stat 0 again, while deselecting leaves m_iIndexOfStat as it is.
    if (bSelect) {
        SelectSTAT(0);
    }
}

bool JQ_SkillContent::a_EQUIPSTATE() const
{
    return m_SlotEquipState && m_SlotEquipState->IsEnabled();
}

void JQ_SkillContent::a_EQUIPSTATE(bool bEquip)
{
    if (m_SlotEquipState) {
        // The getter reads the enabled flag, and the object's active state is kept equal to it.
        m_SlotEquipState->SetEnabled(bEquip);
        m_SlotEquipState->GetObject()->SetActive(bEquip);
    }
}

void JQ_SkillContent::a_CanLearn(bool bCan)
{
    SetActive(m_CanLearn, bCan);
}

void JQ_SkillContent::a_vCharSkillBase(Shared<JQ_CharSkillBase> vSkill)
{
    m_vCharSkillBase = std::move(vSkill);
    if (m_vCharSkillBase) {
        UpdateSLOT();
    }
}
