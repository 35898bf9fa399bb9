/*
 * Fills the transcend panel and shows the outcome of a finished step. The target, the material and
 * the flag saying one is picked come in through setters; ResetINFO then turns them into slots,
 * cost and before/after rows. OnItemTranscendStart expects the target to carry its raised count
 * already, because SetResultPopup works out the earlier state by taking one off. Panel objects may
 * be null, and the helpers here skip those.
 */
#include "game/inventory/JQ_TranscendItemCtrl.h"

#include <string>

#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGradeData.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_TranscendItemCtrl, FIELD(m_vItemUI), FIELD(m_vMatItemUI), FIELD(m_vRequireGold),
                FIELD(m_vMaterialMSG), FIELD(m_vTransBtn), FIELD(m_vInfoTextSet), FIELD(m_vTransMaterialItem))

namespace {

using Row = JQ_TranscendItemCtrl::JQ_InfoTextType;

// Upgrade levels the cap gains per step in the preview: a cap of 20 is shown as 22 afterwards.
constexpr int kUpgradePerTranscend = 2;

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

// Rewinds before playing, so a tween that has already run to its end is seen again. A missing
// object or tween is skipped.
template <class T> void Replay(const Ref<engine::Object>& vObj)
{
    if (auto vTween = vObj ? vObj->GetComponent<T>() : nullptr) {
        vTween->ResetToBeginning();
        vTween->PlayForward();
    }
}

// Relies on the caller having checked the item and its data, as ResetINFO does. A set group of 0
// or less is taken as no set and gives null without a chart lookup.
Shared<JQ_ItemGroupData> SetGroupOf(const Shared<JQ_GearItem>& vItem)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    const int iGroup = vItem->a_vItemData()->a_iSetGroup();
    return vChartMGR && iGroup > 0 ? vChartMGR->GetData<JQ_ItemGroupData>(JQ_ChartType::ItemGroup, iGroup)
                                   : nullptr;
}

} // namespace

std::string JQ_TranscendItemCtrl::GetEquipClassKey(const Shared<JQ_GearItem>& vItem)
{
    if (!vItem || !vItem->a_vItemData()) {
        return std::string();
    }
    // Ten parts fold into four inventory tab names, with shoulder and gauntlet sharing one. The
    // empty string for an unlisted part tells the caller there is no class to name.
    switch (vItem->a_vItemData()->a_eEquipPartID()) {
    case JQ_EquipPart::weapon:
        return "text_key_ui_inven_tab_weapon";
    case JQ_EquipPart::shoulder:
    case JQ_EquipPart::gauntlet:
        return "text_key_ui_inven_tab_subweapon";
    case JQ_EquipPart::amulet:
    case JQ_EquipPart::earring:
    case JQ_EquipPart::ring:
        return "text_key_ui_inven_tab_accessory";
    case JQ_EquipPart::armor:
    case JQ_EquipPart::helmet:
    case JQ_EquipPart::cape:
    case JQ_EquipPart::shoes:
        return "text_key_ui_inven_tab_armor";
    default:
        return std::string();
    }
}

void JQ_TranscendItemCtrl::ResetINFO()
{
    if (!m_vItem || !m_vItem->a_vItemData()) {
        return;
    }
    if (auto vSlot = SlotOf(m_vItemUI)) {
        vSlot->ResetITEM(m_vItem, JQ_InventoryIconType::big);
    }
    SetActive(m_vRequireGold, true);
    auto vMatSlot = SlotOf(m_vMatItemUI);
    // Both the flag and a usable slot are needed; otherwise the panel falls back to the hint
    // asking for a material.
    if (m_bOnMatItem && vMatSlot) {
        vMatSlot->ResetITEM(m_vMatItem, JQ_InventoryIconType::big);
        SetActive(m_vMaterialMSG, false);
        // The price depends on the target's grade and cost rate, not on the material. A base cost
        // of 1001 at a rate of 1.5 gives 1501.5, cut to 1501; a grade without data costs 0.
        auto vGrade = JQ_ItemGradeData::GetItemGradeData(m_vItem->a_eGrade());
        const float fGold =
            vGrade ? static_cast<float>(vGrade->a_iTranscendCost()) * m_vItem->a_vItemData()->a_fCostRate()
                   : 0.0f;
        m_iRequireGold = engine::TruncToInt(fGold);
        SetText(m_vRequireGold, InsertComma(engine::ToText(m_iRequireGold)));
    } else {
        if (vMatSlot) {
            vMatSlot->EmptyItemUI();
        }
        SetActive(m_vMaterialMSG, true);
        if (auto vGroup = SetGroupOf(m_vItem)) {
            // An empty class key is not sent to the localization lookup; the hint then gets an
            // empty second argument.
            const std::string strClassKey = GetEquipClassKey(m_vItem);
            ResetFormatKEY(m_vMaterialMSG, "text_key_ui_explain_material_transcend",
                           {engine::Localization::Get(vGroup->a_strNameSetKey()),
                            strClassKey.empty() ? std::string() : engine::Localization::Get(strClassKey)});
        }
        SetText(m_vRequireGold, "0");
    }

    // The after rows only preview one more step, they change nothing on the item. Count 3 with a
    // cap of 26 shows 3/10 and 26 before, 4/10 and 28 after.
    const int iTrans = m_vItem->a_iTranscendence();
    const std::string strLimit = "/" + engine::ToText(m_iTranscendLimit);
    SetText(ComponentIn<engine::Label>(GetInfoTextSet(Row::cur_maxlv)),
            engine::ToText(m_vItem->a_iMaxUpgrade()));
    SetText(ComponentIn<engine::Label>(GetInfoTextSet(Row::cur_transcount)),
            engine::ToText(iTrans) + strLimit);
    SetText(ComponentIn<engine::Label>(GetInfoTextSet(Row::after_maxlv)),
            engine::ToText(m_vItem->a_iMaxUpgrade() + kUpgradePerTranscend));
    SetText(ComponentIn<engine::Label>(GetInfoTextSet(Row::after_transcount)),
            engine::ToText(iTrans + 1) + strLimit);
}

