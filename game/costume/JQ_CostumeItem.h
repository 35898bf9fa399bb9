#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/scene/Record.h"
#include "game/data/model/JQ_FormulaDB.h"

namespace engine {
class Json;
}

class CC_COSTUME;
class JQ_CharacterDB;
class JQ_CostumeItemData;
class JQ_ItemGroupData;

enum class JQ_ElementType : std::uint8_t;
enum class JQ_EquipPart : std::uint8_t;
enum class JQ_EquipType : std::uint8_t;
enum class JQ_GearSetType : std::uint8_t;
enum class JQ_ItemGradeType : std::uint8_t;

using engine::Shared;

// One costume a character owns: its row, grade and upgrade, element and lock, the three
// stats it grants and the three gear parts its element goes to, and per gear set whether
// it is worn, counts its stats and lends its element. Its stats come from the formula
// table; the switches change only by what the server replies.
class JQ_CostumeItem : public engine::Record, public JQ_FormulaDB {
    ENGINE_CLASS(JQ_CostumeItem, engine::Record)
public:
    static constexpr const char* m_strGUIDKEY = "GUID";
    static constexpr const char* m_strGradeKEY = "Grade";
    static constexpr const char* m_strUpgradeKEY = "Upgrade";
    static constexpr const char* m_strElementKEY = "Element";
    static constexpr const char* m_strLockKEY = "Lock";
    static constexpr const char* m_strSelectedKEY = "Selected";
    static constexpr const char* m_strEquipElementKEY = "Equip Element";
    static constexpr const char* m_strPartIDKEY = "PartID";
    static constexpr const char* m_strGearSetKEY = "Gear SET";
    static constexpr const char* m_strStatIDKEY = "StatID";
    static constexpr int m_iCOSTUME_STAT_COUNT = 3;

    using SetFlags = std::array<bool, m_iCOSTUME_STAT_COUNT>;

    JQ_CostumeItem();

    // A new record on the row; none for no row.
    template <class T = JQ_CostumeItem>
    static Shared<T> CreateCostume(const Shared<JQ_CostumeItemData>& vData)
    {
        if (!vData) {
            return nullptr;
        }
        auto vCostume = Shared<T>::Make();
        vCostume->Initialize(vData);
        return vCostume;
    }

    // The costume rate of the formula table, whichever stat is computed.
    float GetStatRate(const Shared<JQ_FormulaData>& vFormula) override;
    // The item group's value of a basic stat; 100 without a group or for other stats.
    float GetBASIC(JQ_StatType eType) override;
    int GetCoreLevel() override;
    // 0 for a stat the costume does not grant; the formula rule otherwise.
    int CalcSTAT(JQ_StatType eType, int iCoreLevel) override;
    using JQ_FormulaDB::CalcSTAT;
    // 1 without a grade row; else the row's core level grown per upgrade, truncated.
    virtual int GetCoreLevel(JQ_ItemGradeType eGrade, int iUpgrade, int iCoreLevel);
    // Stores the row and its item group (none when the group is missing).
    virtual void Initialize(const Shared<JQ_CostumeItemData>& vData);
    // The element when the part is one of the three it applies to, else None.
    virtual JQ_ElementType GetElementType(JQ_EquipPart ePart);

    // Fills the record from a server costume row; stats are left to UpdateSTATs.
    void Parse(const engine::Json& vNode);
    // Fills the record from a peer's entry and hands it to the peer's character. False,
    // changing nothing, for an entry without three stats and three parts: the caller
    // skips it.
    bool CreateCostume(const CC_COSTUME& vEntry, const Shared<JQ_CharacterDB>& vCharacter);
    // Takes element, grade, upgrade and applied parts; the rest stays.
    void CopyBase(const JQ_CostumeItem& vOther);

    // The stat switch and the element switch of a gear set; false outside 0 to 2.
    bool GetSelect(JQ_GearSetType eSetID) const;
    void SetSelect(JQ_GearSetType eSetID, bool bSelect);
    bool GetElementEquipState(JQ_GearSetType eSetID) const;
    void SetElementEquip(JQ_GearSetType eSetID, bool bEquip);
    // Worn in the character's set in use, in another set, or not at all, as the
    // character's worn-costume table says.
    JQ_EquipType IsEquip(const Shared<JQ_CharacterDB>& vCharacter) const;
    // The stat's ceiling: the formula rule at the costume maximum core level + 2, times
    // the costume maximum count.
    int GetMaxCoreStat(JQ_StatType eType);

    // Sell price from the price table; 0 without a row.
    int a_Price() const;

    const Shared<JQ_CostumeItemData>& a_vCostumeItemData() const { return m_vCostumeItemData; }
    const Shared<JQ_ItemGroupData>& a_vBasicGROUP() const { return m_vBasicGROUP; }
    JQ_ItemGradeType a_eGrade() const { return m_eGrade; }
    void a_eGrade(JQ_ItemGradeType eGrade) { m_eGrade = eGrade; }
    std::int64_t a_lGUID() const { return m_lGUID; }
    void a_lGUID(std::int64_t lGUID) { m_lGUID = lGUID; }
    int a_iUpgrade() const { return m_iUpgrade; }
    void a_iUpgrade(int iUpgrade) { m_iUpgrade = iUpgrade; }
    bool a_bLock() const { return m_bLock; }
    void a_bLock(bool bLock) { m_bLock = bLock; }
    bool a_bNew() const { return m_bNew; }
    void a_bNew(bool bNew) { m_bNew = bNew; }
    JQ_ElementType a_eElementType() const { return m_eElementType; }
    const std::array<JQ_EquipPart, m_iCOSTUME_STAT_COUNT>& a_eApplyParts() const { return m_ePartID; }
    const std::array<JQ_StatType, m_iCOSTUME_STAT_COUNT>& a_vUseSTATs() const { return m_vUseSTATs; }
    int a_iUseSTATs() const { return m_iUseSTATs; }
    void a_iUseSTATs(int iUseSTATs) { m_iUseSTATs = iUseSTATs; }
    // Indexed by gear set: worn in that set. The equip reply writes it.
    const SetFlags& a_bGearSet() const { return m_bGearSet; }
    void SetGearSet(JQ_GearSetType eSetID, bool bWorn);
    // Writers of the modify reply and of the growth popups' working copies.
    void SetUseSTAT(int iIndex, JQ_StatType eType);
    void SetApplyPart(int iIndex, JQ_EquipPart ePart);

private:
    Shared<JQ_CostumeItemData> m_vCostumeItemData;
    Shared<JQ_ItemGroupData> m_vBasicGROUP;
    JQ_ItemGradeType m_eGrade;
    std::int64_t m_lGUID = 0;
    int m_iUseSTATs = m_iCOSTUME_STAT_COUNT;
    int m_iUpgrade = 1;
    SetFlags m_bGearSet{};
    SetFlags m_bEquipElement{};
    bool m_bLock = false;
    bool m_bNew = false;
    SetFlags m_bSelected{};
    JQ_ElementType m_eElementType;
    std::array<JQ_EquipPart, m_iCOSTUME_STAT_COUNT> m_ePartID{};
    std::array<JQ_StatType, m_iCOSTUME_STAT_COUNT> m_vUseSTATs{};
};
