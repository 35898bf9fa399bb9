/*
 * Computes a gear item's stats from its item row, grade, upgrade and reinforcement, and manages
 * its options and skill. GetCoreLevel condenses grade, upgrade and reinforcement into one level;
 * CalcSTAT uses it for the stats that the grade unlocks, and UpdateSTATs stores the results and
 * adds the options on top. CreateOption and CreateItemSkill do not refresh the stats, so
 * UpdateSTATs has to follow them. The remaining methods answer questions about classes, element
 * and reinforcement.
 */
#include "game/data/model/JQ_ItemBase.h"

#include <algorithm>

#include "engine/core/NumberText.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGradeData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/data/model/JQ_ItemSkill.h"
#include "game/inventory/JQ_ReinforceData.h"

ENGINE_DESCRIBE(JQ_ItemBase)

namespace {

// The loops over classes run from the first to the last of these numbers, so a class numbered
// outside them is not considered.
constexpr int iClassFirst = static_cast<int>(JQ_ClassType::burster);
constexpr int iClassLast = static_cast<int>(JQ_ClassType::blade);

Shared<JQ_ClassData> ClassRow(int iClass)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->GetData<JQ_ClassData>(JQ_ChartType::Class, iClass) : nullptr;
}

} // namespace

// Gives null for a missing row or one that is not gear. The new item holds just its row: options,
// skill and stats are separate steps.
template <class T> Shared<T> JQ_ItemBase::CreateItem(const Shared<JQ_ItemData>& vItemData)
{
    if (!vItemData || vItemData->a_eType() != JQ_ItemType::gear) {
        return nullptr;
    }
    auto vItem = Shared<JQ_GearItem>::Make();
    vItem->Initialize(vItemData);
    return vItem.template As<T>();
}

// The template's body is in this source file, so a further result type needs its own line here to
// link.
template Shared<JQ_ItemBase> JQ_ItemBase::CreateItem<JQ_ItemBase>(const Shared<JQ_ItemData>&);
template Shared<JQ_GearItem> JQ_ItemBase::CreateItem<JQ_GearItem>(const Shared<JQ_ItemData>&);

void JQ_ItemBase::Initialize(const Shared<JQ_ItemData>& vItemData)
{
    m_vItemData = vItemData;
}

// Stats.

int JQ_ItemBase::GetCoreLevel(JQ_ItemGradeType eGrade, int iUpgrade, int iCoreLevel, int iReinforce)
{
    // Without a grade row the base class's core level is used, and upgrade and reinforcement do
    // not count.
    auto vGrade = JQ_ItemGradeData::GetItemGradeData(eGrade);
    if (!vGrade) {
        return JQ_FormulaDB::GetCoreLevel();
    }
    auto vReinforce = JQ_ReinforceData::GetData(iReinforce);
    const float fLevelInc = vReinforce ? static_cast<float>(vReinforce->a_btLevelInc()) : 0.0f;
    const float fBase = static_cast<float>(iCoreLevel) + static_cast<float>(vGrade->a_iCoreLevel());
    // Upgrade 1 is the starting point and adds nothing. With a row core of 10, a grade core of 5,
    // upgrade 3 at 1.5 a step and a reinforcement bonus of 2, the level is 15 + 3 + 2 = 20. The
    // fraction is dropped once, from the whole sum.
    const float fUpgrade = static_cast<float>(engine::WrapSub(iUpgrade, 1)) * vGrade->a_fCoreINC();
    return engine::TruncToInt(fBase + fUpgrade + fLevelInc);
}

int JQ_ItemBase::GetCoreLevel()
{
    const int iRowCore = m_vItemData ? m_vItemData->a_iCoreLevel() : 0;
    return GetCoreLevel(m_eGrade, m_iUpgrade, iRowCore, m_iReinforce);
}

// Without reinforcement the level is figured with a row core of 1 and reinforcement 0, not with
// the core level of the item's own row.
int JQ_ItemBase::GetItemCoreLevel(bool bReinforce)
{
    return bReinforce ? GetCoreLevel() : GetCoreLevel(m_eGrade, m_iUpgrade, 1, 0);
}

int JQ_ItemBase::CalcSTAT(JQ_StatType eType, int iCoreLevel)
{
    auto vGrade = JQ_ItemGradeData::GetItemGradeData(m_eGrade);
    if (!vGrade || !m_vItemData) {
        return 0;
    }
    const auto& vUsed = m_vItemData->a_vUseSTATs();
    // Just the first entries of the row's stat list count, as many as the grade allows: with four
    // listed and a count of 2, the third gives 0. A negative count becomes 0, as the unsigned cast
    // would otherwise make it huge, and the minimum keeps the end inside the list.
    const auto iCounted = static_cast<std::size_t>(std::max(0, vGrade->a_iStatCount()));
    const auto vEnd = vUsed.begin() + static_cast<std::ptrdiff_t>(std::min(vUsed.size(), iCounted));
    if (std::find(vUsed.begin(), vEnd, eType) == vEnd) {
        return 0;
    }
    return JQ_FormulaDB::CalcSTAT(eType, iCoreLevel);
}

