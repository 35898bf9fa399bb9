/*
 * Computes and caches the character's stats from four sources: formula, worn items, passive skills
 * and selected costumes. Item, costume and element values are kept per gear set in flat arrays,
 * while formula and skill values are shared by all sets. The getters only read these caches, so
 * the matching update has to run after a change. UpdateSTATs refreshes everything for the active
 * set in the order the parts depend on each other.
 */
#include <algorithm>

#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_SkillType.h"

namespace {

// Highest valid set number, so sets 0, 1 and 2 are accepted and the per-set arrays need room for
// three.
constexpr int iMaxGearSet = 2;

bool IsGearSet(JQ_GearSetType eGearSetID)
{
    return static_cast<int>(eGearSetID) <= iMaxGearSet;
}

JQ_StatType StatAt(int iStat)
{
    return static_cast<JQ_StatType>(iStat);
}

JQ_ElementType ElementAt(int iElement)
{
    return static_cast<JQ_ElementType>(iElement);
}

} // namespace

float JQ_CharacterDB::GetStatRate(const Shared<JQ_FormulaData>& vFormula)
{
    return vFormula ? vFormula->a_fCharRate() : 0.0f;
}

// Stat numbers up to 8 come from the class table; higher ones, or a character without class data,
// get the base value of 100.
float JQ_CharacterDB::GetBASIC(JQ_StatType eType)
{
    const int iType = static_cast<int>(eType);
    if (iType <= 8 && m_vClassData) {
        return m_vClassData->a_vSTATs()[static_cast<std::size_t>(iType)];
    }
    return JQ_FormulaDB::GetBASIC(eType);
}

// A positive m_iRevCoreLevel takes precedence over the base class's core level.
int JQ_CharacterDB::GetCoreLevel()
{
    return m_iRevCoreLevel > 0 ? m_iRevCoreLevel : JQ_UnitBaseDB::GetCoreLevel();
}

void JQ_CharacterDB::UpdateSTATs()
{
    m_vLevelData = JQ_LevelData::ExpToLevelData(m_lEXP);
    // Fills m_vSTAT, which the item update reads for the character's own element values.
    JQ_FormulaDB::UpdateSTATs();
    // Skill stats first: the element pass of the item update reads them.
    UpdateSkillSTATs();
    UpdateItemSTATs(m_eGearSetID);
    UpdateCostumeSTATs(m_eGearSetID);
    // Comes last because GetSTAT adds up all the caches refreshed above.
    m_vAverageRating = JQ_CoreLevelData::GetStatAverage(GetSTAT(JQ_StatType::AP), GetSTAT(JQ_StatType::DP),
                                                        GetSTAT(JQ_StatType::HP));
}

// Returns the full total for the active set, where the JQ_FormulaDB version returns the formula
// value alone.
int JQ_CharacterDB::GetSTAT(JQ_StatType eType)
{
    return GetTotalSTAT(eType, m_eGearSetID);
}

int JQ_CharacterDB::GetElementIndex(JQ_GearSetType eGearSetID, JQ_ElementType eElement)
{
    const int iElement = static_cast<int>(eElement);
    if (!IsGearSet(eGearSetID) || iElement >= m_iElementCount) {
        return -1;
    }
    return static_cast<int>(eGearSetID) * m_iElementCount + iElement;
}

// Each set occupies one block of m_iEquipPartCount entries: with N parts, part 2 of set 1 is at N
// + 2. The part is a plain int because both mesh and equip parts are looked up through here.
int JQ_CharacterDB::GetGearIndex(JQ_GearSetType eGearSetID, int iPart)
{
    if (!IsGearSet(eGearSetID) || iPart < 0 || iPart >= m_iEquipPartCount) {
        return -1;
    }
    return static_cast<int>(eGearSetID) * m_iEquipPartCount + iPart;
}

int JQ_CharacterDB::GetCostumeIndex(JQ_GearSetType eGearSetID, int iPart)
{
    if (!IsGearSet(eGearSetID) || iPart < 0 || iPart >= m_iCostumePartCount) {
        return -1;
    }
    return static_cast<int>(eGearSetID) * m_iCostumePartCount + iPart;
}

// Serves both m_vItemSTATs and m_vCostumeSTATs, which share this layout.
int JQ_CharacterDB::GetItemStatIndex(JQ_GearSetType eGearSetID, JQ_StatType eStat)
{
    const int iStat = static_cast<int>(eStat);
    if (!IsGearSet(eGearSetID) || iStat >= m_iStatCount) {
        return -1;
    }
    return static_cast<int>(eGearSetID) * m_iStatCount + iStat;
}

