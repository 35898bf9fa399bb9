/*
 * Advances the stage clock and shows it on one of two labels: the time left in the current result
 * band, or the plain elapsed time. UpdateTimer adds the frame time to m_fTimer, runs the work of
 * the stage type, then draws. While the count-down label is shown, ResetTimePerStar turns the
 * elapsed time into a band, and a change of band swaps the star markers and may reload
 * m_fTimeLeft.
 */
#include <cmath>
#include <cstdint>

#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_HudWidgets.h"

namespace {

void SetColor(const Ref<engine::Label>& vLabel, const std::vector<glm::vec4>& vColors, int iIndex)
{
    if (vLabel && iIndex >= 0 && static_cast<std::size_t>(iIndex) < vColors.size()) {
        vLabel->SetColor(vColors[static_cast<std::size_t>(iIndex)]);
    }
}

} // namespace

void JQ_GamePanelCtrl::UpdateUI()
{
    UpdateTimer();
}

void JQ_GamePanelCtrl::ResetTimer()
{
    // The pause is lifted first, because UpdateTimer returns at once while paused and the labels
    // would keep their old text.
    m_bPause = false;
    m_fTimer = 0.0f;
    UpdateTimer();
}

void JQ_GamePanelCtrl::PauseTimer(bool bPause)
{
    m_bPause = bPause;
}

void JQ_GamePanelCtrl::ShowTimer(bool bShow)
{
    if (!m_vTimer || !m_vSingleTimer) {
        return;
    }
    m_vTimer->GetObject()->SetActive(bShow);
    m_vSingleTimer->GetObject()->SetActive(!bShow);
}

void JQ_GamePanelCtrl::UpdateTimer()
{
    if (m_bPause || !m_vStageData) {
        return;
    }
    const float fDelta = engine::Time::Delta();
    m_fTimer += fDelta;
    switch (m_eStageType) {
    case JQ_StageType::territory:
        UpdateTerritoryPlayerPoint();
        break;
    case JQ_StageType::raid:
        BotRivivalUI();
        break;
    case JQ_StageType::subjugate:
        SaveResourceTimer();
        break;
    default:
        break;
    }
    // Hours within a day, minutes and seconds of a clock value.
    auto ShowClock = [this](const Ref<engine::Label>& vLabel, float fSeconds) {
        // A negative time shows as zero. For example, 3725.8 seconds is cut to 3725 and gives 1, 2
        // and 5.
        const auto lSeconds = engine::TruncToLong(std::max(fSeconds, 0.0f));
        ResetFormatKEY(vLabel, "text_key_ui_playtime2_value",
                       {(lSeconds / 3600) % 24, (lSeconds / 60) % 60, lSeconds % 60});
    };
    if (hud::WidgetShown(m_vTimer)) {
        float fLeft = m_fTimeLeft;
        // The last step may end slightly below zero, and ShowClock hides that. This time stands
        // still while its label is hidden, but m_fTimer goes on.
        if (fLeft > 0.0f) {
            fLeft -= fDelta;
        }
        m_fTimeLeft = fLeft;
        ShowClock(m_vTimer, fLeft);
    }
    if (hud::WidgetShown(m_vSingleTimer)) {
        ShowClock(m_vSingleTimer, m_fTimer);
    }
    // Runs after the drawing, so a count-down reloaded here is first seen on the next update.
    if (hud::WidgetShown(m_vTimer)) {
        ResetTimePerStar();
    }
}

void JQ_GamePanelCtrl::ResetTimePerStar()
{
    if (!m_vStageData) {
        return;
    }
    const JQ_StageResult eBand = m_vStageData->CalcResult(engine::TruncToLong(m_fTimer));
    const bool bCounting = eBand != JQ_StageResult::NotBad;
    // The enabled check starts the control once per count-down instead of restarting it every
    // frame.
    if (bCounting && m_fTimeLeft <= 16.0f && m_vTimeLeftTimeCtrl && !m_vTimeLeftTimeCtrl->IsEnabled()) {
        m_vTimeLeftTimeCtrl->ResetTimer();
        m_vTimeLeftTimeCtrl->SetEnabled(true);
    }
    // Markers and effects are paired by index. Only the shown marker's effect starts, and the
    // colour changes with it.
    if (bCounting && m_fTimeLeft <= m_fTightenTime) {
        for (int i = 0; i < static_cast<int>(m_vTightenEFFECTs.size()); ++i) {
            const auto vMarker = hud::At(m_vTPS, i);
            const auto& vEffect = m_vTightenEFFECTs[static_cast<std::size_t>(i)];
            if (hud::IsShown(vMarker) && vEffect && !vEffect->IsActiveSelf()) {
                SetColor(m_vTimer, m_vTimeLeftColor, 1);
                vEffect->SetActive(true);
            } else if (!hud::IsShown(vMarker)) {
                SetActive(vEffect, false);
            }
        }
    }
    // Everything below belongs to a change of band. Without this return m_fTimeLeft would be
    // reloaded each frame and could not run down.
    if (eBand == m_eCurrentResult) {
        return;
    }
    m_eCurrentResult = eBand;
    auto ShowBand = [this](eTimePerStar eShown) {
        for (auto eMarker : {eTimePerStar::perfect, eTimePerStar::good, eTimePerStar::notbad}) {
            SetActive(GetTimePerStar(eMarker), eMarker == eShown);
        }
    };
    auto StopLastSeconds = [this]() {
        if (m_vTimeLeftTimeCtrl) {
            m_vTimeLeftTimeCtrl->SetEnabled(false);
        }
    };
    const auto& vLimits = m_vStageData->a_vTimeLimit();
    switch (eBand) {
    case JQ_StageResult::Perfect:
        ShowBand(eTimePerStar::perfect);
        break;
    case JQ_StageResult::Good:
        StopLastSeconds();
        SetColor(m_vTimer, m_vTimeLeftColor, 0);
        // The new count-down is the distance between the first two limits: 180 and 300 would give
        // 120 seconds.
        m_fTimeLeft = std::abs(vLimits[0] - vLimits[1]);
        ShowBand(eTimePerStar::good);
        break;
    case JQ_StageResult::NotBad:
        StopLastSeconds();
        SetColor(m_vTimer, m_vTimeLeftColor, 1);
        // No count-down in the last band: the label shows zero.
        m_fTimeLeft = -1.0f;
        ShowBand(eTimePerStar::notbad);
        break;
    default:
        break;
    }
}