float JQ_ItemBase::GetBASIC(JQ_StatType eType)
{
    const auto iIndex = static_cast<std::size_t>(eType);
    if (m_vItemData && iIndex < m_vItemData->a_vSTATs().size()) {
        return m_vItemData->a_vSTATs()[iIndex];
    }
    // A missing item row or a stat beyond its table counts as 100, whereas GetStatRate answers 0
    // in the like case.
    return 100.0f;
}

float JQ_ItemBase::GetStatRate(const Shared<JQ_FormulaData>& vFormula)
{
    if (!vFormula || !m_vItemData) {
        return 0.0f;
    }
    // The rate depends on where the item is worn: the equip part's number selects one of the
    // formula row's ten equip rates.
    const auto iPart = static_cast<std::size_t>(m_vItemData->a_eEquipPartID());
    return iPart < vFormula->a_vEquipRate().size() ? vFormula->a_vEquipRate()[iPart] : 0.0f;
}

void JQ_ItemBase::UpdateSTATs()
{
    // The item's own values are stored before the option values are added to them, so a repeated
    // update does not add the options twice.
    JQ_FormulaDB::UpdateSTATs();
    const bool bHasMain = m_vItemData && !m_vItemData->a_vUseSTATs().empty();
    // Read before the options are added, so this is the main stat of the item alone.
    m_iPureMainSTAT = bHasMain ? GetSTAT(m_vItemData->a_vUseSTATs().front()) : 0;

    const int iCoreLevel = GetCoreLevel();
    for (const auto& [eType, vOption] : m_dicItemOptionBase) {
        if (!vOption || !vOption->a_vItemOptionData()) {
            continue;
        }
        // Set before the option's own update, so that the update finds the item's present level.
        vOption->a_iItemCoreLevel(iCoreLevel);
        vOption->UpdateSTATs();
        // A row without a stat names 254, which is no slot of the stat array.
        const auto eStat = vOption->a_vItemOptionData()->a_eStatType();
        const auto iStat = static_cast<std::size_t>(eStat);
        if (iStat < m_vSTAT.size()) {
            m_vSTAT[iStat] = engine::WrapAdd(m_vSTAT[iStat], vOption->GetSTAT(eStat));
        }
    }
    if (m_vItemSkill) {
        m_vItemSkill->a_iItemCoreLevel(iCoreLevel);
        m_vItemSkill->UpdateSTATs();
    }
}

// Computes the value afresh without the options, while GetSTAT returns the stored sum with them.
int JQ_ItemBase::GetPureSTAT(JQ_StatType eType)
{
    return CalcSTAT(eType, GetCoreLevel());
}

// A preview: the given grade, upgrade and reinforcement go into the core level, and nothing stored
// in the item changes.
int JQ_ItemBase::GetItemVirtualSTAT(JQ_StatType eType, JQ_ItemGradeType eGrade, int iUpgrade, int iReinforce)
{
    const int iRowCore = m_vItemData ? m_vItemData->a_iCoreLevel() : 0;
    return CalcSTAT(eType, GetCoreLevel(eGrade, iUpgrade, iRowCore, iReinforce));
}

// Options and the item skill.

bool JQ_ItemBase::AddOption(const Shared<JQ_ItemOptionBase>& vOption)
{
    if (!vOption || !vOption->a_vItemOptionData()) {
        return false;
    }
    // One option a stat: a record that names a stat twice keeps the first.
    return m_dicItemOptionBase.try_emplace(vOption->a_vItemOptionData()->a_eStatType(), vOption).second;
}

Shared<JQ_ItemOptionBase> JQ_ItemBase::CreateOptionBase(const Shared<JQ_ItemOptionData>& vOptionData)
{
    return JQ_ItemOptionBase::CreateOptionBase<JQ_ItemOptionBase>(vOptionData, m_vItemData);
}

