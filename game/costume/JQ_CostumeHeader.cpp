/*
 * Fills labels, sprites and colours from costume records for the popups that show, grow or compare
 * a costume. The header drawing reads one costume and writes each widget group, and the result
 * form adds a coloured name before running the same drawing. For previews, a working copy is first
 * rewritten at another grade or level, and two such records can then be set side by side as stat
 * rows. Nothing is kept here between calls: the widgets, the copy and the owner that does the text
 * formatting all come from the caller.
 */
#include "game/costume/JQ_CostumeHeader.h"

#include <cstdlib>

#include <glm/vec4.hpp>

#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_OBJBase.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// Converted to float before dividing, so channels of 0 to 255 become the 0 to 1 a widget colour
// takes: 255 gives 1.0 and 51 gives 0.2.
glm::vec4 RatingColor(JQ_ItemGradeType eGrade)
{
    return glm::vec4(JQ_ResMGR::GetRatingColor(eGrade)) / 255.0f;
}

} // namespace

void ResetCostumeHeader(JQ_OBJBase& vOwner, const JQ_CostumeHeaderView& vView, const JQ_CostumeItem& vCostume)
{
    // Marks fill from the first slot, in set order, for the sets the costume is worn in.
    std::vector<std::size_t> vWornSets;
    // Collects the worn sets as indexes. Flags {true, false, true} give {0, 2}: slot 0 then shows
    // the sprite of set 0, slot 1 that of set 2, and slot 2 is hidden. The indexes stay within 0
    // to 2, which is what the three sprite names cover.
    for (std::size_t i = 0; i < vCostume.a_bGearSet().size(); ++i) {
        if (vCostume.a_bGearSet()[i]) {
            vWornSets.push_back(i);
        }
    }
    for (std::size_t j = 0; j < vView.vEquipSlots.size(); ++j) {
        const auto& vSlot = vView.vEquipSlots[j];
        // A missing slot still uses up its position, so the marks after it do not move forward.
        if (!vSlot) {
            continue;
        }
        const bool bShown = j < vWornSets.size();
        SetActive(vSlot, bShown);
        if (bShown) {
            vSlot->SetSpriteName(vView.strEquipSlotSpriteNames[vWornSets[j]]);
        }
    }
    vOwner.ResetFormatKEY(vView.vUpgrade, "text_key_ui_format_val", {vCostume.a_iUpgrade()});
    const auto eGrade = vCostume.a_eGrade();
    if (vView.vIconBG) {
        vView.vIconBG->SetColor(RatingColor(eGrade));
    }
    const auto& vData = vCostume.a_vCostumeItemData();
    // Without a costume row the icon keeps the sprite it had before.
    if (vView.vIcon && vData) {
        vView.vIcon->SetSpriteName(vData->a_strIconSprite());
    }
    if (vView.vElement) {
        vView.vElement->SetSpriteName(JQ_ResMGR::GetElementIconName(vCostume.a_eElementType()));
    }
    vOwner.ResetLocalizeKEY(vView.vRarity, JQ_ResMGR::GetGradeName(eGrade));
    // The grade name is set through the Localize component, but its colour belongs to a Label on
    // the same object, which may be absent.
    if (auto vRarityLabel =
            vView.vRarity ? vView.vRarity->GetObject()->GetComponent<engine::Label>() : nullptr) {
        vRarityLabel->SetColor(RatingColor(eGrade));
    }
    SetActive(vView.vLockState, vCostume.a_bLock());
}

void ResetCostumeResultHeader(JQ_OBJBase& vOwner, const Ref<engine::Label>& vName,
                              const JQ_CostumeHeaderView& vView, const JQ_CostumeItem& vCostume)
{
    if (vName) {
        const auto& vData = vCostume.a_vCostumeItemData();
        // Without a row the name is empty and only the colour tags are written.
        const std::string strName = vData ? engine::Localization::Get(vData->a_strNameKey()) : std::string();
        vName->SetText("[" + JQ_ResMGR::GetRatingColorHex(vCostume.a_eGrade()) + "]" + strName + "[-]");
    }
    ResetCostumeHeader(vOwner, vView, vCostume);
}

