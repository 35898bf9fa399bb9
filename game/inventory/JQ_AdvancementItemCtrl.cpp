/*
 * Shows an item as it is and as it would be one grade higher, prices that step, and plays the
 * result once it is done. ResetINFO fills the row texts, the current values and the after values,
 * then the costs. Both value columns go through FillValueColumn, the second one with a temporary
 * item from MakeStepItem. Because that item and the target use the same option records, the item
 * that last ran UpdateSTATs decides which option values are read, so the order of these calls
 * matters. OnItemAdvancementStart expects m_vItem to have its new grade already.
 */
#include "game/inventory/JQ_AdvancementItemCtrl.h"

#include <string>
#include <vector>

#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGradeData.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_ColorCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_ChangeColor.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_MineralInfoCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_AdvancementItemCtrl, FIELD(m_vItemUI), FIELD(m_vItemName), FIELD(m_vAdvancementBtn),
                FIELD(m_vRequireElementalStoneInfo), FIELD(m_vRequireElementalStoneIMGInfo),
                FIELD(m_vRequireElementalStoneNameInfo), FIELD(m_vRequireGold),
                FIELD(m_vRequireElementalStone), FIELD(m_vRequireElementalStoneIMG), FIELD(m_vMineralInfo),
                FIELD(m_vInfoTextSet), FIELD(m_vInfoValueSet), FIELD(m_vInfoAfterValueSet),
                FIELD(m_vOptionColor), FIELD(m_vPureLock), FIELD(m_vLock))

namespace {

using Row = JQ_AdvancementItemCtrl::JQ_InfoTextType;

// Covers the rows stat1 to stat3, which must stay consecutive in the enum because StatRow reaches
// them by adding k.
constexpr int kStatRows = 3;
constexpr int kOptionRowFirst = static_cast<int>(Row::option1);
constexpr int kOptionRowLast = static_cast<int>(Row::option4);
// The before item of a result is rebuilt at the level every advancement starts from.
constexpr int kAdvanceLevel = 20;

// k counts from 0: k = 2 gives 1 + 2 = 3, which is stat3.
Row StatRow(int k)
{
    return static_cast<Row>(static_cast<int>(Row::stat1) + k);
}

Row OptionRow(int iRow)
{
    return static_cast<Row>(iRow);
}

// The values the option records hold now, one per record in the rows' order.
std::vector<int> OptionValues(const Shared<JQ_GearItem>& vItem)
{
    std::vector<int> vValues;
    for (const auto& [eStat, vOption] : vItem->a_dicItemOptions()) {
        // Empty records are skipped here just as FillValueColumn skips them, so entry k belongs to
        // the row option1 + k.
        if (vOption) {
            vValues.push_back(vOption->GetSTAT(eStat));
        }
    }
    return vValues;
}

// An empty key gives an empty text without a lookup.
std::string Localized(const std::string& strKey)
{
    return strKey.empty() ? std::string() : engine::Localization::Get(strKey);
}

void SetText(const Ref<engine::Label>& vLabel, const std::string& strText)
{
    if (vLabel) {
        vLabel->SetText(strText);
    }
}

void SetSprite(const Ref<engine::Sprite>& vSprite, const std::string& strName)
{
    if (vSprite) {
        vSprite->SetSpriteName(strName);
    }
}

// Rewinds before playing, so a tween that has already run starts over. A missing object or tween
// is passed over.
template <class T> void Replay(const Ref<engine::Object>& vObj)
{
    if (auto vTween = vObj ? vObj->GetComponent<T>() : nullptr) {
        vTween->ResetToBeginning();
        vTween->PlayForward();
    }
}

// A copy of the target at another grade and level, sharing its option records.
Shared<JQ_GearItem> MakeStepItem(const Shared<JQ_GearItem>& vTarget, int iGrade, int iUpgrade, int iReinforce,
                                 int iTranscendence)
{
    auto vItem = Shared<JQ_GearItem>::Make();
    vItem->Initialize(vTarget->a_vItemData());
    vItem->a_eGrade(static_cast<JQ_ItemGradeType>(iGrade));
    vItem->a_iUpgrade(iUpgrade);
    vItem->a_iReinforce(iReinforce);
    vItem->a_iTranscendence(iTranscendence);
    vItem->a_dicItemOptions(vTarget->a_dicItemOptions());
    // Runs last, when grade, levels and options are all in place. It also writes into the shared
    // option records, so a caller that still needs the target's option values has to update the
    // target again.
    vItem->UpdateSTATs();
    return vItem;
}

} // namespace

