/*
 * Fills the mix panel's result view from one gear item. ResetITEM stores the item, hands it to the
 * item widget, passes its grade to the chat show-off check, then hides the rows before the stat
 * and option passes turn on the ones they fill. The label lists run in parallel: one index picks a
 * row's name label and its value label, while the lock list runs one behind the stat rows. Both
 * passes read m_vItem without testing it, so they rely on ResetITEM having stored one.
 */
#include "game/inventory/JQ_MixItemResultCtrl.h"

#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_ColorCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/net/packets/SHOW_ACTION_TYPE.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/social/JQ_ChatCtrl.h"

ENGINE_DESCRIBE(JQ_MixItemResultCtrl, FIELD(m_vItemUI), FIELD(m_vStatLabel), FIELD(m_vStatValueLabel),
                FIELD(m_vOptionLabel), FIELD(m_vOptionValueLabel), FIELD(m_vOptionColor), FIELD(m_vLock),
                FIELD(m_vTITLE))

namespace {

// A stat name row fades to half when the item does not yet have that stat.
constexpr float kUnlockedAlpha = 1.0f;
constexpr float kLockedAlpha = 0.5f;

} // namespace

void JQ_MixItemResultCtrl::ResetITEM(Shared<JQ_GearItem> vItem, bool isCombine)
{
    // A null item returns before anything is touched, so the previous result stays on view.
    if (!vItem) {
        return;
    }
    ResetLocalizeKEY(m_vTITLE, isCombine ? "text_key_ui_inven_combine_result" : "text_key_ui_mix_result");
    m_vItem = std::move(vItem);
    if (m_vItemUI) {
        m_vItemUI->ResetITEM(m_vItem, JQ_InventoryIconType::big);
    }
    JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Item, SHOW_KIND::Grade, SHOW_ACTION_TYPE::Mix,
                              static_cast<int>(m_vItem->a_eGrade()), Shared<JQ_ItemBase>(m_vItem));
    // Has to come before the two passes: they leave rows beyond their own data alone, so rows of
    // an earlier item with more stats or options would stay visible.
    HideLabel();
    UpdateStat();
    UpdateOptionLabel();
}

void JQ_MixItemResultCtrl::HideLabel()
{
    for (std::size_t k = 0; k < m_vStatLabel.size(); ++k) {
        SetActive(m_vStatLabel[k], false);
        SetActive(At(m_vStatValueLabel, k), false);
    }
    for (std::size_t k = 0; k < m_vOptionLabel.size(); ++k) {
        SetActive(m_vOptionLabel[k], false);
        SetActive(At(m_vOptionValueLabel, k), false);
    }
    for (const auto& vLock : m_vLock) {
        SetActive(vLock, false);
    }
}

void JQ_MixItemResultCtrl::UpdateStat()
{
    if (!m_vItem->a_vItemData()) {
        return;
    }
    const auto& vUseSTATs = m_vItem->a_vItemData()->a_vUseSTATs();
    // Rows past the item row's use stats stay hidden.
    for (std::size_t k = 0; k < m_vStatLabel.size() && k < vUseSTATs.size(); ++k) {
        // Zero is taken to mean that the item lacks the stat: its name is dimmed, its value hidden
        // and its lock shown.
        const int iValue = m_vItem->GetSTAT(vUseSTATs[k]);
        const auto& vName = m_vStatLabel[k];
        ResetLocalizeKEY(vName, JQ_FormulaData::GetStatTypename(vUseSTATs[k]));
        SetActive(vName, true);
        if (auto vLabel = vName ? vName->GetObject()->GetComponent<engine::Label>() : nullptr) {
            vLabel->SetAlpha(iValue != 0 ? kUnlockedAlpha : kLockedAlpha);
        }
        auto vValue = At(m_vStatValueLabel, k);
        ResetFormatKEY(vValue, "text_key_ui_format_wealth", {iValue});
        SetActive(vValue, iValue != 0);
        // The first stat has no lock, so row k uses lock k - 1: a zero in the third row (k = 2)
        // shows m_vLock[1].
        if (k >= 1) {
            SetActive(At(m_vLock, k - 1), iValue == 0);
        }
    }
}

void JQ_MixItemResultCtrl::UpdateOptionLabel()
{
    std::size_t k = 0;
    for (const auto& [eStat, vOption] : m_vItem->a_dicItemOptions()) {
        // The row number advances before the null test, so an empty option leaves a gap and the
        // later ones keep their places: with a null second option, the third still lands in row 2.
        const std::size_t iRow = k++;
        if (!vOption) {
            continue;
        }
        auto vName = At(m_vOptionLabel, iRow);
        auto vValue = At(m_vOptionValueLabel, iRow);
        SetActive(vName, true);
        SetActive(vValue, true);
        const float fRating = vOption->a_fOptionRating();
        ResetFormatKEY(vName, "text_key_ui_format_itemrating",
                       {engine::Localization::Get(JQ_FormulaData::GetStatTypename(eStat)),
                        JQ_FormulaData::GetOptionRATEtoSTR(fRating)});
        if (vName) {
            vName->SetColor(GetItemOptionRateColor(JQ_FormulaData::GetOptionRATEtoINDEX(fRating)));
        }
        ResetFormatKEY(vValue, "text_key_ui_format_wealth", {vOption->GetSTAT(eStat)});
    }
}

glm::vec4 JQ_MixItemResultCtrl::GetItemOptionRateColor(int iIndex)
{
    auto vColor = At(m_vOptionColor, iIndex);
    return vColor ? vColor->a_vColor() : glm::vec4(1.0f);
}
