#include "tests/scenes/TopBarParts.h"

#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "game/ui/JQ_GaugeCtrl.h"
#include "game/ui/JQ_TopMenuCtrl.h"

ENGINE_DESCRIBE(solvane::journeys::TopBarShowcase, FIELD(m_bar), FIELD(m_gold), FIELD(m_ziro), FIELD(m_life),
                FIELD(m_lifeCharge), FIELD(m_name), FIELD(m_level), FIELD(m_exp), FIELD(m_expPercent))

namespace solvane::journeys {

namespace {

// The scene's clock starts here; the last charge was 4 minutes 55 seconds before, so
// the next of a 10-minute period is due in 5 minutes 5 seconds.
const engine::DateTime kSceneStart = engine::DateTime::FromParts(2026, 5, 1, 12, 0).value();

} // namespace

void TopBarShowcase::OnStart()
{
    m_chargedAt = kSceneStart.AddSeconds(-295.0);
    m_startedAt = engine::Time::SinceStart();
    if (!m_bar) {
        return;
    }
    m_bar->a_eMenuType(JQ_MenuStyle::Lobby);
    m_bar->ResetMenuStyle();
    // Just under the unit form, with separators, and well over it, in thousands.
    m_bar->ResetAmount(m_gold, 999'999);
    m_bar->ResetAmount(m_ziro, 1'000'000);
    if (m_name) {
        m_name->SetText("Arden");
    }
    if (m_level) {
        m_level->SetText("27");
    }
    if (m_exp) {
        m_exp->InitValue(0.425f);
    }
    m_bar->ResetFormatKEY(m_expPercent, "text_key_ui_format_exp_value", {42.5});
}

void TopBarShowcase::OnFrame()
{
    if (!m_bar) {
        return;
    }
    const auto now = kSceneStart.AddSeconds(engine::Time::SinceStart() - m_startedAt);
    m_bar->ResetChargeLabels(m_life, m_lifeCharge, 12, 50, 10, m_chargedAt, now);
}

} // namespace solvane::journeys
