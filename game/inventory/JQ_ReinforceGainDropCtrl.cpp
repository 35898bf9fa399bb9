/*
 * Fills one entry of the jackpot list with an icon, a count and the age of the drop. ResetITEM
 * first turns every icon off, then turns on the one that fits the resource, so a reused entry
 * never shows two.
 */
#include "game/inventory/JQ_ReinforceGainDropCtrl.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_ResourceData.h"

ENGINE_DESCRIBE(JQ_ReinforceGainDropCtrl, FIELD(m_vCountLabel), FIELD(m_vTimeLabel), FIELD(m_vICon))

void JQ_ReinforceGainDropCtrl::ResetDefaultSprite()
{
    for (const auto& vIcon : m_vICon) {
        if (vIcon) {
            vIcon->GetObject()->SetActive(false);
        }
    }
}

void JQ_ReinforceGainDropCtrl::ResetITEM(JQ_ResourceType eType, int iCount, engine::DateTime vSaveTime)
{
    ResetDefaultSprite();
    if (auto vData = JQ_ResourceData::GetData(eType)) {
        // This is a range test on the enum, so the element resources must stay contiguous between
        // these two values.
        const bool bElement =
            eType >= JQ_ResourceType::fire_halcon && eType <= JQ_ResourceType::thorium_ingot;
        const auto iIcon = static_cast<std::size_t>(bElement ? JQ_ReinforceGainDropType::Type_Element
                                                             : JQ_ReinforceGainDropType::Type_interface);
        if (iIcon < m_vICon.size() && m_vICon[iIcon]) {
            m_vICon[iIcon]->GetObject()->SetActive(true);
            m_vICon[iIcon]->SetSpriteName(vData->a_strIconKey());
        }
    }
    // Large counts are shown in thousands, as every other large amount is.
    if (iCount < 1000000) {
        // 999999 is passed whole; 1234567 takes the other branch and is passed as 1234, the
        // remainder dropped.
        ResetFormatKEY(m_vCountLabel, "text_key_ui_format_magnification_val_k", {iCount});
    } else {
        ResetFormatKEY(m_vCountLabel, "text_key_ui_format_million", {iCount / 1000});
    }
    const engine::TimeSpan vAge = engine::DateTime::Now() - vSaveTime;
    // The largest unit that fits picks the text: 26 hours gives the day text without a number, 90
    // minutes gives 1 and 30, and 40 minutes gives 40 alone.
    if (vAge.TotalDays() >= 1.0) {
        ResetFormatKEY(m_vTimeLabel, "text_key_ui_format_time1", {});
    } else if (vAge.TotalHours() >= 1.0) {
        ResetFormatKEY(m_vTimeLabel, "text_key_ui_format_time0", {vAge.Hours(), vAge.Minutes()});
    } else {
        ResetFormatKEY(m_vTimeLabel, "text_key_chat_datetime", {vAge.Minutes()});
    }
}