std::string JQ_AdvancementItemCtrl::GetElementIMGName(JQ_ElementType eType)
{
    switch (eType) {
    case JQ_ElementType::Fire:
        return "It@Element_Stone_Red";
    case JQ_ElementType::Ice:
        return "It@Element_Stone_Gray";
    case JQ_ElementType::Thunder:
        return "It@Element_Stone_Blue";
    case JQ_ElementType::Poison:
        return "It@Element_Stone_Green";
    case JQ_ElementType::Dark:
        return "It@Element_Stone_Puple";
    default:
        return std::string();
    }
}

void JQ_AdvancementItemCtrl::ResetINFO()
{
    // The steps below use the item row without checking it again, so this test covers them too.
    if (!m_vItem || !m_vItem->a_vItemData()) {
        return;
    }
    // A finished sequence hid the button; a new target may advance again.
    SetActive(m_vAdvancementBtn, true);
    std::string strName = Localized(m_vItem->a_vItemData()->a_strNameKey());
    if (m_vItem->a_iReinforce() >= 1) {
        strName += " " + JQ_UIBase::ResetReinforceColor(m_vItem->a_iReinforce(), true);
    }
    SetText(m_vItemName, strName);
    if (auto vSlot = m_vItemUI ? m_vItemUI->GetComponent<JQ_ItemCtrl>() : nullptr) {
        vSlot->ResetITEM(m_vItem, JQ_InventoryIconType::big);
    }
    if (auto vMineral = m_vMineralInfo ? m_vMineralInfo->GetComponent<JQ_MineralInfoCtrl>() : nullptr) {
        vMineral->ResetINFO();
    }
    ResetInfoTextSet();
    ResetInfoValueSet();
    ResetInfoAfterValueSet();

    // The price comes from the row of the grade the target has now, not the one it will reach. A
    // cost of 1000 at a rate of 1.5 gives 1500 gold; without a grade row both costs are 0.
    auto vGrade = JQ_ItemGradeData::GetItemGradeData(m_vItem->a_eGrade());
    const float fGold =
        vGrade ? static_cast<float>(vGrade->a_iGradeupCost()) * m_vItem->a_vItemData()->a_fCostRate() : 0.0f;
    m_iRequireGold = engine::TruncToInt(fGold);
    m_iRequireElementalStone = vGrade ? vGrade->a_iGradeupItem() : 0;

    const JQ_ElementType eElement = m_vItem->GetElementType(false, nullptr);
    SetText(m_vRequireGold, InsertComma(engine::ToText(m_iRequireGold)));
    SetText(m_vRequireElementalStone, InsertComma(engine::ToText(m_iRequireElementalStone)));
    SetSprite(m_vRequireElementalStoneIMG, GetElementIMGName(eElement));
    SetSprite(m_vRequireElementalStoneIMGInfo, GetElementIMGName(eElement));
    ResetFormatKEY(m_vRequireElementalStoneInfo, "text_key_ui_format_magnification_val",
                   {m_iRequireElementalStone});
    SetText(m_vRequireElementalStoneNameInfo, Localized(JQ_ItemCtrl::GetElementTypeName(eElement)) + " " +
                                                  Localized("text_key_ui_element") + " " +
                                                  Localized("text_key_ui_resource_halcon"));
}

