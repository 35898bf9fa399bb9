/*
 * All the work is done once, in OnStart: the window is set up whether or not there is a bar, while
 * the samples need the bar. The amounts are constants and the recharge is measured from a fixed
 * moment, not the real clock, so the same values go in on each run.
 */
#include "tests/scenes/SettingParts.h"

#include "engine/core/DateTime.h"
#include "engine/widgets/Label.h"
#include "game/foundation/JQ_SettingCtrl.h"
#include "game/ui/JQ_GaugeCtrl.h"
#include "game/ui/JQ_TopMenuCtrl.h"

ENGINE_DESCRIBE(solvane::journeys::SettingShowcase, FIELD(m_window), FIELD(m_bar), FIELD(m_gold),
                FIELD(m_ziro), FIELD(m_life), FIELD(m_lifeCharge), FIELD(m_name), FIELD(m_level),
                FIELD(m_exp), FIELD(m_expPercent))

namespace solvane::journeys {

void SettingShowcase::OnStart()
{
    if (m_window) {
        m_window->InitializationSetting(JQ_UseOption::GameSetting, {JQ_UseOption::LanguageSetting});
    }
    if (!m_bar) {
        return;
    }
    m_bar->a_eMenuType(JQ_MenuStyle::Lobby);
    m_bar->ResetMenuStyle();
    m_bar->ResetAmount(m_gold, 1'234'567);
    m_bar->ResetAmount(m_ziro, 98'765);
    // Forty adventure points of fifty, the next one in 4 minutes 5 seconds.
    const auto now = engine::DateTime::FromParts(2026, 5, 1, 12, 0).value();
    // With a period of 10 minutes, 600 - 355 = 245 seconds remain.
    m_bar->ResetChargeLabels(m_life, m_lifeCharge, 40, 50, 10, now.AddSeconds(-355.0), now);
    if (m_name) {
        m_name->SetText("Arden");
    }
    if (m_level) {
        m_level->SetText("27");
    }
    if (m_exp) {
        m_exp->InitValue(0.425f);
    }
    // The same progress as the gauge's 0.425, here as a percentage; change the two together.
    m_bar->ResetFormatKEY(m_expPercent, "text_key_ui_format_exp_value", {42.5});
}

} // namespace solvane::journeys