// Rebuilds one set's item totals and element values. It reads GetCharSTAT and GetCharSkillSTAT, so
// the formula and skill stats have to be current before it runs.
void JQ_CharacterDB::UpdateItemSTATs(JQ_GearSetType eGearSetID)
{
    // The chemi values have to be ready before the totals below read GetCharChemiSetSTAT.
    SetCharChemiLineCount(eGearSetID);
    SetCharItemRating(eGearSetID);
    SetCharChemiSetSTAT();
    if (!IsGearSet(eGearSetID)) {
        return;
    }
    std::array<Shared<JQ_GearItem>, m_iEquipPartCount> vWorn;
    for (int p = 0; p < m_iEquipPartCount; ++p) {
        vWorn[static_cast<std::size_t>(p)] = GetGearItem(static_cast<JQ_EquipPart>(p), eGearSetID);
    }
    for (int s = 0; s < m_iStatCount; ++s) {
        // The total starts from the chemi set bonus, and the worn items are added on top.
        int iTotal = GetCharChemiSetSTAT(StatAt(s));
        for (const auto& vItem : vWorn) {
            if (vItem) {
                iTotal += vItem->GetSTAT(StatAt(s));
            }
        }
        m_vItemSTATs[static_cast<std::size_t>(GetItemStatIndex(eGearSetID, StatAt(s)))] = iTotal;
    }

    const int iOwnAP = GetCharSTAT(JQ_StatType::ElementAP);
    const int iOwnDP = GetCharSTAT(JQ_StatType::ElementDP);
    for (int e = 0; e < m_iElementCount; ++e) {
        const auto iIndex = static_cast<std::size_t>(GetElementIndex(eGearSetID, ElementAt(e)));
        // The character's own value goes to every element alike, but only from 2 upwards: an own
        // value of 1 counts as 0. This assignment also clears the previous result before items are
        // added.
        m_vElementAP[iIndex] = iOwnAP >= 2 ? iOwnAP : 0;
        m_vElementDP[iIndex] = iOwnDP >= 2 ? iOwnDP : 0;
    }
    const auto vSelf = SelfChar();
    for (const auto& vItem : vWorn) {
        if (!vItem) {
            continue;
        }
        // An item adds only to its own element; one whose element has no place in the table is
        // skipped.
        const int iIndex = GetElementIndex(eGearSetID, vItem->GetElementType(true, vSelf));
        if (iIndex >= 0) {
            m_vElementAP[static_cast<std::size_t>(iIndex)] += vItem->GetSTAT(JQ_StatType::ElementAP);
            m_vElementDP[static_cast<std::size_t>(iIndex)] += vItem->GetSTAT(JQ_StatType::ElementDP);
        }
    }
    for (int e = 0; e < m_iElementCount; ++e) {
        const auto iIndex = static_cast<std::size_t>(GetElementIndex(eGearSetID, ElementAt(e)));
        // Skill and chemi bonuses strengthen an element that is already present and never create
        // one. With no own value, 10 from a fire item, a skill bonus of 5 and no chemi bonus, fire
        // becomes 15 and the other elements stay at 0.
        if (m_vElementAP[iIndex] > 0) {
            m_vElementAP[iIndex] += GetCharSkillSTAT(JQ_StatType::ElementAP) +
                                    GetCharChemiElementSTAT(JQ_StatType::ElementAP, ElementAt(e));
        }
        if (m_vElementDP[iIndex] > 0) {
            m_vElementDP[iIndex] += GetCharSkillSTAT(JQ_StatType::ElementDP) +
                                    GetCharChemiElementSTAT(JQ_StatType::ElementDP, ElementAt(e));
        }
    }
}

void JQ_CharacterDB::UpdateItemSTATs()
{
    UpdateItemSTATs(m_eGearSetID);
}

// Sums the costumes selected for the set, which are held apart from the ones worn in m_vCOSTUMEs.
void JQ_CharacterDB::UpdateCostumeSTATs(JQ_GearSetType eGearSetID)
{
    if (!IsGearSet(eGearSetID)) {
        return;
    }
    const int iBase = static_cast<int>(eGearSetID) * m_iStatCount;
    // Clears only this set's block, so the other sets keep their totals.
    std::fill_n(m_vCostumeSTATs.begin() + iBase, m_iStatCount, 0);
    for (const auto& [lGUID, vCostume] : m_dicSelectCOSTUMEs[static_cast<std::size_t>(eGearSetID)]) {
        if (!vCostume) {
            continue;
        }
        const auto& vUseSTATs = vCostume->a_vUseSTATs();
        // The declared count is capped by the list's length: a count of 4 with three listed stats
        // reads three.
        const int iUsed = std::min(vCostume->a_iUseSTATs(), static_cast<int>(vUseSTATs.size()));
        for (int i = 0; i < iUsed; ++i) {
            const auto eStat = vUseSTATs[static_cast<std::size_t>(i)];
            const int iIndex = GetItemStatIndex(eGearSetID, eStat);
            if (iIndex >= 0) {
                m_vCostumeSTATs[static_cast<std::size_t>(iIndex)] += vCostume->GetSTAT(eStat);
            }
        }
    }
}

void JQ_CharacterDB::UpdateCostumeSTATs()
{
    UpdateCostumeSTATs(m_eGearSetID);
}

