/*
 * Runs the mix panel: it draws the target, the material and the gold cost, previews the result,
 * and plays the mix animation. ResetINFO draws from the target, the material and the material
 * flag, which are set beforehand through the setters. A mix then goes from OnItemMixStart through
 * the tweens to OnItemMixFinished, which hands the new item to the result view. That item is found
 * by the static serial number, so the number has to be written before the animation ends.
 */
#include "game/inventory/JQ_MixItemCtrl.h"

#include <string>

#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGradeData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_MixItemResultCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_MixItemCtrl, FIELD(m_vItemUI), FIELD(m_vMatItemUI), FIELD(m_vResultItemUI),
                FIELD(m_vItemName), FIELD(m_vRequireGold), FIELD(m_vMaterialMSG), FIELD(m_vInfoTextSet),
                FIELD(m_vMixBtn), FIELD(m_vResult), FIELD(m_vMixItem), FIELD(m_vMixResultCtrl),
                FIELD(m_vButtonNameKey), METHOD(OnItemMixFinished))

namespace {

constexpr int kGradeCount = 8;
constexpr int kCategoryCount = 10;
// Two top-grade items combine into a preview one grade lower.
constexpr int kCombinePreviewGrade = static_cast<int>(JQ_ItemGradeType::mythology);

Ref<JQ_ItemCtrl> SlotOf(const Ref<engine::Object>& vObj)
{
    return vObj ? vObj->GetComponent<JQ_ItemCtrl>() : nullptr;
}

void SetText(const Ref<engine::Label>& vLabel, const std::string& strText)
{
    if (vLabel) {
        vLabel->SetText(strText);
    }
}

// The tween is rewound first, because one that has already played stands at its end and would show
// no movement the second time. A missing object or tween is skipped.
template <class T> void Replay(const Ref<engine::Object>& vObj)
{
    if (auto vTween = vObj ? vObj->GetComponent<T>() : nullptr) {
        vTween->ResetToBeginning();
        vTween->PlayForward();
    }
}

// Reads vItem without a null test, so the caller must have checked it, as ResetINFO does at its
// start.
bool IsTopGrade(const Shared<JQ_GearItem>& vItem)
{
    return vItem->a_eGrade() == JQ_ItemGradeType::imperishability;
}

} // namespace

// The text keys count from 1 while grades count from 0, so grade 2 reads "text_key_rarity3". The
// closing "[-]" ends the colour, so text placed after the name is not tinted.
std::string JQ_MixItemCtrl::GetGradeText(int iGrade)
{
    if (iGrade < 0 || iGrade >= kGradeCount) {
        return std::string();
    }
    const auto eGrade = static_cast<JQ_ItemGradeType>(iGrade);
    return JQ_UIBase::GetGradeColorCode(eGrade) +
           engine::Localization::Get("text_key_rarity" + engine::ToText(iGrade + 1)) + "[-]";
}

// The key's number starts at 1 and has two digits: part 0 gives "01" and part 9 gives "10".
std::string JQ_MixItemCtrl::GetCategoryText(int iEquipPart)
{
    if (iEquipPart < 0 || iEquipPart >= kCategoryCount) {
        return std::string();
    }
    const std::string strNumber = (iEquipPart + 1 < 10 ? "0" : "") + engine::ToText(iEquipPart + 1);
    return engine::Localization::Get("text_key_ui_ranking_item_category_" + strNumber);
}