void WriteCostumeCopy(Shared<JQ_CostumeItem>& vCopy, const JQ_CostumeItem& vFrom, JQ_ItemGradeType eGrade,
                      int iUpgrade)
{
    // The row is read only when the copy is first made; later calls reuse the object and rewrite
    // its grade, level and stat types. Element, applied parts, lock and set flags are not carried
    // over.
    if (!vCopy) {
        vCopy = JQ_CostumeItem::CreateCostume(vFrom.a_vCostumeItemData());
        if (!vCopy) {
            return;
        }
    }
    vCopy->a_eGrade(eGrade);
    vCopy->a_iUpgrade(iUpgrade);
    const auto& vUseSTATs = vFrom.a_vUseSTATs();
    for (int i = 0; i < JQ_CostumeItem::m_iCOSTUME_STAT_COUNT; ++i) {
        vCopy->SetUseSTAT(i, vUseSTATs[static_cast<std::size_t>(i)]);
    }
    // Runs after grade, level and all three types are in place, because the item's GetCoreLevel
    // and CalcSTAT read them, and a type not yet listed would count as 0.
    for (const auto eStat : vCopy->a_vUseSTATs()) {
        vCopy->UpdateSTAT(eStat);
    }
    vCopy->UpdateSTATs();
}

void ResetCostumeStatComparison(JQ_OBJBase& vOwner, JQ_CostumeItem& vBefore, JQ_CostumeItem& vAfter,
                                const JQ_CostumeStatRows& vRows)
{
    // Types come from vAfter alone, so both values in a row belong to the same stat.
    const auto& vUseSTATs = vAfter.a_vUseSTATs();
    for (std::size_t i = 0; i < vUseSTATs.size(); ++i) {
        const auto eStat = vUseSTATs[i];
        const int iBefore = vBefore.GetSTAT(eStat);
        const int iAfter = vAfter.GetSTAT(eStat);
        vOwner.ResetLocalizeKEY(At(vRows.vNames, i), JQ_FormulaData::GetStatTypename(eStat));
        vOwner.ResetWealth(At(vRows.vBefore, i), iBefore);
        vOwner.ResetWealth(At(vRows.vAfter, i), iAfter);
        // Subtracted in 64 bits, since two ints can lie further apart than an int holds. 120
        // before and 95 after shows 25.
        vOwner.ResetWealth(At(vRows.vIntervals, i), std::abs(static_cast<std::int64_t>(iAfter) - iBefore));
    }
}

std::string CostumeGradeText(JQ_ItemGradeType eGrade)
{
    return "[" + JQ_ResMGR::GetRatingColorHex(eGrade) + "]" +
           engine::Localization::Get(JQ_ResMGR::GetGradeName(eGrade)) + "[-]";
}

void ResetMineralRow(JQ_OBJBase& vOwner, JQ_MineralType eType, const Ref<engine::Label>& vName,
                     const Ref<engine::Label>& vValue)
{
    const auto iIndex = static_cast<std::size_t>(eType);
    // A type past the ten name keys leaves the name label as it was; the amount below is still
    // written.
    if (vName && iIndex < kCostumeMineralNameKeys.size()) {
        vOwner.ResetFormatKEY(vName, "text_key_ui_format_val",
                              {engine::Localization::Get(kCostumeMineralNameKeys[iIndex])});
    }
    if (vValue) {
        auto vChartMGR = JQ_GlobalChartMGR::a_inst();
        auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
        // Shows 0 while there is no chart manager or account.
        const int iHeld = vAccount ? vAccount->GetMineral(eType) : 0;
        vValue->SetText(JQ_OBJBase::InsertComma(std::to_string(iHeld)));
    }
}

void SetCurrentUIInput(bool bOn)
{
    // Looks up the current UI at the time of the call and keeps no count: the last call wins, and
    // one made after a screen change acts on the new screen.
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (vUI && vUI->a_vUICamera()) {
        vUI->a_vUICamera()->SetEnabled(bOn);
    }
}