void JQ_AdvancementItemCtrl::ResetInfoTextSet()
{
    const auto& vUseSTATs = m_vItem->a_vItemData()->a_vUseSTATs();
    for (int k = 0; k < kStatRows; ++k) {
        auto vRow = GetInfoTextSet(StatRow(k));
        // A row holds fewer use stats than the panel has rows: the rest stay hidden.
        const bool bUsed = k < static_cast<int>(vUseSTATs.size());
        SetActive(vRow, bUsed);
        if (bUsed) {
            ResetLocalizeKEY(ComponentIn<engine::Localize>(vRow),
                             JQ_FormulaData::GetStatTypename(vUseSTATs[k]));
        }
    }
    const JQ_ElementType eElement = m_vItem->GetElementType(false, nullptr);
    // Every part numbered from armor to shoes takes the defence text and all others the attack
    // text, so a part added to the enum between those two would count as defence.
    const auto ePart = static_cast<int>(m_vItem->a_vItemData()->a_eEquipPartID());
    const bool bDefence =
        ePart >= static_cast<int>(JQ_EquipPart::armor) && ePart <= static_cast<int>(JQ_EquipPart::shoes);
    SetText(ComponentIn<engine::Label>(GetInfoTextSet(Row::elemental)),
            Localized(JQ_ItemCtrl::GetElementTypeName(eElement)) + " " +
                Localized(bDefence ? "text_key_ui_inven_def" : "text_key_ui_inven_attack"));

    // All option rows are hidden first, because an earlier target may have filled more of them
    // than this one does.
    for (int iRow = kOptionRowFirst; iRow <= kOptionRowLast; ++iRow) {
        SetActive(GetInfoTextSet(OptionRow(iRow)), false);
    }
    int iRow = kOptionRowFirst;
    for (const auto& [eStat, vOption] : m_vItem->a_dicItemOptions()) {
        // An empty record uses up no row: with three records and the second one empty, option1 and
        // option2 are filled. Records beyond option4 are not shown.
        if (!vOption || iRow > kOptionRowLast) {
            continue;
        }
        // The row number moves on even if the row or its label is missing, which keeps the names
        // level with the values in both columns.
        auto vRow = GetInfoTextSet(OptionRow(iRow++));
        SetActive(vRow, true);
        auto vLabel = ComponentIn<engine::Label>(vRow);
        if (!vLabel) {
            continue;
        }
        // One rating feeds both the text and the colour index, so the two agree.
        const float fRating = vOption->a_fOptionRating();
        ResetFormatKEY(
            vLabel, "text_key_ui_format_itemrating",
            {Localized(JQ_FormulaData::GetStatTypename(eStat)), JQ_FormulaData::GetOptionRATEtoSTR(fRating)});
        vLabel->SetColor(GetItemOptionRateColor(JQ_FormulaData::GetOptionRATEtoINDEX(fRating)));
    }
}

void JQ_AdvancementItemCtrl::ResetInfoValueSet()
{
    if (auto vRarity = GetInfoValueSet(Row::rarity)) {
        ResetLocalizeKEY(ComponentIn<engine::Localize>(vRarity),
                         JQ_ItemCtrl::GetGradeName(m_vItem->a_eGrade()));
        if (auto vLabel = ComponentIn<engine::Label>(vRarity)) {
            vLabel->SetColor(JQ_ItemCtrl::GetGradeColor(m_vItem->a_eGrade()));
        }
    }
    // Each column has its own lock marks: m_vPureLock for the current values, m_vLock for the
    // after values.
    FillValueColumn(m_vItem, m_vInfoValueSet, m_vPureLock);
    // FillValueColumn doesn't touch the skill rows, so each column switches them off after its
    // fill.
    SetActive(GetInfoValueSet(Row::skill), false);
    SetActive(GetInfoValueSet(Row::skillimg), false);
}

