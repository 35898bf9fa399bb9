/*
 * Moves a displayed amount towards a target value and spreads it over a row of sprites, one per
 * step, of which only the current one is visible. m_fValue is the target and m_fAmount what is
 * shown. ResetValue changes the target and lets OnFrame close the gap, while InitValue moves both
 * at once. Callbacks mark the start and end of a movement, step changes, and entering or leaving
 * the high and low zones. An optional two-way gauge receives the same values.
 */
#include "game/ui/JQ_GaugeCtrl.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/hud/JQ_TwoWayGaugeCtrl.h"

ENGINE_DESCRIBE(JQ_GaugeCtrl, FIELD(m_vTwoWayGaugeCtrl), FIELD(m_vOnEnterDown), FIELD(m_vOnEnterUp),
                FIELD(m_vOnExitDown), FIELD(m_vOnExitUp), FIELD(m_vOnEnterHigh), FIELD(m_vOnExitHigh),
                FIELD(m_vOnEnterLow), FIELD(m_vOnExitLow), FIELD(m_vOnInitValue), FIELD(m_vOnStepDown),
                FIELD(m_vOnStepUp), FIELD(m_vGaugeUI), FIELD(m_vAmountUI), FIELD(m_vValueUI),
                FIELD(m_vNameUI), FIELD(m_vStepUI), FIELD(m_fDownSpeed), FIELD(m_fUpSpeed), FIELD(m_fHigh),
                FIELD(m_fLow), FIELD(m_fAmount), METHOD(InitGauge), METHOD(ResetGauge), METHOD(InitValue),
                METHOD(ResetValue), METHOD(ResetNameKEY), METHOD_AS(ResetValueUI, void(int)),
                METHOD_AS(ResetValueUI, void(int, int)))

namespace {

void ShowNumber(const Ref<engine::Label>& vLabel, int iValue)
{
    if (vLabel) {
        vLabel->SetText(engine::ToText(iValue));
    }
}

} // namespace

void JQ_GaugeCtrl::OnCreate()
{
    JQ_Component::OnCreate();
    // Takes the template's amount as the first target, through the same path as later values.
    InitValue(m_fAmount);
}

void JQ_GaugeCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    UpdateUI();
}

void JQ_GaugeCtrl::UpdateUI()
{
    if (m_fAmount == m_fValue) {
        return;
    }
    // Speeds count in steps, not whole gauges: with four sprites, a speed of 0.5 moves the amount
    // by 0.125 a second, which is half a sprite.
    const float fStep = engine::Time::Delta() / static_cast<float>(GetStepCount());
    if (m_fAmount < m_fValue) {
        const float fAmount = m_fAmount + m_fUpSpeed * fStep;
        if (fAmount < m_fValue) {
            ResetAmount(fAmount, true);
        } else {
            ExitChange(m_vOnExitUp);
        }
    } else {
        const float fAmount = m_fAmount - m_fDownSpeed * fStep;
        if (fAmount > m_fValue) {
            ResetAmount(fAmount, true);
        } else {
            ExitChange(m_vOnExitDown);
        }
    }
}

void JQ_GaugeCtrl::ExitChange(const std::vector<Shared<Callback>>& vDelegates)
{
    // Lands exactly on the target, so the equality test in UpdateUI holds from the next frame and
    // the exit callbacks run once per movement.
    ResetAmount(m_fValue, true);
    ExecDelegates(vDelegates);
}

void JQ_GaugeCtrl::ApplyValue(const std::vector<Shared<Callback>>& vDelegates, float fValue, bool bApplyNow)
{
    fValue = std::clamp(fValue, 0.0f, 1.0f);
    // An unchanged target runs no callbacks and rewrites no text. The comparison follows the
    // clamp, so 1.2 on a full gauge counts as unchanged.
    if (fValue == m_fValue) {
        return;
    }
    m_fValue = fValue;
    if (m_vAmountUI) {
        // Rounded up, so a bar that is not quite empty never reads 0 %.
        const int iPercent = engine::TruncToInt(fValue * 100.0f + 0.99f);
        // 0.001 becomes 1.09 and reads 1 %, while 0.5 becomes 50.99 and reads 50 %.
        m_vAmountUI->SetText(engine::Format("{0:D} %", iPercent));
    }
    if (bApplyNow) {
        ResetAmount(fValue, false);
        // ResetAmount writes the step number only when the step changes, so it is written here for
        // the case where it stays the same.
        ShowNumber(m_vStepUI, m_iStep + 1);
    }
    ExecDelegates(vDelegates);
    CheckValue();
}