// Without a target or its chart row nothing is redrawn. The preview is built anew on every call,
// so an item fetched earlier through a_vResultItem is not the one now shown.
void JQ_MixItemCtrl::ResetINFO()
{
    if (!m_vItem || !m_vItem->a_vItemData()) {
        return;
    }
    const auto& vItemData = m_vItem->a_vItemData();
    m_isCombine = false;
    if (m_vButtonNameKey) {
        // The flag is stored as well as used for the button text, since SetResultPopup passes it
        // to the result view after the animation.
        m_isCombine = IsTopGrade(m_vItem);
        ResetLocalizeKEY(m_vButtonNameKey, m_isCombine ? "text_key_ui_inven_smith_menu_combine"
                                                       : "text_key_ui_inven_smith_menu_mix");
    }
    std::string strName = engine::Localization::Get(vItemData->a_strNameKey());
    if (m_vItem->a_iReinforce() >= 1) {
        strName += " " + JQ_UIBase::ResetReinforceColor(m_vItem->a_iReinforce(), true);
    }
    SetText(m_vItemName, strName);
    if (auto vSlot = SlotOf(m_vItemUI)) {
        vSlot->ResetITEM(m_vItem, JQ_InventoryIconType::big);
    }

    auto vMatSlot = SlotOf(m_vMatItemUI);
    // The flag decides whether a material counts as picked, not m_vMatItem, which may still hold
    // an earlier item. Without a material the slot is emptied and the hint names the grade and
    // category of the target.
    if (m_bOnMatItem && vMatSlot) {
        vMatSlot->ResetITEM(m_vMatItem, JQ_InventoryIconType::big);
        SetActive(m_vMaterialMSG, false);
        auto vGrade = JQ_ItemGradeData::GetItemGradeData(m_vItem->a_eGrade());
        // The cost is the grade's mix cost times the item's rate, cut to a whole number: 333 at a
        // rate of 1.5 is 499.5 and becomes 499. A grade without a chart row costs 0.
        const float fGold =
            vGrade ? static_cast<float>(vGrade->a_iMixCost()) * vItemData->a_fCostRate() : 0.0f;
        m_iRequireGold = engine::TruncToInt(fGold);
        SetText(m_vRequireGold, InsertComma(engine::ToText(m_iRequireGold)));
    } else {
        if (vMatSlot) {
            vMatSlot->EmptyItemUI();
        }
        SetActive(m_vMaterialMSG, true);
        ResetFormatKEY(m_vMaterialMSG,
                       IsTopGrade(m_vItem) ? "text_key_ui_explain_material_combine"
                                           : "text_key_ui_explain_material_mix",
                       {GetGradeText(static_cast<int>(m_vItem->a_eGrade())),
                        GetCategoryText(static_cast<int>(vItemData->a_eEquipPartID()))});
        SetText(m_vRequireGold, "0");
    }

    m_vResultItem = Shared<JQ_GearItem>::Make();
    m_vResultItem->Initialize(vItemData);
    // An ordinary target previews the next grade, so grade 3 shows 4. The top grade has none above
    // it and takes the fixed combine grade instead.
    const int iGrade = static_cast<int>(m_vItem->a_eGrade());
    m_vResultItem->a_eGrade(
        static_cast<JQ_ItemGradeType>(IsTopGrade(m_vItem) ? kCombinePreviewGrade : iGrade + 1));
    m_vResultItem->a_iUpgrade(1);
    m_vResultItem->a_iReinforce(0);
    // Follows the grade, upgrade and reinforce setters, so that the preview's stats are computed
    // from the final values.
    m_vResultItem->UpdateSTATs();
    if (auto vPreview = SlotOf(m_vResultItemUI)) {
        vPreview->ResetMixITEM(m_vResultItem);
    }
}

void JQ_MixItemCtrl::UpdateOptionLabel()
{
    if (auto vMatSlot = SlotOf(m_vMatItemUI)) {
        vMatSlot->UpdateOptionLabel(m_bOnMatItem);
    }
}

// The button is hidden before the tweens start, so it cannot be pressed again until
// OnItemMixFinished shows it.
void JQ_MixItemCtrl::OnItemMixStart()
{
    SetActive(m_vMixBtn, false);
    MoveMixItem();
}

// Only the material flag is cleared here; m_vMatItem keeps its item, so a_bOnMatItem should be
// asked before a_vMatItem is used. The button comes back last, even when no new item was found.
void JQ_MixItemCtrl::OnItemMixFinished()
{
    m_bOnMatItem = false;
    SetResultPopup();
    if (auto vSlot = SlotOf(m_vItemUI); vSlot && m_vItem) {
        vSlot->ResetITEM(m_vItem, JQ_InventoryIconType::big);
    }
    SetActive(m_vMixBtn, true);
}

// The three tweens sit on the same object and start together; each is looked up on its own, so the
// object may carry just some of them.
void JQ_MixItemCtrl::MoveMixItem()
{
    Replay<engine::TweenPosition>(m_vMixItem);
    Replay<engine::TweenScale>(m_vMixItem);
    Replay<engine::TweenAlpha>(m_vMixItem);
}

// Looks up the new item in the account by its serial number and brings its stats up to date before
// the result view draws them. If no gear item is found, the result view is left as it was.
void JQ_MixItemCtrl::SetResultPopup()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    auto vNewItem = vAccount ? vAccount->GetItem(a_lResultNewSerialNo()).As<JQ_GearItem>() : nullptr;
    if (!vNewItem) {
        return;
    }
    vNewItem->UpdateSTATs();
    if (m_vMixResultCtrl) {
        m_vMixResultCtrl->ResetITEM(vNewItem, m_isCombine);
    }
}

Ref<engine::Object> JQ_MixItemCtrl::GetInfoTextSet(JQ_InfoTextType eType)
{
    return At(m_vInfoTextSet, eType);
}