// Fills the item up to one option for each group in the list picked for a class that can wear it.
// When several classes can, a later one adds options only if its list is longer than what is
// already there.
void JQ_ItemBase::CreateOption()
{
    if (!m_vItemData || m_vItemData->a_eType() != JQ_ItemType::gear) {
        return;
    }
    const auto eKind = m_vItemData->a_eKind();
    for (int iClass = iClassFirst; iClass <= iClassLast; ++iClass) {
        auto vClass = ClassRow(iClass);
        if (!vClass || !vClass->CheckClassCode(m_vItemData->a_iClassCode())) {
            continue;
        }
        const auto eClass = static_cast<JQ_ClassType>(iClass);
        const auto vGroups = JQ_GlobalChartMGR::PickGroup(eClass, eKind);
        if (!vGroups || vGroups->size() < m_dicItemOptionBase.size()) {
            continue;
        }
        // The limit on draws ends the loop when a group keeps offering stats that the item already
        // has.
        for (int iDraw = 0; iDraw < m_iOptionDrawMAX && m_dicItemOptionBase.size() != vGroups->size();
             ++iDraw) {
            // The number of options held is also the index of the next group. With groups 4, 7, 9
            // and one option present, group 7 is drawn; a repeated stat leaves the count alone, so
            // the same group is drawn again.
            const int iGroupID = (*vGroups)[m_dicItemOptionBase.size()];
            auto vRow = JQ_GlobalChartMGR::PickOption(eClass, eKind, iGroupID);
            // An empty group draws nothing; drawing again cannot help.
            if (!vRow) {
                break;
            }
            if (!m_dicItemOptionBase.contains(vRow->a_eStatType())) {
                AddOption(CreateOptionBase(vRow));
            }
        }
    }
}

void JQ_ItemBase::CreateItemSkill()
{
    // Grades are compared by number, so legend and those numbered above it qualify. An early
    // return leaves a skill that is already set in place.
    if (static_cast<int>(m_eGrade) < static_cast<int>(JQ_ItemGradeType::legend) || !m_vItemData ||
        m_vItemData->a_iSkillID() <= 0) {
        return;
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vRow = vChartMGR
                    ? vChartMGR->GetData<JQ_CharSkillData>(JQ_ChartType::CharSkill, m_vItemData->a_iSkillID())
                    : nullptr;
    m_vItemSkill = JQ_CharSkillBase::CreateSkill<JQ_ItemSkill>(vRow);
}

// Questions of the screens.

std::string JQ_ItemBase::GetWearableClass()
{
    std::string strClasses;
    int iCount = 0;
    const int iClassCode = m_vItemData ? m_vItemData->a_iClassCode() : 0;
    for (int iClass = iClassFirst; iClass <= iClassLast; ++iClass) {
        auto vClass = ClassRow(iClass);
        // Without a current character no class is counted, and the answer is the text for no
        // class.
        if (!vClass || !vClass->CheckClassCode(iClassCode) || !JQ_GlobalChartMGR::CurrentCharacter()) {
            continue;
        }
        strClasses += engine::Localization::Get(vClass->a_strNameKey()) + ",";
        ++iCount;
    }
    // Three or more classes are shown as all classes; one or two are listed by name, as in "A,B".
    if (iCount > 2) {
        return engine::Localization::Get("text_key_ui_allclass");
    }
    if (iCount == 0) {
        return engine::Localization::Get("text_key_ui_notclass");
    }
    while (!strClasses.empty() && strClasses.back() == ',') {
        strClasses.pop_back();
    }
    return strClasses;
}

JQ_ElementType JQ_ItemBase::GetElementType(bool bCostumeApply, const Shared<JQ_CharacterDB>& vCharacterDB)
{
    if (!m_vItemData) {
        return JQ_ElementType::None;
    }
    if (bCostumeApply) {
        // A given character takes precedence; without one the current character is used.
        auto vCHAR = vCharacterDB ? vCharacterDB : JQ_GlobalChartMGR::CurrentCharacter();
        const auto eSet = vCHAR ? vCHAR->a_eGearSetID() : JQ_GearSetType::none;
        const auto iSet = static_cast<std::size_t>(eSet);
        // A gear set beyond the three has no element costume.
        if (vCHAR && iSet < vCHAR->a_vEquipElementCOSTUMEs().size()) {
            const auto& vCostume = vCHAR->a_vEquipElementCOSTUMEs()[iSet];
            if (vCostume && vCostume->GetElementEquipState(eSet)) {
                const auto eElement = vCostume->GetElementType(m_vItemData->a_eEquipPartID());
                // A costume without an element for this part does not hide the item's own, which
                // is returned at the end.
                if (eElement != JQ_ElementType::None) {
                    return eElement;
                }
            }
        }
    }
    return m_vItemData->a_eElementType();
}

bool JQ_ItemBase::GetReinforceEnableState()
{
    // No row for the next step means that the item cannot be reinforced further.
    auto vNext = JQ_ReinforceData::GetData(engine::WrapAdd(m_iReinforce, 1));
    if (!vNext) {
        return false;
    }
    // Transcendence and reinforcement count together: 2 and 3 make 5, enough for a next step that
    // asks for 5 but not for 6.
    const auto btSum = static_cast<std::uint8_t>(engine::WrapAdd(m_iTranscendence, m_iReinforce));
    return btSum >= vNext->a_btMinGrade();
}