void JQ_AdvancementItemCtrl::ResetInfoAfterValueSet()
{
    // Stepping by number relies on neighbouring grades having neighbouring enum values;
    // SetResultPopup steps back the same way.
    const auto eAfterGrade = static_cast<JQ_ItemGradeType>(static_cast<int>(m_vItem->a_eGrade()) + 1);
    if (auto vRarity = GetInfoAfterValueSet(Row::rarity)) {
        ResetLocalizeKEY(ComponentIn<engine::Localize>(vRarity), JQ_ItemCtrl::GetGradeName(eAfterGrade));
        if (auto vLabel = ComponentIn<engine::Label>(vRarity)) {
            vLabel->SetColor(JQ_ItemCtrl::GetGradeColor(eAfterGrade));
        }
    }
    // The preview stands at level 1 without reinforcement and keeps the target's transcendence.
    auto vPreview = MakeStepItem(m_vItem, static_cast<int>(eAfterGrade), 1, 0, m_vItem->a_iTranscendence());
    // Building the preview has just put its values into the shared records. The target must be
    // updated before OptionValues reads them, or the "now" list would hold after values.
    m_vItem->UpdateSTATs();
    const std::vector<int> vNowOptions = OptionValues(m_vItem);
    FillValueColumn(vPreview, m_vInfoAfterValueSet, m_vLock);
    // The fill above updated the preview, so the records now hold the after values. Copying plain
    // numbers both times is what lets the two sets be compared later, as the records hold just one
    // set at a time.
    const std::vector<int> vAfterOptions = OptionValues(vPreview);
    // The preview shares the target's option records: give them back the target's values.
    m_vItem->UpdateSTATs();
    // The step starts again at level 1, so an after value may lie below today's: it reads
    // as a loss, not in the colour of a gain.
    const auto& vUseSTATs = m_vItem->a_vItemData()->a_vUseSTATs();
    for (int k = 0; k < kStatRows && k < static_cast<int>(vUseSTATs.size()); ++k) {
        // Pure stats are asked of each item directly, so they need no copied lists as the options
        // do.
        if (auto vLabel = ComponentIn<engine::Label>(At(m_vInfoAfterValueSet, StatRow(k)))) {
            vLabel->SetColor(
                JQ_ChangeColor::Of(m_vItem->GetPureSTAT(vUseSTATs[k]), vPreview->GetPureSTAT(vUseSTATs[k])));
        }
    }
    // Entry k lies in row 5 + k, so two records colour option1 and option2. The shorter list sets
    // the end, which keeps both reads in range.
    for (std::size_t k = 0; k < vNowOptions.size() && k < vAfterOptions.size(); ++k) {
        const int iRow = kOptionRowFirst + static_cast<int>(k);
        if (iRow > kOptionRowLast) {
            break;
        }
        if (auto vLabel = ComponentIn<engine::Label>(At(m_vInfoAfterValueSet, OptionRow(iRow)))) {
            vLabel->SetColor(JQ_ChangeColor::Of(vNowOptions[k], vAfterOptions[k]));
        }
    }
    SetActive(GetInfoAfterValueSet(Row::skill), false);
    SetActive(GetInfoAfterValueSet(Row::skillimg), false);
}

// Works for the target and the preview alike. The item must have an item row, which is read
// unchecked here. On return the shared option records hold this item's values, and
// ResetInfoAfterValueSet reads the preview's values from them straight after.
void JQ_AdvancementItemCtrl::FillValueColumn(const Shared<JQ_GearItem>& vItem,
                                             const std::vector<Ref<engine::Object>>& vColumn,
                                             const std::vector<Ref<engine::Object>>& vLocks)
{
    const auto& vUseSTATs = vItem->a_vItemData()->a_vUseSTATs();
    for (int k = 0; k < kStatRows; ++k) {
        auto vRow = At(vColumn, StatRow(k));
        // Without a stat for this row, both the value and its lock are hidden; a lock alone would
        // suggest a stat that the item doesn't have.
        if (k >= static_cast<int>(vUseSTATs.size())) {
            SetActive(vRow, false);
            SetActive(At(vLocks, k), false);
            continue;
        }
        const int iValue = vItem->GetPureSTAT(vUseSTATs[k]);
        ResetWealth(ComponentIn<engine::Label>(vRow), iValue);
        SetActive(vRow, iValue != 0);
        // A stat of 0 shows the lock in place of the number, so just one of them is visible. Locks
        // count from 0 while rows follow the enum: stat2 is row 2 but lock 1.
        SetActive(At(vLocks, k), iValue == 0);
    }
    ResetFormatKEY(ComponentIn<engine::Label>(At(vColumn, Row::elemental)), "text_key_ui_format_val", {0});

    for (int iRow = kOptionRowFirst; iRow <= kOptionRowLast; ++iRow) {
        SetActive(At(vColumn, OptionRow(iRow)), false);
    }
    // Must come before the option loop, because the shared records may still hold the values of
    // the other item.
    vItem->UpdateSTATs();
    int iRow = kOptionRowFirst;
    for (const auto& [eStat, vOption] : vItem->a_dicItemOptions()) {
        if (!vOption || iRow > kOptionRowLast) {
            continue;
        }
        auto vRow = At(vColumn, OptionRow(iRow++));
        SetActive(vRow, true);
        ResetFormatKEY(ComponentIn<engine::Label>(vRow), "text_key_ui_format_wealth",
                       {vOption->GetSTAT(eStat)});
    }
}

