/*
 * Counts the links between worn items that share an element and turns those counts into stat
 * bonuses. SetCharChemiLineCount has to run first, because it fills the per-element and per-group
 * tallies that the stat methods read. SetCharChemiSetSTAT then sums the set groups' bonuses into
 * the map behind GetCharChemiSetSTAT. A tally doubles as the row ID in the ItemChemi chart, and
 * that row's rate goes through GetChemiSTAT to give the value. Wearing the ancient force's set on
 * every equip part adds a further share to that set's results.
 */
#include "engine/core/NumberText.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ChemiGradeData.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemChemiData.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/skills/JQ_AncientForce.h"

namespace {

// Yields null while no chart manager exists, so callers only have to test the returned row.
template <class T> Shared<T> Row(JQ_ChartType eType, int iID)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->GetData<T>(eType, iID) : nullptr;
}

// Count and the values above it have no formula to compute; the callers answer 0 for them before
// any chart lookup.
bool IsComputedStat(JQ_StatType eType)
{
    return static_cast<int>(eType) < static_cast<int>(JQ_StatType::Count);
}

// A missing item and an item without a chart row both read as group 0, so a caller comparing two
// groups must check the rows too.
int SetGroupOf(const Shared<JQ_GearItem>& vItem)
{
    return vItem && vItem->a_vItemData() ? vItem->a_vItemData()->a_iSetGroup() : 0;
}

} // namespace

void JQ_CharacterDB::SetCharChemiLineCount(JQ_GearSetType eGearSetID)
{
    // SetCharChemiSetSTAT adds onto m_dicChemiSetSTATs, so emptying it here keeps a recount from
    // stacking on the previous bonuses.
    m_dicChemiSetSTATs.clear();
    m_vChemiSetLines.clear();
    m_vChemiSetElements.clear();
    m_vChemiLines.fill(0);
    const auto vSelf = SelfChar();
    for (const auto& vLine : JQ_ItemChemiData::GetChemiData()) {
        if (vLine.empty()) {
            continue;
        }
        auto vFirst = GetGearItem(vLine.front(), eGearSetID);
        // The first part of a line is its hub: for parts a, b, c the pairs a-b and a-c are tested,
        // but b-c is not.
        for (std::size_t j = 1; j < vLine.size(); ++j) {
            auto vSecond = GetGearItem(vLine[j], eGearSetID);
            if (!vFirst || !vSecond) {
                continue;
            }
            const auto eElement = vFirst->GetElementType(true, vSelf);
            if (eElement != vSecond->GetElementType(true, vSelf)) {
                continue;
            }
            // Two items without an element share nothing to link.
            const auto iElement = static_cast<std::size_t>(eElement);
            if (iElement >= m_vChemiLines.size()) {
                continue;
            }
            m_vChemiLines[iElement] += 1;
            const int iGroup = SetGroupOf(vFirst);
            // Without the row checks, two items lacking chart rows would both give group 0 and
            // count as a set link.
            if (vFirst->a_vItemData() && vSecond->a_vItemData() && iGroup == SetGroupOf(vSecond)) {
                auto [vEntry, bNew] = m_vChemiSetLines.try_emplace(iGroup, 0);
                vEntry->second += 1;
                // The element is stored with the group's first link and later links leave it
                // alone, so a group counts towards one element in GetChemiElementSTAT.
                if (bNew) {
                    m_vChemiSetElements.insert_or_assign(iGroup, eElement);
                }
            }
        }
    }
}

// Takes the group's base stat that the formula for eType names, then scales it by the formula's
// own rate times fRate and by the perform level of the grade row. Any missing row or formula gives
// 0.
int JQ_CharacterDB::GetChemiSTAT(JQ_StatType eType, int iGroupID, float fRate)
{
    auto vGroup = Row<JQ_ItemGroupData>(JQ_ChartType::ItemGroup, iGroupID);
    auto vGrade = Row<JQ_ChemiGradeData>(JQ_ChartType::ChemiGrade, m_iItemRating + 1);
    auto vFormula = JQ_FormulaData::GetFormulaData(eType);
    if (!vGroup || !vGrade || !vFormula) {
        return 0;
    }
    const auto iBasic = static_cast<std::size_t>(vFormula->a_eBasicSTAT());
    // A group whose stat list is too short for this basic stat contributes a base of 0 instead of
    // reading past the end.
    const float fBasic = iBasic < vGroup->a_vSTATs().size() ? vGroup->a_vSTATs()[iBasic] : 0.0f;
    return vFormula->CalcValue(fBasic, vFormula->a_fChemiRate() * fRate, vGrade->a_iPerformLevel());
}

int JQ_CharacterDB::GetChemiSetSTAT(JQ_StatType eType, int iGroupID)
{
    if (!IsComputedStat(eType)) {
        return 0;
    }
    auto vCount = m_vChemiSetLines.find(iGroupID);
    if (vCount == m_vChemiSetLines.end()) {
        return 0;
    }
    // The link count is the row ID: a group with 3 links uses the rate of ItemChemi row 3.
    auto vChemi = Row<JQ_ItemChemiData>(JQ_ChartType::ItemChemi, vCount->second);
    return vChemi ? GetChemiSTAT(eType, iGroupID, vChemi->a_fChemiRate()) : 0;
}

