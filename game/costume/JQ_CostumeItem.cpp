/*
 * Holds the state of one costume and turns it into stats, worn state and price. A record gets its
 * chart row and item group from Initialize, then its owned values from a server row, a peer's
 * entry or another costume. The formula base class asks back through the overrides for rate, basic
 * value, core level and granted stats, so grade, upgrade and stat types must be set before stats
 * are computed. Per-set switches share one range check, while the question of where a costume is
 * worn is answered by the character's table and not by the record's own flags.
 */
#include "game/costume/JQ_CostumeItem.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/costume/JQ_CostumePart.h"
#include "game/costume/JQ_CostumePriceData.h"
#include "game/costume/JQ_EquipType.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemGradeData.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/net/packets/CC_COSTUME.h"

namespace {

constexpr int kBasicStatCount = 9;

// Only the upper bound needs a test, as the enum's underlying type is unsigned. It guards each
// access to the flag arrays by gear set in the accessors below.
bool IsSet(JQ_GearSetType eSetID)
{
    return static_cast<int>(eSetID) < static_cast<int>(JQ_GearSetType::count);
}

// Server flags are true only when exactly 1.
bool GetFlag(const engine::Json& vNode, const std::string& strKey)
{
    // A missing key reads as 0 and so as false.
    return JQ_JSONCtrl::GetBYTE(vNode, strKey, 0) == 1;
}

} // namespace

// The header only forward declares these two enums, so their starting values are given here and
// not beside the fields.
JQ_CostumeItem::JQ_CostumeItem() : m_eGrade(JQ_ItemGradeType::normal), m_eElementType(JQ_ElementType::None) {}

float JQ_CostumeItem::GetStatRate(const Shared<JQ_FormulaData>& vFormula)
{
    return JQ_FormulaData::GetCostumeRate();
}

float JQ_CostumeItem::GetBASIC(JQ_StatType eType)
{
    const int iIndex = static_cast<int>(eType);
    // The group's table is indexed by the stat type itself, so types from 9 up must not reach it.
    if (m_vBasicGROUP && iIndex < kBasicStatCount) {
        return m_vBasicGROUP->a_vSTATs()[static_cast<std::size_t>(iIndex)];
    }
    return 100.0f;
}

int JQ_CostumeItem::GetCoreLevel()
{
    // A record without a row still gets a level, with the row's share counted as 0.
    const int iCoreLevel = m_vCostumeItemData ? m_vCostumeItemData->a_iCoreLevel() : 0;
    return GetCoreLevel(m_eGrade, m_iUpgrade, iCoreLevel);
}

int JQ_CostumeItem::CalcSTAT(JQ_StatType eType, int iCoreLevel)
{
    // m_iUseSTATs can be set from outside, so the second bound keeps the index inside the array.
    // Setting it to 2 makes the third stat count as 0.
    for (int i = 0; i < m_iUseSTATs && i < m_iCOSTUME_STAT_COUNT; ++i) {
        if (m_vUseSTATs[static_cast<std::size_t>(i)] == eType) {
            return JQ_FormulaDB::CalcSTAT(eType, iCoreLevel);
        }
    }
    return 0;
}

int JQ_CostumeItem::GetCoreLevel(JQ_ItemGradeType eGrade, int iUpgrade, int iCoreLevel)
{
    auto vGrade = JQ_ItemGradeData::GetItemGradeData(eGrade);
    if (!vGrade) {
        return 1;
    }
    // Sums are taken wide: the upgrade comes from the server.
    const float fBase = static_cast<float>(static_cast<std::int64_t>(iCoreLevel) + vGrade->a_iCoreLevel());
    // Upgrade 1 is the starting level and adds nothing. With a row level of 10, a grade level of
    // 5, a step of 1.5 and upgrade 4, the result is 15 + 3 * 1.5 = 19.5, cut to 19.
    const float fSteps = static_cast<float>(static_cast<std::int64_t>(iUpgrade) - 1);
    const float fLevel = fBase + fSteps * vGrade->a_fCoreINC();
    return engine::TruncToInt(fLevel);
}

void JQ_CostumeItem::Initialize(const Shared<JQ_CostumeItemData>& vData)
{
    m_vCostumeItemData = vData;
    // Cleared first, so a record given a new row cannot keep the old row's group. While it is
    // empty, GetBASIC answers 100 for every stat.
    m_vBasicGROUP = nullptr;
    if (!vData) {
        return;
    }
    if (auto vChartMGR = JQ_GlobalChartMGR::a_inst()) {
        m_vBasicGROUP = vChartMGR->GetData<JQ_ItemGroupData>(JQ_ChartType::ItemGroup, vData->a_iSetGroup());
    }
}