void JQ_GaugeCtrl::ResetAmount(float fAmount, bool bExecStepDelegates)
{
    m_fAmount = fAmount;
    const int iCount = static_cast<int>(m_vGaugeUI.size());
    // With four sprites, 0.6 gives 2.4: step 2, filled to 0.4. An amount of 0.5 gives exactly 2
    // and shows step 1 full, 1.0 shows step 3 full, and 0 shows step 0 empty.
    const float fSteps = static_cast<float>(GetStepCount()) * fAmount;
    const int iWhole = static_cast<int>(fSteps);
    const float fPart = fSteps - static_cast<float>(iWhole);
    // An exact step boundary shows the lower step full.
    const int iStep = iWhole > 0 && fPart <= 0.0f ? iWhole - 1 : iWhole;
    const float fFill = fPart > 0.0f || iWhole < 1 ? fPart : 1.0f;
    auto vCurrent = iStep >= 0 && iStep < iCount ? m_vGaugeUI[static_cast<std::size_t>(iStep)] : nullptr;
    // Within a step only the fill changes; no sprite is switched and no step callback runs.
    if (iStep == m_iStep) {
        if (vCurrent) {
            vCurrent->SetFillAmount(fFill);
        }
        return;
    }
    for (const auto& vSprite : m_vGaugeUI) {
        if (vSprite) {
            vSprite->GetObject()->SetActive(false);
        }
    }
    if (vCurrent) {
        vCurrent->GetObject()->SetActive(true);
        vCurrent->SetFillAmount(fFill);
    }
    if (bExecStepDelegates) {
        // m_iStep still holds the old step here, which gives the direction; it is updated only at
        // the end. A jump over several steps runs the callbacks once.
        ExecDelegates(m_iStep < iStep ? m_vOnStepUp : m_vOnStepDown);
    }
    ShowNumber(m_vStepUI, iStep + 1);
    m_iStep = iStep;
}

void JQ_GaugeCtrl::CheckValue()
{
    // Judged on the target, not the moving amount, so the zone callbacks run as soon as a value is
    // set. The stored flags limit them to actual crossings.
    const bool bHigh = m_fValue >= m_fHigh;
    if (bHigh != m_bHigh) {
        m_bHigh = bHigh;
        ExecDelegates(bHigh ? m_vOnEnterHigh : m_vOnExitHigh);
    }
    const bool bLow = m_fValue <= m_fLow;
    if (bLow != m_bLow) {
        m_bLow = bLow;
        ExecDelegates(bLow ? m_vOnEnterLow : m_vOnExitLow);
    }
}

int JQ_GaugeCtrl::GetStepCount()
{
    // At least 1, because UpdateUI divides by it even when the template has no sprites.
    return std::max(1, static_cast<int>(m_vGaugeUI.size()));
}

void JQ_GaugeCtrl::InitGauge(Ref<JQ_GaugeCtrl> vCtrl)
{
    if (vCtrl) {
        // Copies the other gauge's target, not the amount it happens to show in mid-movement.
        InitValue(vCtrl->m_fValue);
    }
}

void JQ_GaugeCtrl::ResetGauge(Ref<JQ_GaugeCtrl> vCtrl)
{
    if (vCtrl) {
        ResetValue(vCtrl->m_fValue);
    }
}

void JQ_GaugeCtrl::InitValue(float fValue)
{
    ApplyValue(m_vOnInitValue, fValue, true);
    if (m_vTwoWayGaugeCtrl) {
        m_vTwoWayGaugeCtrl->ResetUIPosition();
        m_vTwoWayGaugeCtrl->ResetHPPercent(fValue);
    }
}

void JQ_GaugeCtrl::ResetValue(float fValue)
{
    // The direction is taken from the amount on screen, not the old target. A bar at 0.8 on its
    // way to 0.2 that is given 0.5 still runs the down callbacks.
    ApplyValue(fValue < m_fAmount ? m_vOnEnterDown : m_vOnEnterUp, fValue, false);
    if (m_vTwoWayGaugeCtrl) {
        m_vTwoWayGaugeCtrl->ResetHPPercent(fValue);
    }
}

void JQ_GaugeCtrl::ResetNameKEY(const std::string& strNameKEY)
{
    if (!m_vNameUI) {
        return;
    }
    // Whether the name is a key is decided on the first call only, and later names follow that
    // choice.
    if (!m_vNameKEY) {
        m_vNameKEY = m_vNameUI->GetObject()->GetOrAddComponent<engine::Localize>();
        // A plain name given in place of a key keeps the component off for good.
        if (!engine::Localization::Exists(strNameKEY)) {
            m_vNameKEY->SetEnabled(false);
        }
    }
    if (m_vNameKEY && m_vNameKEY->IsEnabled()) {
        ResetLocalizeKEY(m_vNameKEY, strNameKEY);
    } else {
        ResetFormatKEY(m_vNameUI, "text_key_ui_format_val", {strNameKEY});
    }
}

void JQ_GaugeCtrl::ResetValueUI(int iValue)
{
    ShowNumber(m_vValueUI, iValue);
}

void JQ_GaugeCtrl::ResetValueUI(int iValue, int iMaxValue)
{
    if (!m_vValueUI) {
        return;
    }
    if (m_vTwoWayGaugeCtrl) {
        // The two-way gauge may turn the value into a different number to display; without one it
        // is shown as given.
        iValue = m_vTwoWayGaugeCtrl->CalcHP(iValue, iMaxValue);
    }
    ResetValueUI(iValue);
}