void JQ_CharacterDB::SetCharChemiSetSTAT()
{
    // Groups that share a set stat add up in one entry. Calling this twice without a recount in
    // between would double the totals.
    for (const auto& [iGroupID, iCount] : m_vChemiSetLines) {
        auto vGroup = Row<JQ_ItemGroupData>(JQ_ChartType::ItemGroup, iGroupID);
        if (!vGroup) {
            continue;
        }
        for (const auto eStat : {vGroup->a_eSetStat1(), vGroup->a_eSetStat2()}) {
            m_dicChemiSetSTATs[eStat] += GetChemiSetSTAT(eStat, iGroupID);
        }
    }
    // Has to come after the loop, because it only raises entries that already exist in the map.
    AncientChemiSubOption();
}

int JQ_CharacterDB::GetCharChemiSetSTAT(JQ_StatType eType)
{
    auto vFound = m_dicChemiSetSTATs.find(eType);
    return vFound != m_dicChemiSetSTATs.end() ? vFound->second : 0;
}

int JQ_CharacterDB::GetChemiLineSTAT(JQ_StatType eType, JQ_ElementType eElement)
{
    const auto iElement = static_cast<std::size_t>(eElement);
    if (!IsComputedStat(eType) || iElement >= m_vChemiLines.size()) {
        return 0;
    }
    auto vChemi = Row<JQ_ItemChemiData>(JQ_ChartType::ItemChemi, m_vChemiLines[iElement]);
    if (!vChemi) {
        return 0;
    }
    const int iClassID = m_vClassData ? m_vClassData->a_iID() : 0;
    // Only classes 1 to 3 have a standard group; any other class has no line bonus.
    if (iClassID > static_cast<int>(m_vStdChemiGroupID.size())) {
        return 0;
    }
    // Class IDs start at 1 and the array at 0, so class 2 reads index 1. With no class data the ID
    // is 0 and the first group is used.
    const auto iIndex = static_cast<std::size_t>(iClassID < 1 ? 0 : iClassID - 1);
    return GetChemiSTAT(eType, m_vStdChemiGroupID[iIndex], vChemi->a_fChemiRate());
}

// Sums the set bonuses of the groups whose recorded element matches, whether or not eType is one
// of their two set stats.
int JQ_CharacterDB::GetChemiElementSTAT(JQ_StatType eType, JQ_ElementType eElement)
{
    int iTotal = 0;
    for (const auto& [iGroupID, eGroupElement] : m_vChemiSetElements) {
        if (eGroupElement == eElement) {
            iTotal += GetChemiSetSTAT(eType, iGroupID);
        }
    }
    return iTotal;
}

int JQ_CharacterDB::GetCharChemiElementSTAT(JQ_StatType eType, JQ_ElementType eElement)
{
    float fValue =
        static_cast<float>(GetChemiLineSTAT(eType, eElement) + GetChemiElementSTAT(eType, eElement));
    auto vForce = a_vAncientForce();
    auto vGroup = vForce ? Row<JQ_ItemGroupData>(JQ_ChartType::ItemGroup, vForce->a_iSetGroupID()) : nullptr;
    // The ancient force raises only the element of its own set group, and only while the full set
    // is worn.
    if (vGroup && vGroup->a_eElement() == eElement && AncientForceCheck(SelfChar())) {
        fValue += fValue * JQ_FormulaData::GetChemiStatByAncientForce(1);
    }
    // The fraction is dropped once, after the boost: 101 with a boost rate of 0.5 becomes 151.5
    // and returns 151.
    return engine::TruncToInt(fValue);
}

// The force comes from this object but the items from the character passed in. One empty part or
// one item of another group is enough to fail.
bool JQ_CharacterDB::AncientForceCheck(const Shared<JQ_CharacterDB>& vCharacterDB)
{
    auto vForce = a_vAncientForce();
    if (!vForce || !vCharacterDB) {
        return false;
    }
    for (int p = 0; p < m_iEquipPartCount; ++p) {
        auto vItem = vCharacterDB->GetGearItem(static_cast<JQ_EquipPart>(p));
        if (!vItem || !vItem->a_vItemData() ||
            vItem->a_vItemData()->a_iSetGroup() != vForce->a_iSetGroupID()) {
            return false;
        }
    }
    return true;
}

void JQ_CharacterDB::AncientChemiSubOption()
{
    auto vForce = a_vAncientForce();
    if (!vForce) {
        return;
    }
    const int iGroupID = vForce->a_iSetGroupID();
    auto vGroup = Row<JQ_ItemGroupData>(JQ_ChartType::ItemGroup, iGroupID);
    if (!vGroup || !AncientForceCheck(SelfChar())) {
        return;
    }
    for (const auto eStat : {vGroup->a_eSetStat1(), vGroup->a_eSetStat2()}) {
        auto vFound = m_dicChemiSetSTATs.find(eStat);
        if (vFound != m_dicChemiSetSTATs.end()) {
            // The boost is taken from this group's own bonus, not from the whole entry, which may
            // hold other groups' shares. A bonus of 101 at a rate of 0.5 adds 50.
            const float fBoost = static_cast<float>(GetChemiSetSTAT(eStat, iGroupID)) *
                                 JQ_FormulaData::GetChemiStatByAncientForce(1);
            vFound->second += engine::TruncToInt(fBoost);
        }
    }
}