JQ_ElementType JQ_CostumeItem::GetElementType(JQ_EquipPart ePart)
{
    for (const auto ePartID : m_ePartID) {
        if (ePartID == ePart) {
            return m_eElementType;
        }
    }
    return JQ_ElementType::None;
}

// Missing keys fall back to the defaults given here, not to the values the record held. The row,
// the new mark and the count of used stats are left alone.
void JQ_CostumeItem::Parse(const engine::Json& vNode)
{
    m_lGUID = JQ_JSONCtrl::GetLONG(vNode, m_strGUIDKEY, 0);
    m_eGrade = JQ_ItemGradeType(JQ_JSONCtrl::GetINT(vNode, m_strGradeKEY, 0));
    m_iUpgrade = JQ_JSONCtrl::GetINT(vNode, m_strUpgradeKEY, 0);
    m_eElementType = JQ_ElementType{JQ_JSONCtrl::GetBYTE(vNode, m_strElementKEY, 0)};
    m_bLock = GetFlag(vNode, m_strLockKEY);
    // Worn flags count gear sets from 0, the two switches from 1.
    for (std::size_t i = 0; i < m_iCOSTUME_STAT_COUNT; ++i) {
        const auto strNumber = std::to_string(i + 1);
        // For i = 0 the keys read are "Gear SET0", "Selected1" and "Equip Element1".
        m_bGearSet[i] = GetFlag(vNode, m_strGearSetKEY + std::to_string(i));
        m_bSelected[i] = GetFlag(vNode, m_strSelectedKEY + strNumber);
        m_bEquipElement[i] = GetFlag(vNode, m_strEquipElementKEY + strNumber);
    }
    // Stat ids on the wire are the type + 1.
    for (std::size_t i = 0; i < m_iCOSTUME_STAT_COUNT; ++i) {
        const int iStatID = JQ_JSONCtrl::GetINT(vNode, m_strStatIDKEY + std::to_string(i + 1), 0);
        // An id of 4 becomes type 3. An id of 0, also the value for a missing key, stays 0 and
        // does not turn into -1.
        m_vUseSTATs[i] = static_cast<JQ_StatType>(iStatID > 0 ? iStatID - 1 : iStatID);
    }
    for (std::size_t i = 0; i < m_iCOSTUME_STAT_COUNT; ++i) {
        // A missing part reads as 255 and not as 0, because 0 is a part value of its own.
        m_ePartID[i] = JQ_EquipPart{JQ_JSONCtrl::GetBYTE(vNode, m_strPartIDKEY + std::to_string(i + 1), 255)};
    }
}

bool JQ_CostumeItem::CreateCostume(const CC_COSTUME& vEntry, const Shared<JQ_CharacterDB>& vCharacter)
{
    // Checked before the first write, so a refused entry leaves the record untouched and the loops
    // below can index both lists freely.
    if (vEntry.m_iSTATs.size() < m_iCOSTUME_STAT_COUNT || vEntry.m_iPARTs.size() < m_iCOSTUME_STAT_COUNT) {
        return false;
    }
    m_lGUID = vEntry.m_lGUID;
    m_iUpgrade = vEntry.m_iUpgrade;
    m_eGrade = JQ_ItemGradeType{vEntry.m_btGrade};
    m_eElementType = JQ_ElementType{vEntry.m_btElementType};
    for (std::size_t i = 0; i < m_iCOSTUME_STAT_COUNT; ++i) {
        // The entry's value is used as the type directly, without the subtraction Parse makes.
        m_vUseSTATs[i] = static_cast<JQ_StatType>(vEntry.m_iSTATs[i]);
        UpdateSTAT(m_vUseSTATs[i]);
    }
    for (std::size_t i = 0; i < m_iCOSTUME_STAT_COUNT; ++i) {
        m_ePartID[i] = static_cast<JQ_EquipPart>(vEntry.m_iPARTs[i]);
    }
    // Without a character the record is filled but belongs to no one, and this still counts as
    // success.
    if (!vCharacter) {
        return true;
    }
    // The entry describes a single set, so its switches go to the one the character is using;
    // flags of the other sets stay as they were.
    const auto eSetID = vCharacter->a_eGearSetID();
    SetSelect(eSetID, vEntry.useSTAT);
    SetElementEquip(eSetID, vEntry.usePART);
    auto vSelf = SelfAs<JQ_CostumeItem>();
    // The costume joins the character's list before the equip calls that refer to it.
    vCharacter->AddCOSTUME(vSelf, true);
    if (vEntry.isEquip) {
        vCharacter->EquipCOSTUME(vSelf);
    }
    // Read back from the record and not from the entry, so a set outside the range, which
    // SetElementEquip ignores, lends no element either.
    if (GetElementEquipState(eSetID)) {
        vCharacter->EquipElementCOSTUME(vSelf);
    }
    return true;
}