// The finishing step is called directly and doesn't wait for the tweens, so the popup gets its
// items before the stone starts to move.
void JQ_AdvancementItemCtrl::OnItemAdvancementStart()
{
    SetActive(m_vAdvancementBtn, false);
    OnItemAdvancementFinished();
    MoveAdvancementItem();
}

void JQ_AdvancementItemCtrl::OnItemAdvancementFinished()
{
    SetResultPopup();
    // Only the labels go to 0. m_iRequireGold and m_iRequireElementalStone keep the costs from the
    // last ResetINFO.
    SetText(m_vRequireGold, "0");
    SetText(m_vRequireElementalStone, "0");
}

void JQ_AdvancementItemCtrl::MoveAdvancementItem()
{
    // The three tweens sit on the same object and start together. Without an image the handle is
    // null, which Replay accepts.
    auto vStone = m_vRequireElementalStoneIMGInfo ? m_vRequireElementalStoneIMGInfo->GetObject() : nullptr;
    Replay<engine::TweenPosition>(vStone);
    Replay<engine::TweenScale>(vStone);
    Replay<engine::TweenAlpha>(vStone);
}

void JQ_AdvancementItemCtrl::SetResultPopup()
{
    if (!m_vItem || !m_vItem->a_vItemData()) {
        return;
    }
    // The target already has its new grade here, so the grade before is one lower: a target at
    // grade number 4 gives a before item at 3.
    auto vBefore = MakeStepItem(m_vItem, static_cast<int>(m_vItem->a_eGrade()) - 1, kAdvanceLevel,
                                m_vItem->a_iReinforce(), 0);
    // On a screen of another type the cast gives null and no popup is shown; the rest of the
    // sequence still runs.
    auto vScreen = JQ_UIBase::a_vCurrentUI().As<JQ_InventoryUI>();
    if (vScreen) {
        vScreen->OnItemResultPopup(vBefore, m_vItem, true, JQ_InventoryUI::JQ_PopupDetailType::result);
    }
}

// Overriding this or the two getters below changes just the rows fetched through them.
// FillValueColumn and the colouring of the after values read the lists directly.
Ref<engine::Object> JQ_AdvancementItemCtrl::GetInfoTextSet(JQ_InfoTextType eType)
{
    return At(m_vInfoTextSet, eType);
}

Ref<engine::Object> JQ_AdvancementItemCtrl::GetInfoValueSet(JQ_InfoTextType eType)
{
    return At(m_vInfoValueSet, eType);
}

Ref<engine::Object> JQ_AdvancementItemCtrl::GetInfoAfterValueSet(JQ_InfoTextType eType)
{
    return At(m_vInfoAfterValueSet, eType);
}

glm::vec4 JQ_AdvancementItemCtrl::GetItemOptionRateColor(int iIndex)
{
    // An empty entry in the list gives white too, just like an index outside it.
    auto vColor = At(m_vOptionColor, iIndex);
    return vColor ? vColor->a_vColor() : glm::vec4(1.0f);
}
