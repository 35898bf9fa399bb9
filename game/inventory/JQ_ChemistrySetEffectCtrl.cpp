/*
 * Shows which equipped items work together by switching and colouring line sprites between parts,
 * plus one mark per part. The entry points first settle on a character record, then ResetLines
 * takes the part pairs from the chemistry chart and tests each through IsEnableObject. ResetMark
 * handles the parts separately, so marks can show gear other than what the character wears. The
 * sprite lists are positional and must keep the order of the chart rows and of the equip parts.
 */
#include "game/inventory/JQ_ChemistrySetEffectCtrl.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemChemiData.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_ChemistrySetEffectCtrl, FIELD(m_vThinSet), FIELD(m_vThickSet), FIELD(m_vItemColorSet))

Ref<engine::Sprite> JQ_ChemistrySetEffectCtrl::GetThinSet(JQ_ChemistryLineType eType)
{
    const int iLine = static_cast<int>(eType);
    return iLine >= 1 ? At(m_vThinSet, iLine - 1) : nullptr;
}

Ref<engine::Sprite> JQ_ChemistrySetEffectCtrl::GetThickSet(JQ_ChemistryLineType eType)
{
    const int iLine = static_cast<int>(eType);
    return iLine >= 1 ? At(m_vThickSet, iLine - 1) : nullptr;
}

Ref<engine::Sprite> JQ_ChemistrySetEffectCtrl::GetItemColorSet(JQ_EquipPart ePart)
{
    return At(m_vItemColorSet, static_cast<std::size_t>(ePart));
}

// The account's current character is used only when the unit can't be locked. A live unit without
// a record gives null, and the callers then leave the panel as it is.
Shared<JQ_CharacterDB> JQ_ChemistrySetEffectCtrl::RecordOf(const Ref<JQ_CharacterCtrl>& vCharacterCTRL)
{
    if (auto vChar = vCharacterCTRL.TryLock()) {
        return vChar->a_vCharacterDB();
    }
    return JQ_GlobalChartMGR::CurrentCharacter();
}

void JQ_ChemistrySetEffectCtrl::ResetUI(Ref<JQ_CharacterCtrl> vCharacterCTRL)
{
    auto vDB = RecordOf(vCharacterCTRL);
    if (!vDB) {
        return;
    }
    ResetLines(vDB);
    for (int p = 0; p < m_iPartCount; ++p) {
        const auto ePart = static_cast<JQ_EquipPart>(p);
        ResetMark(ePart, vDB->GetGearItem(ePart), vDB);
    }
}

void JQ_ChemistrySetEffectCtrl::ResetUI()
{
    ResetUI(nullptr);
}

// A null entry hides that part's mark. The record is still needed here, both for the lines and for
// working out each mark's element.
void JQ_ChemistrySetEffectCtrl::ResetChemiLine(const std::array<Shared<JQ_GearItem>, m_iPartCount>& vGearItem,
                                               Ref<JQ_CharacterCtrl> vCharacterCTRL)
{
    auto vDB = RecordOf(vCharacterCTRL);
    if (!vDB) {
        return;
    }
    ResetLines(vDB);
    for (int p = 0; p < m_iPartCount; ++p) {
        ResetMark(static_cast<JQ_EquipPart>(p), vGearItem[static_cast<std::size_t>(p)], vDB);
    }
}

// Chart rows are looked up by line number, 1 to 18. A missing row leaves both of its sprites in
// their previous state.
void JQ_ChemistrySetEffectCtrl::ResetLines(const Shared<JQ_CharacterDB>& vDB)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vChartMGR) {
        return;
    }
    for (int n = 1; n <= m_iLineCount; ++n) {
        auto vRow = vChartMGR->GetData<JQ_ItemChemiData>(JQ_ChartType::ItemChemi, n);
        if (!vRow) {
            continue;
        }
        const auto eLine = static_cast<JQ_ChemistryLineType>(n);
        const auto ePart1 = static_cast<JQ_EquipPart>(vRow->a_iPartOne());
        const auto ePart2 = static_cast<JQ_EquipPart>(vRow->a_iPartTwo());
        auto vThin = GetThinSet(eLine);
        // IsEnableObject runs before SetActive, so a line has its new colour before it is switched
        // on.
        SetActive(vThin, IsEnableObject(vThin, ePart1, ePart2, JQ_ChemistryLineThickType::thin, vDB));
        auto vThick = GetThickSet(eLine);
        SetActive(vThick, IsEnableObject(vThick, ePart1, ePart2, JQ_ChemistryLineThickType::thick, vDB));
    }
}

// An empty part only hides its mark; the old colour stays until gear is shown there again.
void JQ_ChemistrySetEffectCtrl::ResetMark(JQ_EquipPart ePart, const Shared<JQ_GearItem>& vGear,
                                          const Shared<JQ_CharacterDB>& vDB)
{
    auto vMark = GetItemColorSet(ePart);
    SetActive(vMark, vGear != nullptr);
    if (vGear) {
        SetLineColor(vMark, vGear->GetElementType(true, vDB));
    }
}

// A shared element is required for both kinds of line, so a pair that passes for thin passes for
// thick too. Two items of one element in groups 4 and 7 get only the thick line; with both in
// group 4 they get both. Differing elements give no line, even within one group.
bool JQ_ChemistrySetEffectCtrl::IsEnableObject(Ref<engine::Sprite> vSprite, JQ_EquipPart ePart1,
                                               JQ_EquipPart ePart2, JQ_ChemistryLineThickType eLineType,
                                               const Shared<JQ_CharacterDB>& vDB)
{
    if (!vDB) {
        return false;
    }
    auto vGear1 = vDB->GetGearItem(ePart1);
    auto vGear2 = vDB->GetGearItem(ePart2);
    if (!vGear1 || !vGear2) {
        return false;
    }
    const JQ_ElementType eElement1 = vGear1->GetElementType(true, vDB);
    if (eElement1 != vGear2->GetElementType(true, vDB)) {
        return false;
    }
    // Stays false for the none and count kinds, which match neither branch.
    bool bEnable = false;
    if (eLineType == JQ_ChemistryLineThickType::thin) {
        auto vRow1 = vGear1->a_vItemData();
        auto vRow2 = vGear2->a_vItemData();
        // Both item rows must exist, as the set group is read from them; the thick line needs no
        // item row.
        bEnable = vRow1 && vRow2 && vRow1->a_iSetGroup() == vRow2->a_iSetGroup();
    } else if (eLineType == JQ_ChemistryLineThickType::thick) {
        bEnable = true;
    }
    // The sprite is touched only on success, so a line that fails keeps its former colour.
    if (bEnable) {
        SetLineColor(vSprite, eElement1);
    }
    return bEnable;
}

// Lines and marks both take their colour from here, so an element looks the same on each.
void JQ_ChemistrySetEffectCtrl::SetLineColor(Ref<engine::Sprite> vSprite, JQ_ElementType eType)
{
    if (vSprite) {
        vSprite->SetColor(JQ_ItemCtrl::GetElementTypeColor(eType));
    }
}