// Row, GUID, stat types, lock and the per-set flags are not taken, so the record keeps its
// identity. Stats are not recomputed here.
void JQ_CostumeItem::CopyBase(const JQ_CostumeItem& vOther)
{
    m_eElementType = vOther.m_eElementType;
    m_eGrade = vOther.m_eGrade;
    m_iUpgrade = vOther.m_iUpgrade;
    m_ePartID = vOther.m_ePartID;
}

bool JQ_CostumeItem::GetSelect(JQ_GearSetType eSetID) const
{
    return IsSet(eSetID) && m_bSelected[static_cast<std::size_t>(eSetID)];
}

void JQ_CostumeItem::SetSelect(JQ_GearSetType eSetID, bool bSelect)
{
    if (IsSet(eSetID)) {
        m_bSelected[static_cast<std::size_t>(eSetID)] = bSelect;
    }
}

bool JQ_CostumeItem::GetElementEquipState(JQ_GearSetType eSetID) const
{
    return IsSet(eSetID) && m_bEquipElement[static_cast<std::size_t>(eSetID)];
}

void JQ_CostumeItem::SetElementEquip(JQ_GearSetType eSetID, bool bEquip)
{
    if (IsSet(eSetID)) {
        m_bEquipElement[static_cast<std::size_t>(eSetID)] = bEquip;
    }
}

void JQ_CostumeItem::SetGearSet(JQ_GearSetType eSetID, bool bWorn)
{
    if (IsSet(eSetID)) {
        m_bGearSet[static_cast<std::size_t>(eSetID)] = bWorn;
    }
}

void JQ_CostumeItem::SetUseSTAT(int iIndex, JQ_StatType eType)
{
    if (iIndex >= 0 && iIndex < m_iCOSTUME_STAT_COUNT) {
        m_vUseSTATs[static_cast<std::size_t>(iIndex)] = eType;
    }
}

void JQ_CostumeItem::SetApplyPart(int iIndex, JQ_EquipPart ePart)
{
    if (iIndex >= 0 && iIndex < m_iCOSTUME_STAT_COUNT) {
        m_ePartID[static_cast<std::size_t>(iIndex)] = ePart;
    }
}

JQ_EquipType JQ_CostumeItem::IsEquip(const Shared<JQ_CharacterDB>& vCharacter) const
{
    if (!vCharacter || !m_vCostumeItemData) {
        return JQ_EquipType::none;
    }
    const auto ePart = m_vCostumeItemData->a_eCostumePartID();
    const auto eCurrent = vCharacter->a_eGearSetID();
    // Compares the object itself, not its GUID, so a working copy of a worn costume is not
    // reported as worn. The set in use is tested first and wins when the costume is worn in
    // several sets.
    if (vCharacter->GetCostumeItem(ePart, eCurrent).Get() == this) {
        return JQ_EquipType::currentslot;
    }
    for (int i = 0; i < static_cast<int>(JQ_GearSetType::count); ++i) {
        const auto eSetID = static_cast<JQ_GearSetType>(i);
        if (eSetID != eCurrent && vCharacter->GetCostumeItem(ePart, eSetID).Get() == this) {
            return JQ_EquipType::anotherslot;
        }
    }
    return JQ_EquipType::none;
}

int JQ_CostumeItem::GetMaxCoreStat(JQ_StatType eType)
{
    const int iCoreLevel = engine::WrapAdd(JQ_FormulaData::GetCostumeMaxCORE(), 2);
    // Names the base class rule on purpose: the override returns 0 for stats this costume does not
    // grant, while the ceiling is wanted for any stat. The product is taken in 64 bits and then
    // clamped, so 1,000,000 times 3,000 gives 2,147,483,647 and does not wrap.
    const std::int64_t lValue = static_cast<std::int64_t>(JQ_FormulaDB::CalcSTAT(eType, iCoreLevel)) *
                                JQ_FormulaData::GetCostumeMaxCOUNT();
    return static_cast<int>(
        std::clamp<std::int64_t>(lValue, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int JQ_CostumeItem::a_Price() const
{
    // Looked up by upgrade and grade on each call, so the price follows a change to either at
    // once.
    auto vPrice = JQ_CostumePriceData::GetPriceData(m_iUpgrade, m_eGrade);
    return vPrice ? vPrice->a_iPrice() : 0;
}

ENGINE_DESCRIBE(JQ_CostumeItem)