void JQ_TranscendItemCtrl::UpdateOptionLabel()
{
    if (auto vMatSlot = SlotOf(m_vMatItemUI)) {
        vMatSlot->UpdateOptionLabel(m_bOnMatItem);
    }
}

void JQ_TranscendItemCtrl::OnItemTranscendStart()
{
    SetActive(m_vTransBtn, false);
    // Called directly, without waiting for an animation, so the result is shown and the button is
    // back before the material's tweens restart.
    OnItemTranscendFinished();
    MoveTransItem();
}

void JQ_TranscendItemCtrl::CloseOnClear()
{
    // Drops the flag and the reference together, whereas the finish step lowers only the flag.
    m_bOnMatItem = false;
    m_vMatItem = nullptr;
}

void JQ_TranscendItemCtrl::OnItemTranscendFinished()
{
    m_bOnMatItem = false;
    SetResultPopup();
    // Redrawn so that the slot shows the target as it stands after the step.
    if (auto vSlot = SlotOf(m_vItemUI); vSlot && m_vItem) {
        vSlot->ResetITEM(m_vItem, JQ_InventoryIconType::big);
    }
    SetActive(m_vTransBtn, true);
}

void JQ_TranscendItemCtrl::MoveTransItem()
{
    // The three tweens sit on the same object and are restarted together, so move, scale and fade
    // run side by side.
    Replay<engine::TweenPosition>(m_vTransMaterialItem);
    Replay<engine::TweenScale>(m_vTransMaterialItem);
    Replay<engine::TweenAlpha>(m_vTransMaterialItem);
}

void JQ_TranscendItemCtrl::SetResultPopup()
{
    if (!m_vItem || !m_vItem->a_vItemData()) {
        return;
    }
    // The popup belongs to the inventory screen, so on any other screen no result is shown.
    auto vScreen = JQ_UIBase::a_vCurrentUI().As<JQ_InventoryUI>();
    if (!vScreen) {
        return;
    }
    // The target has already moved on, so its earlier state is rebuilt as a separate item for the
    // comparison: same data, grade, upgrade, reinforcement and options, but with the count one
    // lower, for example 3 when the target is now at 4. The target itself is not touched.
    auto vBefore = Shared<JQ_GearItem>::Make();
    vBefore->Initialize(m_vItem->a_vItemData());
    vBefore->a_eGrade(m_vItem->a_eGrade());
    vBefore->a_iUpgrade(m_vItem->a_iUpgrade());
    vBefore->a_iReinforce(m_vItem->a_iReinforce());
    vBefore->a_iTranscendence(m_vItem->a_iTranscendence() - 1);
    vBefore->a_dicItemOptions(m_vItem->a_dicItemOptions());
    // Has to come after the setters, so that the stats are worked out from the copied values.
    vBefore->UpdateSTATs();
    vScreen->OnItemResultPopup(vBefore, m_vItem, true, JQ_InventoryUI::JQ_PopupDetailType::transcend);
}

Ref<engine::Object> JQ_TranscendItemCtrl::GetInfoTextSet(JQ_InfoTextType eType)
{
    return At(m_vInfoTextSet, eType);
}
