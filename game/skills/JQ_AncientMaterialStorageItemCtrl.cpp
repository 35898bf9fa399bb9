/*
 * Keeps the amount a player wants to store for one material and shows it as a slider, a
 * stored-of-needed text and a price update. ResetCTRL takes the figures, chooses the view and
 * works out the slider's upper bound. Dragging and the two buttons then change the same amount,
 * and each change ends in the parent's ResetPriceGold, which reads it back from the rows. A flag
 * keeps slider moves made by the code from being taken as the player's.
 */
#include "game/skills/JQ_AncientMaterialStorageItemCtrl.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/skills/JQ_AncientMaterialStorageCtrl.h"

ENGINE_DESCRIBE(JQ_AncientMaterialStorageItemCtrl, FIELD(m_vVIEWs), FIELD(m_vMaterialICON),
                FIELD(m_vMaterialNAME), FIELD(m_vHoldingVALUE), FIELD(m_vInfoVALUE), FIELD(m_vSlider),
                FIELD(m_vWarnnig), FIELD(m_vEmptyCOLOR), FIELD(m_vFullCOLOR), METHOD(OnSlider),
                METHOD(OnIncrease), METHOD(OnDecrease))

namespace {

// Holdings below this are shown in full, the rest in thousands: 999999 stays as it is, 1234567
// becomes 1234.
constexpr std::int64_t kLargeAmount = 1000000;

} // namespace

void JQ_AncientMaterialStorageItemCtrl::ResetCTRL(JQ_ResourceType eResType, std::int64_t lNeed,
                                                  std::int64_t lHolding, std::int64_t lStorage,
                                                  Ref<JQ_AncientMaterialStorageCtrl> vParent)
{
    m_lChangeValue = 0;
    m_eResType = eResType;
    m_lAlreadyStorageValue = lStorage;
    m_lNeedValue = lNeed;
    m_lHoldingValue = lHolding;

    // View 0 is the one for storing; any further views show instead when nothing is missing or
    // nothing is held.
    const bool bCanStore = lStorage < lNeed && lHolding > 0;
    for (std::size_t i = 0; i < m_vVIEWs.size(); ++i) {
        if (m_vVIEWs[i]) {
            m_vVIEWs[i]->SetActive(i == 0 ? bCanStore : !bCanStore);
        }
    }
    if (!bCanStore && m_vWarnnig) {
        const bool bFull = lStorage == lNeed;
        ResetLocalizeKEY(m_vWarnnig,
                         bFull ? "text_key_ui_material_full_storage" : "text_key_ui_material_empty");
        if (auto vLabel = m_vWarnnig->GetObject()->GetComponent<engine::Label>()) {
            vLabel->SetColor(bFull ? m_vFullCOLOR : m_vEmptyCOLOR);
        }
    }
    ResetInfoBySlider();
    ResetBaseInfo();
    // Has to follow ResetBaseInfo, which works out the bound this divides by.
    ResetSliderValue();
    m_vAncientMaterialStorageCtrl = vParent;
}

void JQ_AncientMaterialStorageItemCtrl::ResetInfoBySlider()
{
    // Shows the total after storing: 40 stored plus 10 chosen against a need of 100 gives 50 and
    // 100.
    ResetFormatKEY(m_vInfoVALUE, "text_key_ui_format_reinforce_max_value",
                   {m_lAlreadyStorageValue + m_lChangeValue, m_lNeedValue});
    m_bOnSlider = true;
}

void JQ_AncientMaterialStorageItemCtrl::ResetBaseInfo()
{
    auto vRow = JQ_ResourceData::GetData(m_eResType);
    // Without a resource row the bound keeps its former value, which is 0 for a new row.
    if (!vRow) {
        return;
    }
    if (m_vMaterialICON) {
        m_vMaterialICON->SetSpriteName(vRow->a_strIconKey());
    }
    ResetLocalizeKEY(m_vMaterialNAME, vRow->a_strNameKey());
    if (m_lHoldingValue < kLargeAmount) {
        ResetFormatKEY(m_vHoldingVALUE, "text_key_ui_format_wealth", {m_lHoldingValue});
    } else {
        ResetFormatKEY(m_vHoldingVALUE, "text_key_format_damge_unit", {m_lHoldingValue / 1000});
    }
    // Stored above the need would give a negative bound; the slider then stays at 0.
    const std::int64_t lMissing = std::max<std::int64_t>(m_lNeedValue - m_lAlreadyStorageValue, 0);
    // The smallest limit wins: 500 held, 60 missing and a row maximum of 50 give a bound of 50.
    m_lSilderMaxValue = std::max<std::int64_t>(
        std::min({m_lHoldingValue, lMissing, static_cast<std::int64_t>(vRow->a_iCountMAX())}), 0);
}

void JQ_AncientMaterialStorageItemCtrl::ResetSliderValue()
{
    if (!m_vSlider) {
        return;
    }
    // A bound of 0 leaves the slider at its start instead of dividing by it.
    const float fValue = m_lSilderMaxValue > 0
                             ? static_cast<float>(m_lChangeValue) / static_cast<float>(m_lSilderMaxValue)
                             : 0.0f;
    // The notice this raises is not a player's change.
    m_bOnSlider = false;
    m_vSlider->SetValue(fValue);
    m_bOnSlider = true;
}

void JQ_AncientMaterialStorageItemCtrl::OnSlider()
{
    if (!m_bOnSlider || !m_vSlider) {
        return;
    }
    // The cast drops the fraction, so 0.55 of a bound of 10 gives 5. The slider is not written
    // back, so it stays where the player left it.
    m_lChangeValue = static_cast<std::int64_t>(m_vSlider->Value() * static_cast<float>(m_lSilderMaxValue));
    ResetInfoBySlider();
    if (m_vAncientMaterialStorageCtrl) {
        m_vAncientMaterialStorageCtrl->ResetPriceGold();
    }
}

void JQ_AncientMaterialStorageItemCtrl::OnIncrease()
{
    // Stops at the bound. The slider's notice is ignored during ResetSliderValue, which keeps this
    // exact count from being recomputed from a float, so the text and price are refreshed here.
    m_lChangeValue = std::min(m_lChangeValue + 1, m_lSilderMaxValue);
    ResetSliderValue();
    ResetInfoBySlider();
    if (m_vAncientMaterialStorageCtrl) {
        m_vAncientMaterialStorageCtrl->ResetPriceGold();
    }
}

void JQ_AncientMaterialStorageItemCtrl::OnDecrease()
{
    // Stops at 0, then refreshes slider, text and price in the same order as OnIncrease.
    m_lChangeValue = std::max<std::int64_t>(m_lChangeValue - 1, 0);
    ResetSliderValue();
    ResetInfoBySlider();
    if (m_vAncientMaterialStorageCtrl) {
        m_vAncientMaterialStorageCtrl->ResetPriceGold();
    }
}