// Only learned passive skills contribute. The result does not depend on the gear set, so the whole
// array is rebuilt.
void JQ_CharacterDB::UpdateSkillSTATs()
{
    m_vSkillSTATs.fill(0);
    for (const auto& [iID, vSkill] : m_dicSKILLs) {
        if (!vSkill || !vSkill->a_IsLearning()) {
            continue;
        }
        auto vRow = vSkill->a_vCharSkillData();
        if (!vRow || vRow->a_eType() != JQ_SkillType::passive) {
            continue;
        }
        const auto& vUseSTATs = vRow->a_eUseSTATs();
        for (int i = 0; i < vRow->a_iUseStatCount(); ++i) {
            if (i >= static_cast<int>(vUseSTATs.size())) {
                break;
            }
            const auto eStat = vUseSTATs[static_cast<std::size_t>(i)];
            if (static_cast<int>(eStat) < m_iStatCount) {
                m_vSkillSTATs[static_cast<std::size_t>(eStat)] += vSkill->GetSTAT(eStat);
            }
        }
    }
}

int JQ_CharacterDB::GetElementAP(JQ_ElementType eType)
{
    return GetElementAP(eType, m_eGearSetID);
}

int JQ_CharacterDB::GetElementDP(JQ_ElementType eType)
{
    return GetElementDP(eType, m_eGearSetID);
}

// An invalid set or element is passed to the base class instead of giving 0.
int JQ_CharacterDB::GetElementAP(JQ_ElementType eType, JQ_GearSetType eGearSetID)
{
    const int iIndex = GetElementIndex(eGearSetID, eType);
    return iIndex >= 0 ? m_vElementAP[static_cast<std::size_t>(iIndex)] : JQ_UnitBaseDB::GetElementAP(eType);
}

int JQ_CharacterDB::GetElementDP(JQ_ElementType eType, JQ_GearSetType eGearSetID)
{
    const int iIndex = GetElementIndex(eGearSetID, eType);
    return iIndex >= 0 ? m_vElementDP[static_cast<std::size_t>(iIndex)] : JQ_UnitBaseDB::GetElementDP(eType);
}

// Adds cached values and recalculates nothing. Formula and skill parts are the same for each set;
// only the item and costume parts differ.
int JQ_CharacterDB::GetTotalSTAT(JQ_StatType eType, JQ_GearSetType eGearSetID)
{
    return GetCharSTAT(eType) + GetItemSTAT(eType, eGearSetID) + GetCharSkillSTAT(eType) +
           GetCostumeSTAT(eType, eGearSetID);
}

int JQ_CharacterDB::GetItemSTAT(JQ_StatType eType, JQ_GearSetType eGearSetID)
{
    const int iIndex = GetItemStatIndex(eGearSetID, eType);
    return iIndex >= 0 ? m_vItemSTATs[static_cast<std::size_t>(iIndex)] : 0;
}

int JQ_CharacterDB::GetCostumeSTAT(JQ_StatType eType, JQ_GearSetType eGearSetID)
{
    const int iIndex = GetItemStatIndex(eGearSetID, eType);
    return iIndex >= 0 ? m_vCostumeSTATs[static_cast<std::size_t>(iIndex)] : 0;
}

int JQ_CharacterDB::GetItemSTAT(JQ_StatType eType)
{
    return GetItemSTAT(eType, m_eGearSetID);
}

int JQ_CharacterDB::GetCostumeSTAT(JQ_StatType eType)
{
    return GetCostumeSTAT(eType, m_eGearSetID);
}

// The formula value alone, without gear, skills or costumes.
int JQ_CharacterDB::GetCharSTAT(JQ_StatType eType)
{
    const auto iType = static_cast<std::size_t>(eType);
    return iType < m_vSTAT.size() ? m_vSTAT[iType] : 0;
}

int JQ_CharacterDB::GetCharSkillSTAT(JQ_StatType eType)
{
    const auto iType = static_cast<std::size_t>(eType);
    return iType < m_vSkillSTATs.size() ? m_vSkillSTATs[iType] : 0;
}

// Adds up the grades of the worn items, plus 1 for each transcended item, and reduces the sum to a
// rating from 0 to 8. Empty parts add nothing.
void JQ_CharacterDB::SetCharItemRating(JQ_GearSetType eGearSetID)
{
    int iSum = 0;
    for (int p = 0; p < m_iEquipPartCount; ++p) {
        auto vItem = GetGearItem(static_cast<JQ_EquipPart>(p), eGearSetID);
        if (!vItem) {
            continue;
        }
        iSum += static_cast<int>(vItem->a_eGrade());
        if (vItem->a_iTranscendence() > 0) {
            iSum += 1;
        }
    }
    // A sum of 47 gives 4. Division alone would turn 95 into 9 and -10 into -1, so the checks
    // below hold those ends at 8 and 0; sums from -9 to -1 already truncate to 0.
    m_iItemRating = iSum / 10;
    if (iSum >= 90) {
        m_iItemRating = 8;
    } else if (iSum <= -10) {
        m_iItemRating = 0;
    }
}
